// zunavrexc-print: the printout into a PDF file, started by `zunavrexc print` with the same
// arguments. All programs in the print-all layout, or one with -p N in the current-program
// layout. Exit 0 when the PDF is written, 2 for bad arguments, load and print errors.

#include "cli/cli.h"
#include "model/cp1252.h"
#include "model/program_file.h"
#include "model/texts.h"
#include "posix/pending_files.h"
#include "posix/private_folder.h"
#include "posix/replacement_file.h"
#include "posix/same_file.h"
#include "print/pdf_output.h"
#include "print/printout.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPrinter>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace zunavrex;

// Qt's own notices (a missing runtime directory and the like) would mix with our messages on
// stderr; only its critical and fatal reports are let through.
void QtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

// A core message (Windows-1252) on stderr.
void Error(const std::string& cp1252) {
    std::cerr << Cp1252ToUtf8(cp1252) << '\n';
}

// The printer draws straight into the new content of the target (an unnamed file where the
// file system has them), which replaces the target only once the whole PDF is there, so a
// failure leaves an earlier PDF as it was and nothing is left in the temporary folder.
int PrintToPdf(const ProgramSet& programs, const CliArguments& a) {
    if (SameFile(*a.pdf, a.file)) {
        Error(OutputIsInputMessage(*a.pdf, InputKind::ProgramFile).text);
        return 2;
    }
    ReplacementFile target(*a.pdf);
    if (!target.IsOpen()) {
        std::cerr << cli_texts::CannotCreate(*a.pdf) << " : "
                  << Cp1252ToUtf8(FileCause(target.Error())) << '\n';
        return 2;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(QString::fromStdString(target.ContentPath()));
    const Result printed = a.program ? PrintCurrentProgram(printer, programs, *a.program)
                                     : PrintAllPrograms(printer, programs);
    if (!printed.ok) {
        std::cerr << MessageLine(printed.errors.front()) << '\n';
        return 2;
    }
    // The PDF writer does not report a failed write; a complete file ends with its trailer.
    if (!QByteArray::fromStdString(target.Tail(64)).trimmed().endsWith("%%EOF") ||
        !StampCreationDate(target.ContentPath()) || !target.Commit()) {
        std::cerr << cli_texts::WriteFailed(*a.pdf);
        if (target.Error() != 0) std::cerr << " : " << Cp1252ToUtf8(FileCause(target.Error()));
        std::cerr << '\n';
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    UseReproduciblePdfOutput();
    std::signal(SIGXFSZ, SIG_IGN);
    UnlinkPendingFilesOnSignals();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::optional<CliArguments> a = ParseCliArguments(args);
    if (!a || a->command != "print") {
        std::cerr << CliUsage();
        return 2;
    }
    // A PDF needs no window: without a chosen platform, run headless rather than depend on a
    // display that may be missing or unreachable.
    qInstallMessageHandler(QtMessages);
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Without a session's runtime folder, Qt would make one in the temporary folder and leave
    // it there; it only looks into it while it starts, so a private one is lent for that time.
    std::optional<PrivateFolder> runtime;
    const char* session = std::getenv("XDG_RUNTIME_DIR");
    if (session == nullptr || *session == '\0') {
        runtime.emplace("zunavrex-runtime-");
        if (runtime->Made()) ::setenv("XDG_RUNTIME_DIR", runtime->Path().c_str(), 1);
    }
    QGuiApplication app(argc, argv);
    if (runtime) runtime->Remove();

    ProgramSet programs;
    const Result loaded = LoadPrograms(programs, a->file);
    if (!loaded.ok) {
        std::cerr << MessageLine(loaded.errors.front()) << '\n';
        return 2;
    }
    return PrintToPdf(programs, *a);
}
