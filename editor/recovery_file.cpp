#include "editor/recovery_file.h"

#include "model/item.h"
#include "model/program_file.h"
#include "model/program_set.h"
#include "posix/replacement_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cstdint>
#include <ctime>

namespace zunavrex {

namespace {

// Also the names of earlier editors, which were their process ids.
const QRegularExpression& RecoveryName() {
    static const QRegularExpression name(QStringLiteral("^recovery-([0-9A-Za-z]+)\\.pgm$"));
    return name;
}

// What follows the programs' blocks when the work came from a file: the mark, the name's
// length (32 bits, little-endian) and the name's bytes.
constexpr char kOriginMark[] = "\nzunavrex-origin\n";
constexpr std::size_t kOriginMarkSize = sizeof kOriginMark - 1;
// A file name's bytes are far fewer (PATH_MAX is 4096).
constexpr std::uint64_t kMaxOriginBytes = 1 << 16;

QString RandomName() {
    std::uint8_t bytes[8] = {};
    if (!RandomBytes(bytes, sizeof bytes)) {
        // Without the kernel's random numbers: the time and the process id, which differ
        // enough for two editors of one user.
        const auto now =
            static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()) * 1000003u ^
            static_cast<std::uint64_t>(ProcessId()) << 40 ^
            static_cast<std::uint64_t>(std::clock());
        for (std::size_t i = 0; i < sizeof bytes; ++i)
            bytes[i] = static_cast<std::uint8_t>(now >> (8 * i));
    }
    QString hex;
    for (std::uint8_t b : bytes)
        hex += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0'));
    return QStringLiteral("recovery-%1.pgm").arg(hex);
}

std::string LocalName(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

LockableFile OpenExisting(const QString& path) {
    return LockableFile(LocalName(path));
}

// True when the open file is still the one named `path`.
bool StillNamed(const LockableFile& file, const QString& path) {
    return file.StillNamed(LocalName(path));
}

// True when a live editor holds the lock of the file at `path`.
bool Held(const QString& path) {
    return OpenExisting(path).HeldElsewhere();
}

bool ReadWhole(const LockableFile& file, std::string& bytes) {
    bytes.clear();
    return file.ReadAll(bytes);
}

// Appends the origin's mark, length and name after the programs' blocks; nothing for none.
void AppendOrigin(std::string& bytes, const QString& origin) {
    if (origin.isEmpty()) return;
    const QByteArray name = QFile::encodeName(origin);
    bytes.append(kOriginMark, kOriginMarkSize);
    const auto n = static_cast<std::uint32_t>(name.size());
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((n >> shift) & 0xFF);
    bytes.append(name.constData(), static_cast<std::size_t>(name.size()));
}

// What a recovery file holds besides its lines, read from its blocks' headers and its trailer
// alone: a file of any size costs sixteen small reads and the name.
struct Shape {
    bool readable = false;
    QString origin;
    qint64 size = 0;
};

Shape ShapeOf(const LockableFile& file) {
    Shape shape;
    const std::int64_t length = file.Size();
    if (length < 0) return shape;
    shape.size = length;
    const auto size = static_cast<std::uint64_t>(length);
    std::uint64_t at = 0;
    for (int i = 0; i < kProgramCount; ++i) {
        std::uint8_t header[8];
        if (at + 8 > size || !file.ReadAt(at, header, sizeof header)) return shape;
        const auto count = static_cast<std::int32_t>(Get32(header + 4));
        if (count < 0) return shape;
        at += 8 + static_cast<std::uint64_t>(count) * kItemBytes;
        if (at > size) return shape;
    }
    if (at == size) {
        shape.readable = true;
        return shape;
    }
    // The mark, the name's length, the name, and nothing after.
    char trailer[kOriginMarkSize + 4];
    if (size - at < sizeof trailer || !file.ReadAt(at, trailer, sizeof trailer) ||
        std::string_view(trailer, kOriginMarkSize) !=
            std::string_view(kOriginMark, kOriginMarkSize))
        return shape;
    const std::uint64_t name =
        Get32(reinterpret_cast<const std::uint8_t*>(trailer + kOriginMarkSize));
    const std::uint64_t from = at + sizeof trailer;
    if (name == 0 || name > kMaxOriginBytes || from + name != size) return shape;
    QByteArray bytes(static_cast<qsizetype>(name), '\0');
    if (!file.ReadAt(from, bytes.data(), static_cast<std::size_t>(name))) return shape;
    shape.readable = true;
    shape.origin = QFile::decodeName(bytes);
    return shape;
}

} // namespace

RecoveryFile::RecoveryFile(QString folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)) {
    QDir().mkpath(folder_);
    do {
        path_ = QDir(folder_).filePath(RandomName());
    } while (QFileInfo::exists(path_));
    target_ = QFile::encodeName(path_).toStdString();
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

void RecoveryFile::Write(std::string bytes, const QString& origin) {
    AppendOrigin(bytes, origin);
    {
        const std::lock_guard lock(mutex_);
        waiting_ = Job{std::move(bytes), nullptr};
    }
    changed_.notify_all();
}

void RecoveryFile::WritePrograms(const ProgramSet& programs, const QString& origin) {
    std::string trailer;
    AppendOrigin(trailer, origin);
    {
        const std::lock_guard lock(mutex_);
        waiting_ = Job{std::move(trailer), &programs};
    }
    changed_.notify_all();
}

void RecoveryFile::StopReading() {
    std::unique_lock lock(mutex_);
    if (waiting_ && waiting_->programs) waiting_.reset();
    if (!reading_) return;
    stopReading_ = true;
    changed_.wait(lock, [this] { return !reading_; });
    stopReading_ = false;
}

void RecoveryFile::SetPieceHook(PieceHook hook) {
    const std::lock_guard lock(mutex_);
    pieceHook_ = std::move(hook);
}

void RecoveryFile::Remove() {
    std::unique_lock lock(mutex_);
    waiting_.reset();
    changed_.wait(lock, [this] { return !busy_; });
    RemoveName(target_);
    held_.Close();
}

bool RecoveryFile::Flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_ && !waiting_; });
    return lastWritten_;
}

