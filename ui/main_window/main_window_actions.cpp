// The main window's actions, from one table: each row says the action's name, caption, tool
// tip, shortcuts, icon, menu, place on the tool bar and handler. The menus and the tool bar are
// built from the table's order, so a new command is one more row.

#include "editor/editor_session.h"
#include "ui/desktop/menu_accessibility.h"
#include "ui/desktop/tool_icons.h"
#include "ui/desktop/ui_texts.h"
#include "ui/main_window/main_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QUndoStack>

#include <array>

namespace zunavrex {

namespace {

// Turns one table into the window's menus, actions and tool bar, and keeps the submenu of recent
// files up to date. BuildActions creates the menus first, then walks the rows once: each row
// becomes a submenu, a separator or an action, and the two pointers to members in a row say which
// window field receives what was made. Captions stay French literals in the table and pass through
// T only when a menu or action is created. RefreshRecentMenu needs the submenu that this walk
// stores, so it can run only after the walk.
constexpr int kClientWidth = 765;

// The values double as indexes into the array of menus in BuildActions, so they must run from 0
// without gaps and stay below the size of kMenus. Each value needs its row in kMenus: without one
// its slot stays null, and the first table row that names it would add to a null menu. The order
// on screen comes from kMenus, not from here.
enum class Menu { Fichier, Edition, Compilation, Outils, Aide };

// One menu of the bar. The caption is only marked for translation here; T looks it up when the
// menu is created.
struct MenuRow {
    Menu menu;
    // Becomes the menu's object name through QLatin1String, so it should stay plain ASCII; it is
    // never translated.
    const char* name;
    const char* caption;
};

// The menu bar, left to right.
constexpr std::array<MenuRow, 5> kMenus = {{
    {Menu::Fichier, "Fichier1", QT_TRANSLATE_NOOP("main_window", "&Fichier")},
    {Menu::Edition, "Edition1", QT_TRANSLATE_NOOP("main_window", "&Edition")},
    {Menu::Compilation, "Compilation1", QT_TRANSLATE_NOOP("main_window", "&Compilation")},
    {Menu::Outils, "Outils1", QT_TRANSLATE_NOOP("main_window", "&Outils")},
    {Menu::Aide, "Aide1", QT_TRANSLATE_NOOP("main_window", "&Aide")},
}};

// How a row's action is made: a plain action, or the history's undo or redo action, whose
// caption names the step it undoes or redoes.
enum class Make { Plain, Undo, Redo };

// Lies below the first group, 0, so it can't be taken for a group. Rows that carry it appear in
// their menu only.
constexpr int kNoToolBar = -1;

// The captions and tool tips as they read in French, given in the interface's language.
QString T(const char* utf8) {
    // The context must be the same "main_window" that the QT_TRANSLATE_NOOP marks use, or the
    // lookup finds nothing and the French source text comes back unchanged. The lookup happens at
    // the call, so a translator has to be installed before BuildActions runs for its captions to
    // be translated.
    return QCoreApplication::translate("main_window", utf8);
}

} // namespace

// Meant to run once per window, with client_ and session_ ready: a second run would add every menu
// to the bar again and overwrite the stored pointers. Code that uses an action or submenu field of
// the window has to come after it. Being a member, it can name the window's own handlers and
// fields in the table.
void TForm1::BuildActions() {
    using Handler = void (TForm1::*)();
    // A row takes one of three forms, tested in this order: a submenu if submenu is set, a
    // separator if action is null, otherwise an action. A row of the first two forms has most of
    // its other columns ignored, so a shortcut or a tool bar group given there would have no
    // effect.
    struct ActionRow {
        // A pointer to a member, not to an action: it names the field, and the loop writes the new
        // action into it through this->*row.action.
        QAction* TForm1::*action; // null: a separator, or the submenu below
        // The object name of the action or submenu; null only on separators, which never read it.
        const char* name;
        const char* caption;
        const char* tip; // null: the caption is the tool tip
        // An empty sequence means no shortcut. A standard key such as QKeySequence::Copy stands
        // for the platform's first binding for it.
        QKeySequence shortcut;
        QKeySequence shortcut2;
        const char* theme; // null where no theme icon means exactly this command
        const char* icon;  // the editor's own; null: no icon
        Menu menu;
        // Tool bar rows keep the table's order; a change of group puts a separator between
        // them, one for each group skipped.
        int toolBarGroup;
        // Null for the undo and redo rows, since the actions that QUndoStack makes are already
        // connected to the stack; a handler there would run in addition to the undo or redo.
        Handler handler;
        Make make;
        // The field that receives the submenu. Its contents are filled elsewhere: by
        // RefreshRecentMenu for the recent files, and by RefreshExamplesMenu each time the
        // examples open.
        QMenu* TForm1::*submenu; // a submenu in place of an action
    };
    // An empty sequence, which the loop leaves out of the action's shortcuts.
    const QKeySequence none;
    // Order matters in two ways. Within one menu, entries appear as the rows stand, separators
    // included. Across the whole table, tool bar groups must never decrease, because the loop only
    // counts upwards: a row of group 0 placed after one of group 2 would land beside group 2 with
    // no separator between them.
    const ActionRow rows[] = {
        // New: its handler is Ouvrir1Click, as the written names have it (sixteen empty
        // programs).
        {&TForm1::Nouveau1, "Nouveau1", QT_TRANSLATE_NOOP("main_window", "&Nouveau"),
         QT_TRANSLATE_NOOP("main_window", "Nouveau"), QKeySequence(Qt::CTRL | Qt::Key_N), none,
         "document-new", "new", Menu::Fichier, 0, &TForm1::Ouvrir1Click, Make::Plain, nullptr},
        // Open: the action Ouvrir1, its handler Ouvrir2Click (a program file chosen and read).
        {&TForm1::Ouvrir1, "Ouvrir1", QT_TRANSLATE_NOOP("main_window", "&Ouvrir"),
         QT_TRANSLATE_NOOP("main_window", "Ouvrir"), QKeySequence(Qt::CTRL | Qt::Key_O), none,
         "document-open", "open", Menu::Fichier, 0, &TForm1::Ouvrir2Click, Make::Plain, nullptr},
        {&TForm1::Ouvrirclasse1, "Ouvrirclasse1",
         QT_TRANSLATE_NOOP("main_window", "Ouvrir une &classe ..."),
         QT_TRANSLATE_NOOP(
             "main_window",
             "Noter les fichiers d'un dossier face à une référence et à des attentes"),
         none, none, nullptr, nullptr, Menu::Fichier, kNoToolBar, &TForm1::OpenClassClick,
         Make::Plain, nullptr},
        {nullptr, "Fichiersrecents1", QT_TRANSLATE_NOOP("main_window", "Fichiers &récents"),
         nullptr, none, none, nullptr, nullptr, Menu::Fichier, kNoToolBar, nullptr, Make::Plain,
         &TForm1::Fichiersrecents1},
        {nullptr, "Exemples1", QT_TRANSLATE_NOOP("main_window", "Exe&mples"), nullptr, none, none,
         nullptr, nullptr, Menu::Fichier, kNoToolBar, nullptr, Make::Plain, &TForm1::Exemples1},
        {&TForm1::ImporterunfichierHEX1, "ImporterunfichierHEX1",
         QT_TRANSLATE_NOOP("main_window", "Importer un fichier &HEX ..."), nullptr, none, none,
         nullptr, nullptr, Menu::Fichier, kNoToolBar, &TForm1::ImportHexClick, Make::Plain,
         nullptr},
        {&TForm1::Importeruntexte1, "Importeruntexte1",
         QT_TRANSLATE_NOOP("main_window", "Importer &un texte ..."), nullptr, none, none, nullptr,
         nullptr, Menu::Fichier, kNoToolBar, &TForm1::ImportTextClick, Make::Plain, nullptr},
        {&TForm1::Exporterentexte1, "Exporterentexte1",
         QT_TRANSLATE_NOOP("main_window", "E&xporter en texte ..."), nullptr, none, none, nullptr,
         nullptr, Menu::Fichier, kNoToolBar, &TForm1::ExportTextClick, Make::Plain, nullptr},
        {&TForm1::ExporterenPDF1, "ExporterenPDF1",
         QT_TRANSLATE_NOOP("main_window", "Exporter en &PDF ..."), nullptr, none, none, nullptr,
         nullptr, Menu::Fichier, kNoToolBar, &TForm1::ExportPdfClick, Make::Plain, nullptr},
        {nullptr, nullptr, nullptr, nullptr, none, none, nullptr, nullptr, Menu::Fichier,
         kNoToolBar, nullptr, Make::Plain, nullptr},
        {&TForm1::Enregistrer1, "Enregistrer1", QT_TRANSLATE_NOOP("main_window", "Enre&gistrer"),
         QT_TRANSLATE_NOOP("main_window", "Enregistrer"), QKeySequence(Qt::CTRL | Qt::Key_S), none,
         "document-save", "save", Menu::Fichier, 0, &TForm1::SaveClick, Make::Plain, nullptr},
        {&TForm1::Enregistrersous1, "Enregistrersous1",
         QT_TRANSLATE_NOOP("main_window", "&Enregistrer &sous ..."),
         QT_TRANSLATE_NOOP("main_window", "Enregistrer sous"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), none, "document-save-as", "save-as",
         Menu::Fichier, 0, &TForm1::Enregistrersous1Click, Make::Plain, nullptr},
        {nullptr, nullptr, nullptr, nullptr, none, none, nullptr, nullptr, Menu::Fichier,
         kNoToolBar, nullptr, Make::Plain, nullptr},
        {&TForm1::Imprimerlepgmencours1, "Imprimerlepgmencours1",
         QT_TRANSLATE_NOOP("main_window", "&Imprimer le programme en cours"),
         QT_TRANSLATE_NOOP("main_window", "Imprimer le programme en cours d'édition"), none, none,
         "document-print", "print", Menu::Fichier, 1, &TForm1::Imprimerlepgmencours1Click,
         Make::Plain, nullptr},
        {&TForm1::Imprimertouslespgms1, "Imprimertouslespgms1",
         QT_TRANSLATE_NOOP("main_window", "Imprimer &tous les programmes"),
         QT_TRANSLATE_NOOP("main_window", "Imprimer tous les programmes"), none, none, nullptr,
         "print-all", Menu::Fichier, 1, &TForm1::Imprimertouslespgms1Click, Make::Plain, nullptr},
        {nullptr, nullptr, nullptr, nullptr, none, none, nullptr, nullptr, Menu::Fichier,
         kNoToolBar, nullptr, Make::Plain, nullptr},
        {&TForm1::Quitter1, "Quitter1", QT_TRANSLATE_NOOP("main_window", "&Quitter"),
         QT_TRANSLATE_NOOP("main_window", "Quitter"), QKeySequence(Qt::CTRL | Qt::Key_Q), none,
         "application-exit", "quit", Menu::Fichier, kNoToolBar, &TForm1::Quitter1Click, Make::Plain,
         nullptr},

        {&TForm1::Annuler1, "Annuler1", QT_TRANSLATE_NOOP("main_window", "&Annuler"), nullptr,
         QKeySequence(Qt::CTRL | Qt::Key_Z), none, nullptr, nullptr, Menu::Edition, kNoToolBar,
         nullptr, Make::Undo, nullptr},
        {&TForm1::Retablir1, "Retablir1", QT_TRANSLATE_NOOP("main_window", "&Rétablir"), nullptr,
         QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
         nullptr, nullptr, Menu::Edition, kNoToolBar, nullptr, Make::Redo, nullptr},
        {nullptr, nullptr, nullptr, nullptr, none, none, nullptr, nullptr, Menu::Edition,
         kNoToolBar, nullptr, Make::Plain, nullptr},
        {&TForm1::Couper1, "Couper1", QT_TRANSLATE_NOOP("main_window", "Co&uper"), nullptr,
         QKeySequence::Cut, none, nullptr, nullptr, Menu::Edition, kNoToolBar,
         &TForm1::CutLineClick, Make::Plain, nullptr},
        {&TForm1::Copier1, "Copier1", QT_TRANSLATE_NOOP("main_window", "&Copier"), nullptr,
         QKeySequence::Copy, none, nullptr, nullptr, Menu::Edition, kNoToolBar,
         &TForm1::CopyLineClick, Make::Plain, nullptr},
        {&TForm1::Coller1, "Coller1", QT_TRANSLATE_NOOP("main_window", "C&oller"), nullptr,
         QKeySequence::Paste, none, nullptr, nullptr, Menu::Edition, kNoToolBar,
         &TForm1::PasteLineClick, Make::Plain, nullptr},
        {nullptr, nullptr, nullptr, nullptr, none, none, nullptr, nullptr, Menu::Edition,
         kNoToolBar, nullptr, Make::Plain, nullptr},
        {&TForm1::Remplacerlaligne1, "Remplacerlaligne1",
         QT_TRANSLATE_NOOP("main_window", "Remplacer la &ligne"), nullptr,
         QKeySequence(Qt::CTRL | Qt::Key_R), none, nullptr, nullptr, Menu::Edition, kNoToolBar,
         &TForm1::ReplaceLineClick, Make::Plain, nullptr},
        {&TForm1::Monterlaligne1, "Monterlaligne1",
         QT_TRANSLATE_NOOP("main_window", "&Monter la ligne"), nullptr,
         QKeySequence(Qt::ALT | Qt::Key_Up), none, nullptr, nullptr, Menu::Edition, kNoToolBar,
         &TForm1::MoveLineUpClick, Make::Plain, nullptr},
        {&TForm1::Descendrelaligne1, "Descendrelaligne1",
         QT_TRANSLATE_NOOP("main_window", "&Descendre la ligne"), nullptr,
         QKeySequence(Qt::ALT | Qt::Key_Down), none, nullptr, nullptr, Menu::Edition, kNoToolBar,
         &TForm1::MoveLineDownClick, Make::Plain, nullptr},
        {nullptr, nullptr, nullptr, nullptr, none, none, nullptr, nullptr, Menu::Edition,
         kNoToolBar, nullptr, Make::Plain, nullptr},
        {&TForm1::Dupliquer1, "Dupliquer1", QT_TRANSLATE_NOOP("main_window", "Dupli&quer"), nullptr,
         QKeySequence(Qt::CTRL | Qt::Key_D), none, nullptr, nullptr, Menu::Edition, kNoToolBar,
         &TForm1::DuplicateLinesClick, Make::Plain, nullptr},
        {&TForm1::Toutselectionner1, "Toutselectionner1",
         QT_TRANSLATE_NOOP("main_window", "&Tout sélectionner"), nullptr, QKeySequence::SelectAll,
         none, nullptr, nullptr, Menu::Edition, kNoToolBar, &TForm1::SelectAllLinesClick,
         Make::Plain, nullptr},
        {nullptr, nullptr, nullptr, nullptr, none, none, nullptr, nullptr, Menu::Edition,
         kNoToolBar, nullptr, Make::Plain, nullptr},
        {&TForm1::Rechercher1, "Rechercher1", QT_TRANSLATE_NOOP("main_window", "Rec&hercher ..."),
         nullptr, QKeySequence::Find, none, nullptr, nullptr, Menu::Edition, kNoToolBar,
         &TForm1::FindClick, Make::Plain, nullptr},
        {&TForm1::Rechercherlesuivant1, "Rechercherlesuivant1",
         QT_TRANSLATE_NOOP("main_window", "Rechercher le &suivant"), nullptr,
         QKeySequence(Qt::Key_F3), none, nullptr, nullptr, Menu::Edition, kNoToolBar,
         &TForm1::FindNextClick, Make::Plain, nullptr},
        {&TForm1::Rechercherleprecedent1, "Rechercherleprecedent1",
         QT_TRANSLATE_NOOP("main_window", "Rechercher le &précédent"), nullptr,
         QKeySequence(Qt::SHIFT | Qt::Key_F3), none, nullptr, nullptr, Menu::Edition, kNoToolBar,
         &TForm1::FindPreviousClick, Make::Plain, nullptr},
        {&TForm1::Renommerlelabel1, "Renommerlelabel1",
         QT_TRANSLATE_NOOP("main_window", "Renommer le la&bel ..."), nullptr, none, none, nullptr,
         nullptr, Menu::Edition, kNoToolBar, &TForm1::RenameLabelClick, Make::Plain, nullptr},

        {&TForm1::Verifier1, "Verifier1", QT_TRANSLATE_NOOP("main_window", "&Verifier"),
         QT_TRANSLATE_NOOP("main_window", "Vérifier les programmes"), QKeySequence(Qt::Key_F7),
         none, nullptr, "verify", Menu::Compilation, 2, &TForm1::Verifier1Click, Make::Plain,
         nullptr},
        {&TForm1::Compiler1, "Compiler1", QT_TRANSLATE_NOOP("main_window", "&Compiler"),
         QT_TRANSLATE_NOOP("main_window", "Compiler"), QKeySequence(Qt::Key_F9), none, nullptr,
         "compile", Menu::Compilation, 2, &TForm1::Compiler1Click, Make::Plain, nullptr},
        {&TForm1::Analyserlesprogrammes1, "Analyserlesprogrammes1",
         QT_TRANSLATE_NOOP("main_window", "&Analyser les programmes"), nullptr, none, none, nullptr,
         nullptr, Menu::Compilation, kNoToolBar, &TForm1::AnalyseClick, Make::Plain, nullptr},
        {&TForm1::SimulerPgm1, "SimulerPgm1",
         QT_TRANSLATE_NOOP("main_window", "&Simuler le programme en cours"),
         QT_TRANSLATE_NOOP("main_window", "Simuler le programme en cours"),
         QKeySequence(Qt::Key_F5), none, nullptr, "simulate", Menu::Compilation, 2,
         &TForm1::SimulateCurrentProgram, Make::Plain, nullptr},
        {&TForm1::Pointdarret1, "Pointdarret1", QT_TRANSLATE_NOOP("main_window", "&Point d'arrêt"),
         nullptr, QKeySequence(Qt::Key_F2), none, nullptr, nullptr, Menu::Compilation, kNoToolBar,
         &TForm1::ToggleBreakpointClick, Make::Plain, nullptr},
        {&TForm1::Envoyeraurobot1, "Envoyeraurobot1",
         QT_TRANSLATE_NOOP("main_window", "&Envoyer au robot"),
         QT_TRANSLATE_NOOP("main_window", "Envoyer au robot"), QKeySequence(Qt::CTRL | Qt::Key_U),
         none, nullptr, nullptr, Menu::Compilation, kNoToolBar, &TForm1::UploadClick, Make::Plain,
         nullptr},
        {nullptr, nullptr, nullptr, nullptr, none, none, nullptr, nullptr, Menu::Compilation,
         kNoToolBar, nullptr, Make::Plain, nullptr},
        {&TForm1::Erreursuivante1, "Erreursuivante1",
         QT_TRANSLATE_NOOP("main_window", "Erreur &suivante"), nullptr, QKeySequence(Qt::Key_F8),
         none, nullptr, nullptr, Menu::Compilation, kNoToolBar, &TForm1::NextFindingClick,
         Make::Plain, nullptr},
        {&TForm1::Erreurprecedente1, "Erreurprecedente1",
         QT_TRANSLATE_NOOP("main_window", "Erreur &précédente"), nullptr,
         QKeySequence(Qt::SHIFT | Qt::Key_F8), none, nullptr, nullptr, Menu::Compilation,
         kNoToolBar, &TForm1::PreviousFindingClick, Make::Plain, nullptr},

        {&TForm1::Preferences1, "Preferences1",
         QT_TRANSLATE_NOOP("main_window", "&Préférences ..."), nullptr, none, none, nullptr,
         nullptr, Menu::Outils, kNoToolBar, &TForm1::PreferencesClick, Make::Plain, nullptr},

        {&TForm1::Guide1, "Guide1", QT_TRANSLATE_NOOP("main_window", "&Guide de l'utilisateur"),
         nullptr, QKeySequence(Qt::Key_F1), none, "help-contents", nullptr, Menu::Aide, kNoToolBar,
         &TForm1::GuideClick, Make::Plain, nullptr},
        {&TForm1::Bienvenue1, "Bienvenue1", QT_TRANSLATE_NOOP("main_window", "&Bienvenue"), nullptr,
         none, none, nullptr, nullptr, Menu::Aide, kNoToolBar, &TForm1::WelcomeClick, Make::Plain,
         nullptr},
        {&TForm1::Questcequecest1, "Questcequecest1",
         QT_TRANSLATE_NOOP("main_window", "&Qu'est-ce que c'est ?"), nullptr,
         QKeySequence(Qt::SHIFT | Qt::Key_F1), none, nullptr, nullptr, Menu::Aide, kNoToolBar,
         &TForm1::WhatsThisClick, Make::Plain, nullptr},
        {&TForm1::Apropos1, "Apropos1", QT_TRANSLATE_NOOP("main_window", "A &propos"),
         QT_TRANSLATE_NOOP("main_window", "A propos"), none, none, "help-about", "about",
         Menu::Aide, 4, &TForm1::Apropos1Click, Make::Plain, nullptr},
    };

    InstallMenuItemAccessibility();
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // The braces set each slot to null; the loop below then fills them by enum value, so a table
    // row finds its menu by index whatever the order of the bar.
    std::array<QMenu*, kMenus.size()> menus{};
    for (const MenuRow& m : kMenus) {
        QMenu* menu = bar->addMenu(T(m.caption));
        menu->setObjectName(QLatin1String(m.name));
        menus[static_cast<std::size_t>(m.menu)] = menu;
    }

    // The bar is a child of client_ and is placed by hand instead of being handed to addToolBar,
    // so the main window's layout doesn't manage it. Its position and size are those of the
    // setGeometry call below.
    ToolBar1 = new QToolBar(client_);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setGeometry(0, 0, kClientWidth, 29);
    // Neither dragging nor floating is allowed, which keeps the bar at its fixed place at the top
    // of client_.
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(16, 16));
    // The group the bar has reached so far. It starts at the first group, so no separator precedes
    // the first button.
    int toolBarGroup = 0;

