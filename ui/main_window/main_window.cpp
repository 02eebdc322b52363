// The main window: start-up, closing, the program selector and the listing.

#include "ui/main_window/main_window.h"

#include "editor/recovery_file.h"
#include "editor/text_edge.h"
#include "model/texts.h"
#include "ui/desktop/ui_texts.h"
#include "ui/desktop/window_font.h"
#include "ui/dialogs/panel_help.h"
#include "ui/dialogs/verification_window.h"
#include "ui/listing/listing_box.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStringList>
#include <QToolBar>
#include <QScreen>
#include <QUndoStack>

#include <variant>

namespace zunavrex {

TForm1::TForm1(ProgramSet& programs, EditorState& state, Desktop& desktop, QWidget* parent)
    : QMainWindow(parent), session_(programs, state, this), desktop_(desktop) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zunavrex"));
    setFont(WindowFont());

    BuildControls();
    BuildActions();
    ConnectControls();
    ConnectSession();
    BuildStatusBar();
    ApplyPanelHelp(this);

    // The window opens at exactly the client area and the menu bar, its smallest size; a larger
    // one gives its room to the listing.
    adjustSize();
    setMinimumSize(size());
    move(208, 174);
}

TForm1::~TForm1() = default;

void TForm1::SetSecondaryWindows(TOKRightDlg* about, TForm3* verification) {
    about_ = about;
    verification_ = verification;
    if (verification_)
        connect(verification_, &TForm3::PositionChosen, this, &TForm1::ShowChosenPosition,
                Qt::UniqueConnection);
    if (verification_)
        connect(verification_, &TForm3::GuideAsked, this, &TForm1::OpenGuideForFinding,
                Qt::UniqueConnection);
}

void TForm1::ConnectControls() {
    connect(ComboPgm, &QComboBox::activated, this, &TForm1::ComboPgmChange);
    connect(ComboPgm->lineEdit(), &QLineEdit::textEdited, this, &TForm1::ComboPgmEdited);
    // Whenever the checked action changes, by the mouse, the keyboard or an assistive tool's
    // toggle, and once for each change.
    connect(RadioActionItems, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) RadioActionClick();
    });
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ButtonReplace, &QPushButton::clicked, this, &TForm1::ReplaceLineClick);
    connect(ListBox1, &ListingBox::LineChosen, this, &TForm1::LoadLineIntoPanel);
    connect(ListBox1, &ListingBox::DeletePressed, this, &TForm1::Button2Click);
    connect(ListBox1, &ListingBox::MarginClicked, this, &TForm1::ToggleBreakpointAt);
    connect(ListBox1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TForm1::FollowSelection);
    // Insert, and Enter in a parameter field, press ">>".
    Button1->setShortcut(QKeySequence(Qt::Key_Insert));
    for (QLineEdit* edit : {EditNbPas, EditSpeed, EditDelais, EditLabel})
        connect(edit, &QLineEdit::returnPressed, Button1, &QPushButton::click);
    FollowTheWayALineIsMade();
}

void TForm1::FollowTheWayALineIsMade() {
    // Tab goes as a line is made: the program, the action, its parameters, ">>", the listing.
    QList<QWidget*> chain{ComboPgm};
    for (QAbstractButton* action : RadioActionItems->buttons())
        chain << action;
    chain << CheckStepper << EditNbPas << EditSpeed << CheckDC1 << RadioDC1Plus
          << RadioDC1->findChild<QRadioButton*>(RadioDC1->objectName() + QLatin1String("Minus"))
          << CheckDC2 << RadioDC2Plus
          << RadioDC2->findChild<QRadioButton*>(RadioDC2->objectName() + QLatin1String("Minus"))
          << EditDelais << EditLabel << RadioON << RadioOFF << Button1 << ListBox1 << Button2
          << ButtonReplace;
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
}

void TForm1::ConnectSession() {
    connect(&session_, &EditorSession::ProgramsReplaced, this, &TForm1::ShowProgramZero);
    connect(&session_, &EditorSession::ShowLineAsked, this, &TForm1::ShowLine);
    connect(&session_, &EditorSession::ShowRowsAsked, this, &TForm1::ShowRows);
    connect(&session_, &EditorSession::RecentFilesChanged, this, &TForm1::RefreshRecentMenu);
    connect(&session_, &EditorSession::RecoveryWriteFailed, this, &TForm1::ShowRecoveryWriteFailed);
    connect(&session_, &EditorSession::FindingsChanged, this, &TForm1::ShowFindings);
    connect(&session_, &EditorSession::ModifiedChanged, this, &TForm1::ShowFileMark);
    connect(&session_, &EditorSession::CurrentFileChanged, this, &TForm1::ShowFileMark);
    // A whole new set says afresh what it is (the command that brought it says it next); an
    // undo or redo that reaches the state last saved says so. Clearing the history moves its
    // index too, before ProgramsReplaced comes.
    connect(&session_, &EditorSession::ProgramsReplaced, this, [this] { Say(QString()); });
    connect(session_.History(), &QUndoStack::indexChanged, this, [this] {
        if (session_.History()->isClean() && session_.History()->count() > 0)
            Say(ui_texts::BackToSaved());
    });
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (event->spontaneous()) return; // not when the window comes back from an icon
    // At its written place where the screen has room, else moved in so that it is all there.
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        const QRect frame = frameGeometry();
        const QPoint inside(
            std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width())),
            std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height())));
        if (inside != frame.topLeft()) move(inside);
    }
    FormShow();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (FormCloseQuery()) {
        event->accept();
        // Nothing is left to recover: saved, or given up by the user.
        if (RecoveryFile* recovery = session_.Recovery()) recovery->Remove();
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
    if (!session_.Modified()) return true;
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
    EditorState& state = session_.State();
    state.CurrentProgram = ComboPgm->currentIndex();
    if (state.CurrentProgram < 0) {
        desktop_.Beep();
        ComboPgm->setCurrentIndex(0);
        state.CurrentProgram = 0;
    }
    RefreshListing();
}

void TForm1::RefreshListing() {
    EditorState& state = session_.State();
    const ProgramSet::Program& lines = session_.Programs().Items(state.CurrentProgram);
    // The box reads the lines' texts as it shows them.
    ListBox1->SetProgram(lines);
    const int n = static_cast<int>(lines.size());
    ListBox1->SelectRow(n - 1);
    state.NextNumber = n + 1;
    if (marksProgram_ != state.CurrentProgram) ShowMarks();
}

void TForm1::AppendReportLine(const std::string& text) {
    ListBox1->AppendLine(ShownCp1252(text));
}

void TForm1::ShowProgramZero() {
    ComboPgm->setCurrentIndex(0);
    session_.State().CurrentProgram = 0;
    RefreshListing();
}

void TForm1::ShowLine(int program, int row) {
    ComboPgm->setCurrentIndex(program);
    session_.State().CurrentProgram = program;
    RefreshListing();
    ListBox1->SelectRow(row);
}

void TForm1::ShowMessage(const UserMessage& message, const std::string& named) {
    // The text and caption stay as written; the file and the cause go in the detailed text. A
    // file named inside the sentence shows as the system spells it, whatever its characters.
    const std::string& file = named.empty() ? message.file : named;
    desktop_.ShowError(this, TextNaming(message.text, file), FromCp1252(message.caption),
                       FailureDetail(message));
}

void TForm1::ShowMessageSaying(const UserMessage& message, const QString& text) {
    desktop_.ShowError(this, text, FromCp1252(message.caption), FailureDetail(message));
}

} // namespace zunavrex
