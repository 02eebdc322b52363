// The editor: the main window, the about box and the verification window, created in that
// order; a program file named on the command line is opened as Open does. --version answers
// without opening a window.

#include "editor/recovery_file.h"
#include "ui/desktop/application_icon.h"
#include "ui/desktop/qt_desktop.h"
#include "ui/desktop/qt_translations.h"
#include "ui/desktop/ui_texts.h"
#include "ui/main_window/editor_windows.h"
#include "zunavrex_version.h"

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QStringList>

#include <csignal>
#include <cstring>
#include <exception>
#include <iostream>

namespace {

// An exception that escapes a handler is shown in an error box, and the editor goes on with
// the user's programs, instead of ending the process.
class Application : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            ShowFailure(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            ShowFailure(QString());
        }
        return false;
    }

  private:
    static void ShowFailure(const QString& what) {
        QMessageBox::critical(activeWindow(), QStringLiteral("Zunavrex"),
                              zunavrex::ui_texts::UnexpectedFailure(what));
    }
};

} // namespace

int main(int argc, char* argv[]) {
    // Answered before the application starts, so that it needs no display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << "zunavrex " << zunavrex::kVersion << '\n';
        return 0;
    }
    // A file size limit makes a write fail with an error box, instead of killing the editor.
    std::signal(SIGXFSZ, SIG_IGN);
    Application app(argc, argv);
    // Names the user's settings (~/.config/zunavrex) and data folder (~/.local/share).
    QCoreApplication::setOrganizationName(QStringLiteral("zunavrex"));
    QCoreApplication::setApplicationName(QStringLiteral("zunavrex"));
    // Ties the window to its menu entry and icon (the application id under Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("zunavrex"));
    QApplication::setWindowIcon(zunavrex::ApplicationIcon());
    zunavrex::InstallFrenchQtTranslation(app);
    zunavrex::UseFrenchLocale();
    zunavrex::ProgramSet programs;
    zunavrex::EditorState state;
    zunavrex::QtDesktop desktop;
    // Made before the windows, so that it outlives them.
    zunavrex::RecoveryFile recovery(zunavrex::RecoveryFile::DefaultFolder());

    zunavrex::EditorWindows windows(programs, state, desktop);
    zunavrex::TForm1& form1 = windows.form1;
    QSettings settings;
    form1.UseSettings(&settings);

    form1.show();
    // Asked first, before anything else writes the settings.
    form1.OfferWelcome(settings);
    form1.UseRecovery(&recovery);
    const bool recovered = form1.OfferRecovery();
    const QStringList args = QApplication::arguments();
    if (args.size() > 1 && !recovered) form1.OpenFile(args.at(1));
    return QApplication::exec();
}
