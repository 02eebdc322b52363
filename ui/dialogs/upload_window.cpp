/*
 * Runs one upload at a time on a worker thread and shows its output and result. Start reads the
 * settings, checks the command, writes the HEX file into a temporary directory and starts the
 * thread. The worker touches no widget: it adds decoded text to incoming_ under incomingMutex_ and
 * posts calls that TakeOutput and ShowResult carry out on the window's thread. Once the thread has
 * finished, the directory is removed and Finished is emitted, so a set thread_ is what marks an
 * upload as running.
 */
#include "ui/dialogs/upload_window.h"

#include "compiler/compiler_texts.h"
#include "compiler/hex_file.h"
#include "editor/text_edge.h"
#include "model/texts.h"
#include "upload/upload_texts.h"
#include "ui/desktop/ui_texts.h"
#include "ui/dialogs/preferences_dialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QThread>
#include <QVBoxLayout>

namespace zunavrex {

namespace {

// Without settings, or with a time limit that is not a number above zero, the request keeps the
// values UploadRequest starts with.
UploadRequest RequestFrom(QSettings* settings) {
    UploadRequest request;
    if (!settings) return request;
    request.commandLine =
        settings->value(QLatin1String(kProgrammerSetting)).toString().toStdString();
    request.port = LocalPath(settings->value(QLatin1String(kPortSetting)).toString());
    bool ok = false;
    const int seconds = settings->value(QLatin1String(kTimeLimitSetting)).toInt(&ok);
    if (ok && seconds > 0) request.timeLimit = std::chrono::seconds(seconds);
    return request;
}

std::vector<std::string> PresentPorts() {
    std::vector<std::string> ports;
    for (const QString& name : SerialPortNames())
        ports.push_back(LocalPath(name));
    return ports;
}

} // namespace

// The lookbehind keeps a match from starting inside a number, so "1234%" gives nothing rather than
// 234. Decimals are cut, not rounded: "12,7 %" gives 12. A value above 100 is passed over and the
// earlier one stands; -1 means none was found.
int LastPercentage(const QString& text) {
    static const QRegularExpression percent(
        QStringLiteral("(?<![\\d.,])(\\d{1,3}(?:[.,]\\d+)?)\\s?%"));
    int last = -1;
    for (auto it = percent.globalMatch(text); it.hasNext();) {
        const QString digits = it.next().captured(1).section(QRegularExpression("[.,]"), 0, 0);
        const int value = digits.toInt();
        if (value <= 100) last = value;
    }
    return last;
}

UploadWindow::UploadWindow(QSettings* settings, QWidget* parent)
    : QWidget(parent, Qt::Window), settings_(settings) {
    setObjectName(QStringLiteral("UploadWindow"));
    setWindowTitle(ui_texts::UploadTitle());
    setAccessibleName(ui_texts::UploadTitle());
    resize(640, 400);

    output_ = new QPlainTextEdit(this);
    output_->setObjectName(QStringLiteral("toolOutput"));
    output_->setAccessibleName(ui_texts::UploadOutputName());
    output_->setReadOnly(true);
    output_->setLineWrapMode(QPlainTextEdit::NoWrap);
    output_->setMaximumBlockCount(kUploadShownLines);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("uploadProgress"));
    progress_->setAccessibleName(ui_texts::UploadProgressName());
    progress_->setRange(0, 100);
    progress_->setValue(0);
    result_ = new QLabel(this);
    result_->setObjectName(QStringLiteral("uploadResult"));
    result_->setAccessibleName(ui_texts::UploadResultName());
    result_->setWordWrap(true);
    result_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cancel_ = new QPushButton(ui_texts::UploadCancelButton(), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    cancel_->setAccessibleName(ui_texts::UploadCancelButton());
    cancel_->setEnabled(false);
    close_ = new QPushButton(ui_texts::UploadCloseButton(), this);
    close_->setObjectName(QStringLiteral("closeButton"));
    close_->setAccessibleName(ui_texts::UploadCloseButton().remove(QLatin1Char('&')));
    preferences_ = new QPushButton(ui_texts::PreferencesButton(), this);
    preferences_->setObjectName(QStringLiteral("preferencesButton"));
    preferences_->setAccessibleName(ui_texts::PreferencesButton().remove(QLatin1Char('&')));
    preferences_->setVisible(false);
    connect(preferences_, &QPushButton::clicked, this, &UploadWindow::PreferencesAsked);
    connect(cancel_, &QPushButton::clicked, this, &UploadWindow::Cancel);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(preferences_);
    buttons->addStretch();
    buttons->addWidget(cancel_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(output_, 1);
    layout->addWidget(progress_);
    layout->addWidget(result_);
    layout->addLayout(buttons);
}

// The worker uses this object's members, so it has to end before they go. hexDir_ is destroyed
// after this body, hence after the wait, and the HEX file stays until the upload is over.
UploadWindow::~UploadWindow() {
    if (thread_) {
        cancelRequested_.store(true);
        thread_->wait();
        delete thread_;
    }
}

// A call during an upload returns at once and leaves the window as it is. The later failures set
// lastStatus_ and show their messages, but do not emit Finished.
bool UploadWindow::Start(const StartTable& starts, const Image& image,
                         const QString& templatePath) {
    if (thread_) return false;
    show();
    raise();
    activateWindow();
    output_->clear();
    pending_.clear();
    lineLength_ = 0;
    {
        const std::lock_guard<std::mutex> lock(incomingMutex_);
        incoming_.clear();
    }
    progress_->setRange(0, 100);
    progress_->setValue(0);
    close_->setEnabled(true);
    cancel_->setEnabled(false);

    UploadRequest request = RequestFrom(settings_);
    // The setting is looked at before anything is written.
    const PreparedCommand prepared = PrepareCommand(request);
    preferences_->setVisible(!prepared.ok);
    if (!prepared.ok) {
        lastStatus_ = kUploadCannotRun;
        // No command yet: said in the editor's words, with the button that opens the place
        // where it is set.
        ShowMessages({prepared.error == NoProgrammerMessage() ? NoProgrammerInEditorMessage()
                                                              : prepared.error});
        preferences_->setFocus();
        return false;
    }
    hexDir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                              QStringLiteral("/zunavrex-upload-XXXXXX"));
    if (!hexDir_->isValid()) {
        UserMessage m = HexCannotCreateMessage();
        m.file = LocalPath(hexDir_->path());
        lastStatus_ = kUploadCannotRun;
        ShowMessages({m});
        hexDir_.reset();
        return false;
    }
    request.hexPath = LocalPath(hexDir_->filePath(QStringLiteral("programmes.hex")));
    const Result written = WriteHexFile(request.hexPath, LocalPath(templatePath), starts, image);
    if (!written.ok) {
        lastStatus_ = kUploadCannotRun;
        ShowMessages(written.errors);
        hexDir_.reset();
        return false;
    }

    // Cleared before the thread exists, or a cancel from the previous upload would still be set
    // for this one.
    cancelRequested_.store(false);
    progress_->setRange(0, 0); // busy until the tool prints a percentage
    result_->setText(ui_texts::UploadRunning());
    cancel_->setEnabled(true);
    close_->setEnabled(false);
    thread_ = QThread::create([this, request] {
        // One decoder serves the whole upload, as it remembers a character whose bytes are split
        // between two pieces.
        QStringDecoder decode(QStringDecoder::System);
        const UploadResult result = RunUpload(
            request,
            [this, &decode](std::string_view piece) {
                const QString text = decode(QByteArrayView(piece.data(), piece.size()));
                // More than the window shows is never held.
                constexpr qsizetype kHeld = qsizetype{kUploadShownLines} * 64 + kUploadLineLength;
                bool post = false;
                {
                    const std::lock_guard<std::mutex> lock(incomingMutex_);
                    incoming_ += text;
                    // kHeld is 2000 * 64 + 4096 = 132096 characters. The text is cut back to that
                    // only past twice as much, 264192, so that not every further piece moves the
                    // buffer's contents.
                    if (incoming_.size() > 2 * kHeld) incoming_.remove(0, incoming_.size() - kHeld);
                    // Only a piece that finds no call pending posts one. TakeOutput takes whatever
                    // has gathered by the time it runs, so fast output cannot flood the event
                    // queue.
                    post = !takePosted_;
                    takePosted_ = true;
                }
                if (post)
                    QMetaObject::invokeMethod(
                        this, [this] { TakeOutput(); }, Qt::QueuedConnection);
            },
            &cancelRequested_, PresentPorts);
        // Posted after the last piece and before the thread's finished signal, so lastStatus_ is
        // set before the handler below emits it.
        QMetaObject::invokeMethod(
            this, [this, result] { ShowResult(result); }, Qt::QueuedConnection);
    });
    // thread_ is null and the HEX directory gone before Finished is emitted, so a slot may call
    // Start again straight away.
    connect(thread_, &QThread::finished, this, [this] {
        thread_->deleteLater();
        thread_ = nullptr;
        hexDir_.reset();
        emit Finished(lastStatus_);
    });
    thread_->start();
    return true;
}

void UploadWindow::Cancel() {
    if (!thread_) return;
    cancelRequested_.store(true);
    cancel_->setEnabled(false);
}

// The wait holds up the window's thread until the upload has ended. The worker's calls to this
// thread are queued and expect no answer; a blocking one would deadlock here.
void UploadWindow::closeEvent(QCloseEvent* event) {
    // Closing the window ends the upload with it.
    if (thread_) {
        Cancel();
        thread_->wait();
    }
    event->accept();
}

// The swap keeps the lock short, so the worker is not held up while text is laid out. takePosted_
// is cleared under the same lock: a piece added afterwards posts a new call and is not left
// behind.
void UploadWindow::TakeOutput() {
    QString text;
    {
        const std::lock_guard<std::mutex> lock(incomingMutex_);
        text.swap(incoming_);
        takePosted_ = false;
    }
    if (!text.isEmpty()) AppendOutput(text);
}

void UploadWindow::AppendOutput(const QString& text) {
    // Line ends as a terminal takes them, and a line that reaches kUploadLineLength goes on
    // on the next, so that each insertion lays out one short line and no line outgrows it.
    QString shown;
    shown.reserve(text.size() + text.size() / kUploadLineLength + 1);
    // lineLength_ lives on between calls, so a line that arrives in several pieces is still broken
    // at 4096: a break goes in before its 4097th character.
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) continue;
            c = QLatin1Char('\n');
        }
        if (c == QLatin1Char('\n')) {
            lineLength_ = 0;
        } else if (lineLength_ == kUploadLineLength) {
            shown += QLatin1Char('\n');
            lineLength_ = 0;
        }
        if (c != QLatin1Char('\n')) ++lineLength_;
        shown += c;
    }
    // Only the lines that stay are inserted.
    qsizetype from = shown.size();
    // Counts breaks backwards and stops on the 2000th. With 5000 breaks, from lands on the 3001st
    // and the text kept starts with it. Whatever the window held before would have scrolled out
    // anyway, hence the clear.
    for (int lines = 0; from > 0 && lines < kUploadShownLines; --from)
        if (shown.at(from - 1) == QLatin1Char('\n')) ++lines;
    if (from > 0) {
        output_->clear();
        shown.remove(0, from);
    }
    QTextCursor end(output_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(shown);
    output_->moveCursor(QTextCursor::End);
    // The last line in view, also once a long line has brought the horizontal scroll bar.
    output_->verticalScrollBar()->setValue(output_->verticalScrollBar()->maximum());
    // A percentage may come cut in two pieces: the end of the previous one is looked at too.
    pending_ = (pending_ + text.right(256)).right(64);
    // pending_ keeps the last 64 characters, line breaks included, so "4" followed by "5%" reads
    // as 45.
    const int percent = LastPercentage(pending_);
    // Cancel disables the button, so output that still arrives afterwards no longer moves the bar.
    if (percent >= 0 && cancel_->isEnabled()) {
        progress_->setRange(0, 100);
        progress_->setValue(percent);
    }
}

// Output still waiting is shown first, while its last percentage can still count. Unless the
// status is kUploadDone, the bar stays at the value it had reached.
void UploadWindow::ShowResult(const UploadResult& result) {
    TakeOutput();
    lastStatus_ = result.status;
    progress_->setRange(0, 100);
    if (result.status == kUploadDone) progress_->setValue(100);
    ShowMessages(result.messages);
    cancel_->setEnabled(false);
    close_->setEnabled(true);
}

// One line per message, with " : " and the detail added when there is one; an empty list clears
// the label.
void UploadWindow::ShowMessages(const std::vector<UserMessage>& messages) {
    QStringList lines;
    for (const UserMessage& m : messages) {
        const QString detail = FailureDetail(m);
        lines.append(FromCp1252(m.text) +
                     (detail.isEmpty() ? QString() : QStringLiteral(" : ") + detail));
    }
    result_->setText(lines.join(QLatin1Char('\n')));
}

} // namespace zunavrex
