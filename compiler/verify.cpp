/*
 * Checks a program set and builds the report as text lines with a parallel list of places. Verify
 * runs the label check, then the size check, on one shared VerifyResult, whose running ErrorCount
 * decides whether each success line is added. Labels are counted across all the programs before a
 * second pass judges each line, so a jump may target a label defined later or in another program.
 */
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

// The keys are string_views that own no text, so the labels they view must outlive the map.
DefinitionCounts CountDefinitions(const ProgramSet& programs, const StopFlag* stop) {
    DefinitionCounts counts;
    for (int p = 0; p < kProgramCount; ++p) {
        int line = 0;
        for (const item& it : programs.Items(p)) {
            StopIfAsked(stop, ++line);
            if (it.code == acLabel) ++counts[LabelView(it)];
        }
    }
    return counts;
}

// Pushes to both vectors together, which keeps places[i] describing lines[i].
void AddLine(VerifyResult& result, std::string line, VerifyPlace place = {}) {
    result.lines.push_back(std::move(line));
    result.places.push_back(place);
}

void AddError(VerifyResult& result, std::string line, int program, int number) {
    ++result.ErrorCount;
    AddLine(result, std::move(line), {program, number, true});
}

int CountOf(const DefinitionCounts& counts, std::string_view name) {
    const auto found = counts.find(name);
    return found == counts.end() ? 0 : found->second;
}

void CheckLabels(const ProgramSet& programs, VerifyResult& result, const StopFlag* stop) {
    const DefinitionCounts counts = CountDefinitions(programs, stop);
    for (int p = 0; p < kProgramCount; ++p) {
        int line = 0;
        for (const item& it : programs.Items(p)) {
            StopIfAsked(stop, ++line);
            if (it.code == acCall || it.code == acJump) {
                if (CountOf(counts, LabelView(it)) == 0)
                    AddError(result, UndefinedLabelMessage(LabelView(it), p, line), p, line);
            } else if (it.code == acLabel && CountOf(counts, LabelView(it)) >= 2) {
                // Each definition of a repeated name is reported, the first included: three
                // definitions give three errors.
                AddError(result, DuplicateLabelMessage(LabelView(it), p, line), p, line);
            }
        }
    }
}

void CheckSize(const ProgramSet& programs, VerifyResult& result, const StopFlag* stop) {
    long long total = 0;
    for (int p = 0; p < kProgramCount; ++p) {
        int line = 0;
        for (const item& it : programs.Items(p)) {
            StopIfAsked(stop, ++line);
            const int size = ItemSize(it.code);
            // An unknown code gets a report line but leaves both ErrorCount and the total as they
            // were.
            if (size < 0)
                AddLine(result, UnknownCodeMessage(it.code), {p, line, false});
            else
                total += size;
        }
    }
    // A total that fills the image exactly is reported too, although the compiler accepts it.
    if (total >= kImageSize) {
        // With kImageSize at 0x8000, 32767 bytes pass and 32768 are reported. The total belongs to
        // no single line, hence -1 for both.
        ++result.ErrorCount;
        AddLine(result, SizeMessage(), {-1, -1, true});
    }
}

} // namespace

VerifyResult Verify(const ProgramSet& programs, const StopFlag* stop) {
    VerifyResult result;
    AddLine(result, VerifyStartLine());
    CheckLabels(programs, result, stop);
    if (result.ErrorCount == 0) AddLine(result, LabelsOkLine());
    CheckSize(programs, result, stop);
    // ErrorCount still holds the label errors here, so this line needs both checks to have counted
    // none.
    if (result.ErrorCount == 0) AddLine(result, FinalOkLine());
    AddLine(result, VerifySummaryLine(result.ErrorCount));
    return result;
}

} // namespace zunavrex