bool RecoveryFile::WriteNow(const Job& job, int& error, bool& stopped) {
    ReplacementFile file(target_);
    file.KeepDescriptor();
    bool written = file.IsOpen();
    if (job.programs) {
        PieceHook hook;
        {
            const std::lock_guard lock(mutex_);
            hook = pieceHook_;
        }
        std::size_t pieces = 0;
        written = written && EncodeProgramFile(*job.programs, [&](std::string_view piece) {
                      if (hook) hook(pieces++, stopReading_);
                      if (stopReading_) {
                          stopped = true;
                          return false;
                      }
                      return file.Write(piece);
                  });
        // The programs are read: they may change from now on.
        const std::lock_guard lock(mutex_);
        reading_ = false;
        changed_.notify_all();
    }
    // Dropped unwritten, the new content leaves the file as it was.
    if (stopped) return false;
    written = written && file.Commit(job.bytes);
    error = file.Error();
    if (!written) return false;
    LockableFile taken = LockableFile::Adopt(file.TakeDescriptor());
    // Written in place, the file is the one this editor already holds, or a new open of it.
    if (!taken.IsOpen() && !held_.IsOpen()) {
        taken = LockableFile(target_);
        taken.LockAlone();
    }
    if (taken.IsOpen()) {
        const std::lock_guard lock(mutex_);
        held_ = std::move(taken);
    }
    return true;
}

void RecoveryFile::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || waiting_; });
        if (!waiting_) return; // stopping, with nothing left to write
        const Job job = std::move(*waiting_);
        waiting_.reset();
        busy_ = true;
        reading_ = job.programs != nullptr;
        lock.unlock();
        int error = 0;
        bool stopped = false;
        const bool written = WriteNow(job, error, stopped);
        lock.lock();
        busy_ = false;
        if (!stopped) lastWritten_ = written;
        changed_.notify_all();
        if (!written && !stopped) {
            lock.unlock();
            emit WriteFailed(error);
            lock.lock();
        }
    }
}

bool RecoveryFile::IsRunning(qint64 pid) {
    return ProcessRuns(pid);
}

QList<StaleRecovery> RecoveryFile::StaleRecoveries() const {
    QList<StaleRecovery> found;
    for (const QFileInfo& info : QDir(folder_).entryInfoList(QDir::Files)) {
        if (!RecoveryName().match(info.fileName()).hasMatch()) continue;
        const QString path = info.absoluteFilePath();
        if (path == QFileInfo(path_).absoluteFilePath() || Held(path)) continue;
        const LockableFile file = OpenExisting(path);
        const Shape shape = file.IsOpen() ? ShapeOf(file) : Shape{false, {}, info.size()};
        found.push_back({path, shape.origin, info.lastModified(), shape.readable, shape.size});
    }
    std::sort(found.begin(), found.end(), [](const StaleRecovery& a, const StaleRecovery& b) {
        return a.modified > b.modified;
    });
    return found;
}

QStringList RecoveryFile::StaleFiles() const {
    QStringList paths;
    for (const StaleRecovery& stale : StaleRecoveries())
        paths << stale.path;
    return paths;
}

QString RecoveryFile::OriginOf(const QString& path) {
    const LockableFile file = OpenExisting(path);
    if (!file.IsOpen()) return {};
    return ShapeOf(file).origin;
}

bool RecoveryFile::TakeOver(const QString& stale) {
    LockableFile file = OpenExisting(stale);
    // Held while it is taken over, so that no other editor takes it at the same time.
    if (!file.LockAlone() || !StillNamed(file, stale)) return false;
    std::string bytes;
    if (!ReadWhole(file, bytes)) return false;
    {
        const std::lock_guard lock(mutex_);
        waiting_ = Job{std::move(bytes), nullptr};
    }
    changed_.notify_all();
    if (!Flush()) return false;
    return RemoveName(LocalName(stale));
}

bool RecoveryFile::Delete(const QString& stale) {
    LockableFile file = OpenExisting(stale);
    if (!file.LockAlone() || !StillNamed(file, stale)) return false;
    return RemoveName(LocalName(stale));
}

} // namespace zunavrex
