// Any bytes as an expectations file: either every line reads, each expectation on a program
// from 0 to 15, its text as written and its line in order, and each text read alone gives the
// same expectation; or one clean message naming the line at fault and what it needed.

#include "fuzz_support.h"
#include "grade/expectations.h"

#include <cstdint>
#include <string>

using namespace zunavrex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ExpectationsRead read = ParseExpectations(bytes, "attendus.txt");
    if (!read.ok) {
        FUZZ_CHECK(read.expectations.empty());
        FUZZ_CHECK(read.error.file == "attendus.txt");
        FUZZ_CHECK(read.error.cause.starts_with("ligne "));
        return 0;
    }
    int line = 0;
    for (const Expectation& e : read.expectations) {
        FUZZ_CHECK(e.program >= 0 && e.program < 16);
        FUZZ_CHECK(e.line > line);
        line = e.line;
        FUZZ_CHECK(!e.text.empty());
        const ExpectationsRead alone = ParseExpectations(e.text, "attendus.txt");
        FUZZ_CHECK(alone.ok && alone.expectations.size() == 1);
        const Expectation& a = alone.expectations.front();
        FUZZ_CHECK(a.kind == e.kind && a.program == e.program && a.value == e.value &&
                   a.atMs == e.atMs && a.comparison == e.comparison);
    }
    return 0;
}
