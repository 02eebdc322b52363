// The main window's actions, menus, tool bar and controls, placed at their given pixel
// positions on a fixed-size client area.

#include "model/texts.h"
#include "ui/listing_box.h"
#include "ui/main_window.h"
#include "ui/menu_accessibility.h"
#include "ui/static_text.h"
#include "ui/text_edge.h"
#include "ui/tool_icons.h"
#include "ui/wheel_needs_focus.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

#include <array>

namespace zunavrex {

namespace {

// The controls' fixed coordinates are chosen to fit this area: the list box ends at x 480 + 265 =
// 745 and the group boxes at y 80 + 329 = 409. Moving or enlarging a control means checking these
// two sizes as well.
constexpr int kClientWidth = 765;
constexpr int kClientHeight = 422;

// The position in this table is the action's number: BuildActionPanel gives button i the caption
// at i and the id i. Reordering the captions without the code that uses the ids would put the
// wrong text on an action. A list shorter than kActionCount would still compile and leave null
// captions at its end.
const std::array<const char*, kActionCount> kActionCaptions = {
    "Mise en route des moteurs DC",
    "Mise en route du moteur pas à pas",
    "Arret des moteurs",
    "Mise en roue libre des moteurs",
    "Attente d'un délais",
    "Définir un label",
    "Appel sous programme",
    "Retour de sous programme",
    "Saut inconditionnel",
    "Passage en mode Debug",
    "Fin du programme",
};

// The captions are written here as they read.
QString T(const char* utf8) {
    // Captions hold accented letters, so this source has to stay encoded in UTF-8. Object names
    // are plain ASCII and go through QLatin1String instead.
    return QString::fromUtf8(utf8);
}

// Returns the widget it was given, with its own type, so that a control can be created, named,
// placed and stored in its member in one expression. The position is relative to the widget's
// parent, not to the window.
template <class W> W* Place(W* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// A captionless radio group of "Sens +" and "Sens -"; returns the "Sens +" button.
QRadioButton* DirectionGroup(QGroupBox* group) {
    // The ids carry the direction: 0 for "Sens +", 1 for "Sens -". The group box must already have
    // its object name, since the buttons' names are built from it: "RadioDC1" gives "RadioDC1Plus"
    // and "RadioDC1Minus". The rows start at y 10 and 28, so the second ends at 45, inside the 49
    // pixels of the box.
    auto* items = new QButtonGroup(group);
    QRadioButton* plus = nullptr;
    const std::array<const char*, 2> captions = {"Sens +", "Sens -"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QRadioButton(T(captions[i]), group);
        button->setObjectName(group->objectName() + QLatin1String(i == 0 ? "Plus" : "Minus"));
        button->setGeometry(8, 10 + i * 18, 53, 17);
        items->addButton(button, i);
        if (i == 0) plus = button;
    }
    return plus;
}

} // namespace

// Fills the action members through the addresses in a table, so one loop sets up all of them
// alike. BuildMenus and BuildToolBar add these same actions, and must therefore run afterwards;
// sharing one QAction keeps the caption, the shortcut and the enabled state the same in both
// places.
void TForm1::BuildActions() {
    struct ActionDef {
        QAction** action;
        const char* name;
        const char* caption;
        const char* hint;
        QKeySequence shortcut;
        const char* theme; // null where no theme icon means exactly this command
        const char* icon;  // the editor's own
    };
    const std::array<ActionDef, 9> defs = {{
        {&Nouveau1, "Nouveau1", "&Nouveau", "Nouveau", QKeySequence(Qt::CTRL | Qt::Key_N),
         "document-new", "new"},
        {&Ouvrir1, "Ouvrir1", "&Ouvrir", "Ouvrir", QKeySequence(Qt::CTRL | Qt::Key_O),
         "document-open", "open"},
        {&Enregistrersous1, "Enregistrersous1", "&Enregistrer &sous ...", "Enregistrer sous",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "document-save-as", "save-as"},
        {&Imprimerlepgmencours1, "Imprimerlepgmencours1", "&Imprimer le programme en cours",
         "Imprimer le programme en cours d'édition", QKeySequence(), "document-print", "print"},
        {&Imprimertouslespgms1, "Imprimertouslespgms1", "Imprimer &tous les programmes",
         "Imprimer tous les programmes", QKeySequence(), nullptr, "print-all"},
        {&Quitter1, "Quitter1", "&Quitter", "Quitter", QKeySequence(Qt::CTRL | Qt::Key_Q),
         "application-exit", "quit"},
        {&Verifier1, "Verifier1", "&Verifier", "Vérifier les programmes", QKeySequence(Qt::Key_F7),
         nullptr, "verify"},
        {&Compiler1, "Compiler1", "&Compiler", "Compiler", QKeySequence(Qt::Key_F9), nullptr,
         "compile"},
        {&Apropos1, "Apropos1", "A &propos", "A propos", QKeySequence(), "help-about", "about"},
    }};
    for (const ActionDef& s : defs) {
        auto* action = new QAction(ToolIcon(s.theme, s.icon), T(s.caption), this);
        action->setObjectName(QLatin1String(s.name));
        action->setToolTip(T(s.hint));
        action->setShortcut(s.shortcut);
        *s.action = action;
    }
}

// The object names given to the menus are more than labels: BuildFileAdditions finds "Fichier1"
// and BuildSimulationCommand finds "Compilation1" by them. Renaming one here means renaming it
// there.
void TForm1::BuildMenus() {
    InstallMenuItemAccessibility();
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = bar->addMenu(T("&Fichier"));
    file->setObjectName(QStringLiteral("Fichier1"));
    file->addAction(Nouveau1);
    file->addAction(Ouvrir1);
    file->addSeparator();
    file->addAction(Enregistrersous1);
    file->addSeparator();
    file->addAction(Imprimerlepgmencours1);
    file->addAction(Imprimertouslespgms1);
    file->addSeparator();
    file->addAction(Quitter1);
    QMenu* compilation = bar->addMenu(T("&Compilation"));
    compilation->setObjectName(QStringLiteral("Compilation1"));
    compilation->addAction(Verifier1);
    compilation->addAction(Compiler1);
    QMenu* help = bar->addMenu(T("&Aide"));
    help->setObjectName(QStringLiteral("Aide1"));
    help->addAction(Apropos1);
}

// The tool bar is a plain child of client_ and not docked with addToolBar, so it stays at its
// fixed place over the top 29 pixels of the client area. It needs client_ from BuildControls and
// the actions from BuildActions, so both run earlier.
void TForm1::BuildToolBar() {
    ToolBar1 = Place(new QToolBar(client_), "ToolBar1", 0, 0, kClientWidth, 29);
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->addAction(Nouveau1);
    ToolBar1->addAction(Ouvrir1);
    ToolBar1->addAction(Enregistrersous1);
    ToolBar1->addSeparator();
    ToolBar1->addAction(Imprimerlepgmencours1);
    ToolBar1->addAction(Imprimertouslespgms1);
    ToolBar1->addSeparator();
    ToolBar1->addAction(Verifier1);
    ToolBar1->addAction(Compiler1);
    ToolBar1->addSeparator();
    ToolBar1->addSeparator();
    ToolBar1->addAction(Apropos1);
}

// Creates client_, the parent of the controls and of the tool bar, before anything is placed on
// it. The two panel builders are called last because they fill GroupParam and RadioAction, which
// are made here.
void TForm1::BuildControls() {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client_);

