#pragma once
// The help of the action panel: a tool tip and a "What's This?" text (Shift+F1) for the program
// selector, each action, each parameter control and the editing buttons, in the user guide's
// words and with the limits the panel checks.

#include <QString>

#include <vector>

class QWidget;

namespace zunavrex {

struct ControlHelp {
    const char* objectName;
    QString toolTip;
    QString whatsThis;
};

// The help of every control, keyed by the objectNames of the main window's layout.
const std::vector<ControlHelp>& PanelHelp();

// Gives each control of `mainWindow` named in the table its "What's This?" text, and its tool
// tip where it has none yet (the tips the window sets itself stay).
void ApplyPanelHelp(QWidget* mainWindow);

} // namespace zunavrex
