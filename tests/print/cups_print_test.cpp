// Printing on the system's default printer, through a private CUPS server that this test
// starts: a queue that keeps each job's document, made the default destination. Skipped when
// no such server can run here.

#include "pdf_text.h"
#include "print/printout.h"

#include "model/program_set.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstdlib>
#include <functional>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zunavrex {
namespace {

// Polls every 100 ms and checks once more after the last sleep, so 15 seconds means up to 151
// calls of `done`, and 0 seconds still means one. Time spent inside `done` comes on top of the
// limit.
bool WaitFor(const std::function<bool()>& done, int seconds) {
    for (int i = 0; i < seconds * 10; ++i) {
        if (done()) return true;
        QThread::msleep(100);
    }
    return done();
}

// False covers a program that cannot start, one still running after 30 s, a crash and a non-zero
// exit code alike; callers learn only that it failed.
bool Succeeds(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// A loopback port nobody listens on now; the server binds it a moment later.
int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    // Zero-initialised, so the port stays 0 and `bind` lets the system pick a free one;
    // `getsockname` then reads back which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Stays 0 when either call fails, which `Start` takes as no port found.
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// A missing or unreadable file reads as empty, so a log can be polled before the server has
// created it.
QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// cupsd in the foreground with its whole state in a temporary directory, listening on a
// loopback port; each job's document stays in the spool directory and its name goes to the
// page log.
class PrivateCups {
  public:
    // Stops the server before the members go, since its files live in `dir_`. It gets 10 s to end
    // by itself, then is killed; the last wait collects the killed process.
    ~PrivateCups() {
        if (daemon_.state() != QProcess::NotRunning) {
            daemon_.terminate();
            if (!daemon_.waitForFinished(10000)) daemon_.kill();
            daemon_.waitForFinished(5000);
        }
    }

    // Empty when the server runs with a default queue; otherwise why it cannot.
    QString Start() {
        // With a path list given, only /usr/sbin is searched, not PATH.
        const QString cupsd =
            QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")});
        const QString lpadmin = QStandardPaths::findExecutable(QStringLiteral("lpadmin"),
                                                               {QStringLiteral("/usr/sbin")});
        if (cupsd.isEmpty() || lpadmin.isEmpty()) return QStringLiteral("cupsd or lpadmin missing");
        if (!dir_.isValid()) return QStringLiteral("no temporary directory");
        port_ = FreePort();
        if (port_ == 0) return QStringLiteral("no free loopback port");
        const QString root = dir_.path();
        for (const char* sub : {"spool", "cache", "state", "log"})
            QDir(root).mkdir(QString::fromLatin1(sub));
        // `PreserveJobFiles` keeps the spooled document for `Document` to find, and
        // `PageLogFormat` writes job number, bar, job name: the "1|Zunavrex1" that the test
        // expects.
        const QByteArray server =
            "Listen 127.0.0.1:" + QByteArray::number(port_) +
            "\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
            "PreserveJobFiles Yes\nPageLogFormat %j|%{job-name}\n"
            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
        const QByteArray r = root.toUtf8();
        // `FileDevice Yes` lets the server accept a file: URI, which the queue on /dev/null needs.
        const QByteArray files = "ServerRoot " + r + "\nRequestRoot " + r + "/spool\nCacheDir " +
                                 r + "/cache\nStateDir " + r + "/state\nTempDir " + r +
                                 "/spool\nErrorLog " + r + "/log/error_log\nAccessLog " + r +
                                 "/log/access_log\nPageLog " + r + "/log/page_log\nPrintcap " + r +
                                 "/printcap\nFileDevice Yes\n";
        if (!WriteFile(root + QStringLiteral("/cupsd.conf"), server) ||
            !WriteFile(root + QStringLiteral("/cups-files.conf"), files))
            return QStringLiteral("cannot write the server's configuration");
        // `QTemporaryDir` creates its folder for the owner alone; this opens it to 0755, so that
        // server helpers running as another user can pass through it.
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                        QFile::ExeOther);

        // Merged so that `readAll` below also returns what the server wrote to standard error.
        daemon_.setProcessChannelMode(QProcess::MergedChannels);
        // `-f` keeps cupsd as the direct child, so `daemon_` reports the state of the server
        // itself and can stop it.
        daemon_.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"),
                              root + QStringLiteral("/cupsd.conf"), QStringLiteral("-s"),
                              root + QStringLiteral("/cups-files.conf")});
        if (!daemon_.waitForStarted(10000)) return QStringLiteral("cupsd does not start");
        // Set in this process's environment: the lpadmin runs inherit it, and the CUPS library
        // behind `QPrinterInfo` reads it. It must come before both.
        const QByteArray address = "127.0.0.1:" + QByteArray::number(port_);
        ::setenv("CUPS_SERVER", address.constData(), 1);
        const QString queue = QStringLiteral("zunavrex-test");
        // A started process may not be listening yet, so lpadmin is retried until it succeeds.
        // Repeating it is harmless: `-p` on an existing queue modifies it. The raw model leaves
        // the document unfiltered.
        const bool ready = WaitFor(
            [&] {
                return daemon_.state() == QProcess::Running &&
                       Succeeds(lpadmin, {QStringLiteral("-p"), queue, QStringLiteral("-E"),
                                          QStringLiteral("-v"), QStringLiteral("file:///dev/null"),
                                          QStringLiteral("-m"), QStringLiteral("raw")});
            },
            15);
        if (!ready)
            return QStringLiteral("cupsd does not take a queue: ") +
                   QString::fromLocal8Bit(daemon_.readAll()).trimmed() +
                   QString::fromLocal8Bit(Contents(root + QStringLiteral("/log/error_log")));
        if (!Succeeds(lpadmin, {QStringLiteral("-d"), queue}))
            return QStringLiteral("cannot make the queue the default");
        // Set only once every step has succeeded.
        queue_ = queue;
        return {};
    }

    const QString& Queue() const { return queue_; }
    QString PageLog() const {
        return QString::fromUtf8(Contents(dir_.path() + QStringLiteral("/log/page_log")));
    }
    // Job 1 gives spool/d00001-001: the job number padded to five digits, then the job's first
    // document.
    QString Document(int job) const {
        return dir_.path() + QStringLiteral("/spool/d%1-001").arg(job, 5, 10, QLatin1Char('0'));
    }

  private:
    // Declared before `daemon_`, hence destroyed after it: the folder outlives the process that
    // uses it.
    QTemporaryDir dir_;
    QProcess daemon_;
    int port_ = 0;
    QString queue_;
};

