#pragma once
// The editor's recovery file. After each change the programs are written, in the program
// file's format and through the same safe replacement as a save, to a file of this editor's
// own in the user's data folder, named after its process id so that two editors never share
// one. A file whose editor no longer runs was left by a crash or a kill, and is offered back at
// the next start.
//
// The writes run on a thread of their own, so that a long program never slows an edit: the
// window hands over the encoded bytes and goes on, and only the newest content waiting is
// written.

#include <QObject>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace zunavrex {

class RecoveryFile final : public QObject {
    Q_OBJECT

  public:
    // Recovery files live in `folder`, which is made when missing.
    explicit RecoveryFile(QString folder, QObject* parent = nullptr);
    // Writes what is still waiting, then stops the writing thread.
    ~RecoveryFile() override;
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;

    // The user's data folder (QStandardPaths::AppLocalDataLocation) + "/recovery".
    static QString DefaultFolder();

    QString Folder() const { return folder_; }
    // This editor's file.
    QString Path() const { return path_; }

    // Hands `bytes` to the writing thread and returns at once; replaces content still waiting.
    void Write(std::string bytes);
    // Drops content still waiting, waits for a write under way and removes this editor's file.
    void Remove();
    // Returns once everything handed over is written (or failed).
    void Flush();

    // Recovery files of editors that no longer run, newest first.
    QStringList StaleFiles() const;
    // True while a process with that id runs.
    static bool IsRunning(qint64 pid);

  signals:
    // A write failed with `error` (an errno value, or ReplacementFile::kNotRegularFile); sent
    // from the writing thread, delivered in the receiver's.
    void WriteFailed(int error);

  private:
    void Run();

    QString folder_;
    QString path_;
    std::string target_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::string> waiting_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread writer_;
};

} // namespace zunavrex