    for (const ActionRow& row : rows) {
        QMenu* menu = menus[static_cast<std::size_t>(row.menu)];
        // Must be tested before the action: submenu rows also have a null action and would
        // otherwise turn into separators.
        if (row.submenu) {
            // The parent menu is given here because addMenu doesn't take ownership of the submenu;
            // as a child it is deleted along with its menu.
            auto* sub = new QMenu(T(row.caption), menu);
            sub->setObjectName(QLatin1String(row.name));
            menu->addMenu(sub);
            this->*row.submenu = sub;
            continue;
        }
        if (!row.action) {
            menu->addSeparator();
            continue;
        }
        QAction* action = nullptr;
        // Undo and redo actions come from the history itself, which enables and disables them as
        // steps become available and puts the step's text after the caption given here. They stay
        // bound to the stack returned now, so that stack has to remain the session's history as
        // long as the window uses them.
        switch (row.make) {
        case Make::Undo:
            action = session_.History()->createUndoAction(this, T(row.caption));
            break;
        case Make::Redo:
            action = session_.History()->createRedoAction(this, T(row.caption));
            break;
        case Make::Plain:
            action = new QAction(T(row.caption), this);
            break;
        }
        action->setObjectName(QLatin1String(row.name));
        // There are three cases. With an icon of the editor's own, ToolIcon gets both names, and
        // the theme name may be null, as for Verifier1. With a theme name alone, as for Guide1,
        // the icon comes from the theme and is empty if the theme lacks it. With neither, the
        // action has no icon.
        if (row.icon)
            action->setIcon(ToolIcon(row.theme, row.icon));
        else if (row.theme)
            action->setIcon(QIcon::fromTheme(QLatin1String(row.theme)));
        // Left unset, the tool tip is derived by Qt from the caption, without the ampersand that
        // marks the mnemonic.
        if (row.tip) action->setToolTip(T(row.tip));
        // The first sequence in the list is the primary one, shown in the menu; the second works
        // as well. Retablir1 shows Ctrl+Y and also answers to Ctrl+Shift+Z.
        QList<QKeySequence> shortcuts;
        if (!row.shortcut.isEmpty()) shortcuts << row.shortcut;
        if (!row.shortcut2.isEmpty()) shortcuts << row.shortcut2;
        action->setShortcuts(shortcuts);
        // The signal's checked flag is dropped, as the handlers take no argument.
        if (row.handler) connect(action, &QAction::triggered, this, row.handler);
        this->*row.action = action;
        menu->addAction(action);
        // The menu and the tool bar share the same QAction, so disabling it or changing its icon
        // shows in both places.
        if (row.toolBarGroup != kNoToolBar) {
            // Catches up with the row's group, one separator per step. From the save buttons in
            // group 0 to printing in group 1 it adds one; from the simulation in group 2 to
            // Apropos1 in group 4 it adds two, which leaves a wider gap. Within a group the loop
            // doesn't run.
            for (; toolBarGroup < row.toolBarGroup; ++toolBarGroup)
                ToolBar1->addSeparator();
            ToolBar1->addAction(action);
        }
    }
    // Has to wait until the loop is done, since the loop is what sets Fichiersrecents1; the same
    // goes for Exemples1 in the connection below.
    RefreshRecentMenu();
    // Listed when the menu opens, from where the editor runs or is installed.
    connect(Exemples1, &QMenu::aboutToShow, this, &TForm1::RefreshExamplesMenu);
}

// Rebuilds the whole submenu from the session's list, so it has to be called again after that list
// changes. Clearing the menu also deletes the old entries, which belong to it; no pointer to them
// should be kept.
void TForm1::RefreshRecentMenu() {
    Fichiersrecents1->clear();
    const QStringList& files = session_.Recent().Files();
    for (qsizetype i = 0; i < files.size(); ++i) {
        // A copy, which the lambda below captures in turn: the entry keeps its own path even if
        // the session's list is reordered or shortened later.
        const QString path = files.at(i);
        // Numbers start at 1 for the user, while the list starts at 0. Native separators are for
        // display only; the path that gets opened is the one stored in the list.
        QAction* open = Fichiersrecents1->addAction(
            ui_texts::RecentFileItem(static_cast<int>(i + 1), QDir::toNativeSeparators(path)));
        open->setObjectName(QStringLiteral("Fichierrecent%1").arg(i + 1));
        connect(open, &QAction::triggered, this, [this, path] { OpenRecentFile(path); });
    }
    // With no recent file the submenu is greyed out instead of opening empty; it is enabled again
    // at the first refresh that finds one.
    Fichiersrecents1->setEnabled(!files.isEmpty());
}

} // namespace zunavrex
