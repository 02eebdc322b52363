#pragma once
// The editor's recovery file. After each change the programs are written, in the program
// file's format and through the same safe replacement as a save, to a file of this editor's
// own in the user's data folder. Its name is drawn at random, so that two editors never share
// one, not even in different PID namespaces where both have the same process id; and the live
// editor holds a lock on it (flock), so that "its editor no longer runs" means "no one holds its
// lock". A file no one holds was left by a crash or a kill, and is offered back at the next
// start.
//
// The file also keeps the name of the file the work came from: after the sixteen programs'
// blocks, which a program file reader stops at, a mark and the name's bytes.
//
// The writes run on a thread of their own, so that a long program never slows an edit: the
// window hands over the programs and goes on, and only the newest content waiting is written.
// The thread encodes the programs where they lie, a piece at a time, so that no copy of a long
// set is ever held; before each change to them the window asks it to stop reading
// (StopReading), and hands them over again once changed.

#include "posix/lockable_file.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace zunavrex {

class ProgramSet;

// A recovery file that no live editor holds.
struct StaleRecovery {
    QString path;
    QString origin; // the file the work came from; empty for work never saved
    QDateTime modified;
    // False when its blocks and trailer do not fill the file exactly as a recovery file's do
    // (a file cut short, grown, or of another kind): it is never loaded, only offered for
    // deletion with its size.
    bool readable = true;
    qint64 size = 0;
};

class RecoveryFile final : public QObject {
    Q_OBJECT

  public:
    // Recovery files live in `folder`, which is made when missing.
    explicit RecoveryFile(QString folder, QObject* parent = nullptr);
    // Writes what is still waiting, then stops the writing thread. The file stays (work left
    // unsaved is offered at the next start) and its lock goes with this editor.
    ~RecoveryFile() override;
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;

    // The user's data folder (QStandardPaths::AppLocalDataLocation) + "/recovery".
    static QString DefaultFolder();

    QString Folder() const { return folder_; }
    // This editor's file.
    QString Path() const { return path_; }

    // Hands `bytes` (a program file's) to the writing thread and returns at once; replaces
    // content still waiting. `origin` is the name of the file the work came from, or empty.
    void Write(std::string bytes, const QString& origin = {});
    // The same with the bytes of `programs`, which the writing thread encodes where they lie
    // when it comes to them: until StopReading returns, they must not change.
    void WritePrograms(const ProgramSet& programs, const QString& origin = {});
    // Before a change to the programs handed to WritePrograms: a write of them not begun is
    // dropped, and one reading them is stopped and waited for (the file keeps what it held).
    void StopReading();
    // Called on the writing thread before each piece (64 KB) of the programs handed to
    // WritePrograms is written, with the piece's number from 0 and the flag StopReading raises:
    // a test holds a write part-way with it until it is asked to stop. None by default.
    using PieceHook = std::function<void(std::size_t piece, const std::atomic<bool>& stopAsked)>;
    void SetPieceHook(PieceHook hook);
    // Drops content still waiting, waits for a write under way and removes this editor's file.
    void Remove();
    // Returns once everything handed over is written (or failed): true when the last write
    // succeeded (or nothing was ever handed over).
    bool Flush();

    // Recovery files no live editor holds, newest first, with the file their work came from.
    QList<StaleRecovery> StaleRecoveries() const;
    // Their paths alone, newest first.
    QStringList StaleFiles() const;
    // The name of the file a recovery file's work came from; empty when it has none. Only the
    // blocks' headers and the trailer are read, never the lines.
    static QString OriginOf(const QString& path);
    // Makes the stale file's work this editor's own: writes its bytes (programs and origin) to
    // this editor's file, and only once they are safely there removes the stale file. False,
    // with the stale file left as it was, when it is held by another editor (one that took it
    // over first) or this editor's file could not be written.
    bool TakeOver(const QString& stale);
    // Removes a stale file; false when a live editor holds it or it cannot be removed.
    static bool Delete(const QString& stale);

    // True while a process with that id runs (in this process's PID namespace).
    static bool IsRunning(qint64 pid);

  signals:
    // A write failed with `error` (an errno value, or ReplacementFile::kNotRegularFile); sent
    // from the writing thread, delivered in the receiver's.
    void WriteFailed(int error);

  private:
    // What the thread is to write: `bytes`, or the programs' bytes followed by `bytes`.
    struct Job {
        std::string bytes;
        const ProgramSet* programs = nullptr;
    };
    void Run();
    // Writes the job to this editor's file and holds the new file's lock; false on failure.
    // `stopped` tells a write of programs that StopReading stopped, which leaves the file as
    // it was and is no failure.
    bool WriteNow(const Job& job, int& error, bool& stopped);

    QString folder_;
    QString path_;
    std::string target_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> waiting_;
    bool busy_ = false;
    bool reading_ = false;                 // the thread reads programs handed to WritePrograms
    std::atomic<bool> stopReading_{false}; // StopReading waits for the thread to stop reading
    bool stopping_ = false;
    bool lastWritten_ = true;
    PieceHook pieceHook_;
    LockableFile held_; // this editor's file, open with its lock held, while it exists
    std::thread writer_;
};

} // namespace zunavrex
