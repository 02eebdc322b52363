// The main window: start-up, closing, the program selector, the listing and line editing.

#include "ui/main_window.h"

#include "model/texts.h"
#include "ui/listing_box.h"
#include "ui/recovery_file.h"
#include "ui/text_edge.h"
#include "ui/ui_texts.h"
#include "ui/undo_commands.h"
#include "ui/window_font.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStringList>
#include <QToolBar>
#include <QUndoStack>

#include <variant>

namespace zunavrex {

TForm1::TForm1(ProgramSet& programs, EditorState& state, Desktop& desktop, QWidget* parent)
    : QMainWindow(parent), programs_(programs), state_(state), desktop_(desktop) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zunavrex"));
    setFont(WindowFont());

    BuildActions();
    BuildMenus();
    BuildControls();
    BuildToolBar();
    ConnectHandlers();
    BuildEditing();
    BuildFileAdditions();
    BuildAnalysisCommands();
    BuildSimulationCommand();

    // The window takes exactly the client area and the menu bar, and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(208, 174);
}

// The history signals a last index change as it is deleted; left to QWidget's destructor, that
// signal would reach a window whose members are already gone. It is cut off first, so that
// going away changes neither Modified nor the recovery file: work left unsaved stays there.
TForm1::~TForm1() {
    history_->disconnect(this);
    delete history_;
}

void TForm1::SetSecondaryWindows(TOKRightDlg* about, TForm3* verification) {
    about_ = about;
    verification_ = verification;
}

void TForm1::ConnectHandlers() {
    connect(ComboPgm, &QComboBox::activated, this, &TForm1::ComboPgmChange);
    connect(ComboPgm->lineEdit(), &QLineEdit::textEdited, this, &TForm1::ComboPgmEdited);
    // Whenever the checked action changes, by the mouse, the keyboard or an assistive tool's
    // toggle, and once for each change.
    connect(RadioActionItems, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) RadioActionClick();
    });
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Nouveau1, &QAction::triggered, this, &TForm1::Ouvrir1Click);
    connect(Ouvrir1, &QAction::triggered, this, &TForm1::Ouvrir2Click);
    connect(Enregistrersous1, &QAction::triggered, this, &TForm1::Enregistrersous1Click);
    connect(Imprimerlepgmencours1, &QAction::triggered, this, &TForm1::Imprimerlepgmencours1Click);
    connect(Imprimertouslespgms1, &QAction::triggered, this, &TForm1::Imprimertouslespgms1Click);
    connect(Quitter1, &QAction::triggered, this, &TForm1::Quitter1Click);
    connect(Verifier1, &QAction::triggered, this, &TForm1::Verifier1Click);
    connect(Compiler1, &QAction::triggered, this, &TForm1::Compiler1Click);
    connect(Apropos1, &QAction::triggered, this, &TForm1::Apropos1Click);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) FormShow(); // not when the window comes back from an icon
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (FormCloseQuery()) {
        event->accept();
        // Nothing is left to recover: saved, or given up by the user.
        if (recovery_) recovery_->Remove();
    } else {
        event->ignore();
    }
}

void TForm1::FormShow() {
    ComboPgm->setCurrentIndex(0);
    SetParameterControls(PanelEnabling{});
    ComboPgm->setFocus();
}

bool TForm1::FormCloseQuery() {
    if (!state_.Modified) return true;
    return desktop_.ConfirmOkCancel(this, ui_texts::QuitQuestion(), ui_texts::QuitCaption());
}

void TForm1::ComboPgmEdited() {
    // Typing into the selector's edit field leaves no item selected.
    {
        const QSignalBlocker blocker(ComboPgm);
        ComboPgm->setCurrentIndex(-1);
    }
    ComboPgmChange();
}

void TForm1::ComboPgmChange() {
    state_.CurrentProgram = ComboPgm->currentIndex();
    if (state_.CurrentProgram < 0) {
        desktop_.Beep();
        ComboPgm->setCurrentIndex(0);
        state_.CurrentProgram = 0;
    }
    RefreshListing();
}

void TForm1::RefreshListing() {
    const ProgramSet::Program& lines = programs_.Items(state_.CurrentProgram);
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    int n = 0;
    for (const item& it : lines)
        texts << ShownCp1252(ListingLine(++n, it));
    ListBox1->SetLines(texts);
    ListBox1->SelectRow(n - 1);
    state_.NextNumber = n + 1;
}

void TForm1::AppendReportLine(const std::string& text) {
    ListBox1->AppendLine(ShownCp1252(text));
}

void TForm1::RadioActionClick() {
    SetParameterControls(EnabledFor(RadioActionItems->checkedId()));
    emit ParameterControlsFollowed(RadioActionItems->checkedId());
}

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
    e.programSelected = ComboPgm->currentIndex() >= 0;
    e.action = RadioActionItems->checkedId();
    e.checkDc1 = CheckDC1->isChecked();
    e.checkDc2 = CheckDC2->isChecked();
    e.checkStepper = CheckStepper->isChecked();
    e.dc1Plus = RadioDC1Plus->isChecked();
    e.dc2Plus = RadioDC2Plus->isChecked();
    e.debugOn = RadioON->isChecked();
    e.nbPas = EditNbPas->text().toStdString();
    e.speed = EditSpeed->text().toStdString();
    e.delais = EditDelais->text().toStdString();
    e.label = ToCp1252(EditLabel->text());
    return e;
}

void TForm1::Button1Click() {
    const std::variant<item, UserMessage> line = BuildLine(ReadPanel(), state_.NextNumber);
    if (const auto* refusal = std::get_if<UserMessage>(&line)) {
        ShowMessage(*refusal);
        return;
    }
    const int position = ListBox1->SelectedRow() + 1;
    PushChange(new InsertLineCommand(ui_texts::InsertionStep(), programs_, state_.CurrentProgram,
                                     position, std::get<item>(line), LineShower()));
    state_.NextNumber += 1;
    RefreshListing();
    // The new line, so that a further insertion follows it.
    ListBox1->SelectRow(position);
}

void TForm1::Button2Click() {
    const int selected = ListBox1->SelectedRow();
    if (selected < 0) {
        ShowMessage(NoLineSelectedMessage());
        return;
    }
    if (selected < programs_.Count(state_.CurrentProgram)) {
        PushChange(new DeleteLineCommand(ui_texts::DeletionStep(), programs_, state_.CurrentProgram,
                                         selected, LineShower()));
    } else {
        // A report line of the compiler was selected: nothing is removed, and yet Modified.
        history_->resetClean();
        state_.Modified = true;
    }
    RefreshListing();
}

void TForm1::ShowProgramZero() {
    ComboPgm->setCurrentIndex(0);
    state_.CurrentProgram = 0;
    RefreshListing();
}

void TForm1::ShowMessage(const UserMessage& message) {
    // The text and caption stay as written; the file and the cause go in the detailed text.
    desktop_.ShowError(this, FromCp1252(message.text), FromCp1252(message.caption),
                       FailureDetail(message));
}

} // namespace zunavrex
