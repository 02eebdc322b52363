#include "inputs.h"

#include <cstdint>
#include <vector>

namespace zunavrex::bench {

namespace {

// A small fixed generator, so the sets are the same whatever the standard library.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint32_t Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state_ >> 33);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

  private:
    std::uint64_t state_;
};

template <typename T> void Shuffle(std::vector<T>& v, Random& random) {
    for (std::size_t i = v.size(); i > 1; --i)
        std::swap(v[i - 1], v[static_cast<std::size_t>(random.Below(static_cast<int>(i)))]);
}

// One line of the given code with plausible fields; calls and jumps get their label later.
item Line(std::int32_t code, Random& random) {
    item it;
    it.code = code;
    switch (code) {
    case acStop:
    case acFreewheel:
        it.dc1 = random.Below(2);
        it.dc2 = random.Below(2);
        it.stepper = random.Below(2);
        break;
    case acStepper:
        it.steps = static_cast<std::int8_t>(random.Below(255) - 127);
        it.speed = static_cast<std::uint8_t>(random.Below(256));
        break;
    case acDcStart:
        it.dc1 = random.Below(2);
        it.dc1Plus = random.Below(2);
        it.dc2 = random.Below(2);
        it.dc2Plus = random.Below(2);
        break;
    case acWait:
        it.delay = static_cast<std::uint32_t>(1 + random.Below(32767));
        break;
    case acDebug:
        it.debugOn = random.Below(2);
        break;
    default:
        break;
    }
    return it;
}

void AddCodes(std::vector<std::int32_t>& codes, std::int32_t code, int count) {
    codes.insert(codes.end(), static_cast<std::size_t>(count), code);
}

// Shuffles the codes, gives labels their names (in order of appearance) and calls and jumps a
// random target among `targets` names, then deals the lines to the sixteen programs in equal
// runs, each program closed by an end line when `endLines` is set.
ProgramSet Build(std::vector<std::int32_t> codes, int targets, bool endLines, Random& random) {
    Shuffle(codes, random);
    const std::size_t perProgram = codes.size() / kProgramCount;
    ProgramSet set;
    int nextLabel = 0;
    std::size_t k = 0;
    for (int p = 0; p < kProgramCount; ++p) {
        const std::size_t end = p == kProgramCount - 1 ? codes.size() : k + perProgram;
        for (; k < end; ++k) {
            item it = Line(codes[k], random);
            it.number = set.Count(p) + 1;
            if (it.code == acLabel) SetLabel(it, LabelName(nextLabel++));
            if (it.code == acCall || it.code == acJump)
                SetLabel(it, LabelName(random.Below(targets)));
            set.Append(p, it);
        }
        if (endLines) {
            item end{};
            end.code = acEnd;
            end.number = set.Count(p) + 1;
            set.Append(p, end);
        }
    }
    return set;
}

} // namespace

std::string LabelName(int n) {
    // Long names that share a prefix, as real programs' labels do, so comparisons do real work.
    return "Sous_programme_" + std::to_string(n);
}

ProgramSet FullImageSet() {
    // 16 end lines + 500 returns (516 bytes), 700 two-byte and 10,284 three-byte lines:
    // 516 + 1,400 + 30,852 = 32,768 bytes in 11,500 lines, plus 1,000 labels of no size.
    std::vector<std::int32_t> codes;
    AddCodes(codes, acLabel, 1000);
    AddCodes(codes, acReturn, 500);
    AddCodes(codes, acStop, 175);
    AddCodes(codes, acDcStart, 175);
    AddCodes(codes, acDebug, 175);
    AddCodes(codes, acFreewheel, 175);
    AddCodes(codes, acCall, 3000);
    AddCodes(codes, acJump, 2000);
    AddCodes(codes, acWait, 2642);
    AddCodes(codes, acStepper, 2642);
    Random random(1);
    return Build(std::move(codes), 1000, true, random);
}

ProgramSet LargeSet(int lines, int labels) {
    const int calls = lines / 6;
    const int jumps = lines / 12;
    const int rest = lines - labels - calls - jumps;
    std::vector<std::int32_t> codes;
    AddCodes(codes, acLabel, labels);
    AddCodes(codes, acCall, calls);
    AddCodes(codes, acJump, jumps);
    const std::int32_t others[] = {acStop,   acStepper, acDcStart,   acWait,
                                   acReturn, acDebug,   acFreewheel, acEnd};
    for (int i = 0; i < rest; ++i)
        codes.push_back(others[i % 8]);
    Random random(2);
    // Targets run a little past the defined names, so some calls are undefined.
    ProgramSet set = Build(std::move(codes), labels + labels / 200, false, random);
    // A few names defined twice: the last label lines of program 15 repeat earlier names.
    const auto& last = set.Items(kProgramCount - 1);
    int repeated = 0;
    for (int i = static_cast<int>(last.size()) - 1; i >= 0 && repeated < 10; --i) {
        if (last[static_cast<std::size_t>(i)].code != acLabel) continue;
        item it = last[static_cast<std::size_t>(i)];
        SetLabel(it, LabelName(repeated++));
        set.DeleteItem(kProgramCount - 1, i);
        set.InsertItem(kProgramCount - 1, i, it);
    }
    return set;
}

ProgramSet SingleProgram(int program, int lines) {
    const ProgramSet source = LargeSet(lines, lines / 15);
    ProgramSet set;
    for (int p = 0; p < kProgramCount; ++p)
        for (const item& it : source.Items(p))
            if (set.Count(program) < lines) {
                item copy = it;
                copy.number = set.Count(program) + 1;
                set.Append(program, copy);
            }
    return set;
}

} // namespace zunavrex::bench
