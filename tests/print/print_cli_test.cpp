// zunavrexc print and its companion zunavrexc-print, run as processes on real files.

#include "pdf_text.h"

#include "cli/cli.h"
#include "model/cp1252.h"
#include "model/program_file.h"
#include "run_zunavrexc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace zunavrex {
namespace {

// The exit code stays -1, which no normal exit gives, when the process could not be started, ran
// out of time or was ended by a signal.
struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Waits up to 120 seconds. On any failure but a nonzero exit code both texts stay empty, so a test
// that prints err beside a code of -1 shows nothing more.
Outcome RunProcess(const QString& program, const QStringList& args,
                   const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    Outcome o;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return o;
    o.exitCode = process.exitCode();
    o.out = process.readAllStandardOutput().toStdString();
    o.err = process.readAllStandardError().toStdString();
    return o;
}

const QString kZunavrexc = QStringLiteral(ZUNAVREXC_PATH);
const QString kPrinter = QStringLiteral(ZUNAVREXC_PRINT_PATH);

// A file that cannot be opened reads as empty, so a comparison with known bytes also proves that
// the file is there.
QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The assertion records a failure but returns from this helper alone; the calling test goes on.
// The bytes reach the disk when f is destroyed at the end.
void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Each test gets a fresh folder with robot.pgm in it: program 0 holds one wait, program 5 a
// stepper move and the same wait, and nothing is put into the others.
class PrintCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        ProgramSet set;
        item wait;
        wait.code = acWait;
        wait.delay = 250;
        item stepper;
        stepper.code = acStepper;
        stepper.steps = 5;
        stepper.speed = 9;
        set.Append(0, wait);
        set.Append(5, stepper);
        set.Append(5, wait);
        ASSERT_TRUE(SavePrograms(set, Path("robot.pgm").toStdString()).ok);
    }

    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Uses EXPECT because ASSERT cannot return from a function with a result; an unreadable PDF
    // gives an empty list, which then fails the caller's comparison as well.
    std::vector<std::string> PrintedLines(const QString& pdf) const {
        const PdfText text = ReadPdfText(pdf);
        EXPECT_TRUE(text.ok);
        std::vector<std::string> lines;
        for (const PdfLine& l : text.Lines())
            lines.push_back(l.text.toStdString());
        return lines;
    }

    QTemporaryDir dir;
};

TEST_F(PrintCommand, AllProgramsInThePrintAllLayout) {
    const Outcome o = RunProcess(kZunavrexc, {QStringLiteral("print"), Path("robot.pgm"),
                                              QStringLiteral("--pdf"), Path("all.pdf")});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.out, "");
    // The layout of all programs shows the index plus one, so programs 0 and 5 come out as 1 and
    // 6, and the empty ones between them leave no header.
    EXPECT_EQ(PrintedLines(Path("all.pdf")),
              (std::vector<std::string>{"Programme:1", "Attente : 250 (ms)", "Programme:6",
                                        Cp1252ToUtf8("Pas \xE0 pas : 5 (t=9 ms entre les pas)"),
                                        "Attente : 250 (ms)"}));
    EXPECT_EQ(ReadPdfTitle(Path("all.pdf")).toStdString(), "Zunavrex1");
}

TEST_F(PrintCommand, OneProgramInTheCurrentProgramLayoutReplacingAnEarlierPdf) {
    Write(Path("one.pdf"), "earlier");
    const Outcome o =
        RunProcess(kZunavrexc, {QStringLiteral("print"), QStringLiteral("-p"), QStringLiteral("5"),
                                Path("robot.pgm"), QStringLiteral("--pdf"), Path("one.pdf")});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    // Here the header shows the index as it was given to -p: program 5 is 5, where the layout of
    // all programs calls it 6.
    EXPECT_EQ(PrintedLines(Path("one.pdf")),
              (std::vector<std::string>{"Programme:5",
                                        Cp1252ToUtf8("Pas \xE0 pas : 5 (t=9 ms entre les pas)"),
                                        "Attente : 250 (ms)"}));
    // The two files are robot.pgm and one.pdf; hidden files are counted too, so a scratch file
    // with a leading dot would make it three.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << "no scratch file is left behind";
}