    ComboPgm = Place(new QComboBox(client_), "ComboPgm", 24, 48, 177, 21);
    // The user can type into the box, but NoInsert keeps Enter from adding the text as another
    // entry, and without a completer typing is not filled in from other titles. The entries thus
    // stay one for each program, with the index equal to the program's number.
    ComboPgm->setEditable(true);
    ComboPgm->setInsertPolicy(QComboBox::NoInsert);
    ComboPgm->setCompleter(nullptr);
    for (int i = 0; i < kProgramCount; ++i)
        ComboPgm->addItem(FromCp1252(ProgramTitle(i)));
    ComboPgm->setMaxVisibleItems(kProgramCount);
    new WheelNeedsFocus(ComboPgm);

    Label1 = StaticText(client_, "Label1", 576, 72, T("Pas de programme"));
    GroupParam =
        Place(new QGroupBox(T("Paramètres des actions"), client_), "GroupParam", 24, 80, 177, 329);
    RadioAction = Place(new QGroupBox(T("Action"), client_), "RadioAction", 216, 80, 201, 329);
    Button1 = Place(new QPushButton(T(">>"), client_), "Button1", 424, 200, 49, 25);
    Button2 = Place(new QPushButton(T("<<"), client_), "Button2", 424, 248, 49, 25);
    ListBox1 = new ListingBox(client_, "ListBox1");
    ListBox1->setGeometry(480, 88, 265, 321);

