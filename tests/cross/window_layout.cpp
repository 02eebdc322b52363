// Shows the editor's main window on the offscreen platform with a program file open, saves a
// picture of it and prints its layout: the window's size, then every visible widget's class,
// name and place in the window, one line each, in the order of the widget tree. Two builds
// that print the same lines lay the window out alike.
//   window_layout FILE.pgm PICTURE.png

#include "ui/main_window/editor_start.h"

#include <QApplication>
#include <QTextStream>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_layout FILE.pgm PICTURE.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Started as the editor starts, without the user's settings and recovery file.
    zunavrex::EditorApplication app(argc, argv);
    zunavrex::PrepareApplication(app);
    zunavrex::EditorProcess editor(zunavrex::EditorProcess::Recovery::None);
    zunavrex::TForm1& form1 = editor.Form1();
    form1.show();
    form1.OpenFile(QString::fromLocal8Bit(argv[1]));
    QApplication::processEvents();

    QTextStream out(stdout);
    out << "window " << form1.width() << ' ' << form1.height() << '\n';
    for (const QWidget* widget : form1.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&form1)) continue;
        const QRect place(widget->mapTo(&form1, QPoint(0, 0)), widget->size());
        out << widget->metaObject()->className() << ' '
            << (widget->objectName().isEmpty() ? QStringLiteral("-") : widget->objectName()) << ' '
            << place.x() << ' ' << place.y() << ' ' << place.width() << ' ' << place.height()
            << '\n';
    }
    out.flush();
    return form1.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
