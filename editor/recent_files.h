#pragma once
// What the editor remembers between runs: the last eight program files opened or saved, newest
// first, and the folder its file dialogs last used. Kept in QSettings when the editor gives it
// settings, in memory alone otherwise (tests and benchmarks).

#include <QString>
#include <QStringList>

class QSettings;

namespace zunavrex {

class RecentFiles {
  public:
    static constexpr int kMaxFiles = 8;

    // Reads what `settings` holds and writes every change back to it; nullptr forgets.
    void UseSettings(QSettings* settings);

    const QStringList& Files() const { return files_; }
    // Puts `path` first, once, and keeps eight; its folder becomes the last used, as
    // SetLastFolderOf says.
    void Add(const QString& path);
    void Remove(const QString& path);

    QString LastFolder() const { return lastFolder_; }
    // Called once a file was read or written: its folder becomes the last used when it is a
    // regular file, so that a failed save to /proc or a device leaves the folder as it was.
    void SetLastFolderOf(const QString& path);

  private:
    void Store();

    QSettings* settings_ = nullptr;
    QStringList files_;
    QString lastFolder_;
};

} // namespace zunavrex
