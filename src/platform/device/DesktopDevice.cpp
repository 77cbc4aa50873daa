#include "platform/device/DesktopDevice.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkInterface>
#include <QSysInfo>
#include <QUrl>
#include <QUuid>
#include <algorithm>
#include <filesystem>

#include "base/Files.h"
#include "base/Product.h"
#include "engine/Log.h"
#include "platform/device/PrivateFile.h"

namespace platform {
namespace {

/// The identifier names the player's account, so it has a file of its own that outlives damaged preferences.
std::string ReadOrCreateIdentifier(const std::string& folder) {
    const std::string path = folder + "/device-id";
    const std::optional<std::string> stored = base::ReadFile(path);
    QUuid id = QUuid::fromString(QString::fromStdString(stored.value_or("")).trimmed());
    if (id.isNull()) {
        // An empty file is made again in its place; anything else, a folder or a file closed to the game included,
        // would otherwise cost the player a new identifier, and so a new account, at every start.
        std::error_code error;
        const bool isEmptyFile = stored && stored->empty() && std::filesystem::is_regular_file(path, error);
        if (std::filesystem::exists(path, error) && !isEmptyFile) SetDamagedFileAside(path, "The device identifier");
        id = QUuid::createUuid();
        if (!WritePrivateFile(path, id.toString().toStdString())) engine::Log::Error("Cannot write {}", path);
    }
    return id.toString(QUuid::Id128).toStdString();
}

}  // namespace

DesktopDevice::DesktopDevice(Options options)
    : options(std::move(options)), identifier(ReadOrCreateIdentifier(this->options.dataFolder)) {}

std::string DesktopDevice::Model() const {
    return "Desktop " + QSysInfo::currentCpuArchitecture().toStdString();
}

std::string DesktopDevice::OperatingSystem() const {
    return QSysInfo::prettyProductName().toStdString();
}

std::string DesktopDevice::LanguageCode() const {
    const QLocale locale = QLocale::system();
    if (options.isOffscreen || locale.language() == QLocale::C) return "en";
    return QLocale::languageToCode(locale.language()).toStdString();
}

std::string DesktopDevice::LocalAddress() const {
    const auto addresses = QNetworkInterface::allAddresses();
    if (addresses.isEmpty()) return "127.0.0.0";
    for (const QHostAddress& address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address.toString().toStdString();
    }
    return "0.0.0.0";
}

bool DesktopDevice::IsNetworkReachable() const {
    // Loopback counts: the server may run inside the game.
    return !QNetworkInterface::allAddresses().isEmpty();
}

std::string DesktopDevice::ApplicationVersion() const {
    return std::string(base::ProductVersion());
}

void DesktopDevice::OpenUrl(std::string_view url) {
    // Addresses can come from the server, and the desktop would just as readily run a local file.
    const QUrl address(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())));
    if (!QStringList{"http", "https", "mailto"}.contains(address.scheme())) {
        engine::Log::Warning("Only web and mail addresses are opened");
        return;
    }
    lastUrl = url;
    if (!options.isOffscreen) QDesktopServices::openUrl(address);
}

void DesktopDevice::Share(std::string_view /*subject*/, std::string_view text) {
    lastShare = text;
    if (!options.isOffscreen) QGuiApplication::clipboard()->setText(QString::fromStdString(lastShare));
}

}  // namespace platform
