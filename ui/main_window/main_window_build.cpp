// The main window's "&Compilation" commands and About: Verify, Compile, the behaviour analysis
// (whose chosen positions select their line here), the simulation of the current program.

#include "compiler/compile.h"
#include "compiler/hex_file.h"
#include "editor/text_edge.h"
#include "model/texts.h"
#include "posix/same_file.h"
#include "ui/class/class_window.h"
#include "ui/desktop/ui_texts.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/preferences_dialog.h"
#include "ui/dialogs/upload_window.h"
#include "ui/dialogs/verification_window.h"
#include "ui/main_window/main_window.h"
#include "ui/simulation/simulation_window.h"

#include <QFileInfo>

#include <algorithm>

namespace zunavrex {

// Compiles the programs and passes the result to a HEX file, the simulation or the robot; it also
// opens the verification, preferences and About windows. The three commands that need compiled
// programs begin with CompileOrShowFailure, which sends the compiler's lines to the report, shows
// a failure itself and returns nothing, so its callers simply stop. The simulation and upload
// windows are created at first need and kept for later runs. Listing rows count from 0 and the
// lines passed to other windows from 1, so the conversion is made here.
std::optional<Compilation> TForm1::CompileOrShowFailure() {
    const Report report = [this](const std::string& line) { AppendReportLine(line); };
    Compilation compiled = CompilePrograms(session_.Programs(), report);
    if (!compiled.ok) {
        ShowCompileFailure();
        return std::nullopt;
    }
    return compiled;
}

void TForm1::Verifier1Click() {
    desktop_.ShowModal(*verification_);
}

void TForm1::Compiler1Click() {
    // Compiling comes before the question about the file, so programs that fail never lead to a
    // file dialog.
    const std::optional<Compilation> compiled = CompileOrShowFailure();
    if (!compiled) return;
    const std::optional<QString> path =
        AskOutputFile(ui_texts::HexTitle(), QStringLiteral("hex"), ui_texts::HexFilter());
    if (!path) return;
    const Result written =
        WriteHexFile(LocalPath(*path), TemplatePath(LocalPath(desktop_.ExecutableDir())),
                     compiled->starts, *compiled->image);
    // Messages are shown before the result is tested, so those that come with a successful write
    // are seen too.
    for (const UserMessage& error : written.errors)
        ShowMessage(error);
    // Only a successful write changes the remembered folder and announces the file.
    if (!written.ok) return;
    session_.Recent().SetLastFolderOf(*path);
    Say(ui_texts::Compiled(QFileInfo(*path).fileName()));
}

void TForm1::ShowChosenPosition(int program, int line) {
    ShowLine(program, line - 1);
}

// Creates the window at first use but doesn't call show, so a breakpoint can be set before any
// simulation has been started. The window gets callbacks instead of copies and so reads the
// listing's state at the moment it asks.
SimulationWindow& TForm1::Simulation() {
    if (!simulation_) {
        SimulationWindow::Listing listing;
        listing.showLine = LineShower();
        listing.selectedLine = [this]() -> std::optional<std::pair<int, int>> {
            const int row = SelectedProgramLine();
            // A negative row means that no program line is selected. Otherwise row 0 of program 3
            // is returned as the pair 3 and 1.
            if (row < 0) return std::nullopt;
            return std::make_pair(CurrentProgram(), row + 1);
        };
        // The written return type matters: without it the lambda would return a copy of the
        // program set instead of a reference to the session's own.
        listing.programs = [this]() -> const ProgramSet& { return session_.Programs(); };
        listing.report = [this](const std::string& line) { AppendReportLine(line); };
        listing.programFile = [this] { return session_.CurrentFile(); };
        listing.listingFrame = [this] { return ListingFrame(); };
        simulation_ = new SimulationWindow(desktop_, std::move(listing), this);
        // PreferencesClick updates only a window that already exists, so a new one has to read the
        // current robot settings here.
        simulation_->SetRobot(RobotSettings(session_.Settings()));
        connect(simulation_, &SimulationWindow::BreakpointsChanged, this, &TForm1::ShowMarks);
        connect(&session_, &EditorSession::ProgramsChanged, simulation_,
                &SimulationWindow::ProgramsChanged);
    }
    return *simulation_;
}

void TForm1::SimulateCurrentProgram() {
    // Not const, unlike in the other commands, because the result is moved into the window.
    std::optional<Compilation> compiled = CompileOrShowFailure();
    if (!compiled) return;
    SimulationWindow& window = Simulation();
    window.Start(session_.Programs(), std::move(*compiled), CurrentProgram());
    window.show();
    // A window already open behind others isn't brought forward by show alone.
    window.raise();
    window.activateWindow();
}

void TForm1::ToggleBreakpointClick() {
    ToggleBreakpointAt(SelectedProgramLine());
}

void TForm1::ToggleBreakpointAt(int row) {
    // For a program of 5 lines, rows 0 to 4 are accepted; -1, for no selection, and 5 only beep.
    if (row < 0 || row >= session_.Programs().Count(CurrentProgram())) {
        desktop_.Beep();
        return;
    }
    Simulation().ToggleBreakpoint(CurrentProgram(), row + 1);
}

void TForm1::UploadClick() {
    const std::optional<Compilation> compiled = CompileOrShowFailure();
    if (!compiled) return;
    // Asked only once compilation has succeeded, and before the upload window is created or
    // started.
    if (!ConfirmUploadWithErrors()) return;
    // The connection is made along with the window, hence only once; repeating it at each upload
    // would open the preferences several times per request.
    if (!upload_) {
        upload_ = new UploadWindow(session_.Settings(), this);
        connect(upload_, &UploadWindow::PreferencesAsked, this, &TForm1::PreferencesClick);
    }
    upload_->Start(compiled->starts, *compiled->image,
                   QString::fromStdString(TemplatePath(LocalPath(desktop_.ExecutableDir()))));
}

bool TForm1::ConfirmUploadWithErrors() {
    // Has to come before the findings are read, since the decision below rests on their count.
    session_.WaitForFindings();
    const Diagnostics& findings = session_.Findings();
    // Warnings alone raise no question.
    if (findings.Errors() == 0) return true;
    const auto first =
        std::find_if(findings.All().begin(), findings.All().end(), [](const Diagnostic& d) {
            // The first match in the order of the findings is quoted as the example; if none
            // matches, text and place stay empty.
            return d.counted && d.severity == Severity::Error;
        });
    QString text;
    QString place;
    if (first != findings.All().end()) {
        text = FromCp1252(first->text);
        // The verifier's lines name their place themselves.
        if (!first->fromVerifier && first->program >= 0)
            place = ui_texts::UploadErrorPlace(first->program, first->line);
    }
    // The order must match the button list below, because the index of the chosen button is
    // compared with Send.
    enum Choice { Send, NotNow };
    // Enter and Escape both keep the programs here.
    return desktop_.Choose(
               this,
               ui_texts::UploadWithErrorsQuestion(FromCp1252(findings.CountsText()), text, place),
               ui_texts::UploadWithErrorsCaption(),
               {ui_texts::UploadAnywayButton(), ui_texts::UploadNotNowButton()}, NotNow,
               NotNow) == Send;
}

void TForm1::PreferencesClick() {
    PreferencesDialog dialog(this);
    if (dialog.Exec(session_.Settings()) != QDialog::Accepted) return;
    // The robot's path on the floor is drawn again with its new build, and the class's final
    // positions measured again.
    if (simulation_) simulation_->SetRobot(RobotSettings(session_.Settings()));
    // Null until that window has been created, in which case there is nothing to update.
    if (class_) class_->SetRobot(RobotSettings(session_.Settings()));
}

void TForm1::Apropos1Click() {
    desktop_.ShowModal(*about_);
}

} // namespace zunavrex
