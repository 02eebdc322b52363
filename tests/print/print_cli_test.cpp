// zunavrexc print and its companion zunavrexc-print, run as processes on real files.

#include "pdf_text.h"

#include "cli/cli.h"
#include "model/cp1252.h"
#include "model/program_file.h"
#include "run_zunavrexc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zunavrex {
namespace {

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

Outcome RunProcess(const QString& program, const QStringList& args) {
    test::CliRunOptions options;
    options.program = QFile::encodeName(program).toStdString();
    options.alarmSeconds = 120;
    std::vector<std::string> argv;
    for (const QString& a : args)
        argv.push_back(QFile::encodeName(a).toStdString());
    const test::CliRun run = test::RunZunavrexc(argv, options);
    return {run.code, run.out, run.err};
}

const QString kZunavrexc = QStringLiteral(ZUNAVREXC_PATH);
const QString kPrinter = QStringLiteral(ZUNAVREXC_PRINT_PATH);

QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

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
    EXPECT_EQ(PrintedLines(Path("one.pdf")),
              (std::vector<std::string>{"Programme:5",
                                        Cp1252ToUtf8("Pas \xE0 pas : 5 (t=9 ms entre les pas)"),
                                        "Attente : 250 (ms)"}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << "no scratch file is left behind";
}

// A label holding ESC, CR and LF: `list` writes them as escapes on one line each, and the
// printout draws them as visible symbols on one printed line.
TEST_F(PrintCommand, ControlCharactersInALabelAreShownNotActing) {
    ProgramSet set;
    item label;
    label.code = acLabel;
    SetLabel(label, "A\x1B[31mB\rC\nD");
    set.Append(0, label);
    ASSERT_TRUE(SavePrograms(set, Path("controls.pgm").toStdString()).ok);

    const Outcome listed = RunProcess(kZunavrexc, {QStringLiteral("list"), Path("controls.pgm")});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(listed.out, "Programme n°0\nligne:1 ->Label: A\\x1B[31mB\\x0DC\\x0AD\n");

    const Outcome printed = RunProcess(kZunavrexc, {QStringLiteral("print"), Path("controls.pgm"),
                                                    QStringLiteral("--pdf"), Path("controls.pdf")});
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    EXPECT_EQ(PrintedLines(Path("controls.pdf")),
              (std::vector<std::string>{"Programme:1", "Label: A\u241B[31mB\u240DC\u240AD"}));
}

TEST_F(PrintCommand, BadArgumentsPrintTheUsage) {
    const QString pgm = Path("robot.pgm");
    const QString pdf = Path("out.pdf");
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
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

TEST_F(PrintCommand, ErrorsExitTwoWithAFrenchMessageAndKeepTheEarlierPdf) {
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
    EXPECT_EQ(cut.exitCode, 2);
    EXPECT_EQ(cut.err, Cp1252ToUtf8("Impossible d'\xE9"
                                    "crire le fichier ") +
                           Path("kept.pdf").toStdString() + " en entier\n");
    EXPECT_EQ(Contents(Path("kept.pdf")), "earlier");

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.pdf")));
    const Outcome folder = RunProcess(kPrinter, {QStringLiteral("print"), Path("robot.pgm"),
                                                 QStringLiteral("--pdf"), Path("folder.pdf")});
    EXPECT_EQ(folder.exitCode, 2);
    EXPECT_EQ(folder.err, Cp1252ToUtf8("Impossible de cr\xE9"
                                       "er le fichier ") +
                              Path("folder.pdf").toStdString() + " : c'est un dossier\n");
}

} // namespace
} // namespace zunavrex

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
