// The behaviour analysis and the import at full size: the set that fills the whole image
// (12,500 lines, 1,000 labels), analysed, and its HEX file read back into programs.

#include "analysis/analyse.h"
#include "analysis/diagnostics.h"
#include "compiler/compile.h"
#include "compiler/hex_file.h"
#include "compiler/hex_reader.h"
#include "compiler/image_decoder.h"
#include "inputs.h"
#include "test_lines.h"

#include <benchmark/benchmark.h>

#include <string>

namespace zunavrex::bench {
namespace {

const ProgramSet& FullImage() {
    static const ProgramSet set = FullImageSet();
    return set;
}

const Compilation& FullCompilation() {
    static const Compilation compiled = CompilePrograms(FullImage(), [](const std::string&) {});
    return compiled;
}

// The HEX text as the compile command writes it, the default template first.
const std::string& FullHexText() {
    static const std::string text = CopyTemplate(test::ReadAll(ZUNAVREX_TEMPLATE)) +
                                    HexRecords(FullCompilation().starts, *FullCompilation().image);
    return text;
}

void BM_AnalyseFullImage(benchmark::State& state) {
    std::size_t findings = 0;
    for (auto _ : state) {
        const std::vector<Finding> f = AnalysePrograms(FullImage());
        findings = f.size();
        benchmark::DoNotOptimize(findings);
    }
    state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_AnalyseFullImage)->Unit(benchmark::kMicrosecond);

// The editor's recomputation after a change: the verifier and the analysis over all sixteen
// programs, attached to their lines, counted and ordered for F8.
void BM_DiagnoseFullImage(benchmark::State& state) {
    std::size_t diagnostics = 0;
    for (auto _ : state) {
        const Diagnostics d = Diagnose(FullImage());
        diagnostics = d.All().size();
        benchmark::DoNotOptimize(diagnostics);
    }
    state.counters["diagnostics"] = static_cast<double>(diagnostics);
}
BENCHMARK(BM_DiagnoseFullImage)->Unit(benchmark::kMicrosecond);

void BM_AnalyseLarge(benchmark::State& state) {
    static const ProgramSet set = LargeSet(30000, 2000);
    for (auto _ : state)
        benchmark::DoNotOptimize(AnalysePrograms(set));
}
BENCHMARK(BM_AnalyseLarge)->Unit(benchmark::kMicrosecond);

// The analysis's cost per line as the program grows, a label every 20 lines: the figure at
// 1,000,000 lines against the one at 30,000 says whether it stays linear.
void BM_AnalysePerLine(benchmark::State& state) {
    const auto lines = static_cast<int>(state.range(0));
    const ProgramSet set = LargeSet(lines, lines / 20);
    for (auto _ : state)
        benchmark::DoNotOptimize(AnalysePrograms(set));
    state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_AnalysePerLine)->Arg(30000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ReadHex(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadHex(FullHexText()));
}
BENCHMARK(BM_ReadHex)->Unit(benchmark::kMicrosecond);

void BM_DecodeImage(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeImage(FullCompilation().starts, *FullCompilation().image));
}
BENCHMARK(BM_DecodeImage)->Unit(benchmark::kMicrosecond);

// The in-process import: HEX text to programs.
void BM_ImportFullImageHex(benchmark::State& state) {
    bool ok = true;
    for (auto _ : state) {
        const DecodeResult r = ImportHex(FullHexText());
        ok = ok && r.ok;
        benchmark::DoNotOptimize(r);
    }
    if (!ok) state.SkipWithError("the full image did not import");
}
BENCHMARK(BM_ImportFullImageHex)->Unit(benchmark::kMicrosecond);

void BM_ImportFullImageHexFile(benchmark::State& state) {
    test::TempDir dir;
    test::WriteAll(dir.File("full.hex"), FullHexText());
    for (auto _ : state)
        benchmark::DoNotOptimize(ImportHexFile(dir.File("full.hex")));
}
BENCHMARK(BM_ImportFullImageHexFile)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zunavrex::bench

BENCHMARK_MAIN();
