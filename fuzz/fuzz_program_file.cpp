// Any bytes as a program file. The loader must take exactly the records the bytes hold, say
// why it stopped with the exact message, allocate nothing the file does not hold (run with
// -malloc_limit_mb), and whatever it loaded must save and reload to the same bytes. The
// compile command's reader, which keeps the records as the file's bytes, must agree with it.

#include "fuzz_support.h"
#include "model/item.h"
#include "model/program_file.h"
#include "model/program_set.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using namespace zunavrex;
using zunavrex::fuzz::ReadFile;
using zunavrex::fuzz::WorkPath;
using zunavrex::fuzz::WriteFile;

namespace {

using Record = std::array<std::uint8_t, kItemBytes>;

// The file read by the format's own rules: sixteen blocks of index, count and records.
struct Expected {
    bool ok = false;
    std::array<std::vector<Record>, kProgramCount> records;
};

std::int32_t Little32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                                     std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24);
}

Expected ReadByTheFormat(const std::uint8_t* data, std::size_t size) {
    Expected e;
    std::size_t pos = 0;
    for (int i = 0; i < kProgramCount; ++i) {
        if (size - pos < 4 || Little32(data + pos) != i) return e;
        pos += 4;
        if (size - pos < 4) return e;
        const std::int32_t count = Little32(data + pos);
        pos += 4;
        for (std::int32_t n = 0; n < count; ++n) {
            if (size - pos < kItemBytes) return e;
            Record r;
            std::memcpy(r.data(), data + pos, kItemBytes);
            e.records[i].push_back(r);
            pos += kItemBytes;
        }
    }
    e.ok = true;
    return e;
}

std::string Canonical(const std::array<std::vector<Record>, kProgramCount>& records) {
    std::string out;
    for (int i = 0; i < kProgramCount; ++i) {
        const std::uint32_t words[2] = {static_cast<std::uint32_t>(i),
                                        static_cast<std::uint32_t>(records[i].size())};
        for (std::uint32_t w : words)
            for (int k = 0; k < 4; ++k)
                out += static_cast<char>((w >> (8 * k)) & 0xFF);
        for (const Record& r : records[i])
            out.append(reinterpret_cast<const char*>(r.data()), r.size());
    }
    return out;
}

// A line already in program 5 before the load: loading appends after it.
item EarlierLine() {
    item it;
    it.code = acWait;
    it.number = 42;
    it.delay = 1000;
    return it;
}

bool SameRecords(const ProgramSet& programs,
                 const std::array<std::vector<Record>, kProgramCount>& expected,
                 bool withEarlierLine) {
    for (int i = 0; i < kProgramCount; ++i) {
        const auto& lines = programs.Items(i);
        std::size_t first = 0;
        if (withEarlierLine && i == 5) {
            if (lines.empty() || !(lines[0] == EarlierLine())) return false;
            first = 1;
        }
        if (lines.size() != first + expected[i].size()) return false;
        for (std::size_t k = 0; k < expected[i].size(); ++k)
            if (EncodeItem(lines[first + k]) != expected[i][k]) return false;
        // Decoding and encoding are inverse on every record.
        for (std::size_t k = 0; k < expected[i].size(); ++k)
            if (!(DecodeItem(expected[i][k].data()) == lines[first + k])) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = WorkPath("input.pgm");
    WriteFile(input, std::string_view(reinterpret_cast<const char*>(data), size));

    ProgramSet programs;
    programs.Append(5, EarlierLine());
    const Result loaded = LoadPrograms(programs, input);

    const Expected expected = ReadByTheFormat(data, size);
    FUZZ_CHECK(loaded.ok == expected.ok);
    FUZZ_CHECK(SameRecords(programs, expected.records, true));
    if (!loaded.ok) {
        FUZZ_CHECK(loaded.errors.front().text == "Le contenu du fichier n'est pas coh\xE9"
                                                 "rent");
        FUZZ_CHECK(loaded.errors.front().caption == "Erreur lors de la lecture");
    }

    ProgramFileView view;
    const Result read = ReadProgramFile(input, view);
    FUZZ_CHECK(read.ok == loaded.ok);
    FUZZ_CHECK(read.errors == loaded.errors);
    if (read.ok) {
        for (int i = 0; i < kProgramCount; ++i) {
            FUZZ_CHECK(view.Count(i) == static_cast<int>(expected.records[i].size()));
            std::size_t k = 0;
            for (const item& it : view.Items(i))
                FUZZ_CHECK(EncodeItem(it) == expected.records[i][k++]);
        }
    } else {
        FUZZ_CHECK(view.TotalLines() == 0);
    }

    // Whatever loaded, also after a failure part way, saves and reloads unchanged.
    auto withEarlier = expected.records;
    Record earlier = EncodeItem(EarlierLine());
    withEarlier[5].insert(withEarlier[5].begin(), earlier);
    const std::string saved = WorkPath("saved.pgm");
    const Result written = SavePrograms(programs, saved);
    FUZZ_CHECK(written.ok);
    FUZZ_CHECK(ReadFile(saved) == Canonical(withEarlier));
    FUZZ_CHECK(EncodeProgramFile(programs) == Canonical(withEarlier));

    ProgramSet reloaded;
    const Result back = LoadPrograms(reloaded, saved);
    FUZZ_CHECK(back.ok);
    FUZZ_CHECK(SameRecords(reloaded, withEarlier, false));
    return 0;
}
