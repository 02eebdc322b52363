// zunavrexc: wires the command line to the core. Printing runs in a companion executable next
// to this one, so that verify, compile and list never load the graphics libraries.

#include "cli/cli.h"
#include "model/texts.h"
#include "posix/pending_files.h"

#include <cerrno>
#include <csignal>
#include <malloc.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string ExecutableDir() {
    std::string path(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0) return ".";
    path.resize(static_cast<std::size_t>(n));
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string PrinterPath(const std::string& dir) {
    return dir + "/zunavrexc-print";
}

// The companion is a regular file we may run; else the reason is said and 2 given.
int PrinterReady(const std::string& dir, zunavrex::Terminal& terminal) {
    const std::string printer = PrinterPath(dir);
    struct stat st {};
    int error = 0;
    if (::stat(printer.c_str(), &st) != 0)
        error = errno;
    else if (!S_ISREG(st.st_mode))
        error = EACCES;
    else if (::access(printer.c_str(), X_OK) != 0)
        error = errno;
    if (error == 0) return 0;
    terminal.ErrorNaming(zunavrex::cli_texts::CannotStart(), printer, zunavrex::FileCause(error));
    return 2;
}

int RunPrinter(const std::string& dir, const std::vector<std::string>& args,
               zunavrex::Terminal& terminal) {
    const std::string printer = PrinterPath(dir);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(printer.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(printer.c_str(), argv.data());
    terminal.ErrorNaming(zunavrex::cli_texts::CannotStart(), printer, zunavrex::FileCause(errno));
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // A run is short: the heap grows in large steps, takes even large buffers (a compile's
    // label and target tables) and gives nothing back before exit, so that each buffer costs
    // neither a system call nor a flush of the address cache. Pages are still only taken as
    // they are touched.
    ::mallopt(M_MMAP_THRESHOLD, 64 << 20);
    ::mallopt(M_TOP_PAD, 4 << 20);
    ::mallopt(M_TRIM_THRESHOLD, 64 << 20);
    // A file size limit makes a write fail with an error we report, instead of killing us.
    std::signal(SIGXFSZ, SIG_IGN);
    // A temporary file being written is removed when the user or a supervisor ends the run.
    zunavrex::UnlinkPendingFilesOnSignals();
    const std::vector<std::string> args(argv + 1, argv + argc);
    zunavrex::CliContext context;
    context.executableDir = ExecutableDir();
    // No C++ stream is set up: both streams are written with plain system calls.
    zunavrex::FdChannel out(STDOUT_FILENO);
    zunavrex::FdChannel err(STDERR_FILENO);
    zunavrex::Terminal terminal(out, err);
    context.print = [&context, &terminal](const std::vector<std::string>& a) {
        return RunPrinter(context.executableDir, a, terminal);
    };
    context.printReady = [&context](zunavrex::Terminal& t) {
        return PrinterReady(context.executableDir, t);
    };
    return zunavrex::RunCli(args, terminal, context);
}
