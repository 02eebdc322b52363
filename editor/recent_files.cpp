/*
 * Keeps the recent files and last folder in memory and writes both to the settings through Store.
 * UseSettings replaces the values in memory when given settings, so it belongs before the first
 * Add.
 */
#include "editor/recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace zunavrex {

namespace {

const char* const kFilesKey = "recentFiles";
const char* const kFolderKey = "lastFolder";

} // namespace

void RecentFiles::UseSettings(QSettings* settings) {
    settings_ = settings;
    if (!settings_) return;
    // A longer stored list is cut to its first, newest entries.
    files_ = settings_->value(QLatin1String(kFilesKey)).toStringList().mid(0, kMaxFiles);
    lastFolder_ = settings_->value(QLatin1String(kFolderKey)).toString();
}

void RecentFiles::Add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removing before prepending moves a known file to the front without a duplicate.
    files_.removeAll(absolute);
    files_.prepend(absolute);
    while (files_.size() > kMaxFiles)
        files_.removeLast();
    if (QFileInfo(absolute).isFile()) lastFolder_ = QFileInfo(absolute).absolutePath();
    Store();
}

void RecentFiles::Remove(const QString& path) {
    // Made absolute as in Add, or a relative path would match no entry.
    files_.removeAll(QFileInfo(path).absoluteFilePath());
    Store();
}

void RecentFiles::SetLastFolderOf(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile()) return;
    lastFolder_ = file.absolutePath();
    Store();
}

void RecentFiles::Store() {
    if (!settings_) return;
    settings_->setValue(QLatin1String(kFilesKey), files_);
    settings_->setValue(QLatin1String(kFolderKey), lastFolder_);
}

} // namespace zunavrex
