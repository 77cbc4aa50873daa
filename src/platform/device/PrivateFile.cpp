/*
 * Replaces files by writing a draft beside the target and renaming it over the old one, and moves
 * damaged files aside with a warning.
 */
#include "platform/device/PrivateFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>

#include "base/Files.h"
#include "engine/Log.h"

namespace platform {

bool WritePrivateFile(const std::string& path, std::string_view contents) {
    const QString target = QString::fromStdString(path);
    QDir().mkpath(QFileInfo(target).absolutePath());

    // Owner-only from the moment it exists. QSaveFile would do the same but stalls on a sync.
    QTemporaryFile draft(QFileInfo(target).absoluteFilePath());
    const auto size = static_cast<qint64>(contents.size());
    // Flushed before the rename, so that the new name never stands for a half-written file. On
    // failure the draft removes itself.
    if (!draft.open() || draft.write(contents.data(), size) != size || !draft.flush()) return false;

    std::error_code error;
    std::filesystem::rename(draft.fileName().toStdString(), path, error);
    // After a successful rename the draft's own name is gone and there is nothing to remove.
    draft.setAutoRemove(static_cast<bool>(error));
    return !error;
}

bool SetDamagedFileAside(const std::string& path, std::string_view what) {
    const auto aside = base::SetFileAside(path);
    engine::Log::Warning("{} cannot be read; it is kept as {}", what, aside.value_or(path));
    return aside.has_value();
}

}  // namespace platform