// A label holding ESC, CR and LF: `list` writes them as escapes on one line each (quoted, so
// that `import` reads the bytes back), and the printout draws them as visible symbols on one
// printed line.
TEST_F(PrintCommand, ControlCharactersInALabelAreShownNotActing) {
    ProgramSet set;
    item label;
    label.code = acLabel;
    SetLabel(label, "A\x1B[31mB\rC\nD");
    set.Append(0, label);
    ASSERT_TRUE(SavePrograms(set, Path("controls.pgm").toStdString()).ok);

    const Outcome listed = RunProcess(kZunavrexc, {QStringLiteral("list"), Path("controls.pgm")});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    // The listing numbers programs from 0, while the printout below calls this same program 1. The
    // doubled backslashes stand for single ones in the output, so ESC appears as the four
    // characters \x1B.
    EXPECT_EQ(listed.out, "Programme n°0\nligne:1 ->Label: \"A\\x1B[31mB\\x0DC\\x0AD\"\n");

    const Outcome printed = RunProcess(kZunavrexc, {QStringLiteral("print"), Path("controls.pgm"),
                                                    QStringLiteral("--pdf"), Path("controls.pdf")});
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    EXPECT_EQ(PrintedLines(Path("controls.pdf")),
              (std::vector<std::string>{"Programme:1", "Label: A\u241B[31mB\u240DC\u240AD"}));
}

TEST_F(PrintCommand, BadArgumentsPrintTheUsage) {
    const QString pgm = Path("robot.pgm");
    const QString pdf = Path("out.pdf");
    // In order: no --pdf, no program file, a program number that is refused, an unknown option,
    // two program files, a command other than print, and no arguments at all.
    const QStringList cases[] = {
        {QStringLiteral("print"), pgm},
        {QStringLiteral("print"), QStringLiteral("--pdf"), pdf},
        {QStringLiteral("print"), pgm, QStringLiteral("--pdf"), pdf, QStringLiteral("-p"),
         QStringLiteral("16")},
        {QStringLiteral("print"), pgm, QStringLiteral("--pdf"), pdf, QStringLiteral("-x")},
        {QStringLiteral("print"), pgm, pgm, QStringLiteral("--pdf"), pdf},
        {QStringLiteral("list"), pgm, QStringLiteral("--pdf"), pdf},
        {},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const Outcome o = RunProcess(kPrinter, args);
        EXPECT_EQ(o.exitCode, 2);
        EXPECT_EQ(o.err, CliUsage());
        // The cases share one output path, so a PDF made by one of them would also fail those
        // after it.
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

TEST_F(PrintCommand, ErrorsExitTwoWithAFrenchMessageAndKeepTheEarlierPdf) {
    // These bytes stand for an earlier printout; the two failing runs below both aim at this file,
    // and it is read again after them.
    Write(Path("kept.pdf"), "earlier");
    const Outcome missing = RunProcess(kZunavrexc, {QStringLiteral("print"), Path("missing.pgm"),
                                                    QStringLiteral("--pdf"), Path("kept.pdf")});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "Impossible d'ouvrir le fichier : " + Path("missing.pgm").toStdString() +
                               " : fichier ou dossier introuvable\n");

    // A file size limit makes the PDF writer's output come out short.
    const Outcome cut = RunProcess(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("ulimit -f 4; exec \"$0\" \"$@\""), kPrinter,
         QStringLiteral("print"), Path("robot.pgm"), QStringLiteral("--pdf"), Path("kept.pdf")});
    // The shell takes the printer's path as $0 and the rest as its arguments, and exec puts the
    // printer in the shell's place, so this is the printer's own code. By default the signal for
    // passing the size limit ends a process, which RunProcess would report as -1; 2 shows that the
    // printer lived on to report the short write.
    EXPECT_EQ(cut.exitCode, 2);
    // The literal is split because a \x escape takes in every hex digit after it: without the
    // break the c of "crire" would join E9. The same goes for the e after \xE9 further down.
    EXPECT_EQ(cut.err, Cp1252ToUtf8("Impossible d'\xE9"
                                    "crire le fichier ") +
                           Path("kept.pdf").toStdString() + " en entier\n");
    EXPECT_EQ(Contents(Path("kept.pdf")), "earlier");

    // An output path that is already a folder has its own message, apart from the one for a short
    // write.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.pdf")));
    const Outcome folder = RunProcess(kPrinter, {QStringLiteral("print"), Path("robot.pgm"),
                                                 QStringLiteral("--pdf"), Path("folder.pdf")});
    EXPECT_EQ(folder.exitCode, 2);
    EXPECT_EQ(folder.err, Cp1252ToUtf8("Impossible de cr\xE9"
                                       "er le fichier ") +
                              Path("folder.pdf").toStdString() + " : c'est un dossier\n");
}

