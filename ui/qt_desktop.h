#pragma once
// The desktop layer on Qt: QMessageBox, QFileDialog, QApplication::beep, QPrinterInfo.

#include "desktop.h"

#include <QStringList>

namespace zunavrex {

// "Fichier pgm (*.pgm)|*.pgm|Tous (*.*)|*.*" -> {"Fichier pgm (*.pgm)", "Tous (*)"}: each entry
// keeps its description, and "*.*" becomes "*" so that files without a dot are listed too.
QStringList QtNameFilters(const QString& barFilter);

class QtDesktop final : public Desktop {
  public:
    void ShowError(QWidget* owner, const QString& text, const QString& caption) override;
    bool ConfirmOkCancel(QWidget* owner, const QString& text, const QString& caption) override;
    std::optional<QString> OpenFileName(QWidget* owner, const QString& defaultSuffix,
                                        const QString& filter) override;
    std::optional<QString> SaveFileName(QWidget* owner, const QString& defaultSuffix,
                                        const QString& filter) override;
    void Beep() override;
    QString ExecutableDir() override;
    std::unique_ptr<QPrinter> DefaultPrinter() override;
    void ShowModal(QDialog& dialog) override;
};

} // namespace zunavrex
