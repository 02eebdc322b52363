#include "cli/text_command.h"

#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/terminal.h"
#include "model/cp1252.h"
#include "model/fill_text.h"
#include "model/listing_text.h"
#include "model/program_file.h"
#include "model/text_form.h"
#include "model/texts.h"
#include "posix/input_file.h"
#include "posix/same_file.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

namespace zunavrex {

namespace {

// A program file or, recognised by its content, a text form.
bool LoadEither(const std::string& path, ProgramSet& programs, Terminal& terminal) {
    const Result r = LoadProgramsOrTextForm(path, programs);
    if (!r.ok) terminal.Error(r.errors.front());
    return r.ok;
}

enum class Op { Same, Removed, Added, Renumbered };
struct Step {
    Op op;
    std::size_t a; // index in A (all but Added)
    std::size_t b; // index in B (all but Removed)
};

// Lines are matched whatever their `number`, which an insertion before them may have changed
// where a text form gave the numbers.
bool Matches(const item& x, const item& y) {
    item z = y;
    z.number = x.number;
    return x == z;
}

// The steps that turn `a` into `b`: the longest common subsequence of their lines, after the
// common start and end; a middle too large for the table is replaced as a whole. With the
// numbers compared, a line matched to one of another number is renumbered.
std::vector<Step> EditSteps(const ProgramSet::Program& a, const ProgramSet::Program& b,
                            bool numbers) {
    std::size_t start = 0;
    while (start < a.size() && start < b.size() && Matches(a[start], b[start]))
        ++start;
    std::size_t end = 0;
    while (end < a.size() - start && end < b.size() - start &&
           Matches(a[a.size() - 1 - end], b[b.size() - 1 - end]))
        ++end;
    const std::size_t n = a.size() - start - end;
    const std::size_t m = b.size() - start - end;
    std::vector<Step> steps;
    for (std::size_t i = 0; i < start; ++i)
        steps.push_back({Op::Same, i, i});
    // 16 MB of table at most: two 2,000-line programs that differ all through.
    constexpr std::size_t kMaxCells = std::size_t{1} << 22;
    if (n > 0 && m > 0 && (n + 1) * (m + 1) <= kMaxCells) {
        // lcs[i][j]: the common length of a[start+i..] and b[start+j..].
        std::vector<std::uint32_t> lcs((n + 1) * (m + 1), 0);
        const auto at = [m](std::size_t i, std::size_t j) { return i * (m + 1) + j; };
        for (std::size_t i = n; i-- > 0;)
            for (std::size_t j = m; j-- > 0;)
                lcs[at(i, j)] = Matches(a[start + i], b[start + j])
                                    ? lcs[at(i + 1, j + 1)] + 1
                                    : std::max(lcs[at(i + 1, j)], lcs[at(i, j + 1)]);
        std::size_t i = 0, j = 0;
        while (i < n || j < m) {
            if (i < n && j < m && Matches(a[start + i], b[start + j])) {
                steps.push_back({Op::Same, start + i++, start + j++});
            } else if (i < n && (j == m || lcs[at(i + 1, j)] >= lcs[at(i, j + 1)])) {
                steps.push_back({Op::Removed, start + i++, 0});
            } else {
                steps.push_back({Op::Added, 0, start + j++});
            }
        }
    } else {
        for (std::size_t i = 0; i < n; ++i)
            steps.push_back({Op::Removed, start + i, 0});
        for (std::size_t j = 0; j < m; ++j)
            steps.push_back({Op::Added, 0, start + j});
    }
    for (std::size_t k = 0; k < end; ++k)
        steps.push_back({Op::Same, a.size() - end + k, b.size() - end + k});
    if (numbers)
        for (Step& st : steps)
            if (st.op == Op::Same && a[st.a].number != b[st.b].number) st.op = Op::Renumbered;
    return steps;
}

enum class Shown { Plain, Annotated, WithNumber };

// The plain listing text, or with the annotations where a changed line reads like another
// change of its hunk (only hidden bytes differ), or with its number too. Without the numbers
// compared, the annotations never speak of the number.
std::string ShownLine(const item& it, std::size_t index, Shown shown, bool numbers) {
    const auto n = static_cast<std::int32_t>(index + 1);
    if (shown == Shown::Plain && IsKnownCode(it.code)) return FormatListingLine(n, it);
    const std::int32_t expected =
        shown == Shown::WithNumber
            ? static_cast<std::int32_t>(static_cast<std::uint32_t>(it.number) + 1)
        : numbers ? n
                  : it.number;
    return "ligne:" + std::to_string(n) + " ->" + ListingText(it, expected);
}

void DiffProgram(const ProgramSet::Program& a, const ProgramSet::Program& b, bool numbers,
                 Terminal& out) {
    constexpr std::size_t kContext = 3;
    const std::vector<Step> steps = EditSteps(a, b, numbers);
    std::size_t k = 0;
    // The descriptions of a hunk's removed and added lines, kept between hunks for their
    // buckets.
    std::unordered_set<std::string> removedTexts, addedTexts;
    while (k < steps.size()) {
        if (steps[k].op == Op::Same) {
            ++k;
            continue;
        }
        // A hunk: from kContext lines before this change to kContext lines after the last
        // change that lies within 2 * kContext lines of the one before.
        const std::size_t first = k >= kContext ? k - kContext : 0;
        std::size_t last = k;
        for (std::size_t s = k, same = 0; s < steps.size(); ++s) {
            if (steps[s].op == Op::Same) {
                if (++same > 2 * kContext) break;
            } else {
                same = 0;
                last = s;
            }
        }
        const std::size_t stop = std::min(steps.size(), last + 1 + kContext);
        std::size_t aFirst = 0, bFirst = 0, aCount = 0, bCount = 0;
        bool aSet = false, bSet = false;
        removedTexts.clear();
        addedTexts.clear();
        for (std::size_t s = first; s < stop; ++s) {
            const Step& st = steps[s];
            if (st.op != Op::Added) {
                if (!aSet) aFirst = st.a, aSet = true;
                ++aCount;
            }
            if (st.op != Op::Removed) {
                if (!bSet) bFirst = st.b, bSet = true;
                ++bCount;
            }
            if (st.op == Op::Removed) removedTexts.insert(FormatDescription(a[st.a]));
            if (st.op == Op::Added) addedTexts.insert(FormatDescription(b[st.b]));
        }
        out.Line("@@ -" + std::to_string(aCount ? aFirst + 1 : aFirst) + ',' +
                 std::to_string(aCount) + " +" + std::to_string(bCount ? bFirst + 1 : bFirst) +
                 ',' + std::to_string(bCount) + " @@");
        const auto annotated = [](const std::unordered_set<std::string>& other, const item& it) {
            return other.contains(FormatDescription(it)) ? Shown::Annotated : Shown::Plain;
        };
        for (std::size_t s = first; s < stop; ++s) {
            const Step& st = steps[s];
            if (st.op == Op::Same) {
                out.Line(" " + ShownLine(b[st.b], st.b, Shown::Plain, numbers));
            } else if (st.op == Op::Renumbered) {
                out.Line("-" + ShownLine(a[st.a], st.a, Shown::WithNumber, numbers));
                out.Line("+" + ShownLine(b[st.b], st.b, Shown::WithNumber, numbers));
            } else if (st.op == Op::Removed) {
                out.Line("-" +
                         ShownLine(a[st.a], st.a, annotated(addedTexts, a[st.a]), numbers));
            } else {
                out.Line("+" +
                         ShownLine(b[st.b], st.b, annotated(removedTexts, b[st.b]), numbers));
            }
        }
        k = stop;
    }
}

// Two programs that are the same, with or without their lines' numbers.
bool SameProgram(const ProgramSet::Program& a, const ProgramSet::Program& b, bool numbers) {
    if (numbers) return a == b;
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), Matches);
}

} // namespace

