// The main window's findings while editing: the mark beside each listing line that carries an
// error or a warning, the program selector's mark on programs holding an error, the status bar
// (the file, the counts, the last command's result), "Remarques sur les programmes", F8 and
// Shift+F8, and what a failed compile says.

#include "editor/text_edge.h"
#include "ui/desktop/tool_icons.h"
#include "ui/desktop/ui_texts.h"
#include "ui/dialogs/findings_window.h"
#include "ui/listing/listing_box.h"
#include "ui/main_window/main_window.h"
#include "ui/simulation/simulation_window.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolButton>

namespace zunavrex {

// Creates the widgets that ShowFileMark, Say and ShowFindings write to, so it has to run before
// any of them. It ends by filling them, and since ShowFindings also reaches ComboPgm and ListBox1,
// those must exist by then.
void TForm1::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    StatusFile = new QLabel(bar);
    StatusFile->setObjectName(QStringLiteral("StatusFile"));
    StatusCounts = new QToolButton(bar);
    StatusCounts->setObjectName(QStringLiteral("StatusCounts"));
    StatusCounts->setAutoRaise(true);
    StatusCounts->setToolTip(ui_texts::CountsTip());
    StatusResult = new QLabel(bar);
    StatusResult->setObjectName(QStringLiteral("StatusResult"));
    // A long result is cut at the window's edge rather than widening the window.
    StatusResult->setMinimumWidth(1);
    bar->addWidget(StatusFile);
    bar->addWidget(StatusCounts);
    // The stretch of 1 gives the result all the width that the file name and the counts leave
    // over.
    bar->addWidget(StatusResult, 1);
    connect(StatusCounts, &QToolButton::clicked, this, &TForm1::AnalyseClick);
    ShowFileMark();
    ShowFindings();
}

void TForm1::ShowFileMark() {
    const QString& file = session_.CurrentFile();
    const QString name = file.isEmpty() ? ui_texts::NoFileName() : QFileInfo(file).fileName();
    StatusFile->setText(session_.Modified() ? ui_texts::UnsavedFile(name) : name);
    StatusFile->setAccessibleName(StatusFile->text());
    // With no file the title gets an empty name, not the NoFileName text that the status bar
    // shows.
    setWindowTitle(ui_texts::MainWindowTitle(file.isEmpty() ? QString() : QFileInfo(file).fileName(),
                                             session_.Modified()));
}

// The tooltip and the accessible description are emptied too, so that no detail set for an earlier
// result stays beside the new one.
void TForm1::Say(const QString& result) {
    StatusResult->setText(result);
    StatusResult->setAccessibleName(result);
    StatusResult->setToolTip(QString());
    StatusResult->setAccessibleDescription(QString());
}

// Shows the findings the session already holds and does not ask for a refresh: counts, selector
// icons, line marks, then the findings window if it has been created.
void TForm1::ShowFindings() {
    const Diagnostics& findings = session_.Findings();
    const QString counts = ShownCp1252(findings.CountsText());
    StatusCounts->setText(counts);
    StatusCounts->setAccessibleName(counts);
    StatusCounts->setVisible(!counts.isEmpty());
    const QIcon error = OwnToolIcon("error");
    // Every entry is written, marked or not, so an icon goes away once its program has no error
    // left.
    for (int p = 0; p < ComboPgm->count(); ++p) {
        const bool marked = findings.ProgramHasError(p);
        ComboPgm->setItemIcon(p, marked ? error : QIcon());
        ComboPgm->setItemData(p, marked ? ui_texts::ProgramHoldsAnError() : QString(),
                              Qt::AccessibleDescriptionRole);
    }
    ShowMarks();
    if (findings_) findings_->ShowFindings(findings);
}

