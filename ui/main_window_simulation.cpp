// The simulation command: "&Simuler le programme en cours" (F5) in "&Compilation".

#include "ui/main_window.h"

#include "compiler/compile.h"
#include "ui/listing_box.h"
#include "ui/simulation_window.h"
#include "ui/ui_texts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zunavrex {

// The menu is looked up by the name BuildMenus gives it, so this runs after it; without that menu
// the action is created and connected but not listed there.
void TForm1::BuildSimulationCommand() {
    SimulerPgm1 = new QAction(ui_texts::SimulateAction(), this);
    SimulerPgm1->setObjectName(QStringLiteral("SimulerPgm1"));
    SimulerPgm1->setToolTip(ui_texts::SimulateTip());
    SimulerPgm1->setShortcut(QKeySequence(Qt::Key_F5));
    if (auto* compilation = menuBar()->findChild<QMenu*>(QStringLiteral("Compilation1")))
        compilation->addAction(SimulerPgm1);
    connect(SimulerPgm1, &QAction::triggered, this, &TForm1::SimulateCurrentProgram);
}

void TForm1::SimulateCurrentProgram() {
    const Report report = [this](const std::string& line) { AppendReportLine(line); };
    Compilation compiled = CompilePrograms(programs_, report);
    // A failed compilation leaves an earlier simulation as it was; the report already holds the
    // lines.
    if (!compiled.ok) return;
    // The window is made once and reused. Its callbacks read the selection when called, so they
    // stay valid for later runs.
    if (!simulation_) {
        SimulationWindow::Listing listing;
        listing.showLine = LineShower();
        listing.selectedLine = [this]() -> std::optional<std::pair<int, int>> {
            const int row = SelectedProgramLine();
            if (row < 0) return std::nullopt;
            return std::make_pair(state_.CurrentProgram, row + 1);
        };
        simulation_ = new SimulationWindow(desktop_, std::move(listing), this);
    }
    // Moves compiled away, so nothing may read it below.
    simulation_->Start(programs_, std::move(compiled), state_.CurrentProgram);
    simulation_->show();
    simulation_->raise();
    simulation_->activateWindow();
}

} // namespace zunavrex
