// Two editors, two processes, one X display: a block copied in the first is pasted in the
// second, and a block cut in the second is pasted back in the first, record bytes intact.
//
// The executable plays three parts, chosen by ZUNAVREX_XCLIP_ROLE: without it, it starts
// itself again on a virtual X display of its own (tests/support/with_xvfb) on the xcb platform
// (or reports a skip when there is no X server to start); "parent" runs the test proper and starts
// a copy of itself as "child" on the same display. The two meet through files in a directory the
// parent names.

#include "editor_fixture.h"

#include "model/program_file.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

using namespace zunavrex;

namespace {

constexpr const char* kRole = "ZUNAVREX_XCLIP_ROLE";
constexpr const char* kDir = "ZUNAVREX_XCLIP_DIR";

// Files of the meeting directory.
const QString kChildText = QStringLiteral("child-text.txt");     // the plain text it sees
const QString kChildPasted = QStringLiteral("child-pasted.pgm"); // its programs after the paste
const QString kChildCut = QStringLiteral("child-cut.pgm");       // and after the cut
const QString kChildReady = QStringLiteral("child-ready");       // written last
const QString kParentDone = QStringLiteral("parent-done");

// Ends a process that hangs (a lost clipboard answer, a window that never shows), so that
// the X server is still stopped and the test fails instead of blocking the suite.
void Watchdog(int seconds, const char* who) {
    std::thread([seconds, who] {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        std::fprintf(stderr, "%s: still running after %d s, stopped\n", who, seconds);
        std::fflush(stderr);
        std::_Exit(124);
    }).detach();
}

// Records unlike one another, with every byte of the record in use: reserved bytes, a label in
// Windows-1252 and bytes after its terminator, values with the high bit set.
std::vector<item> SourceLines() {
    std::vector<item> lines(5);
    lines[0].code = acWait;
    lines[0].delay = 1;
    lines[1].code = acLabel;
    std::memcpy(lines[1].labelText.data(), "D\xE9part", 7);
    lines[1].labelText[30] = '\x80';
    lines[1].reserved15 = 0xA5;
    lines[1].reserved62 = {0x00, 0xFF};
    lines[2].code = acStepper;
    lines[2].steps = -5;
    lines[2].speed = 200;
    lines[2].stepper = 2;
    lines[2].debugOn = 1;
    lines[2].delay = 0xFFFFFFF0u;
    lines[3].code = acWait;
    lines[3].delay = 4;
    lines[4].code = acCall;
    std::memcpy(lines[4].labelText.data(), "D\xE9part", 7);
    lines[4].labelText[40] = '\x01';
    lines[4].dc1 = 0xFE;
    lines[4].dc2Plus = 0x7F;
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i].number = static_cast<std::int32_t>(100 + i);
    return lines;
}

// The rows the parent copies.
const std::vector<int> kCopied{1, 2, 4};

QString MeetingPath(const QString& name) {
    return QDir(qEnvironmentVariable(kDir)).filePath(name);
}

// A click on the first row, then a Ctrl+click on each other one.
void SelectRows(Editor& e, const std::vector<int>& rows) {
    ListingBox* box = e.Listing();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QModelIndex index = box->model()->index(rows[i], 0);
        box->scrollTo(index);
        QTest::mouseClick(box->viewport(), Qt::LeftButton,
                          i == 0 ? Qt::KeyboardModifiers{} : Qt::ControlModifier,
                          box->visualRect(index).center());
    }
}

void Trigger(Editor& e, const char* action) {
    e.Action(QLatin1String(action))->trigger();
}

// Program `program` gets an end line, which is selected, and the clipboard is pasted after it.
void PasteAfterEndLine(Editor& e, int program) {
    e.ChooseProgram(program);
    e.InsertEnd();
    e.SelectRow(0);
    Trigger(e, "Coller1");
}

std::vector<item> Read(const QString& path, int program) {
    ProgramSet set;
    const Result read = LoadPrograms(set, QDir::toNativeSeparators(path).toStdString());
    if (!read.ok) return {};
    return set.Items(program);
}

std::string Bytes(item it, std::int32_t number) {
    it.number = number;
    const ItemBytes b = EncodeItem(it);
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

// `lines` is an end line followed by `expected`, byte for byte but for the numbers.
bool EndLineThen(const std::vector<item>& lines, const std::vector<item>& expected) {
    if (lines.size() != expected.size() + 1 || lines[0].code != acEnd) return false;
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (Bytes(lines[i + 1], 0) != Bytes(expected[i], 0)) return false;
    return true;
}

// Pasted after the end line, the lines take the numbers that follow its own, as ">>" numbers
// new lines.
bool NumberedAfterEndLine(const std::vector<item>& lines) {
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i].number != lines[0].number + static_cast<std::int32_t>(i)) return false;
    return true;
}

std::vector<item> Pick(const std::vector<item>& lines, const std::vector<int>& rows) {
    std::vector<item> picked;
    for (const int row : rows)
        picked.push_back(lines.at(static_cast<std::size_t>(row)));
    return picked;
}

} // namespace

// The second editor: pastes what the first copied into program 3, then cuts two of the pasted
// lines for the first to paste, and keeps serving the clipboard until the first is done.
class XClipboardChild : public QObject {
    Q_OBJECT

