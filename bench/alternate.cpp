// Times two commands run in alternation, so that both see the same machine state, and prints
// each one's median wall time, the median ratio first/second and the peak resident memory.
//   zunavrex_bench_alternate RUNS NAME_A COMMAND_A... -- NAME_B COMMAND_B...
// Each command runs with stdout and stderr sent to /dev/null; a failing run stops everything.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Run {
    double seconds = 0;
    long maxRssKb = 0;
};

bool RunOnce(const std::vector<char*>& argv, Run& run) {
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    clock_gettime(CLOCK_MONOTONIC, &end);
    run.seconds = static_cast<double>(end.tv_sec - start.tv_sec) +
                  static_cast<double>(end.tv_nsec - start.tv_nsec) * 1e-9;
    run.maxRssKb = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const auto sep = std::find(args.begin(), args.end(), "--");
    if (args.size() < 5 || sep == args.end() || sep - args.begin() < 3 || args.end() - sep < 3) {
        std::fprintf(stderr, "usage: %s RUNS NAME_A CMD_A... -- NAME_B CMD_B...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(args[0].c_str());
    const std::string nameA = args[1];
    const std::string nameB = *(sep + 1);
    std::vector<char*> cmdA;
    std::vector<char*> cmdB;
    for (int i = 3; argv[i] != std::string("--"); ++i)
        cmdA.push_back(argv[i]);
    for (int i = 3 + static_cast<int>(cmdA.size()) + 2; i < argc; ++i)
        cmdB.push_back(argv[i]);
    cmdA.push_back(nullptr);
    cmdB.push_back(nullptr);

    std::vector<double> a, b, ratio;
    long rssA = 0, rssB = 0;
    Run run;
    // Warm-up: file cache and dynamic loader caches.
    for (int i = 0; i < 5; ++i)
        if (!RunOnce(cmdA, run) || !RunOnce(cmdB, run)) {
            std::fprintf(stderr, "a command failed\n");
            return 1;
        }
    for (int i = 0; i < runs; ++i) {
        // Alternate which command goes first, so neither always follows the other.
        Run ra, rb;
        const bool ok = i % 2 ? (RunOnce(cmdB, rb) && RunOnce(cmdA, ra))
                              : (RunOnce(cmdA, ra) && RunOnce(cmdB, rb));
        if (!ok) {
            std::fprintf(stderr, "a command failed\n");
            return 1;
        }
        a.push_back(ra.seconds);
        b.push_back(rb.seconds);
        ratio.push_back(ra.seconds / rb.seconds);
        rssA = std::max(rssA, ra.maxRssKb);
        rssB = std::max(rssB, rb.maxRssKb);
    }
    std::printf("%-12s median %8.3f ms  peak RSS %6ld KB\n", nameA.c_str(), Median(a) * 1e3, rssA);
    std::printf("%-12s median %8.3f ms  peak RSS %6ld KB\n", nameB.c_str(), Median(b) * 1e3, rssB);
    std::printf("median ratio %s/%s over %d alternating pairs: %.3f\n", nameA.c_str(),
                nameB.c_str(), runs, Median(ratio));
    return 0;
}
