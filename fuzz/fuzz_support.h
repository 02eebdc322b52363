#pragma once
// What every fuzz target shares: a property check that stops the run with a message, and a
// private work directory for the files a target writes.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace zunavrex::fuzz {

// A broken property is a finding: print it and abort, so libFuzzer keeps the input.
[[noreturn]] inline void Fail(const char* file, int line, const char* what) {
    std::fprintf(stderr, "property broken at %s:%d: %s\n", file, line, what);
    std::abort();
}

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) ::zunavrex::fuzz::Fail(__FILE__, __LINE__, #condition);                  \
    } while (false)

// One directory per process under $TMPDIR (or /tmp), made on first use and removed at exit.
inline const std::string& WorkDir() {
    // Never destroyed, so that the exit handler below can still use it.
    static const std::string* const dir = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/zunavrex-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) Fail(__FILE__, __LINE__, "mkdtemp");
        return new std::string(pattern);
    }();
    static const bool removedAtExit = [] {
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*dir, ignored);
        });
        return true;
    }();
    (void)removedAtExit;
    return *dir;
}

inline std::string WorkPath(const std::string& name) {
    return WorkDir() + "/" + name;
}

inline void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) Fail(__FILE__, __LINE__, "cannot write a work file");
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace zunavrex::fuzz
