// zunavrexc: wires the command line to the core. Printing runs in a companion executable next
// to this one, so that verify, compile and list never load the graphics libraries.

#include "cli/cli.h"
#include "posix/pending_files.h"

#include <csignal>
#include <malloc.h>
#include <string>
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

int RunPrinter(const std::string& dir, const std::vector<std::string>& args,
               zunavrex::Terminal& terminal) {
    const std::string printer = dir + "/zunavrexc-print";
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(printer.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(printer.c_str(), argv.data());
    terminal.ErrorNaming(zunavrex::cli_texts::CannotStart(), printer);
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
    return zunavrex::RunCli(args, terminal, context);
}
