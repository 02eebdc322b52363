#pragma once
// A desktop layer for tests: records every box, dialog and beep the windows ask for, answers
// confirmations and file dialogs from queues, and shows modal windows without a modal loop.

#include "ui/desktop/desktop.h"

#include <QString>

#include <deque>
#include <functional>
#include <vector>

namespace zunavrex {

class ScriptedDesktop final : public Desktop {
  public:
    enum class Kind {
        Error,
        Confirmation,
        OpenDialog,
        SaveDialog,
        Modal,
        Choice,
        TextQuestion,
        FolderDialog
    };

    struct Request {
        Kind kind;
        QString text;        // box text; the default suffix for a file dialog; the window's title
        QString caption;     // box caption; the filter for a file dialog; the window's object name
        QString title = {};  // a file dialog's title
        QString start = {};  // where a file dialog opens: a folder, or a file name offered
        QString detail = {}; // an error box's detailed text
    };

    // Answers, taken front first. An empty queue answers Cancel.
    std::deque<bool> confirmations;
    // The buttons chosen in Choose boxes; an empty queue answers Escape.
    std::deque<int> choices;
    // Texts typed in AskText questions; an empty queue answers Cancel.
    std::deque<QString> texts;
    // For open, save and folder dialogs alike; an empty name answers Cancel.
    std::deque<QString> fileNames;

    QString executableDir;
    // A PDF file printed by DefaultPrinter's printer; empty means the machine has no printer.
    QString printerPdfPath;
    // Called while a modal window is shown, before it is closed again.
    std::function<void(QDialog&)> whileModal;

    std::vector<Request> requests;
    int beeps = 0;

    // The requests of one kind, in order.
    std::vector<Request> Of(Kind kind) const;
    // The error boxes shown, as "caption: text" lines, for readable test failures.
    QStringList Errors() const;

    void ShowError(QWidget* owner, const QString& text, const QString& caption,
                   const QString& detail = {}) override;
    bool ConfirmOkCancel(QWidget* owner, const QString& text, const QString& caption) override;
    int Choose(QWidget* owner, const QString& text, const QString& caption,
               const QStringList& buttons, int defaultButton, int escape) override;
    std::optional<QString> AskText(QWidget* owner, const QString& title, const QString& label,
                                   const QString& initial) override;
    std::optional<QString> OpenFileName(QWidget* owner, const QString& title,
                                        const QString& defaultSuffix, const QString& filter,
                                        const QString& start) override;
    std::optional<QString> SaveFileName(QWidget* owner, const QString& title,
                                        const QString& defaultSuffix, const QString& filter,
                                        const QString& start) override;
    std::optional<QString> FolderName(QWidget* owner, const QString& title,
                                      const QString& start) override;
    void Beep() override { ++beeps; }
    QString ExecutableDir() override { return executableDir; }
    std::unique_ptr<QPrinter> DefaultPrinter() override;
    void ShowModal(QDialog& dialog) override;

  private:
    std::optional<QString> NextFileName();
};

} // namespace zunavrex
