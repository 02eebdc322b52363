// zunavrexc-print: the printout into a PDF file, started by `zunavrexc print` with the same
// arguments (and by `zunavrexc simulate` for its timeline's PDF and the floor's drawings). All
// programs in the print-all layout, or one with -p N in the current-program layout. Exit 0 when the
// PDF is written, 2 for bad arguments, load and print errors.

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/grade_pdf.h"
#include "cli/pdf_messages.h"
#include "cli/simulate_floor.h"
#include "cli/simulate_pdf.h"
#include "model/language.h"
#include "model/program_file.h"
#include "model/texts.h"
#include "posix/pending_files.h"
#include "posix/private_folder.h"
#include "posix/this_process.h"
#include "print/pdf_export.h"
#include "print/pdf_output.h"
#include "print/printout.h"
#include "zunavrex_version.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QTranslator>

#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace zunavrex;

Terminal* messages = nullptr;

// Qt's own notices (a missing runtime directory and the like) would mix with our messages on
// stderr; only its critical and fatal reports are let through.
void QtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if ((type == QtCriticalMsg || type == QtFatalMsg) && messages)
        messages->ErrorUtf8Line(message.toStdString());
}

// The printer draws straight into the new content of the target, which replaces the target
// only once the whole PDF is there.
int PrintToPdf(const ProgramSet& programs, const CommandLine& line, Terminal& terminal) {
    const std::string pdf = *line.Text("--pdf");
    const std::optional<long long> program = line.Number("-p");
    const PdfOutcome outcome =
        WritePdf(pdf, QPageLayout::Portrait, [&programs, program](QPrinter& printer) {
            return program ? PrintCurrentProgram(printer, programs, static_cast<int>(*program))
                           : PrintAllPrograms(printer, programs);
        });
    return ReportPdf(outcome, pdf, terminal);
}

int Print(int argc, char** argv, const std::vector<std::string>& args, Terminal& terminal) {
    const std::optional<CommandLine> line = ParseCommandLine(args, CommandTable());
    const bool simulation =
        line && line->command->run == RunSimulate && (line->Has("--pdf") || DrawsFloor(*line));
    const bool grading = line && line->command->run == RunGrade && line->Has("--pdf");
    if (!line || (line->command->run != RunPrint && !simulation && !grading)) {
        terminal.ErrorText(cli_texts::Usage());
        return 2;
    }
    // A PDF needs no window: without a chosen platform, run headless rather than depend on a
    // display that may be missing or unreachable.
    qInstallMessageHandler(QtMessages);
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) SetEnvironment("QT_QPA_PLATFORM", "offscreen");
    // Without a session's runtime folder, Qt would make one in the temporary folder and leave
    // it there; it only looks into it while it starts, so a private one is lent for that time.
    std::optional<PrivateFolder> runtime;
    const char* session = std::getenv("XDG_RUNTIME_DIR");
    if (session == nullptr || *session == '\0') {
        runtime.emplace("zunavrex-runtime-");
        if (runtime->Made()) SetEnvironment("XDG_RUNTIME_DIR", runtime->Path());
    }
    QGuiApplication app(argc, argv);
    if (runtime) runtime->Remove();
    // The printout's own texts (drawn by print/) in English from the editor's translation file,
    // beside this executable in a build, else in the data folder; without it they stay French.
    QTranslator english;
    if (TextLanguage() == Language::English) {
        const QString dir = QString::fromStdString(ExecutableDir());
        if (english.load(QStringLiteral("zunavrex_en"), dir + QStringLiteral("/translations")) ||
            english.load(QStringLiteral("zunavrex_en"),
                         dir + QLatin1Char('/') + QString::fromUtf8(kDataDirFromExecutableDir) +
                             QStringLiteral("/translations")))
            QCoreApplication::installTranslator(&english);
    }

    // Run on its own, it refuses the program file as its output as zunavrexc does.
    if (RefuseOutputOverInput(*line, terminal)) return 2;
    if (simulation) {
        int code = 0;
        if (line->Has("--pdf")) {
            code = PrintSimulationPdf(*line, terminal);
            if (code == 1 || code == 2) return code;
        }
        if (DrawsFloor(*line)) code = DrawSimulationFloor(*line, terminal);
        return code;
    }
    if (grading) return PrintGradePdf(*line, terminal);
    ProgramSet programs;
    if (!LoadCommandPrograms(line->File(), programs, terminal)) return 2;
    return PrintToPdf(programs, *line, terminal);
}

} // namespace

int main(int argc, char** argv) {
    UseReproduciblePdfOutput();
    SetTextLanguage(LanguageFromEnvironment());
    FailWritesPastTheFileSizeLimit();
    UnlinkPendingFilesOnSignals();
    const std::vector<std::string> args(argv + 1, argv + argc);
    FdChannel out(kStandardOutput);
    FdChannel err(kStandardError);
    Terminal terminal(out, err);
    messages = &terminal;
    int code = 2;
    try {
        code = Print(argc, argv, args, terminal);
    } catch (const std::bad_alloc&) {
        terminal.Error(OutOfMemoryMessage());
    }
    code = terminal.Finish(code);
    // Qt may still report while the process ends, when the terminal is gone.
    messages = nullptr;
    return code;
}
