/*
 * Merges the verifier's report and the behaviour analysis's findings into one list sorted by
 * program and line, then answers lookups on it. Build does all the work: it converts both sources,
 * merges them, drops double counts, and only then totals errors, warnings, program bits and stops.
 * Diagnose runs it without a stop flag, while DiagnoseUnlessStopped turns a stop into an empty
 * result. At and Next use binary search, so they depend on the order Build leaves behind.
 */
#include "analysis/diagnostics.h"

#include "analysis/analyse.h"
#include "analysis/analysis_texts.h"
#include "compiler/verify.h"

#include <algorithm>

namespace zunavrex {

namespace {

// Compares the position alone, so diagnostics on the same line are equivalent, which is what the
// sort, the merge and At rely on.
bool Before(const Diagnostic& a, const Diagnostic& b) {
    return LinePosition{a.program, a.line} < LinePosition{b.program, b.line};
}

// An analysis finding on a label field that makes the verifier's label error on that line.
bool LabelFieldFinding(const Diagnostic& d) {
    // Recognised by comparing text, so a finding's text must reach here exactly as the catalog
    // gives it.
    return d.text == analysis_texts::OddEmptyLabel() || d.text == analysis_texts::OddLongLabel();
}

} // namespace

std::span<const Diagnostic> Diagnostics::At(int program, int line) const {
    const auto begin = all_.begin();
    const auto end = begin + static_cast<std::ptrdiff_t>(positioned_);
    // Only the position of the key matters to Before. The search stops at positioned_ because the
    // entries after it are not in line order.
    Diagnostic key;
    key.program = program;
    key.line = line;
    const auto [from, to] = std::equal_range(begin, end, key, Before);
    return {from, to};
}

std::string Diagnostics::CountsText() const {
    return analysis_texts::Counts(errors_, warnings_);
}

bool Diagnostics::ProgramHasError(int program) const {
    // The range check comes first, so that a program of -1 gives false and never becomes a shift
    // count.
    return program >= 0 && program < kProgramCount && ((programErrors_ >> program) & 1) != 0;
}

std::optional<LinePosition> Diagnostics::Next(LinePosition from, bool forward) const {
    if (stops_.empty()) return std::nullopt;
    if (forward) {
        // With stops (0,3) and (2,1), going forward from (0,3) gives (2,1), and from (2,1) it
        // wraps to (0,3). `from` need not be a stop itself.
        const auto after = std::upper_bound(stops_.begin(), stops_.end(), from);
        return after == stops_.end() ? stops_.front() : *after;
    }
    const auto at = std::lower_bound(stops_.begin(), stops_.end(), from);
    return at == stops_.begin() ? stops_.back() : *(at - 1);
}

Diagnostics Diagnose(const ProgramSet& programs) {
    return Diagnostics::Build(programs, nullptr);
}

std::optional<Diagnostics> DiagnoseUnlessStopped(const ProgramSet& programs,
                                                 const StopFlag& stop) {
    try {
        return Diagnostics::Build(programs, &stop);
    } catch (const AnalysisStopped&) {
        return std::nullopt;
    }
}

Diagnostics Diagnostics::Build(const ProgramSet& programs, const StopFlag* stop) {
    Diagnostics d;
    const VerifyResult verified = Verify(programs, stop);
    std::vector<Finding> findings = AnalysePrograms(programs, stop);

    std::vector<Diagnostic> fromVerifier;
    std::vector<Diagnostic> unplaced;
    for (std::size_t k = 0; k < verified.lines.size(); ++k) {
        // lines and places run in parallel: entry k of one describes entry k of the other.
        const VerifyPlace& place = verified.places[k];
        if (place.program < 0 && !place.error) continue; // the report's heading and summary
        Diagnostic x;
        x.severity = place.error ? Severity::Error : Severity::Information;
        x.program = place.program;
        x.line = place.line;
        x.text = verified.lines[k];
        x.fromVerifier = true;
        // Unknown codes are listed but not counted; only the verifier's errors are.
        x.counted = place.error;
        (place.program < 0 ? unplaced : fromVerifier).push_back(std::move(x));
    }
    // The label errors come in line order, then the unknown codes in line order.
    std::stable_sort(fromVerifier.begin(), fromVerifier.end(), Before);

    // Both sources are in line order: merged, the verifier's first on a line.
    d.all_.reserve(fromVerifier.size() + findings.size() + unplaced.size());
    std::size_t v = 0;
    for (Finding& f : findings) {
        Diagnostic x;
        x.severity = f.severity;
        x.program = f.program;
        x.line = f.line;
        x.text = std::move(f.text);
        x.counted = f.severity != Severity::Information;
        // Takes every verifier entry at or before x. For x at (2,5), those at (2,3) and (2,5) go
        // in first and one at (2,6) waits, which puts the verifier first on a shared line.
        while (v < fromVerifier.size() && !Before(x, fromVerifier[v]))
            d.all_.push_back(std::move(fromVerifier[v++]));
        d.all_.push_back(std::move(x));
    }
    while (v < fromVerifier.size())
        d.all_.push_back(std::move(fromVerifier[v++]));
    // Must be taken before the unplaced entries are appended, since it marks where the sorted part
    // ends.
    d.positioned_ = d.all_.size();
    for (Diagnostic& x : unplaced)
        d.all_.push_back(std::move(x));

    // A line's diagnostics are back to back: the analysis's label finding next to the
    // verifier's error on its line is the same mistake.
    for (std::size_t begin = 0, end = 0; begin < d.positioned_; begin = end) {
        end = begin;
        bool labelError = false;
        // Neither position before the other means the same line, so [begin, end) grows to cover
        // that line's whole group.
        while (end < d.positioned_ && !Before(d.all_[begin], d.all_[end]) &&
               !Before(d.all_[end], d.all_[begin])) {
            labelError = labelError || (d.all_[end].fromVerifier && d.all_[end].counted);
            ++end;
        }
        if (!labelError) continue;
        // Only the label findings lose their count; another warning on the same line still counts.
        for (std::size_t k = begin; k < end; ++k)
            if (!d.all_[k].fromVerifier && LabelFieldFinding(d.all_[k])) d.all_[k].counted = false;
    }

    // Runs after the double counts are cleared, because the totals and the stops both go by
    // `counted`.
    for (std::size_t k = 0; k < d.all_.size(); ++k) {
        const Diagnostic& x = d.all_[k];
        if (!x.counted) continue;
        if (x.severity == Severity::Error) {
            ++d.errors_;
            // An error about no line adds to the error total but marks no program and makes no
            // stop.
            if (x.program >= 0) d.programErrors_ |= 1u << x.program;
        } else {
            ++d.warnings_;
        }
        if (k >= d.positioned_) continue;
        const LinePosition at{x.program, x.line};
        // The entries come in line order, so comparing with the last stop is enough to keep each
        // line once.
        if (d.stops_.empty() || d.stops_.back() != at) d.stops_.push_back(at);
    }
    return d;
}

} // namespace zunavrex
