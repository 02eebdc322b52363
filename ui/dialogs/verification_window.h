#pragma once
// Form3, the verification window: the verifier's report, rebuilt each time it is shown.
//
// Handler    Command
// FormShow   window shown: empties ListBox1 and adds the report of Verify()
// Button1    "OK": closes the window
//
// New commands
// (F1)               the guide's paragraph about the selected line: GuideAsked
// ChooseLine         double-click or Enter on a line holding "(pgm:P ligne:L)": PositionChosen
// (pointer on a line) its whole text as the tool tip, since long lines are cut short

#include "model/program_set.h"

#include <QDialog>

class QPushButton;

namespace zunavrex {

class ListingBox;

class TForm3 : public QDialog {
    Q_OBJECT

  public:
    explicit TForm3(const ProgramSet& programs, QWidget* parent = nullptr);

  public slots:
    void FormShow();
    void ChooseLine(int row);

  signals:
    // Program P (0-based) and line L (1-based) of the chosen line's "(pgm:P ligne:L)".
    void PositionChosen(int program, int line);
    // F1 pressed, on the line `text` (empty when none is selected).
    void GuideAsked(const QString& text);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    const ProgramSet& programs_;
    ListingBox* ListBox1 = nullptr;
    QPushButton* Button1 = nullptr;
};

} // namespace zunavrex