// The same programs give the same bytes, whatever the order of Qt's hash tables in each run;
// with SOURCE_DATE_EPOCH the date is its date, in UTC, so that the files are equal whole;
// without it the date is the local time with its zone's offset, of any sign and size.
TEST_F(PrintCommand, SameProgramsGiveTheSamePdfBytes) {
    const QStringList args = {QStringLiteral("print"), Path("robot.pgm"), QStringLiteral("--pdf"),
                              Path("out.pdf")};
    // Matches fourteen digits followed by Z or by an offset such as +01'00'.
    const QRegularExpression date(
        QStringLiteral("/CreationDate \\(D:[0-9]{14}(Z|[+-][0-9]{2}'[0-9]{2}')\\)"));
    for (const bool epoch : {true, false}) {
        // The test's own environment may already hold SOURCE_DATE_EPOCH, so the second round has
        // to remove it and not just leave it unset.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (epoch)
            env.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("1700000000"));
        else
            env.remove(QStringLiteral("SOURCE_DATE_EPOCH"));
        // Holds the distinct contents met; one entry after twelve runs means that they were all
        // equal. Each run is a new process, since Qt seeds its hash tables once per process.
        std::set<QByteArray> seen;
        for (int run = 0; run < 12; ++run) {
            ASSERT_EQ(RunProcess(kZunavrexc, args, env).exitCode, 0);
            QByteArray pdf = Contents(Path("out.pdf"));
            // Latin-1 turns each byte into one character, so the match's offsets can be used on
            // the byte array below.
            const QRegularExpressionMatch found = date.match(QString::fromLatin1(pdf));
            ASSERT_TRUE(found.hasMatch());
            if (epoch) {
                // 1700000000 seconds after the start of 1970 is 14 November 2023, 22:13:20 UTC.
                EXPECT_EQ(found.captured(), QStringLiteral("/CreationDate (D:20231114221320Z)"));
            } else {
                // The clock may move on between runs, so the date is overwritten with as many x's
                // before the files are compared; the bytes around it keep their places.
                pdf.replace(found.capturedStart(), found.capturedLength(),
                            QByteArray(found.capturedLength(), 'x'));
            }
            seen.insert(pdf);
        }
        EXPECT_EQ(seen.size(), 1u) << (epoch ? "with" : "without") << " SOURCE_DATE_EPOCH";
    }
}

// Without a session's runtime folder the printout leaves nothing in the temporary folder, and
// removes the empty runtime folders killed runs left there, but not one a live run holds.
TEST_F(PrintCommand, LeavesNothingInTheTemporaryFolder) {
    // A folder apart from the fixture's, so that its listing holds nothing but the entries made
    // here and what the run leaves.
    QTemporaryDir tmp;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("TMPDIR"), tmp.path());
    QDir folder(tmp.path());
    // Of the four folders only Left01 is to go. Held01 is locked, Full01 has a file in it, and
    // tooLong1 is empty and unlocked but ends in eight characters where the others end in six.
    ASSERT_TRUE(folder.mkdir(QStringLiteral("zunavrex-runtime-Left01")));
    ASSERT_TRUE(folder.mkdir(QStringLiteral("zunavrex-runtime-Held01")));
    ASSERT_TRUE(folder.mkdir(QStringLiteral("zunavrex-runtime-Full01")));
    Write(folder.filePath(QStringLiteral("zunavrex-runtime-Full01/x")), "x");
    ASSERT_TRUE(folder.mkdir(QStringLiteral("zunavrex-runtime-other")) &&
                folder.rename(QStringLiteral("zunavrex-runtime-other"),
                              QStringLiteral("zunavrex-runtime-tooLong1")));
    const int held =
        ::open(QFile::encodeName(folder.filePath(QStringLiteral("zunavrex-runtime-Held01"))),
               O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    // The lock lasts as long as this descriptor is open, so it is closed after the child has
    // finished and the folder has been listed.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    const Outcome printed = RunProcess(
        kZunavrexc,
        {QStringLiteral("print"), Path("robot.pgm"), QStringLiteral("--pdf"), Path("out.pdf")},
        env);
    EXPECT_EQ(printed.exitCode, 0) << printed.err;
    EXPECT_EQ(printed.err, "");
    // The listing is sorted by name, which fixes the order expected here; a folder made by the run
    // itself and left behind would show up as an extra entry.
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("zunavrex-runtime-Full01"),
                           QStringLiteral("zunavrex-runtime-Held01"),
                           QStringLiteral("zunavrex-runtime-tooLong1")}));
    ::close(held);
}

} // namespace
} // namespace zunavrex

int main(int argc, char** argv) {
    // The PDFs are drawn in the child processes, so this one does without a GUI application.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
