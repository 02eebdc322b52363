#pragma once
// The desktop layer on Qt: QMessageBox, QFileDialog, QApplication::beep, QPrinterInfo.

#include "ui/desktop/desktop.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace zunavrex {

// "Fichier pgm (*.pgm)|*.pgm|Tous (*.*)|*.*" -> {"Fichier pgm (*.pgm) (*.pgm)", "Tous (*.*) (*)"}:
// each entry is its description as written followed by the patterns it matches, in which
// "*.*" becomes "*" so that files without a dot are listed too. A dialog set up by
// SetUpFileDialog shows the descriptions alone.
QStringList QtNameFilters(const QString& barFilter);

// Qt's own file dialog, on every desktop, so that its texts are the French ones the editor
// installs: the title, the default suffix and the filters, shown as written.
// Opens the dialog in `start`'s folder with its file name offered, or in `start` when it is a
// folder; an empty `start` leaves the dialog where it is.
void StartFileDialogAt(QFileDialog& dialog, const QString& start);
void SetUpFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode, const QString& title,
                     const QString& defaultSuffix, const QString& filter);

// The box of a question whose OK discards work (quit, New, Open, an import): Cancel is its
// default button and its escape, so that Enter alone never throws anything away.
void SetUpConfirmation(QMessageBox& box);

class QtDesktop final : public Desktop {
  public:
    void ShowError(QWidget* owner, const QString& text, const QString& caption,
                   const QString& detail = {}) override;
    bool ConfirmOkCancel(QWidget* owner, const QString& text, const QString& caption) override;
    int Choose(QWidget* owner, const QString& text, const QString& caption,
               const QStringList& buttons, int defaultButton, int escape) override;
    std::optional<QString> AskText(QWidget* owner, const QString& title, const QString& label,
                                   const QString& initial) override;
    std::optional<QString> FolderName(QWidget* owner, const QString& title,
                                      const QString& start) override;
    std::optional<QString> OpenFileName(QWidget* owner, const QString& title,
                                        const QString& defaultSuffix, const QString& filter,
                                        const QString& start) override;
    std::optional<QString> SaveFileName(QWidget* owner, const QString& title,
                                        const QString& defaultSuffix, const QString& filter,
                                        const QString& start) override;
    void Beep() override;
    QString ExecutableDir() override;
    std::unique_ptr<QPrinter> DefaultPrinter() override;
    void ShowModal(QDialog& dialog) override;
};

} // namespace zunavrex
