#pragma once
// The editor's start-up, written once: the editor (ui/main.cpp) and the guide's pictures
// (docs/take_screenshots.cpp) start the same program with it, so that the pictures show the
// editor as a user starts it.

#include "editor/recovery_file.h"
#include "model/program_set.h"
#include "ui/desktop/qt_desktop.h"
#include "ui/main_window/editor_windows.h"

#include <QApplication>

#include <memory>

namespace zunavrex {

// An exception that escapes a handler is shown in an error box, and the editor goes on with
// the user's programs, instead of ending the process.
class EditorApplication : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

// What holds before the first window: a file size limit makes a write fail with an error box
// instead of killing the editor; the application's names (which name the user's settings,
// ~/.config/zunavrex, and data folder, ~/.local/share), the desktop file that ties the window
// to its menu entry and icon (the application id under Wayland), the icon, and the interface's
// language (interface_language.h).
void PrepareApplication(EditorApplication& app);

// The editor's document and windows, made in their order: the programs, the editor state, the
// desktop layer, the recovery file when asked for (before the windows, so that it outlives
// them), then the main window, the about box and the verification window.
class EditorProcess {
  public:
    enum class Recovery { None, DefaultFolder };
    explicit EditorProcess(Recovery recovery);

    TForm1& Form1() { return windows_.form1; }
    // Null without a recovery file.
    RecoveryFile* RecoveryFileUsed() { return recovery_.get(); }

  private:
    ProgramSet programs_;
    EditorState state_;
    QtDesktop desktop_;
    std::unique_ptr<RecoveryFile> recovery_;
    EditorWindows windows_;
};

} // namespace zunavrex
