// The main window's editing commands beside ">>" and "<<": the history with undo and redo, a
// line loaded into the panel and replaced in place, moved, cut, copied and pasted; and the
// "&Edition" menu that holds them.

#include "ui/main_window.h"

#include "model/line_panel.h"
#include "model/texts.h"
#include "ui/line_clipboard.h"
#include "ui/listing_box.h"
#include "ui/text_edge.h"
#include "ui/ui_texts.h"
#include "ui/undo_commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>

#include <variant>

namespace zunavrex {

namespace {

QAction* NewAction(QObject* parent, const char* name, const QString& caption,
                   const QList<QKeySequence>& shortcuts) {
    auto* action = new QAction(caption, parent);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(shortcuts);
    return action;
}

} // namespace

void TForm1::BuildEditing() {
    history_ = new QUndoStack(this);
    history_->setObjectName(QStringLiteral("History"));
    // Modified says whether the programs differ from what was last saved or loaded, which is
    // the history's clean state.
    const auto follow = [this] { state_.Modified = !history_->isClean(); };
    connect(history_, &QUndoStack::indexChanged, this, follow);
    connect(history_, &QUndoStack::cleanChanged, this, follow);
    // Every push, undo and redo moves the index: the programs changed.
    connect(history_, &QUndoStack::indexChanged, this, &TForm1::UpdateRecovery);

    Annuler1 = history_->createUndoAction(this, ui_texts::UndoAction());
    Annuler1->setObjectName(QStringLiteral("Annuler1"));
    Annuler1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Retablir1 = history_->createRedoAction(this, ui_texts::RedoAction());
    Retablir1->setObjectName(QStringLiteral("Retablir1"));
    Retablir1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    Couper1 = NewAction(this, "Couper1", ui_texts::CutAction(), {QKeySequence::Cut});
    Copier1 = NewAction(this, "Copier1", ui_texts::CopyAction(), {QKeySequence::Copy});
    Coller1 = NewAction(this, "Coller1", ui_texts::PasteAction(), {QKeySequence::Paste});
    Remplacerlaligne1 = NewAction(this, "Remplacerlaligne1", ui_texts::ReplaceLineAction(),
                                  {QKeySequence(Qt::CTRL | Qt::Key_R)});
    Monterlaligne1 = NewAction(this, "Monterlaligne1", ui_texts::MoveUpAction(),
                               {QKeySequence(Qt::ALT | Qt::Key_Up)});
    Descendrelaligne1 = NewAction(this, "Descendrelaligne1", ui_texts::MoveDownAction(),
                                  {QKeySequence(Qt::ALT | Qt::Key_Down)});

    // In the free space between the action group and the listing, below ">>" and "<<".
    ButtonReplace = new QPushButton(ui_texts::ReplaceButton(), client_);
    ButtonReplace->setObjectName(QStringLiteral("ButtonReplace"));
    ButtonReplace->setGeometry(424, 296, 49, 25);
    ButtonReplace->setToolTip(ui_texts::ReplaceButtonTip());

    connect(Couper1, &QAction::triggered, this, &TForm1::CutLineClick);
    connect(Copier1, &QAction::triggered, this, &TForm1::CopyLineClick);
    connect(Coller1, &QAction::triggered, this, &TForm1::PasteLineClick);
    connect(Remplacerlaligne1, &QAction::triggered, this, &TForm1::ReplaceLineClick);
    connect(ButtonReplace, &QPushButton::clicked, this, &TForm1::ReplaceLineClick);
    connect(Monterlaligne1, &QAction::triggered, this, &TForm1::MoveLineUpClick);
    connect(Descendrelaligne1, &QAction::triggered, this, &TForm1::MoveLineDownClick);
    connect(ListBox1, &ListingBox::LineChosen, this, &TForm1::LoadLineIntoPanel);
    BuildEditMenu();
}

void TForm1::BuildEditMenu() {
    QMenuBar* bar = menuBar();
    auto* edit = new QMenu(ui_texts::EditMenu(), bar);
    edit->setObjectName(QStringLiteral("Edition1"));
    edit->addAction(Annuler1);
    edit->addAction(Retablir1);
    edit->addSeparator();
    edit->addAction(Couper1);
    edit->addAction(Copier1);
    edit->addAction(Coller1);
    edit->addSeparator();
    edit->addAction(Remplacerlaligne1);
    edit->addAction(Monterlaligne1);
    edit->addAction(Descendrelaligne1);
    // Right after "&Fichier".
    const QList<QAction*> menus = bar->actions();
    const auto* file = bar->findChild<QMenu*>(QStringLiteral("Fichier1"));
    const qsizetype after = file ? menus.indexOf(file->menuAction()) + 1 : menus.size();
    bar->insertMenu(after < menus.size() ? menus.at(after) : nullptr, edit);
}

void TForm1::ShowLine(int program, int row) {
    ComboPgm->setCurrentIndex(program);
    state_.CurrentProgram = program;
    RefreshListing();
    ListBox1->SelectRow(row);
}

void TForm1::PushChange(QUndoCommand* command) {
    history_->push(command);
}

void TForm1::ResetHistory(bool modified) {
    history_->clear();
    // Modified stays true when the programs hold what was never saved, such as a file read
    // only in part; no undo can then reach a saved state.
    if (modified) history_->resetClean();
    state_.Modified = modified;
    UpdateRecovery();
}

int TForm1::SelectedProgramLine() const {
    const int row = ListBox1->SelectedRow();
    return row < programs_.Count(state_.CurrentProgram) ? row : -1;
}

std::function<void(int, int)> TForm1::LineShower() {
    return [this](int program, int row) { ShowLine(program, row); };
}

void TForm1::LoadLineIntoPanel(int row) {
    if (row < 0 || row >= programs_.Count(state_.CurrentProgram)) return;
    const LineEntry e =
        EntryFor(programs_.Items(state_.CurrentProgram).at(static_cast<std::size_t>(row)));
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
    if (on.labelGroup) EditLabel->setText(FromCp1252(e.label.value_or(std::string())));
    if (on.debugGroup) (e.debugOn ? RadioON : RadioOFF)->setChecked(true);
}

void TForm1::ReplaceLineClick() {
    const std::variant<item, UserMessage> line = BuildLine(ReadPanel(), state_.NextNumber);
    if (const auto* refusal = std::get_if<UserMessage>(&line)) {
        ShowMessage(*refusal);
        return;
    }
    const int row = SelectedProgramLine();
    if (row < 0) {
        ShowMessage(NoLineToReplaceMessage());
        return;
    }
    PushChange(new ReplaceLineCommand(programs_, state_.CurrentProgram, row, std::get<item>(line),
                                      LineShower()));
    RefreshListing();
    ListBox1->SelectRow(row);
}

void TForm1::MoveLineUpClick() {
    MoveSelectedLine(-1);
}

void TForm1::MoveLineDownClick() {
    MoveSelectedLine(1);
}

void TForm1::MoveSelectedLine(int delta) {
    const int row = SelectedProgramLine();
    const int to = row + delta;
    if (row < 0 || to < 0 || to >= programs_.Count(state_.CurrentProgram)) return;
    PushChange(new MoveLineCommand(programs_, state_.CurrentProgram, row, to, LineShower()));
    RefreshListing();
    ListBox1->SelectRow(to);
}

void TForm1::CopyLineClick() {
    const int row = SelectedProgramLine();
    if (row < 0) return;
    const item& line = programs_.Items(state_.CurrentProgram).at(static_cast<std::size_t>(row));
    QGuiApplication::clipboard()->setMimeData(LineMimeData(line, ListBox1->Line(row)).release());
}

void TForm1::CutLineClick() {
    const int row = SelectedProgramLine();
    if (row < 0) return;
    CopyLineClick();
    PushChange(new DeleteLineCommand(ui_texts::DeletionStep(), programs_, state_.CurrentProgram,
                                     row, LineShower()));
    // As "<<" leaves it: the last line selected.
    RefreshListing();
}

void TForm1::PasteLineClick() {
    std::optional<item> line = LineFromMimeData(QGuiApplication::clipboard()->mimeData());
    if (!line) return;
    // Numbered as ">>" numbers a new line.
    line->number = state_.NextNumber;
    const int position = ListBox1->SelectedRow() + 1;
    PushChange(new InsertLineCommand(ui_texts::PasteStep(), programs_, state_.CurrentProgram,
                                     position, *line, LineShower()));
    state_.NextNumber += 1;
    RefreshListing();
    ListBox1->SelectRow(position);
}

} // namespace zunavrex
