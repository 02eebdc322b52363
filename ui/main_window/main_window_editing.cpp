// The main window's editing of the listing: ">>" and "<<", a line replaced in place, and the
// selected lines (one, or a block) deleted, moved, cut, copied, pasted and duplicated. Each
// change is one step of the session's history; with one line selected each command does what
// it has always done with that line.

#include "editor/line_clipboard.h"
#include "editor/text_edge.h"
#include "model/line_panel.h"
#include "model/listing_text.h"
#include "model/texts.h"
#include "ui/desktop/ui_texts.h"
#include "ui/listing/listing_box.h"
#include "ui/main_window/main_window.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>

#include <QItemSelectionModel>

#include <algorithm>
#include <variant>

namespace zunavrex {

void TForm1::Button1Click() {
    const ResultOf<item> line = BuildLine(ReadPanel(), session_.State().NextNumber);
    if (!line.ok) {
        ShowMessage(line.Error());
        return;
    }
    // After the current line.
    const int position = ListBox1->CurrentRow() + 1;
    session_.InsertLine(CurrentProgram(), position, line.value);
    RefreshListing();
    // The new line, so that a further insertion follows it.
    ListBox1->SelectRow(position);
    Say(ui_texts::LineInserted());
}

void TForm1::Button2Click() {
    if (!ListBox1->selectionModel()->hasSelection()) {
        ShowMessage(NoLineSelectedMessage());
        return;
    }
    const std::vector<int> rows = SelectedProgramRows();
    if (!rows.empty()) {
        session_.RemoveLines(CurrentProgram(), rows, EditorSession::Removal::Delete);
    } else {
        // Only report lines of the compiler were selected: nothing is removed, and yet
        // Modified.
        session_.MarkModified();
    }
    RefreshListing();
    if (!rows.empty()) Say(ui_texts::LinesDeleted(static_cast<int>(rows.size())));
}

int TForm1::SelectedProgramLine() const {
    const int row = ListBox1->SelectedRow();
    return row < session_.Programs().Count(CurrentProgram()) ? row : -1;
}

std::vector<int> TForm1::SelectedProgramRows() const {
    std::vector<int> rows = ListBox1->SelectedRows();
    const int count = session_.Programs().Count(CurrentProgram());
    rows.erase(std::lower_bound(rows.begin(), rows.end(), count), rows.end());
    return rows;
}

std::vector<item> TForm1::LinesAt(const std::vector<int>& rows) const {
    const ProgramSet::Program& program = session_.Programs().Items(CurrentProgram());
    std::vector<item> lines;
    lines.reserve(rows.size());
    for (const int row : rows)
        lines.push_back(program[static_cast<std::size_t>(row)]);
    return lines;
}

std::function<void(int, int)> TForm1::LineShower() {
    return [this](int program, int row) { ShowLine(program, row); };
}

void TForm1::ShowRows(int program, const std::vector<int>& rows, int current) {
    ShowLine(program, current);
    if (rows.size() < 2) return;
    // A contiguous block in one selection; the rows of a scattered one each.
    if (rows.back() - rows.front() + 1 == static_cast<int>(rows.size())) {
        ListBox1->SelectRange(rows.front(), rows.back(), current);
        return;
    }
    for (const int row : rows)
        ListBox1->selectionModel()->select(ListBox1->model()->index(row, 0),
                                           QItemSelectionModel::Select);
}

void TForm1::SelectAllLinesClick() {
    const int count = session_.Programs().Count(CurrentProgram());
    if (count > 0) ListBox1->SelectRange(0, count - 1, std::max(ListBox1->CurrentRow(), 0));
}

void TForm1::ReplaceLineClick() {
    // One line only: with several selected the command is disabled.
    if (ListBox1->SeveralSelected()) return;
    const ResultOf<item> line = BuildLine(ReadPanel(), session_.State().NextNumber);
    if (!line.ok) {
        ShowMessage(line.Error());
        return;
    }
    const int row = SelectedProgramLine();
    if (row < 0) {
        ShowMessage(NoLineToReplaceMessage());
        return;
    }
    session_.ReplaceLine(CurrentProgram(), row, line.value);
    RefreshListing();
    ListBox1->SelectRow(row);
    Say(ui_texts::LineReplaced());
}

void TForm1::FollowSelection() {
    const bool one = !ListBox1->SeveralSelected();
    Remplacerlaligne1->setEnabled(one);
    ButtonReplace->setEnabled(one);
    // The block commands say what they move.
    Monterlaligne1->setText(one ? QCoreApplication::translate("main_window", "&Monter la ligne")
                                : ui_texts::MoveLinesUp());
    Descendrelaligne1->setText(
        one ? QCoreApplication::translate("main_window", "&Descendre la ligne")
            : ui_texts::MoveLinesDown());
}

void TForm1::MoveLineUpClick() {
    MoveSelectedLines(-1);
}

void TForm1::MoveLineDownClick() {
    MoveSelectedLines(1);
}

void TForm1::MoveSelectedLines(int delta) {
    const std::vector<int> rows = SelectedProgramRows();
    const int count = session_.Programs().Count(CurrentProgram());
    if (rows.size() == 1) {
        const int row = rows.front();
        const int to = row + delta;
        if (to < 0 || to >= count) return;
        session_.MoveLine(CurrentProgram(), row, to);
        RefreshListing();
        ListBox1->SelectRow(to);
        Say(ui_texts::LinesMoved(1));
        return;
    }
    if (rows.empty()) return;
    // The block closes up and moves one place from its first line.
    const int size = static_cast<int>(rows.size());
    const int start = rows.front() + delta;
    const bool contiguous = rows.back() - rows.front() + 1 == size;
    if (start < 0 || start > count - size || (contiguous && delta == 0)) return;
    session_.MoveLines(CurrentProgram(), rows, start);
    RefreshListing();
    ListBox1->SelectRange(start, start + size - 1, start);
    Say(ui_texts::LinesMoved(size));
}

void TForm1::CopyLineClick() {
    const std::vector<int> rows = SelectedProgramRows();
    if (rows.empty()) return;
    QGuiApplication::clipboard()->setMimeData(new LineMimeData(LinesAt(rows), rows));
    Say(ui_texts::LinesCopied(static_cast<int>(rows.size())));
}

void TForm1::CutLineClick() {
    const std::vector<int> rows = SelectedProgramRows();
    if (rows.empty()) return;
    CopyLineClick();
    session_.RemoveLines(CurrentProgram(), rows, EditorSession::Removal::Cut);
    // As "<<" leaves it: the last line selected.
    RefreshListing();
    Say(ui_texts::LinesCut(static_cast<int>(rows.size())));
}

void TForm1::PasteLineClick() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    std::optional<std::vector<item>> lines = LinesFromMimeData(data);
    QStringList skipped;
    if (!lines && data && data->hasText() && !data->text().trimmed().isEmpty()) {
        // Listing texts, as an e-mail or a forum post holds them: the lines that read are
        // pasted, the others (a greeting, a signature) skipped and named; nothing is pasted
        // only when no line reads.
        ListingLines read =
            ReadListingLines(data->text().toStdString(), session_.State().NextNumber);
        if (!read.ok) {
            ShowMessage(read.error);
            return;
        }
        for (const SkippedLine& line : read.skipped)
            skipped << ShownCp1252(line.error.text);
        lines = std::move(read.lines);
    }
    if (!lines || lines->empty()) return;
    const int count = static_cast<int>(lines->size());
    InsertLines(std::move(*lines), ListBox1->CurrentRow() + 1, EditorSession::Insertion::Paste);
    Say(skipped.isEmpty() ? ui_texts::LinesPasted(count)
                          : ui_texts::LinesPastedSkipping(count, skipped));
}

void TForm1::DuplicateLinesClick() {
    const std::vector<int> rows = SelectedProgramRows();
    if (rows.empty()) return;
    InsertLines(LinesAt(rows), rows.back() + 1, EditorSession::Insertion::Duplicate);
    Say(ui_texts::LinesDuplicated(static_cast<int>(rows.size())));
}

void TForm1::InsertLines(std::vector<item> lines, int position,
                         EditorSession::Insertion insertion) {
    if (lines.empty()) return;
    const int size = static_cast<int>(lines.size());
    const int start = session_.InsertLines(CurrentProgram(), position, std::move(lines), insertion);
    RefreshListing();
    if (size == 1)
        ListBox1->SelectRow(position);
    else
        ListBox1->SelectRange(start, start + size - 1, start + size - 1);
}

} // namespace zunavrex
