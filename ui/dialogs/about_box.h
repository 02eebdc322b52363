#pragma once
// OKRightDlg, the about box.
//
// Handler    Command
// OKBtn      "OK": closes the box

#include <QDialog>

class QPushButton;

namespace zunavrex {

class TOKRightDlg : public QDialog {
    Q_OBJECT

  public:
    explicit TOKRightDlg(QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QPushButton* OKBtn = nullptr;
};

} // namespace zunavrex