bool IsTextFormFile(const std::string& path) {
    // Its first line that is not blank tells, so only the file's beginning is read: a HEX file
    // of any size is then still read in constant memory. A FIFO is never waited on: the HEX
    // reader refuses it.
    InputFile file(path);
    return file.IsOpen() && StartsAsTextForm(file);
}

int RunText(const CommandLine& line, Terminal& terminal, const CliContext&) {
    // The view for comparing versions, as git's textconv driver: no numbers, and a file that
    // cannot be read is one line of the comparison instead of an end to it.
    const bool view = line.Has("--sans-numeros");
    const std::optional<std::string> output = line.Text("-o");
    if (!view && !output) {
        // The records are read where they lie, so that a long file takes no copy of itself.
        ProgramFileView file;
        const Result read = ReadProgramFile(line.File(), file);
        if (!read.ok) {
            terminal.Error(read.errors.front());
            return 2;
        }
        // Written as made: every character of the text form came from Windows-1252, so its
        // UTF-8 is what the terminal would make of it again.
        WriteTextForm(file, LineNumbers::Kept,
                      [&terminal](std::string_view piece) { terminal.Utf8Text(piece); });
        return ChangedWhileRead(file, line.File(), terminal) ? 2 : 0;
    }
    ProgramSet programs;
    if (view && !output) {
        const Result loaded = LoadPrograms(programs, line.File());
        if (!loaded.ok) {
            // The file's name is left out: git gives a temporary one.
            const UserMessage& why = loaded.errors.front();
            terminal.Line(FillText(cli_texts::Unreadable(), {why.text}) +
                          (why.cause.empty() ? "" : cli_texts::Separator() + why.cause));
            return 0;
        }
    } else if (!LoadCommandPrograms(line.File(), programs, terminal)) {
        return 2;
    }
    const LineNumbers numbers = view ? LineNumbers::Left : LineNumbers::Kept;
    if (!output) {
        WriteTextForm(programs, numbers,
                      [&terminal](std::string_view piece) { terminal.Utf8Text(piece); });
        return 0;
    }
    if (SameFile(*output, line.File())) {
        terminal.ErrorLine(OutputIsInputMessage(*output, InputKind::ProgramFile).text);
        return 2;
    }
    const Result saved = SaveTextForm(programs, *output, numbers);
    if (!saved.ok) terminal.Error(saved.errors.front());
    return saved.ok ? 0 : 2;
}

