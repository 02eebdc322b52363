// The behaviour analysis on any lines: it ends, gives the same findings twice, and every
// finding names a line that exists.
//
// Each line takes three bytes: the program in the low nibble of the first and the code in its
// high nibble (known codes, unknown ones among them), then a label name and one field value, so
// that calls, jumps and labels meet often enough to make loops and recursions.

#include "analysis/analyse.h"
#include "fuzz_support.h"
#include "model/program_set.h"

using namespace zunavrex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::int32_t kCodes[16] = {
        acStop,      acStepper, acDcStart, acWait, acCall, acReturn, acJump, acDebug,
        acFreewheel, acLabel,   acEnd,     acCall, acJump, acLabel,  77,     -1};
    static const char* const kNames[4] = {"A", "B", "a", ""};
    ProgramSet set;
    for (std::size_t i = 0; i + 2 < size; i += 3) {
        item it;
        it.code = kCodes[data[i] >> 4];
        SetLabel(it, kNames[data[i + 1] % 4]);
        it.steps = static_cast<std::int8_t>(data[i + 2]);
        it.delay = data[i + 2];
        it.dc1 = data[i + 2] & 1;
        it.stepper = (data[i + 2] >> 1) & 1;
        it.debugOn = data[i + 2] >> 7;
        set.Append(data[i] & 0x0F, it);
    }
    const std::vector<Finding> findings = AnalysePrograms(set);
    FUZZ_CHECK(findings == AnalysePrograms(set));
    for (const Finding& f : findings) {
        FUZZ_CHECK(f.program >= 0 && f.program < kProgramCount);
        FUZZ_CHECK(f.line >= 1 && f.line <= set.Count(f.program));
        FUZZ_CHECK(!f.text.empty());
    }
    return 0;
}
