#include "analyse.h"

#include "control_flow.h"
#include "line_checks.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace zunavrex {

namespace {

const char* const kEndName = "\"Fin du programme\"";

std::string Quoted(const item& it) {
    return "<" + std::string(LabelView(it)) + ">";
}

class Analysis {
  public:
    explicit Analysis(const ProgramSet& programs) : flow_(programs) {}

    std::vector<Finding> Run() {
        RunPastTheLastLine();
        ReturnsWithoutCall();
        SubPrograms();
        Recursion();
        TimelessLoops();
        Unreachable();
        Labels();
        for (int i = 0; i < flow_.Size(); ++i)
            CheckLineFields(flow_.Item(i), flow_.Program(i), flow_.LineNumber(i), out_);
        std::stable_sort(out_.begin(), out_.end(), [](const Finding& a, const Finding& b) {
            return a.program != b.program ? a.program < b.program : a.line < b.line;
        });
        return std::move(out_);
    }

  private:
    void Add(Severity severity, int i, std::string text) {
        out_.push_back({severity, flow_.Program(i), flow_.LineNumber(i), std::move(text)});
    }

    // A reachable last line that lets execution go on: into the next program's first line,
    // since the programs lie back to back in the image, or past the last program.
    void RunPastTheLastLine() {
        for (int p = 0; p < kProgramCount; ++p) {
            const int last = flow_.Last(p);
            if (last < 0 || !flow_.Reachable(last)) continue;
            const std::int32_t code = flow_.Item(last).code;
            const bool goesOn = code == acCall
                                    ? flow_.CallReturns(last)
                                    : code != acEnd && code != acReturn && code != acJump;
            if (!goesOn) continue;
            std::string text = "Le programme " + std::to_string(p) +
                               " peut aller au-del\xE0 de sa derni\xE8re ligne sans " + kEndName +
                               " : il continue ";
            if (last + 1 < flow_.Size())
                text += "dans le programme " + std::to_string(flow_.Program(last + 1));
            else
                text += "au-del\xE0 du dernier programme";
            Add(Severity::Error, last, std::move(text));
        }
    }

    void ReturnsWithoutCall() {
        std::unordered_set<int> seen;
        for (int p = 0; p < kProgramCount; ++p) {
            const int first = flow_.First(p);
            if (first < 0) continue;
            const PathResult& path = flow_.PathFrom(first);
            if (path.end != PathEnd::Return || !seen.insert(path.at).second) continue;
            Add(Severity::Error, path.at,
                "\"Retour de sous programme\" atteint sans appel depuis le d\xE9"
                "but du programme " +
                    std::to_string(p));
        }
    }

    // Each label some call names, once: its own frame must reach a return.
    void SubPrograms() {
        std::unordered_set<int> seen;
        for (int i = 0; i < flow_.Size(); ++i) {
            const int target = flow_.Target(i);
            if (flow_.Item(i).code != acCall || target < 0 || !seen.insert(target).second) continue;
            const PathResult& path = flow_.PathFrom(target);
            if (path.viaCall) continue; // reported for the sub-program it runs into
            const std::string name = Quoted(flow_.Item(target));
            if (path.end == PathEnd::End)
                Add(Severity::Warning, target,
                    "Le sous-programme " + name + " peut atteindre " + kEndName +
                        " avant son retour");
            else if (path.end == PathEnd::Loop)
                Add(Severity::Warning, target,
                    "Le sous-programme " + name + " ne revient jamais : il boucle sans fin");
        }
    }

    void Recursion() {
        std::unordered_set<int> seen;
        for (int call : flow_.RecursiveCalls()) {
            if (!seen.insert(call).second) continue;
            Add(Severity::Error, call,
                "Appel r\xE9"
                "cursif de " +
                    Quoted(flow_.Item(call)) +
                    " : le sous-programme est appel\xE9 pendant qu'il s'ex\xE9"
                    "cute, la pile du robot d\xE9"
                    "borde");
        }
    }

    void TimelessLoops() {
        for (const FlowLoop& loop : flow_.Loops())
            if (!loop.passesTime)
                Add(Severity::Warning, loop.jump,
                    "Boucle sans attente ni mouvement du moteur pas \xE0 pas : le temps ne "
                    "passe pas dans cette boucle");
    }

    // Runs of lines no program's start leads to; a run of label lines alone is left to the
    // unused-label finding.
    void Unreachable() {
        for (int p = 0; p < kProgramCount; ++p) {
            const int first = flow_.First(p);
            if (first < 0) continue;
            int runStart = -1;
            int runEnd = -1;
            const auto flush = [&] {
                if (runStart < 0) return;
                const int a = flow_.LineNumber(runStart);
                const int b = flow_.LineNumber(runEnd);
                Add(Severity::Warning, runStart,
                    a == b ? std::string("Ligne jamais ex\xE9"
                                         "cut\xE9"
                                         "e : aucun chemin n'y "
                                         "m\xE8ne")
                           : "Lignes " + std::to_string(a) + " \xE0 " + std::to_string(b) +
                                 " jamais ex\xE9"
                                 "cut\xE9"
                                 "es : aucun chemin n'y m\xE8ne");
                runStart = runEnd = -1;
            };
            for (int i = first; i <= flow_.Last(p); ++i) {
                if (flow_.Reachable(i)) {
                    flush();
                    continue;
                }
                if (flow_.Item(i).code == acLabel) continue;
                if (runStart < 0) runStart = i;
                runEnd = i;
            }
            flush();
        }
    }

    void Labels() {
        std::unordered_set<std::string_view> used;
        for (int i = 0; i < flow_.Size(); ++i) {
            const std::int32_t code = flow_.Item(i).code;
            if (code == acCall || code == acJump) used.insert(LabelView(flow_.Item(i)));
        }
        for (int i = 0; i < flow_.Size(); ++i) {
            const item& it = flow_.Item(i);
            if (it.code == acLabel && !used.count(LabelView(it)))
                Add(Severity::Information, i,
                    "Le label " + Quoted(it) +
                        " est d\xE9"
                        "fini mais jamais utilis\xE9");
            const int target = flow_.Target(i);
            if (target < 0 || flow_.Program(target) == flow_.Program(i)) continue;
            Add(Severity::Information, i,
                std::string(it.code == acCall ? "Appel de " : "Saut vers ") + Quoted(it) +
                    ", d\xE9"
                    "fini dans le programme " +
                    std::to_string(flow_.Program(target)));
        }
    }

    ControlFlow flow_;
    std::vector<Finding> out_;
};

} // namespace

std::vector<Finding> AnalysePrograms(const ProgramSet& programs) {
    return Analysis(programs).Run();
}

bool HasError(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& f) { return f.severity == Severity::Error; });
}

const std::string& AnalysisTitle() {
    static const std::string title = "Analyse du comportement des programmes";
    return title;
}

std::string AnalysisSummary(const std::vector<Finding>& findings) {
    if (findings.empty()) return "Aucune remarque sur le comportement des programmes";
    int counts[3] = {0, 0, 0};
    for (const Finding& f : findings)
        ++counts[static_cast<int>(f.severity)];
    const auto count = [](int n, const char* word) {
        return std::to_string(n) + " " + word + (n > 1 ? "s" : "");
    };
    return count(counts[0], "erreur") + ", " + count(counts[1], "avertissement") + ", " +
           count(counts[2], "information");
}

} // namespace zunavrex