// Nothing is written unless the whole text reads.
int RunImportText(const CommandLine& line, Terminal& terminal) {
    const std::string output = *line.Text("-o");
    if (SameFile(output, line.File())) {
        terminal.ErrorLine(OutputIsInputMessage(output, InputKind::TextForm).text);
        return 2;
    }
    ProgramSet programs;
    const Result read = LoadTextForm(line.File(), programs);
    if (!read.ok) {
        terminal.Error(read.errors.front());
        return 2;
    }
    const Result saved = SavePrograms(programs, output);
    if (!saved.ok) terminal.Error(saved.errors.front());
    return saved.ok ? 0 : 2;
}

int RunDiff(const CommandLine& line, Terminal& terminal, const CliContext&) {
    ProgramSet first, second;
    if (!LoadEither(line.files[0], first, terminal) || !LoadEither(line.files[1], second, terminal))
        return 2;
    const std::optional<long long> only = line.Number("-p");
    const bool numbers = line.Has("--numeros");
    bool differ = false;
    for (int p = 0; p < kProgramCount; ++p) {
        if (only && p != *only) continue;
        if (SameProgram(first.Items(p), second.Items(p), numbers)) continue;
        differ = true;
        terminal.Line(ProgramTitle(p));
        DiffProgram(first.Items(p), second.Items(p), numbers, terminal);
    }
    return differ ? 1 : 0;
}

} // namespace zunavrex
