#include "ui/main_window/editor_start.h"

#include "posix/this_process.h"
#include "ui/desktop/application_icon.h"
#include "ui/desktop/interface_language.h"
#include "ui/desktop/ui_texts.h"

#include <QMessageBox>
#include <QSettings>

#include <exception>

namespace zunavrex {

namespace {

void ShowFailure(const QString& what) {
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Zunavrex"),
                          ui_texts::UnexpectedFailure(what));
}

} // namespace

bool EditorApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowFailure(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowFailure(QString());
    }
    return false;
}

void PrepareApplication(EditorApplication& app) {
    // A file size limit makes a write fail with an error box, instead of killing the editor.
    FailWritesPastTheFileSizeLimit();
    QCoreApplication::setOrganizationName(QStringLiteral("zunavrex"));
    QCoreApplication::setApplicationName(QStringLiteral("zunavrex"));
    QGuiApplication::setDesktopFileName(QStringLiteral("zunavrex"));
    QApplication::setWindowIcon(ApplicationIcon());
    // The language chosen in the preferences, else the environment's; it holds until the end
    // of the run, since every catalog keeps its texts once made.
    const QSettings settings;
    UseLanguage(app, LanguageOf(LanguageChoiceOf(settings)),
                TranslationsDir(QCoreApplication::applicationDirPath()));
}

EditorProcess::EditorProcess(Recovery recovery)
    : recovery_(recovery == Recovery::DefaultFolder
                    ? std::make_unique<RecoveryFile>(RecoveryFile::DefaultFolder())
                    : nullptr),
      windows_(programs_, state_, desktop_) {}

} // namespace zunavrex
