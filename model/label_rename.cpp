/*
 * Finds and renames labels by scanning the lines of the programs and comparing whole names, byte
 * for byte. LabelNamedBy decides which lines name a label, for the search and the renaming alike.
 */
#include "model/label_rename.h"

namespace zunavrex {

std::string LabelNamedBy(const item& line) {
    if (line.code != acLabel && line.code != acCall && line.code != acJump) return {};
    return LabelOf(line);
}

bool LabelDefined(const ProgramSet& programs, const std::string& name) {
    for (int p = 0; p < kProgramCount; ++p)
        for (const item& line : programs.Items(p))
            if (line.code == acLabel && LabelOf(line) == name) return true;
    return false;
}

// An empty name is ruled out because LabelNamedBy also returns empty for a line such as a wait,
// which would then match.
bool LabelNamed(const ProgramSet& programs, const std::string& name) {
    for (int p = 0; p < kProgramCount; ++p)
        for (const item& line : programs.Items(p))
            if (!name.empty() && LabelNamedBy(line) == name) return true;
    return false;
}

int RenameLabel(ProgramSet& programs, const std::string& from, const std::string& to) {
    int changed = 0;
    for (int p = 0; p < kProgramCount; ++p) {
        const ProgramSet::Program& lines = programs.Items(p);
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            // Changed as a copy, since `lines` is const; the line goes back through ReplaceItem.
            item line = lines[static_cast<std::size_t>(i)];
            if (from.empty() || LabelNamedBy(line) != from) continue;
            SetLabel(line, to);
            programs.ReplaceItem(p, i, line);
            ++changed;
        }
    }
    return changed;
}

} // namespace zunavrex
