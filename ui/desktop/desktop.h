#pragma once
// What the windows need from the desktop beyond plain widgets: message boxes, file dialogs, the
// error beep, the executable's directory, the default printer and modal showing of a window.
// The editor uses QtDesktop; the tests use a scripted implementation, so no modal loop ever
// blocks them.

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace zunavrex {

class Desktop {
  public:
    virtual ~Desktop() = default;
    // Error icon, one OK button; `detail`, when given, as the box's detailed text (the file
    // and the cause of a file error).
    virtual void ShowError(QWidget* owner, const QString& text, const QString& caption,
                           const QString& detail = {}) = 0;
    // Warning icon, OK and Cancel; true when OK was chosen.
    virtual bool ConfirmOkCancel(QWidget* owner, const QString& text, const QString& caption) = 0;
    // Question icon and one button per entry of `buttons`; the index of the one chosen, or
    // `escape` when the box is closed with Escape. `defaultButton` is the one Enter presses.
    virtual int Choose(QWidget* owner, const QString& text, const QString& caption,
                       const QStringList& buttons, int defaultButton, int escape) = 0;
    // A line of text asked for under `label`, `initial` offered; nothing when cancelled.
    virtual std::optional<QString> AskText(QWidget* owner, const QString& title,
                                           const QString& label, const QString& initial) = 0;
    // `title` says what the dialog is for. Filters in the bar form
    // "Fichier pgm (*.pgm)|*.pgm|Tous (*.*)|*.*"; nothing when cancelled. The dialog opens in
    // `start`'s folder offering its file name, or in `start` when it names a folder.
    virtual std::optional<QString> OpenFileName(QWidget* owner, const QString& title,
                                                const QString& defaultSuffix, const QString& filter,
                                                const QString& start) = 0;
    virtual std::optional<QString> SaveFileName(QWidget* owner, const QString& title,
                                                const QString& defaultSuffix, const QString& filter,
                                                const QString& start) = 0;
    // A folder, the dialog opening in `start`; nothing when cancelled.
    virtual std::optional<QString> FolderName(QWidget* owner, const QString& title,
                                              const QString& start) = 0;
    virtual void Beep() = 0;
    virtual QString ExecutableDir() = 0;
    // Nothing when the machine has no printer.
    virtual std::unique_ptr<QPrinter> DefaultPrinter() = 0;
    // Shows the window modally and returns once it has been closed.
    virtual void ShowModal(QDialog& dialog) = 0;
};

} // namespace zunavrex
