// The file system's part of a compile, with no compiling at all: reads INPUT whole, writes
// SIZE bytes to a new file beside OUTPUT, flushes it to disk with fsync and renames it over
// OUTPUT. That is what any compile that keeps its output safe must pay, so `zunavrexc compile`
// is timed against it.
//   zunavrex_bench_io_floor INPUT OUTPUT SIZE
// Only the C library is used (no C++ runtime is loaded), so start-up is as small as a
// program's can be.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

int Fail(const char* what) {
    std::perror(what);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s INPUT OUTPUT SIZE\n", argv[0]);
        return 2;
    }
    const std::size_t size = std::strtoul(argv[3], nullptr, 10);

    const int in = ::open(argv[1], O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (in < 0 || ::fstat(in, &st) != 0) return Fail(argv[1]);
    const auto inputSize = static_cast<std::size_t>(st.st_size);
    char* input = static_cast<char*>(std::malloc(inputSize + 1));
    if (!input) return Fail(argv[1]);
    std::size_t got = 0;
    while (got < inputSize) {
        const ssize_t n = ::read(in, input + got, inputSize - got);
        if (n <= 0) return Fail(argv[1]);
        got += static_cast<std::size_t>(n);
    }
    ::close(in);

    // The output's bytes: any text of the right size; the input's first byte keeps the read
    // from being dropped as unused.
    char* output = static_cast<char*>(std::malloc(size + 1));
    if (!output) return Fail(argv[2]);
    std::memset(output, inputSize > 0 ? '0' + (input[0] & 7) : '0', size);
    const std::size_t nameLength = std::strlen(argv[2]);
    char* temp = static_cast<char*>(std::malloc(nameLength + 8));
    if (!temp) return Fail(argv[2]);
    std::memcpy(temp, argv[2], nameLength);
    std::memcpy(temp + nameLength, ".XXXXXX", 8);
    const int out = ::mkstemp(temp);
    if (out < 0) return Fail(temp);
    if (!WriteAll(out, output, size) || ::fsync(out) != 0 || ::close(out) != 0 ||
        std::rename(temp, argv[2]) != 0) {
        ::unlink(temp);
        return Fail(argv[2]);
    }
    return 0;
}
