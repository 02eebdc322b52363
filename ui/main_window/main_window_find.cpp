// The main window's "Rechercher ..." (a text in the listing texts of all sixteen programs, from
// the current line on, ignoring case, wrapping round after program 15) and "Renommer le label
// ..." (at its definition and at every call and jump that names it, as one step).

#include "editor/editor_texts.h"
#include "editor/text_edge.h"
#include "model/label_rename.h"
#include "model/line_panel.h"
#include "model/texts.h"
#include "ui/desktop/ui_texts.h"
#include "ui/listing/listing_box.h"
#include "ui/main_window/main_window.h"

#include <QAction>

#include <variant>

namespace zunavrex {

void TForm1::FindClick() {
    const std::optional<QString> text =
        desktop_.AskText(this, ui_texts::FindTitle(), ui_texts::FindLabel(), SearchedText());
    if (!text || text->isEmpty()) return;
    // The action keeps the text, for F3 and Shift+F3.
    Rechercher1->setData(*text);
    FindFrom(1);
}

void TForm1::FindNextClick() {
    if (SearchedText().isEmpty()) {
        FindClick();
        return;
    }
    FindFrom(1);
}

void TForm1::FindPreviousClick() {
    if (SearchedText().isEmpty()) {
        FindClick();
        return;
    }
    FindFrom(-1);
}

QString TForm1::SearchedText() const {
    return Rechercher1->data().toString();
}

void TForm1::FindFrom(int direction) {
    const QString searched = SearchedText();
    const ProgramSet& programs = session_.Programs();
    const int total = static_cast<int>(programs.TotalLines());
    // Every line once, in the order of the programs, starting after (or before) the current
    // line; the current line itself comes last.
    int program = CurrentProgram();
    int row = ListBox1->CurrentRow();
    if (row >= programs.Count(program)) row = programs.Count(program) - 1;
    for (int seen = 0; seen < total; ++seen) {
        row += direction;
        while (row < 0 || row >= programs.Count(program)) {
            program = (program + direction + kProgramCount) % kProgramCount;
            row = direction > 0 ? 0 : programs.Count(program) - 1;
        }
        const item& line = programs.Items(program).at(static_cast<std::size_t>(row));
        if (ShownCp1252(ListingLine(row + 1, line)).contains(searched, Qt::CaseInsensitive)) {
            ShowLine(program, row);
            return;
        }
    }
    desktop_.ShowError(this, ui_texts::NotFound(searched), ui_texts::FindTitle());
}

void TForm1::RenameLabelClick() {
    ProgramSet& programs = session_.Programs();
    const int row = SelectedProgramLine();
    std::string from;
    if (row >= 0)
        from = LabelNamedBy(programs.Items(CurrentProgram())[static_cast<std::size_t>(row)]);
    if (from.empty()) {
        const std::optional<QString> asked =
            desktop_.AskText(this, ui_texts::RenameTitle(), ui_texts::RenameWhichLabel(), {});
        if (!asked) return;
        const std::optional<std::string> name = ToCp1252(*asked);
        if (!name || !LabelNamed(programs, *name)) {
            desktop_.ShowError(this, ui_texts::LabelUnknown(*asked), ui_texts::RenameTitle());
            return;
        }
        from = *name;
    }
    const std::optional<QString> answer = desktop_.AskText(
        this, ui_texts::RenameTitle(), ui_texts::RenameNewName(FromCp1252(from)), FromCp1252(from));
    if (!answer || *answer == FromCp1252(from)) return;
    // The new name passes the checks the label input makes.
    LineEntry entry;
    entry.programSelected = true;
    entry.action = 5;
    entry.label = ToCp1252(*answer);
    const ResultOf<item> checked = BuildLine(entry, 0);
    if (!checked.ok) {
        ShowMessage(checked.Error());
        return;
    }
    const std::string to = *entry.label;
    if (LabelDefined(programs, to)) {
        desktop_.ShowError(this, ui_texts::LabelAlreadyDefined(*answer), ui_texts::RenameTitle());
        return;
    }
    ProgramSet renamed = programs;
    const int changed = RenameLabel(renamed, from, to);
    const int shownRow = std::max(row, 0);
    session_.ReplacePrograms(std::move(renamed), CurrentProgram(),
                             editor_texts::RenameStep(FromCp1252(from), *answer));
    RefreshListing();
    if (row >= 0) ListBox1->SelectRow(shownRow);
    Say(ui_texts::LabelRenamed(changed));
}

} // namespace zunavrex
