#include "platform/net/InstallSecret.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <array>

#include "base/Files.h"

namespace platform {
namespace {

bool CreateSecret(const QString& path) {
    std::array<quint32, 8> words;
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
    if (QFileInfo(path).size() == 0 && !CreateSecret(path)) return std::nullopt;
    auto secret = base::ReadFile(file);
    return secret && !secret->empty() ? secret : std::nullopt;
}

}  // namespace platform
