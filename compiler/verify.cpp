#include "compiler/verify.h"

#include "compiler/compiler_texts.h"
#include "compiler/image.h"
#include "model/texts.h"

#include <functional>
#include <unordered_map>

namespace zunavrex {

namespace {

struct ViewHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Definitions per label name, counted once per run instead of once per line.
using DefinitionCounts = std::unordered_map<std::string_view, int, ViewHash>;

DefinitionCounts CountDefinitions(const ProgramSet& programs) {
    DefinitionCounts counts;
    for (int p = 0; p < kProgramCount; ++p)
        for (const item& it : programs.Items(p))
            if (it.code == acLabel) ++counts[LabelView(it)];
    return counts;
}

int CountOf(const DefinitionCounts& counts, std::string_view name) {
    const auto found = counts.find(name);
    return found == counts.end() ? 0 : found->second;
}

void CheckLabels(const ProgramSet& programs, VerifyResult& result) {
    const DefinitionCounts counts = CountDefinitions(programs);
    for (int p = 0; p < kProgramCount; ++p) {
        int line = 0;
        for (const item& it : programs.Items(p)) {
            ++line;
            if (it.code == acCall || it.code == acJump) {
                if (CountOf(counts, LabelView(it)) == 0) {
                    ++result.ErrorCount;
                    result.lines.push_back(UndefinedLabelMessage(LabelView(it), p, line));
                }
            } else if (it.code == acLabel && CountOf(counts, LabelView(it)) >= 2) {
                ++result.ErrorCount;
                result.lines.push_back(DuplicateLabelMessage(LabelView(it), p, line));
            }
        }
    }
}

void CheckSize(const ProgramSet& programs, VerifyResult& result) {
    long long total = 0;
    for (int p = 0; p < kProgramCount; ++p) {
        for (const item& it : programs.Items(p)) {
            const int size = ItemSize(it.code);
            if (size < 0)
                result.lines.push_back(UnknownCodeMessage(it.code));
            else
                total += size;
        }
    }
    // A total that fills the image exactly is reported too, although the compiler accepts it.
    if (total >= kImageSize) {
        ++result.ErrorCount;
        result.lines.push_back(SizeMessage());
    }
}

} // namespace

VerifyResult Verify(const ProgramSet& programs) {
    VerifyResult result;
    result.lines.push_back(VerifyStartLine());
    CheckLabels(programs, result);
    if (result.ErrorCount == 0) result.lines.push_back(LabelsOkLine());
    CheckSize(programs, result);
    if (result.ErrorCount == 0) result.lines.push_back(FinalOkLine());
    result.lines.push_back(VerifySummaryLine(result.ErrorCount));
    return result;
}

} // namespace zunavrex
