#pragma once
// "Remarques sur les programmes": every finding of the verifier and of the behaviour analysis,
// one line each with its position, kept up to date while the window is open; a double-click
// (or Enter) on a line selects that line in the main window. Not modal, and resizable; it
// opens beside the main window.

#include "analysis/diagnostics.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;

namespace zunavrex {

class ListingBox;

class FindingsWindow final : public QDialog {
    Q_OBJECT

  public:
    explicit FindingsWindow(QWidget* parent = nullptr);

    // One line per finding, the errors first, then the warnings, then the information, each
    // in program and line order; then the counts.
    void ShowFindings(const Diagnostics& findings);

    // What of the main window must stay in view beside this one (its listing), in screen
    // coordinates; the whole main window when not set.
    std::function<QRect()> KeptInView;

  signals:
    // Program P (0-based) and line L (1-based) of the chosen finding.
    void PositionChosen(int program, int line);
    // F1 pressed, on the finding `text` (empty when none is selected).
    void GuideAsked(const QString& text);

  protected:
    // The first time: beside the main window, inside the screen.
    void showEvent(QShowEvent* event) override;

  private:
    bool placed_ = false;
    ListingBox* ListBox1 = nullptr;
    QLabel* counts_ = nullptr;
    std::vector<LinePosition> positions_; // by row; program -1 for none
};

// A finding as its line reads: the verifier's report line as written, or the analysis's
// "erreur : <text> (pgm:P ligne:L)"; Windows-1252.
std::string FindingText(const Diagnostic& finding);

} // namespace zunavrex
