// The text form at full size: the full-image set (12,500 lines) and 30,000 lines to text and
// back, in memory, and a paste of 10,000 plain listing lines.

#include "inputs.h"
#include "model/cp1252.h"
#include "model/listing_text.h"
#include "model/program_file.h"
#include "model/text_form.h"
#include "model/texts.h"

#include <benchmark/benchmark.h>

namespace zunavrex::bench {
namespace {

// Both sets are built on the first call, whichever index is asked for, and kept for the later
// benchmarks. Callers fetch their set before the timed loop, so generating it is never measured.
// Index 0 gives the full-image set, any other the 30,000 lines.
const ProgramSet& Input(int which) {
    static const ProgramSet full = FullImageSet();
    static const ProgramSet large = LargeSet(30000, 2000);
    return which == 0 ? full : large;
}

void BM_ToText(benchmark::State& state) {
    const ProgramSet& set = Input(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string text = WriteTextForm(set);
        benchmark::DoNotOptimize(text);
    }
    state.counters["lines"] = static_cast<double>(set.TotalLines());
}
BENCHMARK(BM_ToText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FromText(benchmark::State& state) {
    const ProgramSet& set = Input(static_cast<int>(state.range(0)));
    const std::string text = WriteTextForm(set);
    for (auto _ : state) {
        // A new set each turn, so its construction and destruction are timed with the reading.
        ProgramSet back;
        if (!ReadTextForm(text, back).ok) state.SkipWithError("the text does not read");
        benchmark::DoNotOptimize(back);
    }
    ProgramSet back;
    ReadTextForm(text, back);
    // Checked once, outside the timing: a read that reports ok could still lose a field, so both
    // sets must encode to the same bytes.
    if (EncodeProgramFile(back) != EncodeProgramFile(set)) state.SkipWithError("not the same");
    state.counters["lines"] = static_cast<double>(set.TotalLines());
}
BENCHMARK(BM_FromText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PastePlainLines(benchmark::State& state) {
    const ProgramSet& set = Input(1);
    std::string pasted;
    int n = 0;
    // Each program of this set holds 30,000 / 16 = 1,875 lines, so the 10,000 come from programs 0
    // to 5.
    for (int p = 0; p < kProgramCount && n < 10000; ++p)
        for (const item& it : set.Items(p)) {
            // The test sees the old n and the body the new one, so lines are numbered 1 to 10,000;
            // the break leaves 10,001, which ends the outer loop too.
            if (n++ == 10000) break;
            pasted += Cp1252ToUtf8(ListingLine(n, it)) + "\r\n";
        }
    for (auto _ : state) {
        ListingLines lines = ReadListingLines(pasted, 1);
        if (!lines.ok) state.SkipWithError("the text does not read");
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_PastePlainLines)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zunavrex::bench

BENCHMARK_MAIN();