  private slots:
    void pasteThenCut() {
        Editor e;
        QVERIFY(QTest::qWaitForWindowExposed(&e.form));
        QClipboard* clipboard = QGuiApplication::clipboard();
        QVERIFY(!clipboard->ownsClipboard());
        QVERIFY(clipboard->mimeData()->hasFormat(QStringLiteral("application/x-zunavrex-line")));
        QVERIFY(WriteAll(MeetingPath(kChildText), clipboard->text().toUtf8()));

        PasteAfterEndLine(e, 3);
        QCOMPARE(e.programs.Count(3), 4);
        QVERIFY(WriteAll(MeetingPath(kChildPasted),
                         QByteArray::fromStdString(EncodeProgramFile(e.programs))));

        SelectRows(e, {1, 3});
        Trigger(e, "Couper1");
        QCOMPARE(e.programs.Count(3), 2);
        QVERIFY(clipboard->ownsClipboard());
        QVERIFY(WriteAll(MeetingPath(kChildCut),
                         QByteArray::fromStdString(EncodeProgramFile(e.programs))));
        QVERIFY(WriteAll(MeetingPath(kChildReady), {}));

        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(MeetingPath(kParentDone)), 30000);
    }
};

class XClipboardTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void blocksTravelBetweenEditors() {
        QTemporaryDir meeting;
        QVERIFY(meeting.isValid());
        qputenv(kDir, QFile::encodeName(meeting.path()));

        const std::vector<item> source = SourceLines();
        Editor e;
        QVERIFY(QTest::qWaitForWindowExposed(&e.form));
        for (const item& line : source)
            e.programs.Append(0, line);
        e.form.RefreshListing();
        SelectRows(e, kCopied);
        QCOMPARE(e.Listing()->SelectedRows(), kCopied);
        Trigger(e, "Copier1");
        QClipboard* clipboard = QGuiApplication::clipboard();
        QVERIFY(clipboard->ownsClipboard());
        const QString copiedText = clipboard->text();
        QCOMPARE(copiedText.count(QLatin1Char('\n')), 2);

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kRole), QStringLiteral("child"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY2(child.waitForStarted(10000), qPrintable(child.errorString()));
        // The event loop runs while waiting: this process owns the clipboard and answers the
        // child's requests for it.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(MeetingPath(kChildReady)) ||
                                     child.state() == QProcess::NotRunning,
                                 45000);
        QVERIFY2(QFile::exists(MeetingPath(kChildReady)), "the second editor stopped early");

        // The plain text and the records went over as they left.
        QCOMPARE(QString::fromUtf8(ReadAll(MeetingPath(kChildText))), copiedText);
        const std::vector<item> copied = Pick(source, kCopied);
        const std::vector<item> pasted = Read(MeetingPath(kChildPasted), 3);
        QVERIFY(EndLineThen(pasted, copied));
        QVERIFY(NumberedAfterEndLine(pasted));
        for (int program = 0; program < kProgramCount; ++program)
            if (program != 3) QVERIFY(Read(MeetingPath(kChildPasted), program).empty());
        const std::vector<item> left = Read(MeetingPath(kChildCut), 3);
        QVERIFY(EndLineThen(left, Pick(copied, {1})));
        QCOMPARE(left[1].number, pasted[2].number);

        // Back the other way: the child's cut, pasted here into program 7.
        QTRY_VERIFY_WITH_TIMEOUT(!clipboard->ownsClipboard(), 10000);
        PasteAfterEndLine(e, 7);
        QVERIFY(EndLineThen(e.programs.Items(7), Pick(copied, {0, 2})));
        QVERIFY(NumberedAfterEndLine(e.programs.Items(7)));
        QCOMPARE(e.programs.Items(0), source);

        QVERIFY(WriteAll(MeetingPath(kParentDone), {}));
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
};

namespace {

// Starts this executable again on a display of its own, where the clipboard is X's own.
int RunUnderXvfb(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    for (const char* tool : {"Xvfb", "xauth"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
            std::printf("SKIP: %s is not installed\n", tool);
            return 77;
        }
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kRole), QStringLiteral("parent"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList arguments{QStringLiteral("1280x800x24"), QCoreApplication::applicationFilePath()};
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    run.start(QStringLiteral(WITH_XVFB), arguments);
    if (!run.waitForStarted(10000)) {
        std::fprintf(stderr, "with_xvfb: %s\n", qPrintable(run.errorString()));
        return 1;
    }
    // The parent's own watchdog ends it first; this wait outlasts it.
    run.waitForFinished(-1);
    return run.exitStatus() == QProcess::NormalExit ? run.exitCode() : 1;
}

} // namespace

int main(int argc, char** argv) {
    const QByteArray role = qgetenv(kRole);
    if (role.isEmpty()) return RunUnderXvfb(argc, argv);
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    if (role == "child") {
        Watchdog(60, "second editor");
        XClipboardChild child;
        // The child's own arguments are none of the parent's.
        char* childArgv[] = {argv[0], nullptr};
        return QTest::qExec(&child, 1, childArgv);
    }
    Watchdog(90, "first editor");
    XClipboardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_clipboard.moc"
