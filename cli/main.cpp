// zunavrexc: wires the command line to the core. Printing runs in a companion executable next
// to this one, so that verify, compile and list never load the graphics libraries.

#include "cli/cli.h"
#include "model/language.h"
#include "model/texts.h"
#include "posix/pending_files.h"
#include "posix/run_program.h"
#include "posix/this_process.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string PrinterPath(const std::string& dir) {
    return dir + "/zunavrexc-print";
}

// The companion is a regular file we may run; else the reason is said and 2 given.
int PrinterReady(const std::string& dir, zunavrex::Terminal& terminal) {
    const std::string printer = PrinterPath(dir);
    const zunavrex::ProgramOutcome found = zunavrex::FindProgram(printer);
    if (found.end == zunavrex::ProgramEnd::Exited) return 0;
    terminal.ErrorNaming(zunavrex::cli_texts::CannotStart(), printer,
                         zunavrex::FileCause(found.error));
    return 2;
}

int RunPrinter(const std::string& dir, const std::vector<std::string>& args,
               zunavrex::Terminal& terminal) {
    const std::string printer = PrinterPath(dir);
    const int error = zunavrex::BecomeProgram(printer, args);
    terminal.ErrorNaming(zunavrex::cli_texts::CannotStart(), printer, zunavrex::FileCause(error));
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // A run is short: the heap grows in large steps, takes even large buffers (a compile's
    // label and target tables) and gives nothing back before exit, so that each buffer costs
    // neither a system call nor a flush of the address cache. Pages are still only taken as
    // they are touched.
    zunavrex::GrowHeapInLargeSteps();
    // A file size limit makes a write fail with an error we report, instead of killing us.
    zunavrex::FailWritesPastTheFileSizeLimit();
    // A temporary file being written is removed when the user or a supervisor ends the run.
    zunavrex::UnlinkPendingFilesOnSignals();
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The messages speak the environment's language; the outputs' bytes never change with it.
    // JSON and CSV are read by programs: their values (findings' messages, grades' measures)
    // are the same for every user, so a run that writes either speaks French throughout.
    const bool forPrograms = std::any_of(args.begin(), args.end(), [](const std::string& a) {
        return a == "--format=json" || a == "--format=csv";
    });
    zunavrex::SetTextLanguage(forPrograms ? zunavrex::Language::French
                                          : zunavrex::LanguageFromEnvironment());
    zunavrex::CliContext context;
    context.executableDir = zunavrex::ExecutableDir();
    // No C++ stream is set up: both streams are written with plain system calls.
    zunavrex::FdChannel out(zunavrex::kStandardOutput);
    zunavrex::FdChannel err(zunavrex::kStandardError);
    zunavrex::Terminal terminal(out, err);
    context.print = [&context, &terminal](const std::vector<std::string>& a) {
        return RunPrinter(context.executableDir, a, terminal);
    };
    context.printReady = [&context](zunavrex::Terminal& t) {
        return PrinterReady(context.executableDir, t);
    };
    return zunavrex::RunCli(args, terminal, context);
}
