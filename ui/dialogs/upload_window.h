#pragma once
// "Compilation > Envoyer au robot": the compiled programs written to a HEX file of our own and
// handed to the programming tool the preferences set, run on a thread of its own so that the
// editor stays responsive. The window shows the tool's output as it comes, a busy indicator
// (a progress bar once the tool prints percentages), "Annuler", which ends the tool and its
// children, and the result with its French explanation.

#include "compiler/image.h"
#include "upload/upload.h"

#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSettings;
class QTemporaryDir;
class QThread;

namespace zunavrex {

class UploadWindow : public QWidget {
    Q_OBJECT

  public:
    // The command, port and time limit come from `settings` (nullptr: none set) when an upload
    // starts.
    explicit UploadWindow(QSettings* settings, QWidget* parent = nullptr);
    ~UploadWindow() override;

    // Writes the HEX file from a successful compile and starts the tool; shows the window.
    // False, with the reason shown, when no tool was started (no command, a file error), or
    // when an upload is already running; Finished comes only for an upload that started.
    bool Start(const StartTable& starts, const Image& image, const QString& templatePath);

    bool Running() const { return thread_ != nullptr; }
    // Asks the tool, and everything it started, to end.
    void Cancel();
    // The last upload's result (its exit status as zunavrexc gives it); -1 before any.
    int LastStatus() const { return lastStatus_; }

  signals:
    void Finished(int status);
    // The command to set or mend: "Préférences ..." pressed beside the message.
    void PreferencesAsked();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void AppendOutput(const QString& text);
    void ShowResult(const UploadResult& result);
    void ShowMessages(const std::vector<UserMessage>& messages);

    QSettings* settings_;
    QPlainTextEdit* output_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* result_ = nullptr;
    QPushButton* preferences_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* close_ = nullptr;
    QThread* thread_ = nullptr;
    std::unique_ptr<QTemporaryDir> hexDir_;
    std::atomic<bool> cancelRequested_{false};
    QString pending_; // output not yet ended by a line break, for the percentages
    int lastStatus_ = -1;
};

// The last percentage the text shows ("45%", "45 %"), when it has one from 0 to 100.
int LastPercentage(const QString& text);

} // namespace zunavrex
