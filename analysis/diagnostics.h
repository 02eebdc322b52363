#pragma once
// The mistakes of a whole set of programs for the editor: the verifier's report lines and the
// behaviour analysis's findings, for all sixteen programs, attached to the line each is about.
//
//   const Diagnostics d = Diagnose(programs);   // after every change; about 2 ms at full size
//   for (const Diagnostic& x : d.At(p, line))   // a listing line's marker and tool tip
//   d.Errors(), d.Warnings()                    // the counts; CountsText() for a status bar
//   d.ProgramHasError(p)                        // the program selector's mark
//   d.Next({p, line}, true)                     // F8; false for Shift+F8
//
// Severities: the verifier's counted errors (undefined and doubly defined labels, the total
// size) are errors, its other positioned lines (unknown codes) information; the analysis's
// findings keep theirs. A mistake both report is counted once: the analysis's empty or
// unterminated label on a line where the verifier reports that label's error is not counted
// again.

#include "analysis/finding.h"
#include "model/stop_request.h"
#include "model/program_set.h"

#include <compare>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zunavrex {

struct LinePosition {
    int program = 0; // 0-based
    int line = 0;    // 1-based

    auto operator<=>(const LinePosition&) const = default;
};

struct Diagnostic {
    Severity severity = Severity::Error;
    int program = -1; // -1 for both when it is about no line: the verifier's size error
    int line = -1;
    // Windows-1252, as the catalogs give it: the verifier's report line as written (its
    // position in it), or the analysis finding's text (without its position).
    std::string text;
    bool fromVerifier = false;
    // An error or a warning that the counts, the program marks and F8 take; false for
    // information and for a mistake already counted through the other source.
    bool counted = false;
};

class Diagnostics {
  public:
    // Every diagnostic: those about a line in program and line order, the verifier's before the
    // analysis's on one line, each source's in its own order; then those about no line.
    const std::vector<Diagnostic>& All() const { return all_; }
    // The diagnostics about one line, in All()'s order; empty when there is none.
    std::span<const Diagnostic> At(int program, int line) const;
    // The counted errors and warnings.
    int Errors() const { return errors_; }
    int Warnings() const { return warnings_; }
    // "2 erreurs, 1 avertissement" in Windows-1252, a count of zero left out; empty when both
    // are zero.
    std::string CountsText() const;
    // Program p holds a counted error.
    bool ProgramHasError(int program) const;
    // The lines holding a counted error or warning, each once, in program and line order.
    const std::vector<LinePosition>& Stops() const { return stops_; }
    // The stop after `from` (forward) or before it, across programs, wrapping round at either
    // end; `from` itself is a stop only when it is the only one. Nothing when there is none.
    std::optional<LinePosition> Next(LinePosition from, bool forward) const;

  private:
    friend Diagnostics Diagnose(const ProgramSet& programs);
    friend std::optional<Diagnostics> DiagnoseUnlessStopped(const ProgramSet& programs,
                                                            const StopFlag& stop);
    // Throws AnalysisStopped when `stop` is set meanwhile.
    static Diagnostics Build(const ProgramSet& programs, const StopFlag* stop);
    std::vector<Diagnostic> all_;
    std::size_t positioned_ = 0; // all_[0, positioned_) are about a line
    int errors_ = 0;
    int warnings_ = 0;
    unsigned programErrors_ = 0; // bit p: program p holds a counted error
    std::vector<LinePosition> stops_;
};

// Runs the verifier and the behaviour analysis over the whole set.
Diagnostics Diagnose(const ProgramSet& programs);
// The same on a thread of its own, which another may ask to stop through `stop`: nothing when
// it was asked before the findings were complete.
std::optional<Diagnostics> DiagnoseUnlessStopped(const ProgramSet& programs, const StopFlag& stop);

} // namespace zunavrex