void TForm1::ShowMarks() {
    const int program = CurrentProgram();
    marksProgram_ = program;
    // One a line of the program; the findings may still be those of a line since taken away.
    std::vector<LineMark> marks;
    const int count = session_.Programs().Count(program);
    const auto at = [&marks, count](int line) -> LineMark* {
        if (line < 1 || line > count) return nullptr;
        if (marks.empty()) marks.resize(static_cast<std::size_t>(count));
        return &marks[static_cast<std::size_t>(line) - 1];
    };
    for (const Diagnostic& d : session_.Findings().All()) {
        if (d.program != program || d.severity == Severity::Information) continue;
        LineMark* mark = at(d.line);
        if (!mark) continue;
        // An error overwrites a warning, and a warning is set only where nothing stands yet, so
        // the order of the findings does not matter.
        if (d.severity == Severity::Error)
            mark->finding = LineMark::Finding::Error;
        else if (mark->finding == LineMark::Finding::None)
            mark->finding = LineMark::Finding::Warning;
    }
    // Breakpoints have a field of their own, so one line can show both a finding and a breakpoint.
    if (simulation_)
        for (const auto& [p, line] : simulation_->Breakpoints())
            if (LineMark* mark = p == program ? at(line) : nullptr) mark->breakpoint = true;
    ListBox1->SetMarks(std::move(marks));
}

// Joins the findings of one listing row, one per line of text; empty when there are none. Rows
// count from 0 and findings from 1, hence the + 1.
QString TForm1::FindingsNote(int row) const {
    QString note;
    for (const Diagnostic& d : session_.Findings().At(CurrentProgram(), row + 1)) {
        if (!note.isEmpty()) note += QLatin1Char('\n');
        note += ShownCp1252(FindingText(d));
    }
    return note;
}

// The window is created and connected at the first call only, then reused; connecting again would
// handle each signal twice.
void TForm1::AnalyseClick() {
    if (!findings_) {
        findings_ = new FindingsWindow(this);
        // A callback rather than a stored rectangle, so the frame is measured when asked for,
        // after any move or resize.
        findings_->KeptInView = [this] { return ListingFrame(); };
        connect(findings_, &FindingsWindow::PositionChosen, this, &TForm1::ShowChosenPosition);
        connect(findings_, &FindingsWindow::GuideAsked, this, &TForm1::OpenGuideForFinding);
    }
    session_.RefreshFindings();
    findings_->show();
    findings_->raise();
    findings_->activateWindow();
}

QRect TForm1::ListingFrame() const {
    return QRect(ListBox1->mapToGlobal(QPoint(0, 0)), ListBox1->size());
}

void TForm1::NextFindingClick() {
    GoToFinding(true);
}

void TForm1::PreviousFindingClick() {
    GoToFinding(false);
}

void TForm1::GoToFinding(bool forward) {
    const LinePosition from{CurrentProgram(), ListBox1->CurrentRow() + 1};
    const std::optional<LinePosition> to = session_.Findings().Next(from, forward);
    if (!to) {
        desktop_.Beep();
        Say(ui_texts::NoFindingToGoTo());
        return;
    }
    ShowLine(to->program, to->line - 1);
}

// Report lines follow the program's own in the list: after 12 program lines, the first report row
// is 12. With no such row, only the general message is given.
void TForm1::ShowCompileFailure() {
    const int first = session_.Programs().Count(CurrentProgram());
    if (first >= ListBox1->Count()) {
        Say(ui_texts::CompileFails());
        return;
    }
    // The first report line in view; the selection stays as the command left it.
    ListBox1->scrollTo(ListBox1->model()->index(first, 0));
    // Reads "(pgm:3 ligne:12)" as 3 and 12. At most nine digits keep the line number within an
    // int.
    static const QRegularExpression position(
        QStringLiteral("\\(pgm:(\\d{1,2}) (?:ligne|line):(\\d{1,9})\\)"));
    // The first report line holding a position wins; those without one are passed over.
    for (int row = first; row < ListBox1->Count(); ++row) {
        const QRegularExpressionMatch m = position.match(ListBox1->Line(row));
        if (m.hasMatch()) {
            Say(ui_texts::CompileFailsAt(m.captured(1).toInt(), m.captured(2).toInt()));
            return;
        }
    }
    Say(ui_texts::CompileFails());
}

} // namespace zunavrex
