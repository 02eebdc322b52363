#pragma once
// "Compilation > Envoyer au robot": the compiled programs written to a HEX file of our own and
// handed to the programming tool the preferences set, run on a thread of its own so that the
// editor stays responsive. The window shows the tool's output as it comes, a busy indicator
// (a progress bar once the tool prints percentages), "Annuler", which ends the tool and its
// children, and the result with its French explanation.

#include "compiler/image.h"
#include "upload/upload.h"

#include <QWidget>

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSettings;
class QTemporaryDir;
class QThread;

namespace zunavrex {

// The tool's output is shown as a terminal would keep it: the last kUploadShownLines lines, a
// line longer than kUploadLineLength characters carried on the next, so that a tool printing
// without line ends, or a great deal, costs neither time nor memory.
inline constexpr int kUploadShownLines = 2000;
inline constexpr int kUploadLineLength = 4096;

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
    // On the window's thread: shows what the tool's thread has left in `incoming_`.
    void TakeOutput();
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
    QString pending_;    // output not yet ended by a line break, for the percentages
    int lineLength_ = 0; // the characters of the last line shown
    // The tool's output not yet shown, its last part only when it outgrows what is shown; one
    // call of TakeOutput is posted at a time.
    std::mutex incomingMutex_;
    QString incoming_;
    bool takePosted_ = false;
    int lastStatus_ = -1;
};

// The last percentage the text shows ("45%", "45 %"), when it has one from 0 to 100.
int LastPercentage(const QString& text);

} // namespace zunavrex
