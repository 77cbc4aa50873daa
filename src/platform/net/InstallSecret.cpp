#include "platform/net/InstallSecret.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <array>

#include "base/Files.h"
#include "platform/device/PrivateFile.h"

namespace platform {
namespace {

constexpr size_t kWords = 8;

/// What `CreateSecret` writes: anything else is damage, and would be sent as it stands.
bool IsSecret(std::string_view text) {
    return text.size() == kWords * 8 &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

/// Nothing unless the file holds a secret.
std::optional<std::string> ReadSecret(const std::string& file) {
    std::optional<std::string> secret = base::ReadFile(file);
    if (secret && !IsSecret(*secret)) secret.reset();
    return secret;
}

bool CreateSecret(const QString& path) {
    std::array<quint32, kWords> words;
    QRandomGenerator::system()->generate(words.begin(), words.end());
    const QByteArray secret = QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex();

    QSaveFile file(path);
    return QFileInfo(path).dir().mkpath(".") && file.open(QIODevice::WriteOnly) &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) && file.write(secret) == secret.size() &&
           file.commit();
}

}  // namespace

std::optional<std::string> LoadInstallSecret(const std::string& file) {
    const QString path = QString::fromStdString(file);
    const QFileInfo info(path);
    if (info.exists() && (info.size() > 0 || !info.isFile())) {
        if (auto secret = ReadSecret(file)) return secret;
        // It no longer opens the account that it was made for, and must not lock the player out of a new one.
        if (!SetDamagedFileAside(file, "A secret of this installation")) return std::nullopt;
    }
    if (!CreateSecret(path)) return std::nullopt;
    return ReadSecret(file);
}

}  // namespace platform
