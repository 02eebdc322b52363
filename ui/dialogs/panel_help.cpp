/*
 * Holds the help texts of the action panel in one table and puts them on the widgets. MakeTable
 * builds a row per control, passing the French source texts through Help, which translates them;
 * PanelHelp keeps the result, and ApplyPanelHelp looks up each row's control by its object name.
 * Translation happens once, when the table is first asked for, so the application's translator
 * must be installed before that. A translator installed later does not change the texts.
 */
#include "ui/dialogs/panel_help.h"

#include <QCoreApplication>
#include <QWidget>

namespace zunavrex {

namespace {

// QT_TRANSLATE_NOOP at the call sites only marks a text for the translation tools; the lookup
// happens here. The context "panel_help" must be the same in both places, and the French text is
// itself the key, so changing one character of it loses its translation until the translation file
// follows. With no translation found, the French text is used.
ControlHelp Help(const char* name, const char* tip, const char* whatsThis) {
    // The name is a lookup key and is not translated. Its pointer is stored as it is, so pass a
    // string literal, which lives as long as the program.
    return {name, QCoreApplication::translate("panel_help", tip),
            QCoreApplication::translate("panel_help", whatsThis)};
}

// Texts used by several rows come first as untranslated pointers; the rows then pass them to Help.
// An entry field and the label beside it share one text, so "What's This?" answers the same on
// either. The order of the rows has no effect on the result.
std::vector<ControlHelp> MakeTable() {
    // For EditNbPas and LabelNbPas. The limits also stand in their tool tips and in both texts of
    // RadioAction1, so a change of range touches all of these. By the rule given here the longest
    // move, 127 steps at 255 ms, needs 127 x 255 = 32385 ms, which still fits in one wait of at
    // most 32767 ms.
    const char* const steps = QT_TRANSLATE_NOOP(
        "panel_help",
        "Nombre de pas du moteur pas à pas, de −127 à 127 pas ; le signe donne le sens. Le "
        "moteur fait ses pas pendant que le programme continue : prévoyez une attente d'au moins "
        "le nombre de pas multiplié par le temps entre les pas.");
    // For EditSpeed and the two labels LabelSpeed and LabelSpeed2. The range of 0 to 255 ms is
    // repeated in their tool tips and in the long text of RadioAction1.
    const char* const pace = QT_TRANSLATE_NOOP(
        "panel_help",
        "Temps entre deux pas du moteur pas à pas, de 0 à 255 ms (0 fait tous les pas d'un "
        "coup). 100 pas à 10 ms durent 1000 ms.");
    // For EditDelais and LabelDelais. 32767 ms is 32.767 s, hence "un peu plus de 32 secondes";
    // the range is repeated in their tool tips and in both texts of RadioAction4.
    const char* const delay = QT_TRANSLATE_NOOP(
        "panel_help",
        "Durée de l'attente, de 1 à 32767 ms (un peu plus de 32 secondes). L'attente est la "
        "seule action qui fait passer le temps.");
    // For EditLabel and LabelLabel. The limit of 40 characters is repeated in their tool tips and
    // in the texts of RadioAction5. The action names quoted here are those the RadioAction rows
    // use, so rename them together.
    const char* const label = QT_TRANSLATE_NOOP(
        "panel_help",
        "Le nom du label : de 1 à 40 caractères, les majuscules et les blancs comptent "
        "(« Boucle » et « boucle » sont deux labels). « Définir un label » marque une place ; "
        "« Appel sous programme » et « Saut inconditionnel » y vont.");
    // For LabelDebug and for both choices, RadioON and RadioOFF, so each choice also tells what
    // happens when neither is taken.
    const char* const debug = QT_TRANSLATE_NOOP(
        "panel_help",
        "Le mode debug : « On » l'allume, « Off » l'éteint (sans choix : « Off »). La "
        "simulation le montre en bleu.");
    // For CheckDC1 alone. It differs from the DC2 text by the motor's number, yet both are written
    // out in full, since the translation tools need whole literals and cannot read a text put
    // together at run time. Edit the two together.
    const char* const dc1 = QT_TRANSLATE_NOOP(
        "panel_help",
        "Moteur DC1 : pour une mise en route, choisissez aussi son sens ; pour un arrêt ou une "
        "roue libre, le moteur concerné. Un moteur non coché garde son état.");
    // For CheckDC2 alone; keep its wording in step with the DC1 text above.
    const char* const dc2 = QT_TRANSLATE_NOOP(
        "panel_help",
        "Moteur DC2 : pour une mise en route, choisissez aussi son sens ; pour un arrêt ou une "
        "roue libre, le moteur concerné. Un moteur non coché garde son état.");
    // For six rows: the direction group of each DC motor and its plus and minus buttons. It names
    // no motor, so that one text, and one translation, does for both.
    const char* const direction = QT_TRANSLATE_NOOP(
        "panel_help",
        "Le sens du moteur pour « Mise en route des moteurs DC » : « Sens + » ou « Sens - » "
        "(sans choix : « Sens - »).");
    // The first field of a row must equal the control's objectName exactly, capitals included. A
    // wrong name raises no error: ApplyPanelHelp passes over it and the control stays without
    // help. The second field is the short tool tip, the third the longer text, and limits given in
    // both have to agree.
    return {
        Help("ComboPgm",
             QT_TRANSLATE_NOOP("panel_help", "Le programme affiché et modifié (0 à 15)"),
             QT_TRANSLATE_NOOP(
                 "panel_help",
                 "Choisissez le programme à afficher et à modifier, de « Programme n°0 » à "
                 "« Programme n°15 ». Les seize programmes sont enregistrés ensemble dans un seul "
                 "fichier.")),
        Help("RadioAction0",
             QT_TRANSLATE_NOOP("panel_help", "Mettre en route DC1, DC2 ou les deux, dans un sens"),
             QT_TRANSLATE_NOOP(
                 "panel_help",
                 "Mise en route des moteurs DC : cochez « Moteur DC1 », « Moteur DC2 » ou les deux "
                 "et choisissez leur sens. Le moteur tourne jusqu'à son arrêt ; au moins un moteur "
                 "doit être sélectionné.")),
        Help("RadioAction1",
             QT_TRANSLATE_NOOP("panel_help", "Faire tourner le moteur pas à pas de −127 à 127 pas"),
             QT_TRANSLATE_NOOP("panel_help", "Mise en route du moteur pas à pas : un nombre de pas "
                                             "de −127 à 127 (le signe donne "
                                             "le sens) et un temps entre les pas de 0 à 255 ms. Le "
                                             "programme continue pendant le "
                                             "mouvement.")),
        Help(
            "RadioAction2", QT_TRANSLATE_NOOP("panel_help", "Arrêter les moteurs cochés"),
            QT_TRANSLATE_NOOP(
                "panel_help",
                "Arret des moteurs : cochez les moteurs à arrêter (DC1, DC2, pas à pas). Le moteur "
                "pas à pas arrêté reste tenu en position. Au moins un moteur doit être "
                "sélectionné.")),
        Help("RadioAction3",
             QT_TRANSLATE_NOOP("panel_help", "Laisser tourner librement les moteurs cochés"),
             QT_TRANSLATE_NOOP(
                 "panel_help",
                 "Mise en roue libre des moteurs : comme l'arrêt, mais les moteurs cochés tournent "
                 "librement, sans être freinés ni tenus.")),
        Help("RadioAction4", QT_TRANSLATE_NOOP("panel_help", "Attendre de 1 à 32767 ms"),
             QT_TRANSLATE_NOOP(
                 "panel_help",
                 "Attente d'un délais : le robot attend de 1 à 32767 ms ; les moteurs gardent leur "
                 "état. Sans attente, les lignes s'enchaînent sans que le temps passe.")),
        Help("RadioAction5",
             QT_TRANSLATE_NOOP("panel_help", "Marquer une place par un nom (1 à 40 caractères)"),
             QT_TRANSLATE_NOOP(
                 "panel_help",
                 "Définir un label : un nom de 1 à 40 caractères qui marque une place, pour y "
                 "sauter "
                 "ou pour en faire un sous-programme. Chaque label n'est défini qu'une fois dans "
                 "les seize programmes.")),
        Help(
            "RadioAction6",
            QT_TRANSLATE_NOOP("panel_help", "Appeler le sous-programme qui commence à un label"),
            QT_TRANSLATE_NOOP(
                "panel_help",
                "Appel sous programme : le robot va au label, exécute le sous-programme jusqu'à "
                "« Retour de sous programme » et revient à la ligne suivante. Au plus 16 appels en "
                "cours l'un dans l'autre.")),
        Help("RadioAction7",
             QT_TRANSLATE_NOOP("panel_help", "Terminer un sous-programme et revenir après l'appel"),
             QT_TRANSLATE_NOOP(
                 "panel_help",
                 "Retour de sous programme : revient à la ligne qui suit l'appel. Placez les "
                 "sous-programmes après « Fin du programme », sinon le programme arrive sur le "
                 "retour sans appel.")),
        Help("RadioAction8",
             QT_TRANSLATE_NOOP("panel_help", "Continuer au label (pour une boucle)"),
             QT_TRANSLATE_NOOP(
                 "panel_help",
                 "Saut inconditionnel : le robot continue au label, sans retour. Un label au début "
                 "et un saut à la fin font une boucle sans fin ; mettez-y une attente.")),
        Help("RadioAction9", QT_TRANSLATE_NOOP("panel_help", "Allumer ou éteindre le mode debug"),
             QT_TRANSLATE_NOOP("panel_help", "Passage en mode Debug : « On » allume le mode debug, "
                                             "« Off » l'éteint ; il signale "
                                             "le passage du programme dans un morceau choisi.")),
        Help("RadioAction10", QT_TRANSLATE_NOOP("panel_help", "Terminer le programme"),
             QT_TRANSLATE_NOOP(
                 "panel_help",
                 "Fin du programme : le programme s'arrête, les moteurs gardent leur dernier état. "
                 "Sans cette ligne, le robot continue dans le programme suivant.")),
        Help(
            "CheckStepper",
            QT_TRANSLATE_NOOP("panel_help", "Le moteur pas à pas, pour un arrêt ou une roue libre"),
            QT_TRANSLATE_NOOP(
                "panel_help",
                "Moteur pas à pas : cochez-le pour l'arrêter (il reste tenu) ou le mettre en roue "
                "libre. La mise en route du pas à pas n'en a pas besoin.")),
        Help("EditNbPas", QT_TRANSLATE_NOOP("panel_help", "Nombre de pas : de −127 à 127 pas"),
             steps),
        Help("LabelNbPas", QT_TRANSLATE_NOOP("panel_help", "Nombre de pas : de −127 à 127 pas"),
             steps),
        Help("EditSpeed", QT_TRANSLATE_NOOP("panel_help", "Temps entre les pas : de 0 à 255 ms"),
             pace),
        Help("LabelSpeed", QT_TRANSLATE_NOOP("panel_help", "Temps entre les pas : de 0 à 255 ms"),
             pace),
        Help("LabelSpeed2", QT_TRANSLATE_NOOP("panel_help", "Temps entre les pas : de 0 à 255 ms"),
             pace),
        Help("CheckDC1", QT_TRANSLATE_NOOP("panel_help", "Le moteur DC1"), dc1),
        Help("RadioDC1", QT_TRANSLATE_NOOP("panel_help", "Le sens du moteur DC1"), direction),
        Help("RadioDC1Plus", QT_TRANSLATE_NOOP("panel_help", "DC1 dans le sens +"), direction),
        Help("RadioDC1Minus", QT_TRANSLATE_NOOP("panel_help", "DC1 dans le sens -"), direction),
        Help("CheckDC2", QT_TRANSLATE_NOOP("panel_help", "Le moteur DC2"), dc2),
        Help("RadioDC2", QT_TRANSLATE_NOOP("panel_help", "Le sens du moteur DC2"), direction),
        Help("RadioDC2Plus", QT_TRANSLATE_NOOP("panel_help", "DC2 dans le sens +"), direction),
        Help("RadioDC2Minus", QT_TRANSLATE_NOOP("panel_help", "DC2 dans le sens -"), direction),
        Help("EditDelais", QT_TRANSLATE_NOOP("panel_help", "Délai : de 1 à 32767 ms"), delay),
        Help("LabelDelais", QT_TRANSLATE_NOOP("panel_help", "Délai : de 1 à 32767 ms"), delay),
        Help("EditLabel", QT_TRANSLATE_NOOP("panel_help", "Label : de 1 à 40 caractères"), label),
        Help("LabelLabel", QT_TRANSLATE_NOOP("panel_help", "Label : de 1 à 40 caractères"), label),
        Help("LabelDebug", QT_TRANSLATE_NOOP("panel_help", "Mode debug : On ou Off"), debug),
        Help("RadioON", QT_TRANSLATE_NOOP("panel_help", "Allumer le mode debug"), debug),
        Help("RadioOFF", QT_TRANSLATE_NOOP("panel_help", "Éteindre le mode debug"), debug),
        Help("Button1", QT_TRANSLATE_NOOP("panel_help", "Ajouter la ligne après la ligne choisie"),
             QT_TRANSLATE_NOOP(
                 "panel_help",
                 "« >> » ajoute la ligne de l'action choisie juste après la ligne choisie dans la "
                 "liste (en première position si aucune n'est choisie). Une valeur hors limites "
                 "affiche un message et n'ajoute rien.")),
        Help("Button2", QT_TRANSLATE_NOOP("panel_help", "Effacer la ligne choisie"),
             QT_TRANSLATE_NOOP("panel_help",
                               "« << » efface la ligne choisie dans la liste ; Ctrl+Z l'annule.")),
        Help(
            "ListBox1", QT_TRANSLATE_NOOP("panel_help", "Les lignes du programme"),
            QT_TRANSLATE_NOOP(
                "panel_help",
                "Les lignes du programme choisi, numérotées. Un double-clic ou Entrée recharge une "
                "ligne dans le panneau ; la ligne suivante s'ajoute après la ligne choisie.")),
    };
}

} // namespace

// The reference stays valid for the rest of the program, and later calls return the same table
// without translating again.
const std::vector<ControlHelp>& PanelHelp() {
    // Built at the first call, not at program start, which leaves time to install the translator.
    static const std::vector<ControlHelp> table = MakeTable();
    return table;
}

// Call it once the window's controls exist and have their names, and after the window has set its
// own tool tips, as a tip is judged by what is there at that moment. `mainWindow` must not be
// null. A second call changes nothing for controls already done: their tips are no longer empty
// and the long text is set to the same words.
void ApplyPanelHelp(QWidget* mainWindow) {
    for (const ControlHelp& help : PanelHelp()) {
        // Searches all descendants, so controls nested in group boxes are found as well.
        auto* control = mainWindow->findChild<QWidget*>(QLatin1String(help.objectName));
        // A row whose control is not in this window is skipped, and the rest still get their help.
        if (!control) continue;
        // Only an empty tip is filled; the long text below replaces whatever the control had.
        if (control->toolTip().isEmpty()) control->setToolTip(help.toolTip);
        control->setWhatsThis(help.whatsThis);
    }
}

} // namespace zunavrex
