// The editor: the main window, the about box and the verification window, created in that
// order; a program file named on the command line is opened as Open does.

#include "program_set.h"
#include "qt_desktop.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zunavrex::ProgramSet programs;
    zunavrex::EditorState state;
    zunavrex::QtDesktop desktop;

    zunavrex::TForm1 form1(programs, state, desktop);
    zunavrex::TOKRightDlg okRightDlg(&form1);
    zunavrex::TForm3 form3(programs, &form1);
    form1.SetSecondaryWindows(&okRightDlg, &form3);

    form1.show();
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) form1.OpenFile(args.at(1));
    return QApplication::exec();
}