    BuildParameterPanel();
    BuildActionPanel();
}

// Coordinates here count from the corner of GroupParam, not of the client area.
void TForm1::BuildParameterPanel() {
    QGroupBox* g = GroupParam;
    CheckStepper = Place(new QCheckBox(T("Moteur pas à pas"), g), "CheckStepper", 16, 24, 105, 17);
    EditNbPas = Place(new QLineEdit(g), "EditNbPas", 16, 52, 49, 21);
    LabelNbPas = StaticText(g, "LabelNbPas", 72, 56, T("Nb de pas (+/-127)"));
    EditSpeed = Place(new QLineEdit(g), "EditSpeed", 16, 92, 49, 21);
    LabelSpeed = StaticText(g, "LabelSpeed", 72, 88, T("Temps entre les pas"));
    LabelSpeed2 = StaticText(g, "LabelSpeed2", 96, 104, T("(en ms)"));
    CheckDC1 = Place(new QCheckBox(T("Moteur DC1"), g), "CheckDC1", 16, 144, 81, 17);
    // Each motor's directions get a group box of their own. Radio buttons under one parent exclude
    // each other, so placed directly in g they would also switch off the other motor's choice and
    // the debug pair.
    RadioDC1 = Place(new QGroupBox(g), "RadioDC1", 96, 128, 65, 49);
    // Called after Place has named the box, because the buttons take their names from it.
    RadioDC1Plus = DirectionGroup(RadioDC1);
    CheckDC2 = Place(new QCheckBox(T("Moteur DC2"), g), "CheckDC2", 16, 192, 81, 17);
    RadioDC2 = Place(new QGroupBox(g), "RadioDC2", 96, 176, 65, 49);
    RadioDC2Plus = DirectionGroup(RadioDC2);
    EditDelais = Place(new QLineEdit(g), "EditDelais", 16, 232, 49, 21);
    LabelDelais = StaticText(g, "LabelDelais", 72, 236, T("Délai (en ms)"));
    LabelLabel = StaticText(g, "LabelLabel", 16, 256, T("Label"));
    EditLabel = Place(new QLineEdit(g), "EditLabel", 16, 272, 145, 21);
    LabelDebug = StaticText(g, "LabelDebug", 16, 304, T("Debug :"));
    // Both buttons sit directly in the group box, which makes them one exclusive pair.
    RadioON = Place(new QRadioButton(T("On"), g), "RadioON", 64, 304, 49, 17);
    RadioOFF = Place(new QRadioButton(T("Off"), g), "RadioOFF", 120, 304, 49, 17);
    // Each edit and direction group is named for assistive tools by the text beside it.
    EditNbPas->setAccessibleName(LabelNbPas->text());
    // Only the first of the two label lines is used, so the unit in LabelSpeed2 is not part of the
    // name.
    EditSpeed->setAccessibleName(LabelSpeed->text());
    EditDelais->setAccessibleName(LabelDelais->text());
    EditLabel->setAccessibleName(LabelLabel->text());
    RadioDC1->setAccessibleName(T("Moteur DC1 : sens"));
    RadioDC2->setAccessibleName(T("Moteur DC2 : sens"));
}

void TForm1::BuildActionPanel() {
    // The button group adds no widget of its own; it maps the radio buttons to their ids, so the
    // checked id is directly the action's number.
    RadioActionItems = new QButtonGroup(RadioAction);
    RadioActionItems->setObjectName(QStringLiteral("RadioActionItems"));
    // The eleven items share the box's height evenly, below its caption.
    const int rowHeight = (329 - 20) / kActionCount;
    for (int i = 0; i < kActionCount; ++i) {
        auto* button =
            new QRadioButton(T(kActionCaptions[static_cast<std::size_t>(i)]), RadioAction);
        button->setObjectName(QStringLiteral("RadioAction%1").arg(i));
        // With eleven actions a row is 309 / 11 = 28 pixels high, rounded down, and the 17 pixel
        // button is centred by an offset of (28 - 17) / 2 = 5. The first button is at y 18 + 5 =
        // 23 and the last at 18 + 280 + 5 = 303, ending at 320 of the box's 329.
        button->setGeometry(8, 18 + i * rowHeight + (rowHeight - 17) / 2, 189, 17);
        RadioActionItems->addButton(button, i);
    }
}

} // namespace zunavrex
