#pragma once
// Form3, the verification window: the verifier's report, rebuilt each time it is shown.
//
// Handler    Command
// FormShow   window shown: empties ListBox1 and adds the report of Verify()
// Button1    "OK": closes the window
//
// New commands
// ShowAnalysisNext   the next showing lists the behaviour analysis after a title line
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

    void ShowAnalysisNext();

  public slots:
    void FormShow();
    void ChooseLine(int row);

  signals:
    // Program P (0-based) and line L (1-based) of the chosen line's "(pgm:P ligne:L)".
    void PositionChosen(int program, int line);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    const ProgramSet& programs_;
    bool analysisNext_ = false;
    ListingBox* ListBox1 = nullptr;
    QPushButton* Button1 = nullptr;
};

} // namespace zunavrex
