#pragma once
// Form3, the verification window: the verifier's report, rebuilt each time it is shown.
//
// Handler    Command
// FormShow   window shown: empties ListBox1 and adds the report of Verify()
// Button1    "OK": closes the window

#include "program_set.h"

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

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    const ProgramSet& programs_;
    ListingBox* ListBox1 = nullptr;
    QPushButton* Button1 = nullptr;
};

} // namespace zunavrex
