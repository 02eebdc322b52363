/*
 * Shows diagnostics as rows of a modeless dialog, with their counts below. ShowFindings fills the
 * list and positions_ in one order, so a chosen row's number leads back to a program and line for
 * PositionChosen. The first show also places the window around the parent's.
 */
#include "ui/dialogs/findings_window.h"

#include "analysis/finding.h"
#include "editor/text_edge.h"
#include "ui/desktop/ui_texts.h"
#include "ui/desktop/window_font.h"
#include "ui/listing/listing_box.h"

#include "ui/desktop/window_placement.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace zunavrex {

// A finding from the verifier, or one with a negative program, keeps its bare text; the others go
// through FindingLine with their severity and position.
std::string FindingText(const Diagnostic& finding) {
    if (finding.fromVerifier || finding.program < 0) return finding.text;
    return FindingLine({finding.severity, finding.program, finding.line, finding.text});
}

FindingsWindow::FindingsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FindingsWindow"));
    setWindowTitle(ui_texts::FindingsTitle());
    setFont(WindowFont());
    setModal(false);
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    ListBox1 = new ListingBox(this, "ListBox1");
    // A long finding reads whole in its tool tip, wrapped.
    ListBox1->WrapToolTips();
    ListBox1->setAccessibleName(ui_texts::FindingsTitle());
    layout->addWidget(ListBox1);
    counts_ = new QLabel(this);
    counts_->setObjectName(QStringLiteral("FindingsCounts"));
    layout->addWidget(counts_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(ui_texts::CloseButton());
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(ListBox1, &ListingBox::LineChosen, this, [this](int row) {
        if (row < 0 || row >= static_cast<int>(positions_.size())) return;
        const LinePosition at = positions_[static_cast<std::size_t>(row)];
        // A negative program means the finding has no place in a listing, so choosing its row does
        // nothing.
        if (at.program >= 0) emit PositionChosen(at.program, at.line);
    });
    // F1: the guide's paragraph about the selected finding.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this,
            [this] { emit GuideAsked(ListBox1->Line(ListBox1->CurrentRow())); });
    resize(620, 300);
}

void FindingsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Later shows leave the window where the user put it. The flag is set before the early return
    // below, so a first show without a parent uses up the placement too.
    if (placed_) return;
    placed_ = true;
    // Beside the main window, so that the listing a chosen finding selects stays in view.
    const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* screen = main && main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    if (!screen || !main) return;
    // ArrangeBeside counts in frames but resize() takes the size inside the frame, so the edges
    // are added going in and taken off coming out: with edges of 16 by 39, the minimum of 400 by
    // 200 goes in as 416 by 239.
    const QSize edges = frameGeometry().size() - geometry().size();
    const QRect kept = KeptInView ? KeptInView() : main->frameGeometry();
    const Arrangement place = ArrangeBeside(screen->availableGeometry(), main->frameGeometry(),
                                            kept, size() + edges, QSize(400, 200) + edges);
    if (place.mainAt != main->frameGeometry().topLeft()) parentWidget()->window()->move(place.mainAt);
    resize(place.second.size() - edges);
    move(place.second.topLeft());
}

void FindingsWindow::ShowFindings(const Diagnostics& findings) {
    QStringList lines;
    positions_.clear();
    // The errors first, then the warnings, then the information; each by program and line.
    std::vector<const Diagnostic*> sorted;
    for (const Diagnostic& d : findings.All())
        sorted.push_back(&d);
    // Program and line decide only between equal severities, so an error in program 3 comes before
    // a warning in program 1. Findings equal in all three keep their order from All().
    std::stable_sort(sorted.begin(), sorted.end(), [](const Diagnostic* a, const Diagnostic* b) {
        return std::tie(a->severity, a->program, a->line) <
               std::tie(b->severity, b->program, b->line);
    });
    for (const Diagnostic* found : sorted) {
        const Diagnostic& d = *found;
        lines << ShownCp1252(FindingText(d));
        positions_.push_back({d.program, d.line});
    }
    // Read before SetLines replaces the rows. The selection keeps its row number, not its finding,
    // and falls back to the last row: row 5 of a list now 3 long becomes 2, and an empty list
    // gives -1.
    const int row = ListBox1->CurrentRow();
    ListBox1->SetLines(lines);
    ListBox1->SelectRow(std::min(row, static_cast<int>(lines.size()) - 1));
    const std::string counts = findings.CountsText();
    counts_->setText(counts.empty() ? ui_texts::NoFindings() : ShownCp1252(counts));
    counts_->setAccessibleName(counts_->text());
}

} // namespace zunavrex
