// The file system's part of a compile, with no compiling at all: reads INPUT whole, writes
// SIZE bytes to a new file beside OUTPUT, flushes it to disk with fsync and renames it over
// OUTPUT. That is what any compile that keeps its output safe must pay, so `zunavrexc compile`
// is timed against it.
//   zunavrex_bench_io_floor [--map] INPUT OUTPUT SIZE
// With --map the input is mapped into memory instead of read into a buffer, as
// `zunavrexc compile` reads it: the floor of a compile that reads the way it does.
// Only the C library is used (no C++ runtime is loaded), so start-up is as small as a
// program's can be.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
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
    const bool map = argc == 5 && std::strcmp(argv[1], "--map") == 0;
    if (map) ++argv;
    if (argc != (map ? 5 : 4)) {
        std::fprintf(stderr, "usage: %s [--map] INPUT OUTPUT SIZE\n", argv[0]);
        return 2;
    }
    const std::size_t size = std::strtoul(argv[3], nullptr, 10);

    const int in = ::open(argv[1], O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (in < 0 || ::fstat(in, &st) != 0) return Fail(argv[1]);
    const auto inputSize = static_cast<std::size_t>(st.st_size);
    const char* input = nullptr;
    if (map) {
        void* mapped = ::mmap(nullptr, inputSize, PROT_READ, MAP_PRIVATE, in, 0);
        if (mapped == MAP_FAILED) return Fail(argv[1]);
        input = static_cast<const char*>(mapped);
    } else {
        char* buffer = static_cast<char*>(std::malloc(inputSize + 1));
        if (!buffer) return Fail(argv[1]);
        std::size_t got = 0;
        while (got < inputSize) {
            const ssize_t n = ::read(in, buffer + got, inputSize - got);
            if (n <= 0) return Fail(argv[1]);
            got += static_cast<std::size_t>(n);
        }
        input = buffer;
    }
    ::close(in);

    // The output's bytes: any text of the right size; the input's first byte keeps the read
    // from being dropped as unused. A mapped input is read too, a byte of each 64, so that
    // every page of it is brought in as a compile brings it in.
    unsigned char seen = inputSize > 0 ? static_cast<unsigned char>(input[0]) : 0;
    if (map) {
        for (std::size_t i = 0; i < inputSize; i += 64)
            seen =
                static_cast<unsigned char>(seen + *(static_cast<const volatile char*>(input + i)));
    }
    char* output = static_cast<char*>(std::malloc(size + 1));
    if (!output) return Fail(argv[2]);
    std::memset(output, '0' + (seen & 7), size);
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