TEST(DefaultPrinter, JobArrivesOnTheDefaultQueueTitledZunavrex1) {
    PrivateCups cups;
    const QString why = cups.Start();
    if (!why.isEmpty()) GTEST_SKIP() << "no private CUPS server: " << why.toStdString();

    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // Fatal on purpose: with any other default, the test stops before a page goes to a real
    // printer.
    ASSERT_EQ(info.printerName(), cups.Queue());
    QPrinter printer(info, QPrinter::HighResolution);
    // Native format sends the job to the print system instead of writing a PDF file.
    ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
    ProgramSet set;
    item end;
    end.code = acEnd;
    set.Append(3, end);
    ASSERT_TRUE(PrintCurrentProgram(printer, set, 3).ok);

    // The server logs the page some time after the print call returns; the bar from
    // `PageLogFormat` shows that an entry has arrived.
    ASSERT_TRUE(WaitFor([&] { return cups.PageLog().contains(QLatin1Char('|')); }, 30))
        << "no job reached the queue";
    // Compares the whole log, so a second entry would fail too. The number is 1 because the server
    // starts with empty state.
    EXPECT_EQ(cups.PageLog().trimmed().toStdString(), "1|Zunavrex1");
    // The document the queue received is the printout itself.
    const PdfText text = ReadPdfText(cups.Document(1));
    ASSERT_TRUE(text.ok);
    std::vector<std::string> lines;
    for (const PdfLine& line : text.Lines())
        lines.push_back(line.text.toStdString());
    EXPECT_EQ(lines, (std::vector<std::string>{"Programme:3", "Fin"}));
}

} // namespace
} // namespace zunavrex

int main(int argc, char** argv) {
    // The private server's queue must be the only default: no user or environment choice.
    QTemporaryDir home;
    ::setenv("HOME", home.path().toUtf8().constData(), 1);
    ::unsetenv("PRINTER");
    ::unsetenv("LPDEST");
    // Keeps a platform chosen by the caller; otherwise offscreen lets the test run without a
    // display. Qt reads it when `app` is constructed, so it must be set before.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // A skipped test still returns 0.
    return RUN_ALL_TESTS();
}
