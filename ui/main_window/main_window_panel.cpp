// The main window's action panel: the parameter controls that follow the chosen action, the
// panel read into a line entry, and a line of the listing loaded back into the panel.

#include "editor/text_edge.h"
#include "model/line_panel.h"
#include "ui/main_window/main_window.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace zunavrex {

// Keeps the parameter controls in step with the checked action and carries values between them and
// a LineEntry in both directions. EnabledFor tells which groups an action uses, and
// SetParameterControls applies the answer before the signal goes out, so a receiver finds the
// controls already set. ReadPanel gathers the values whether or not their controls are enabled.
// LoadLineIntoPanel checks the action first and then fills only the groups that this action uses.
void TForm1::RadioActionClick() {
    SetParameterControls(EnabledFor(RadioActionItems->checkedId()));
    emit ParameterControlsFollowed(RadioActionItems->checkedId());
}

// Changes only the enabled state. Texts and checks stay, so they are still there when the user
// returns to an action.
void TForm1::SetParameterControls(const PanelEnabling& on) {
    for (QWidget* w : {static_cast<QWidget*>(EditNbPas), static_cast<QWidget*>(LabelNbPas),
                       static_cast<QWidget*>(EditSpeed), static_cast<QWidget*>(LabelSpeed),
                       static_cast<QWidget*>(LabelSpeed2)})
        w->setEnabled(on.stepGroup);
    CheckDC1->setEnabled(on.dcChecks);
    CheckDC2->setEnabled(on.dcChecks);
    RadioDC1->setEnabled(on.dcDirections);
    RadioDC2->setEnabled(on.dcDirections);
    CheckStepper->setEnabled(on.checkStepper);
    EditDelais->setEnabled(on.delayGroup);
    LabelDelais->setEnabled(on.delayGroup);
    EditLabel->setEnabled(on.labelGroup);
    LabelLabel->setEnabled(on.labelGroup);
    RadioON->setEnabled(on.debugGroup);
    RadioOFF->setEnabled(on.debugGroup);
    LabelDebug->setEnabled(on.debugGroup);
}

LineEntry TForm1::ReadPanel() const {
    LineEntry e;
    // currentIndex is -1 when no program is selected.
    e.programSelected = ComboPgm->currentIndex() >= 0;
    e.action = RadioActionItems->checkedId();
    e.checkDc1 = CheckDC1->isChecked();
    e.checkDc2 = CheckDC2->isChecked();
    e.checkStepper = CheckStepper->isChecked();
    // Only the plus button is read; when it is unchecked, the entry stands for the other
    // direction.
    e.dc1Plus = RadioDC1Plus->isChecked();
    e.dc2Plus = RadioDC2Plus->isChecked();
    e.debugOn = RadioON->isChecked();
    e.nbPas = EditNbPas->text().toStdString();
    e.speed = EditSpeed->text().toStdString();
    e.delais = EditDelais->text().toStdString();
    // The label goes in twice: converted to code page 1252 here, and as typed, in UTF-8, on the
    // next line.
    e.label = ToCp1252(EditLabel->text());
    e.labelTyped = EditLabel->text().toStdString();
    return e;
}

void TForm1::LoadLineIntoPanel(int row) {
    // Rows from Count onwards are report lines of the compiler, which have no item to load; a
    // negative row means no selection.
    if (row < 0 || row >= session_.Programs().Count(CurrentProgram())) return;
    const LineEntry e =
        EntryFor(session_.Programs().Items(CurrentProgram()).at(static_cast<std::size_t>(row)));
    if (e.action < 0) return; // an unknown code from a file has no action to show
    // A change of the checked action runs RadioActionClick through the group's toggle; the
    // same action checked again changes nothing there.
    RadioActionItems->button(e.action)->setChecked(true);
    const PanelEnabling on = EnabledFor(e.action);
    if (on.dcChecks) {
        CheckDC1->setChecked(e.checkDc1);
        CheckDC2->setChecked(e.checkDc2);
    }
    if (on.dcDirections) {
        // Unchecking the checked button of an exclusive pair has no effect, so minus is chosen by
        // checking its own button. The result of findChild is used without a test, so the name
        // must match the one given in DirectionGroup.
        const auto choose = [](QGroupBox* group, QRadioButton* plus, bool isPlus) {
            if (isPlus)
                plus->setChecked(true);
            else
                group->findChild<QRadioButton*>(group->objectName() + QLatin1String("Minus"))
                    ->setChecked(true);
        };
        choose(RadioDC1, RadioDC1Plus, e.dc1Plus);
        choose(RadioDC2, RadioDC2Plus, e.dc2Plus);
    }
    if (on.checkStepper) CheckStepper->setChecked(e.checkStepper);
    if (on.stepGroup) {
        EditNbPas->setText(QString::fromStdString(e.nbPas));
        EditSpeed->setText(QString::fromStdString(e.speed));
    }
    if (on.delayGroup) EditDelais->setText(QString::fromStdString(e.delais));
    // An entry without a label empties the field.
    if (on.labelGroup) EditLabel->setText(FromCp1252(e.label.value_or(std::string())));
    if (on.debugGroup) (e.debugOn ? RadioON : RadioOFF)->setChecked(true);
}

} // namespace zunavrex
