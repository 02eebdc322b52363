// The core at full size: both compiler passes over a set that fills the whole image, the HEX
// writer, the program file both ways and the verifier.

#include "compiler/compile.h"
#include "compiler/hex_file.h"
#include "compiler/verify.h"
#include "inputs.h"
#include "model/program_file.h"
#include "test_lines.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>

#include <string>

namespace zunavrex::bench {
namespace {

const ProgramSet& FullImage() {
    static const ProgramSet set = FullImageSet();
    return set;
}

const ProgramSet& Large() {
    static const ProgramSet set = LargeSet(30000, 2000);
    return set;
}

// Counts report lines; the full-image set must compile without any.
struct CountingReport {
    int lines = 0;
    Report AsReport() {
        return [this](const std::string&) { ++lines; };
    }
};

void BM_Pass1_BuildLabelTable(benchmark::State& state) {
    CountingReport counter;
    const Report report = counter.AsReport();
    LabelTable labels;
    for (auto _ : state) {
        BuildLabelTable(FullImage(), labels, report);
        benchmark::DoNotOptimize(labels);
    }
    if (counter.lines != 0 || labels.Entries().size() != 1000)
        state.SkipWithError("unexpected pass 1 result");
}
BENCHMARK(BM_Pass1_BuildLabelTable)->Unit(benchmark::kMicrosecond);

// `withSources`: the source map filled as well, as the one compile call fills it.
void Pass2(benchmark::State& state, bool withSources) {
    CountingReport counter;
    const Report report = counter.AsReport();
    LabelTable labels;
    BuildLabelTable(FullImage(), labels, report);
    bool ok = true;
    SourceMap sources;
    for (auto _ : state) {
        Image image;
        StartTable starts{};
        ok = CompileImage(FullImage(), labels, image, starts, report,
                          withSources ? &sources : nullptr) &&
             ok;
        benchmark::DoNotOptimize(image);
    }
    if (!ok || counter.lines != 0) state.SkipWithError("the full image did not compile");
}

void BM_Pass2_CompileImage(benchmark::State& state) {
    Pass2(state, false);
}
BENCHMARK(BM_Pass2_CompileImage)->Unit(benchmark::kMicrosecond);

void BM_Pass2_CompileImageWithSourceMap(benchmark::State& state) {
    Pass2(state, true);
}
BENCHMARK(BM_Pass2_CompileImageWithSourceMap)->Unit(benchmark::kMicrosecond);

// Both passes over the full-image set, as the compile command runs them.
Compilation CompileFullImage() {
    return CompilePrograms(FullImage(), [](const std::string&) {});
}

void BM_HexRecords(benchmark::State& state) {
    const Compilation compiled = CompileFullImage();
    for (auto _ : state)
        benchmark::DoNotOptimize(HexRecords(compiled.starts, *compiled.image));
}
BENCHMARK(BM_HexRecords)->Unit(benchmark::kMicrosecond);

void BM_WriteHexFile(benchmark::State& state) {
    const Compilation compiled = CompileFullImage();
    const test::TempDir dir;
    const std::string output = dir.File("full.hex");
    bool ok = true;
    for (auto _ : state)
        ok = WriteHexFile(output, ZUNAVREX_TEMPLATE, compiled.starts, *compiled.image).ok && ok;
    if (!ok) state.SkipWithError("WriteHexFile failed");
}
BENCHMARK(BM_WriteHexFile)->Unit(benchmark::kMicrosecond);

// Both passes and the HEX text in memory: the compile without the file system's part.
void BM_CompileToHexText(benchmark::State& state) {
    const std::string templ = CopyTemplate(":100000000C9434000C943E000C943E000C943E0082\n");
    bool ok = true;
    for (auto _ : state) {
        const Compilation compiled = CompileFullImage();
        ok = compiled.ok && ok;
        benchmark::DoNotOptimize(templ + HexRecords(compiled.starts, *compiled.image));
    }
    if (!ok) state.SkipWithError("compile failed");
}
BENCHMARK(BM_CompileToHexText)->Unit(benchmark::kMicrosecond);

// The full-image program file as the compile command reads it.
struct FullImageFile {
    const test::TempDir dir;
    const std::string path = dir.File("full.pgm");
    FullImageFile() { test::WriteAll(path, EncodeProgramFile(FullImage())); }
};

// Both passes and the HEX text from the file's records as read, as zunavrexc compile runs them.
void BM_CompileFileToHexText(benchmark::State& state) {
    const FullImageFile file;
    ProgramFileView view;
    bool ok = ReadProgramFile(file.path, view).ok;
    const std::string templ = CopyTemplate(":100000000C9434000C943E000C943E000C943E0082\n");
    for (auto _ : state) {
        const Compilation compiled = CompilePrograms(view, [](const std::string&) {});
        ok = compiled.ok && ok;
        // As WriteHexFile builds the text: the template's copy and the records in one buffer.
        const auto text = std::make_unique_for_overwrite<char[]>(templ.size() + kHexRecordsMaxSize);
        std::memcpy(text.get(), templ.data(), templ.size());
        benchmark::DoNotOptimize(
            PutHexRecords(text.get() + templ.size(), compiled.starts, *compiled.image));
    }
    if (!ok) state.SkipWithError("compile failed");
}
BENCHMARK(BM_CompileFileToHexText)->Unit(benchmark::kMicrosecond);

// Reading the full-image program file (800 KB) with its checks, records left as read.
void BM_ReadProgramFile(benchmark::State& state) {
    const FullImageFile file;
    bool ok = true;
    for (auto _ : state) {
        ProgramFileView view;
        ok = ReadProgramFile(file.path, view).ok && view.TotalLines() == 12500 && ok;
        benchmark::DoNotOptimize(view);
    }
    if (!ok) state.SkipWithError("ReadProgramFile failed");
}
BENCHMARK(BM_ReadProgramFile)->Unit(benchmark::kMicrosecond);

// The check once the compile is done: the file read again and compared with the bytes read.
void BM_ProgramFileChanged(benchmark::State& state) {
    const FullImageFile file;
    ProgramFileView view;
    bool ok = ReadProgramFile(file.path, view).ok;
    for (auto _ : state)
        ok = !view.Changed() && ok;
    if (!ok) state.SkipWithError("the file counted as changed");
}
BENCHMARK(BM_ProgramFileChanged)->Unit(benchmark::kMicrosecond);

// The whole compile command in-process: both passes and the HEX file.
void BM_CompileAndWriteHex(benchmark::State& state) {
    const test::TempDir dir;
    const std::string output = dir.File("full.hex");
    bool ok = true;
    for (auto _ : state) {
        const Compilation compiled = CompileFullImage();
        ok = compiled.ok && ok;
        ok = WriteHexFile(output, ZUNAVREX_TEMPLATE, compiled.starts, *compiled.image).ok && ok;
    }
    if (!ok) state.SkipWithError("compile failed");
}
BENCHMARK(BM_CompileAndWriteHex)->Unit(benchmark::kMicrosecond);

void BM_SavePrograms(benchmark::State& state) {
    const test::TempDir dir;
    const std::string path = dir.File("large.pgm");
    bool ok = true;
    for (auto _ : state)
        ok = SavePrograms(Large(), path).ok && ok;
    if (!ok) state.SkipWithError("SavePrograms failed");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(128 + 64 * Large().TotalLines()));
}
BENCHMARK(BM_SavePrograms)->Unit(benchmark::kMicrosecond);

void BM_LoadPrograms(benchmark::State& state) {
    const test::TempDir dir;
    const std::string path = dir.File("large.pgm");
    SavePrograms(Large(), path);
    bool ok = true;
    for (auto _ : state) {
        ProgramSet programs;
        ok = LoadPrograms(programs, path).ok && programs.TotalLines() == 30000 && ok;
        benchmark::DoNotOptimize(programs);
    }
    if (!ok) state.SkipWithError("LoadPrograms failed");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(128 + 64 * Large().TotalLines()));
}
BENCHMARK(BM_LoadPrograms)->Unit(benchmark::kMicrosecond);

void BM_Verify(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Verify(Large()));
}
BENCHMARK(BM_Verify)->Unit(benchmark::kMicrosecond);

// Look-ups among n labels, every name defined twice, so each must find the first definition.
void BM_LabelTableFind(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    LabelTable labels;
    for (int copy = 0; copy < 2; ++copy)
        for (int i = 0; i < n; ++i)
            labels.Add(LabelName(i), copy * n + i);
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i)
        names.push_back(LabelName((i * 7919) % n));
    bool first = true;
    for (auto _ : state) {
        for (const std::string& name : names) {
            int offset = -1;
            first = labels.Find(name, offset) && offset < n && first;
            benchmark::DoNotOptimize(offset);
        }
    }
    if (!first) state.SkipWithError("a look-up missed the first definition");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * n);
}
BENCHMARK(BM_LabelTableFind)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zunavrex::bench

BENCHMARK_MAIN();
