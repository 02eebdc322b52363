#pragma once
// The editor's three windows, created in the order the application creates them: the main
// window, then the about box and the verification window, which it owns and opens.

#include "model/program_set.h"
#include "ui/desktop/desktop.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/verification_window.h"
#include "ui/main_window/main_window.h"

namespace zunavrex {

struct EditorWindows {
    EditorWindows(ProgramSet& programs, EditorState& state, Desktop& desktop)
        : form1(programs, state, desktop), okRightDlg(&form1), form3(programs, &form1) {
        form1.SetSecondaryWindows(&okRightDlg, &form3);
    }

    TForm1 form1;
    TOKRightDlg okRightDlg;
    TForm3 form3;
};

} // namespace zunavrex
