// The editor: the main window, the about box and the verification window, created in that
// order; a program file named on the command line is opened as Open does. --version answers
// without opening a window.

#include "ui/main_window/editor_start.h"
#include "zunavrex_version.h"

#include <QSettings>
#include <QStringList>

#include <cstring>
#include <iostream>

int main(int argc, char* argv[]) {
    // Answered before the application starts, so that it needs no display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << "zunavrex " << zunavrex::kVersion << '\n';
        return 0;
    }
    zunavrex::EditorApplication app(argc, argv);
    zunavrex::PrepareApplication(app);
    zunavrex::EditorProcess editor(zunavrex::EditorProcess::Recovery::DefaultFolder);
    zunavrex::TForm1& form1 = editor.Form1();
    QSettings settings;
    form1.UseSettings(&settings);

    form1.show();
    const QStringList args = QApplication::arguments();
    // Asked first, before anything else writes the settings; not when a file was named, which
    // the user came to see.
    if (args.size() <= 1) form1.OfferWelcome(settings);
    form1.UseRecovery(editor.RecoveryFileUsed());
    const bool recovered = form1.OfferRecovery();
    if (args.size() > 1 && !recovered) form1.OpenFile(args.at(1));
    return QApplication::exec();
}
