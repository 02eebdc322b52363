// Loading what is not a program file: a directory, a FIFO (which must not block: each case runs
// in a child process that an alarm ends), a dangling link, no file, and 100 MB of garbage, which
// fails at once and with flat memory. Nothing already loaded is lost and Modified keeps its
// value.

#include "fault_support.h"
#include "model/program_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace zunavrex::faults {
namespace {

enum class Reader { Load, Command };
enum class Source { Directory, Fifo, DanglingLink, Missing };

const char* Name(Reader r) {
    return r == Reader::Load ? "LoadPrograms" : "zunavrexc";
}

const char* Name(Source s) {
    switch (s) {
    case Source::Directory:
        return "Directory";
    case Source::Fifo:
        return "Fifo";
    case Source::DanglingLink:
        return "DanglingLink";
    case Source::Missing:
        return "Missing";
    }
    return "";
}

item Line(std::int32_t code, int number) {
    item it;
    it.code = code;
    it.number = number;
    return it;
}

// Two lines loaded before, which a failed load must keep.
ProgramSet Earlier() {
    ProgramSet set;
    set.Append(0, Line(acReturn, 1));
    set.Append(9, Line(acEnd, 2));
    return set;
}

struct LoadOutcome {
    bool ok = false;
    std::string message; // "text | caption", UTF-8
    bool modified = false;
    bool programsKept = false;
    long long lines = 0;
    long growthKb = 0; // peak resident memory gained during the load
};

// Loads `path` in a child, over the earlier lines and with Modified set.
LoadOutcome LoadInChild(const std::string& path) {
    const ChildResult child = RunInChild([&] {
        ProgramSet programs = Earlier();
        EditorState state;
        state.Modified = true;
        rusage before{};
        ::getrusage(RUSAGE_SELF, &before);
        const Result r = LoadPrograms(programs, path);
        if (r.ok) state.Modified = false; // as the window does after a load
        rusage after{};
        ::getrusage(RUSAGE_SELF, &after);
        const ProgramSet earlier = Earlier();
        bool kept = true;
        for (int p = 0; p < kProgramCount; ++p)
            for (std::size_t i = 0; i < earlier.Items(p).size(); ++i)
                kept = kept && i < programs.Items(p).size() &&
                       programs.Items(p)[i] == earlier.Items(p)[i];
        std::ostringstream out;
        out << r.ok << '\n'
            << Utf8(r.ok ? std::string() : r.errors.front().text + " | " + r.errors.front().caption)
            << '\n'
            << state.Modified << '\n'
            << kept << '\n'
            << programs.TotalLines() - earlier.TotalLines() << '\n'
            << after.ru_maxrss - before.ru_maxrss << '\n';
        return out.str();
    });
    EXPECT_TRUE(child.exited && child.status == 0)
        << "the load ended with " << (child.exited ? "status " : "signal ") << child.status;
    LoadOutcome o;
    std::istringstream in(child.output);
    std::string flag;
    std::getline(in, flag);
    o.ok = flag == "1";
    std::getline(in, o.message);
    std::getline(in, flag);
    o.modified = flag == "1";
    std::getline(in, flag);
    o.programsKept = flag == "1";
    in >> o.lines >> o.growthKb;
    return o;
}

using SourceCase = std::tuple<Reader, Source>;

class UnreadableSource : public ::testing::TestWithParam<SourceCase> {};

TEST_P(UnreadableSource, FailsToOpenAndKeepsWhatWasLoaded) {
    const auto [reader, source] = GetParam();
    TempDir dir;
    const std::string path = dir.File("programs.pgm");
    switch (source) {
    case Source::Directory:
        fs::create_directory(path);
        break;
    case Source::Fifo:
        // No writer ever opens it: a reader that opened it would block until the alarm.
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        break;
    case Source::DanglingLink:
        fs::create_symlink(dir.File("nowhere.pgm"), path);
        break;
    case Source::Missing:
        break;
    }
    const auto before = Snapshot(dir.Path());
    if (reader == Reader::Load) {
        const LoadOutcome o = LoadInChild(path);
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.message, "Impossible d'ouvrir le fichier | Erreur lors de la lecture");
        EXPECT_TRUE(o.modified);
        EXPECT_TRUE(o.programsKept);
        EXPECT_EQ(o.lines, 0);
    } else {
        const ChildResult child = RunExecutable(ZUNAVREXC_PATH, {"verify", path});
        ASSERT_TRUE(child.exited) << "zunavrexc ended by signal " << child.status;
        EXPECT_EQ(child.status, 2);
        // The file named as given, and the cause.
        const char* cause = source == Source::Directory ? "c'est un dossier"
                            : source == Source::Fifo    ? "ce n'est pas un fichier ordinaire"
                                                        : "fichier ou dossier introuvable";
        EXPECT_EQ(child.output, "Impossible d'ouvrir le fichier : " + path + " : " + cause + "\n");
    }
    EXPECT_EQ(Snapshot(dir.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(Readers, UnreadableSource,
                         ::testing::Combine(::testing::Values(Reader::Load, Reader::Command),
                                            ::testing::Values(Source::Directory, Source::Fifo,
                                                              Source::DanglingLink,
                                                              Source::Missing)),
                         [](const ::testing::TestParamInfo<SourceCase>& info) {
                             return std::string(Name(std::get<0>(info.param))) + "_" +
                                    Name(std::get<1>(info.param));
                         });

// Big files whose content is not what it claims.
enum class Garbage {
    RandomBytes,        // 100 MB of noise: the first word is not program 0
    EmptySetThenNoise,  // sixteen empty blocks, then 100 MB the loader must never read
    HugeCountShortBody, // program 0 claims 2147483647 lines over a 1000-line body
};

const char* Name(Garbage g) {
    switch (g) {
    case Garbage::RandomBytes:
        return "RandomBytes";
    case Garbage::EmptySetThenNoise:
        return "EmptySetThenNoise";
    case Garbage::HugeCountShortBody:
        return "HugeCountShortBody";
    }
    return "";
}

void Append32(std::string& s, std::uint32_t v) {
    for (int k = 0; k < 4; ++k)
        s += static_cast<char>((v >> (8 * k)) & 0xFF);
}

// Writes `bytes` of xorshift noise after `head`, a megabyte at a time.
void WriteNoiseFile(const std::string& path, const std::string& head, std::size_t bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << head;
    std::uint64_t x = 0x9E3779B97F4A7C15u;
    std::string chunk(1 << 20, '\0');
    for (std::size_t written = 0; written < bytes; written += chunk.size()) {
        for (std::size_t i = 0; i < chunk.size(); i += 8) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            std::memcpy(&chunk[i], &x, 8);
        }
        out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    }
    ASSERT_TRUE(out.good());
}

class GarbageFile : public ::testing::TestWithParam<Garbage> {};

TEST_P(GarbageFile, FailsFastWithFlatMemory) {
    TempDir dir;
    const std::string path = dir.File("garbage.pgm");
    constexpr std::size_t kHundredMegabytes = 100u << 20;
    std::string head;
    switch (GetParam()) {
    case Garbage::RandomBytes:
        Append32(head, 0xDEADBEEF);
        WriteNoiseFile(path, head, kHundredMegabytes);
        break;
    case Garbage::EmptySetThenNoise:
        for (std::uint32_t i = 0; i < kProgramCount; ++i) {
            Append32(head, i);
            Append32(head, 0);
        }
        WriteNoiseFile(path, head, kHundredMegabytes);
        break;
    case Garbage::HugeCountShortBody: {
        Append32(head, 0);
        Append32(head, 2147483647u);
        std::string record(kItemBytes, '\0');
        record[0] = static_cast<char>(acReturn);
        for (int i = 0; i < 1000; ++i)
            head += record;
        WriteFile(path, head);
        break;
    }
    }
    const LoadOutcome o = LoadInChild(path);
    EXPECT_TRUE(o.programsKept);
    switch (GetParam()) {
    case Garbage::RandomBytes:
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.message,
                  "Le contenu du fichier n'est pas cohérent | Erreur lors de la lecture");
        EXPECT_TRUE(o.modified);
        EXPECT_EQ(o.lines, 0);
        break;
    case Garbage::EmptySetThenNoise:
        EXPECT_TRUE(o.ok) << o.message;
        EXPECT_FALSE(o.modified);
        EXPECT_EQ(o.lines, 0);
        break;
    case Garbage::HugeCountShortBody:
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.message,
                  "Le contenu du fichier n'est pas cohérent | Erreur lors de la lecture");
        EXPECT_TRUE(o.modified);
        EXPECT_EQ(o.lines, 1000); // the lines read before the fault stay
        break;
    }
    // A generous bound: reading the whole file, or reserving what the count claims, would
    // take gigabytes or at least the file's 100 MB.
    EXPECT_LT(o.growthKb, 64 * 1024) << "peak resident memory grew by " << o.growthKb << " KB";
}

INSTANTIATE_TEST_SUITE_P(Files, GarbageFile,
                         ::testing::Values(Garbage::RandomBytes, Garbage::EmptySetThenNoise,
                                           Garbage::HugeCountShortBody),
                         [](const ::testing::TestParamInfo<Garbage>& info) {
                             return std::string(Name(info.param));
                         });

} // namespace
} // namespace zunavrex::faults
