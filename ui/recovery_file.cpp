/*
 * Writes the newest program bytes to a file named after this process, on a separate thread, and
 * finds the files of processes that have ended. Callers and thread share a single waiting slot and
 * two flags under mutex_. The condition variable works both ways: it wakes the thread for new
 * content or the stop, and wakes Remove and Flush when a write ends.
 */
#include "ui/recovery_file.h"

#include "posix/replacement_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace zunavrex {

namespace {

// Must match the names the constructor builds, or StaleFiles finds nothing.
const QRegularExpression& RecoveryName() {
    static const QRegularExpression name(QStringLiteral("^recovery-([0-9]+)\\.pgm$"));
    return name;
}

} // namespace

RecoveryFile::RecoveryFile(QString folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)) {
    QDir().mkpath(folder_);
    path_ = QDir(folder_).filePath(
        QStringLiteral("recovery-%1.pgm").arg(QCoreApplication::applicationPid()));
    target_ = QFile::encodeName(path_).toStdString();
    // Started last, because Run reads target_ without further setup.
    writer_ = std::thread([this] { Run(); });
}

RecoveryFile::~RecoveryFile() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    writer_.join();
}

QString RecoveryFile::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/recovery");
}

void RecoveryFile::Write(std::string bytes) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(bytes);
    }
    changed_.notify_all();
}

void RecoveryFile::Remove() {
    std::unique_lock lock(mutex_);
    // Emptied before the wait, so the thread cannot begin another write; the lock is then held
    // through the unlink.
    waiting_.reset();
    changed_.wait(lock, [this] { return !busy_; });
    ::unlink(target_.c_str());
}

void RecoveryFile::Flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_ && !waiting_; });
}

void RecoveryFile::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || waiting_; });
        // Content still waiting at the stop is written first, and the next pass ends the loop.
        if (!waiting_) return; // stopping, with nothing left to write
        const std::string bytes = std::move(*waiting_);
        waiting_.reset();
        busy_ = true;
        // Unlocked during the disk write so that Write need not wait for it; busy_ tells the
        // others.
        lock.unlock();
        ReplacementFile file(target_);
        const bool written = file.IsOpen() && file.Commit(bytes);
        const int error = file.Error();
        lock.lock();
        busy_ = false;
        changed_.notify_all();
        if (!written) {
            // A slot run directly by the signal may call back into this object, which would
            // deadlock on a held mutex.
            lock.unlock();
            emit WriteFailed(error);
            lock.lock();
        }
    }
}

bool RecoveryFile::IsRunning(qint64 pid) {
    // A process that exists but belongs to someone else answers EPERM: it runs.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

QStringList RecoveryFile::StaleFiles() const {
    const qint64 own = QCoreApplication::applicationPid();
    QFileInfoList found;
    for (const QFileInfo& info : QDir(folder_).entryInfoList(QDir::Files)) {
        const QRegularExpressionMatch m = RecoveryName().match(info.fileName());
        if (!m.hasMatch()) continue;
        const qint64 pid = m.captured(1).toLongLong();
        // A number too large for toLongLong gives 0, which IsRunning rejects, so that file counts
        // as stale.
        if (pid != own && !IsRunning(pid)) found << info;
    }
    std::sort(found.begin(), found.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() > b.lastModified();
    });
    QStringList paths;
    for (const QFileInfo& info : found)
        paths << info.absoluteFilePath();
    return paths;
}

} // namespace zunavrex
