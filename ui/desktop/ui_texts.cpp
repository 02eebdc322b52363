/*
 * Supplies the texts the editor shows: apart from SpeedName's symbols, they are French sentences
 * looked up in the "ui_texts" context at the moment of the call. The French source is both the
 * catalog key and the text shown when no installed translator knows it, so editing a sentence
 * detaches its translations. Values enter either through Fill, which passes the looked-up sentence
 * to FillText, or through QString::arg. Equal sources share one catalog entry, since no call gives
 * a disambiguation. Nothing is cached here, and a text already on screen stays as it was fetched.
 */
#include "ui/desktop/ui_texts.h"

#include "model/fill_text.h"

#include <QCoreApplication>

#include <QLocale>

#include <string>
#include <vector>

namespace zunavrex::ui_texts {

namespace {

// A whole sentence with its numbered placeholders filled, as every catalog fills them.
QString Fill(const char* utf8, std::initializer_list<QString> arguments) {
    // The sentence is looked up before it is filled, so a translation may place its markers in
    // another order. Since the lookup gets a pointer and not a literal, callers wrap the sentence
    // in QT_TRANSLATE_NOOP; without the macro, lupdate would not collect it for the catalogs.
    std::vector<std::string> texts;
    for (const QString& a : arguments)
        texts.push_back(a.toStdString());
    return QString::fromStdString(
        FillText(QCoreApplication::translate("ui_texts", utf8).toStdString(), texts));
}

} // namespace

QString ClearQuestion() {
    return QCoreApplication::translate("ui_texts", "Le contenu des programmes a été modifié\n"
                                                   "Voulez-vous vraiment tout effacer ?");
}

QString ClearCaption() {
    return QCoreApplication::translate("ui_texts", "Confirmation d'effacement");
}

// The first line repeats ClearQuestion's, but the key is the whole text, so the two questions are
// translated separately.
QString QuitQuestion() {
    return QCoreApplication::translate("ui_texts",
                                       "Le contenu des programmes a été modifié\n"
                                       "Voulez-vous vraiment quitter sans enregistrer?");
}

QString QuitCaption() {
    return QCoreApplication::translate("ui_texts", "Confirmation de sortie");
}

// Filters are pairs of description and pattern separated by "|", the form QtNameFilters splits. A
// translation may change the descriptions but has to keep the bars and the patterns, or the pairs
// shift.
QString ProgramFilter() {
    return QCoreApplication::translate("ui_texts", "Fichier pgm (*.pgm)|*.pgm|Tous (*.*)|*.*");
}

QString HexFilter() {
    return QCoreApplication::translate("ui_texts",
                                       "Fichier hexa (*.hex)|*.hex|Tous les fichiers (*.*)|*.*");
}

QString OpenTitle() {
    return QCoreApplication::translate("ui_texts", "Ouvrir un fichier de programmes");
}

QString SaveTitle() {
    return QCoreApplication::translate("ui_texts", "Enregistrer les programmes");
}

QString HexTitle() {
    return QCoreApplication::translate("ui_texts", "Enregistrer le fichier HEX");
}

QString VerificationTitle() {
    return QCoreApplication::translate("ui_texts", "Vérification des programmes");
}

QString AboutTitle() {
    return QCoreApplication::translate("ui_texts", "A Propos ...");
}

QString AboutProduct() {
    return QCoreApplication::translate("ui_texts", "Zunavrex Version 1.0");
}

// Reads on into AboutComments2: the two lines form one phrase and have to be translated together.
QString AboutComments() {
    return QCoreApplication::translate("ui_texts", "Éditeur et compilateur");
}

QString AboutComments2() {
    return QCoreApplication::translate("ui_texts", "des programmes du robot");
}

// Without a cause the sentence ends before the colon, instead of leaving "Erreur inattendue : "
// with nothing after it.
QString UnexpectedFailure(const QString& what) {
    return what.isEmpty() ? QCoreApplication::translate("ui_texts", "Erreur inattendue")
                          : Fill(QT_TRANSLATE_NOOP("ui_texts", "Erreur inattendue : %1"), {what});
}

QString GuideTitle() {
    return QCoreApplication::translate("ui_texts", "Guide de l'utilisateur");
}

QString GuideContentsTitle() {
    return QCoreApplication::translate("ui_texts", "Sommaire");
}

// In a QLabel the "&" works as a mnemonic only when the label has a buddy widget; without one it
// is shown as a character.
QString GuideSearchLabel() {
    return QCoreApplication::translate("ui_texts", "&Rechercher :");
}

QString GuideSearchHint() {
    return QCoreApplication::translate("ui_texts", "Un mot du guide, puis Entrée");
}

QString GuideMissing(const QString& path) {
    return Fill(QT_TRANSLATE_NOOP("ui_texts", "Le guide de l'utilisateur est introuvable : %1"),
                {path});
}

QString WelcomeTitle() {
    return QCoreApplication::translate("ui_texts", "Bienvenue");
}

// The tags make this rich text, so a translation has to keep them balanced. The F1 key is named in
// the sentence and has to follow any change of that shortcut.
QString WelcomeText() {
    return QCoreApplication::translate(
        "ui_texts",
        "<p><b>Bienvenue dans Zunavrex !</b></p>"
        "<p>Pour commencer, ouvrez le premier exemple : un moteur qui avance, une attente, "
        "un arrêt et la fin du programme. Le guide de l'utilisateur explique chaque action, "
        "la vérification, la simulation et la compilation (touche F1).</p>");
}

// The mnemonics of the four welcome texts, E, G, F and N, all differ; a repeated one would be
// ambiguous, and Qt would then move the focus instead of clicking the button.
QString WelcomeOpenExample() {
    return QCoreApplication::translate("ui_texts", "Ouvrir le premier &exemple");
}

QString WelcomeOpenGuide() {
    return QCoreApplication::translate("ui_texts", "Lire le &guide");
}

QString WelcomeClose() {
    return QCoreApplication::translate("ui_texts", "&Fermer");
}

QString WelcomeDontShow() {
    return QCoreApplication::translate("ui_texts", "&Ne plus afficher");
}

QString RecoveryQuestion() {
    return QCoreApplication::translate(
        "ui_texts",
        "Des modifications non enregistrées ont été retrouvées. Voulez-vous les récupérer ?");
}

// The size is grouped in the French way whatever the default locale, so 12345 reads as 12 345. The
// last sentence names the "Annuler" button, so the box that shows it needs a button with that
// caption.
QString RecoveryUnreadableQuestion(const QString& path, qint64 size) {
    return Fill(
        QT_TRANSLATE_NOOP(
            "ui_texts",
            "Le fichier « %1 » (%2 octets), parmi les fichiers de récupération, n'en est pas "
            "un : il ne peut pas être lu. Voulez-vous le supprimer ?\n« Annuler » le garde."),
        {path, QLocale(QLocale::French).toString(size)});
}

QString RecoveryCaption() {
    return QCoreApplication::translate("ui_texts", "Récupération");
}

QString RecoveryWriteFailed(const QString& path) {
    return Fill(QT_TRANSLATE_NOOP(
                    "ui_texts",
                    "Impossible d'écrire le fichier de récupération '%1' : les modifications ne "
                    "seront pas protégées en cas d'arrêt inattendu."),
                {path});
}

// Abbreviated; ReplaceButtonTip gives the action in full.
QString ReplaceButton() {
    return QCoreApplication::translate("ui_texts", "Rempl.");
}

QString ReplaceButtonTip() {
    return QCoreApplication::translate("ui_texts", "Remplacer la ligne");
}

QString ImportHexTitle() {
    return QCoreApplication::translate("ui_texts", "Importer un fichier HEX");
}

QString SimulationTitle() {
    return QCoreApplication::translate("ui_texts", "Simulation");
}

// The mnemonics of this text and the simulation texts below it, F, U, L, R, B and M, differ from
// one another. A new text shown beside them needs a letter of its own.
QString RunToEndButton() {
    return QCoreApplication::translate("ui_texts", "Jusqu'à la &fin");
}

QString StepButton() {
    return QCoreApplication::translate("ui_texts", "&Une instruction");
}

QString RunToLineButton() {
    return QCoreApplication::translate("ui_texts", "Jusqu'à la &ligne choisie");
}

QString RestartButton() {
    return QCoreApplication::translate("ui_texts", "&Recommencer");
}

QString BlockingCheck() {
    return QCoreApplication::translate("ui_texts", "Moteur pas à pas &bloquant");
}

// The leading space belongs to the text and separates the unit from the number before it; a
// translation has to keep it.
QString MsSuffix() {
    return QCoreApplication::translate("ui_texts", " ms");
}

QString TimeLimitLabel() {
    return QCoreApplication::translate("ui_texts", "Li&mite :");
}

QString ExportLabel() {
    return QCoreApplication::translate("ui_texts", "Exporter :");
}

QString PngButton() {
    return QCoreApplication::translate("ui_texts", "PNG ...");
}

QString SvgButton() {
    return QCoreApplication::translate("ui_texts", "SVG ...");
}

QString CsvButton() {
    return QCoreApplication::translate("ui_texts", "CSV ...");
}

QString LineWithoutCode() {
    return QCoreApplication::translate("ui_texts", "La ligne choisie ne donne aucune instruction");
}

QString ExportFailed() {
    return QCoreApplication::translate("ui_texts", "Impossible de créer le fichier demandé");
}

QString ExportFailedCaption() {
    return QCoreApplication::translate("ui_texts", "Erreur d'ouverture du fichier");
}

QString PngTitle() {
    return QCoreApplication::translate("ui_texts", "Exporter la chronologie en PNG");
}

// A single pair, so QtNameFilters gives one entry and the dialog offers no "all files" choice.
QString PngFilter() {
    return QCoreApplication::translate("ui_texts", "Image PNG (*.png)|*.png");
}

QString SvgTitle() {
    return QCoreApplication::translate("ui_texts", "Exporter la chronologie en SVG");
}

QString SvgFilter() {
    return QCoreApplication::translate("ui_texts", "Image SVG (*.svg)|*.svg");
}

QString CsvTitle() {
    return QCoreApplication::translate("ui_texts", "Exporter la chronologie en CSV");
}

QString CsvFilter() {
    return QCoreApplication::translate("ui_texts", "Fichier CSV (*.csv)|*.csv");
}

QString StepperRow() {
    return QCoreApplication::translate("ui_texts", "Pas à pas");
}

// The "&" stands before the number, so the digit is the mnemonic: number 3 gives "&3" followed by
// the path. With 10 the mnemonic is again the digit 1.
QString RecentFileItem(int number, const QString& nativePath) {
    return Fill(QT_TRANSLATE_NOOP("ui_texts", "&%1 %2"), {QString::number(number), nativePath});
}

QString SimulationTitleOf(int program) {
    return QCoreApplication::translate("ui_texts", "Simulation - Programme n°%1").arg(program);
}

// This has to be shown as rich text, or the tags and character codes would appear as written. The
// colours are fixed in the text itself, so a change of the colours drawn has to be repeated here
// and in every translation.
QString TimelineLegend() {
    return QCoreApplication::translate(
        "ui_texts", "<span style='color:#1e7832'>&#9632;</span> Sens + &nbsp; "
                    "<span style='color:#e15a50'>&#9632;</span> Sens - &nbsp; "
                    "<span style='color:#e69b00'>&#9636;</span> Roue libre &nbsp; "
                    "<span style='color:#b0b0b0'>&#8212;</span> Arrêt &nbsp; "
                    "<span style='color:#3d6fd1'>&#9632;</span> Debug &nbsp; "
                    "<b>&#8765;</b> Position du pas à pas &nbsp; "
                    "Molette : zoom, glisser : déplacer, clic : curseur");
}

// Each arg() replaces the lowest marker still left, so the calls follow the numbering: 1200, 2 and
// 7 give "t = 1200 ms", "programme 2" and "ligne 7". Numbers cannot bring in a marker of their
// own.
QString RunningAtLine(qint64 timeMs, int program, int line) {
    return QCoreApplication::translate(
               "ui_texts", "En cours : t = %1 ms, prochaine instruction : programme %2, ligne %3")
        .arg(timeMs)
        .arg(program)
        .arg(line);
}

// The offset is a string and goes in last, so no later arg() can mistake a "%" inside it for a
// marker.
QString Running(qint64 timeMs, const QString& offset) {
    return QCoreApplication::translate("ui_texts",
                                       "En cours : t = %1 ms, prochaine instruction à l'offset %2")
        .arg(timeMs)
        .arg(offset);
}

QString FindTitle() {
    return QCoreApplication::translate("ui_texts", "Rechercher");
}

QString FindLabel() {
    return QCoreApplication::translate("ui_texts", "Texte à rechercher :");
}

QString NotFound(const QString& text) {
    return Fill(QT_TRANSLATE_NOOP("ui_texts", "Texte introuvable : « %1 »"), {text});
}

QString RenameTitle() {
    return QCoreApplication::translate("ui_texts", "Renommer le label");
}

QString RenameWhichLabel() {
    return QCoreApplication::translate("ui_texts", "Label à renommer :");
}

QString RenameNewName(const QString& label) {
    return Fill(QT_TRANSLATE_NOOP("ui_texts", "Nouveau nom du label « %1 » :"), {label});
}

QString LabelUnknown(const QString& label) {
    return Fill(
        QT_TRANSLATE_NOOP("ui_texts",
                          "Aucune ligne ne définit, n'appelle ni ne saute vers le label « %1 »"),
        {label});
}

QString LabelAlreadyDefined(const QString& label) {
    return Fill(QT_TRANSLATE_NOOP("ui_texts", "Le label « %1 » est déjà défini"), {label});
}

QString FindingsTitle() {
    return QCoreApplication::translate("ui_texts", "Remarques sur les programmes");
}

QString CloseButton() {
    return QCoreApplication::translate("ui_texts", "Fermer");
}

// Quotes the menu and the command by name, so the hint has to be changed together with their
// captions, in each language.
QString NoPrinterPdfHint() {
    return QCoreApplication::translate(
        "ui_texts", "« Fichier > Exporter en PDF ... » écrit les mêmes pages dans un fichier "
                    "PDF, que vous pourrez imprimer depuis une autre machine.");
}

// The command quoted here has the same words as ExportPdfButton; unlike NoPrinterPdfHint, no menu
// is named.
QString NoPrinterTimelinePdfHint() {
    return QCoreApplication::translate(
        "ui_texts", "« Exporter en PDF ... » écrit les mêmes pages dans un fichier PDF, que "
                    "vous pourrez imprimer depuis une autre machine.");
}

QString PdfButton() {
    return QCoreApplication::translate("ui_texts", "PDF ...");
}

QString TimelinePdfTitle() {
    return QCoreApplication::translate("ui_texts", "Exporter la chronologie en PDF");
}

// Shares the catalog entry "%1 : %2" with WithCause, so one translation serves both: letter and
// file here, message and cause there.
QString ComparedTimelineName(const QString& letter, const QString& file) {
    return Fill(QT_TRANSLATE_NOOP("ui_texts", "%1 : %2"), {letter, file});
}

QString ExportPdfButton() {
    return QCoreApplication::translate("ui_texts", "Exporter en PDF ...");
}

// Both variants tell the user that the file is unchanged. Only when lines are shown does the text
// mention them and the command that keeps them in another file.
QString PartlyReadNote(bool linesShown) {
    if (!linesShown)
        return QCoreApplication::translate("ui_texts", "Le fichier n'a pas été modifié.");
    return QCoreApplication::translate(
        "ui_texts", "Les lignes lues avant l'endroit où le fichier n'est plus lisible sont "
                    "affichées ; le fichier n'a pas été modifié. « Enregistrer sous ... » "
                    "les garde dans un autre fichier.");
}

// With no cause the message comes back untouched, so callers can pass on an empty cause without a
// test.
QString WithCause(const QString& text, const QString& cause) {
    return cause.isEmpty() ? text : Fill(QT_TRANSLATE_NOOP("ui_texts", "%1 : %2"), {text, cause});
}

QString PreferencesButton() {
    return QCoreApplication::translate("ui_texts", "&Préférences ...");
}

// The star follows the name directly, since "%1%2" has no space: "a.pgm" modified gives "a.pgm* —
// Zunavrex". An empty name is replaced by NoFileName, so the title does not begin with a bare
// dash.
QString MainWindowTitle(const QString& file, bool modified) {
    return Fill(QT_TRANSLATE_NOOP("ui_texts", "%1%2 — Zunavrex"),
                {file.isEmpty() ? NoFileName() : file,
                 modified ? QCoreApplication::translate("ui_texts", "*") : QString()});
}

QString ExampleOpened(const QString& title) {
    return Fill(QT_TRANSLATE_NOOP("ui_texts", "Exemple ouvert : %1"), {title});
}

QString MoveLinesUp() {
    return QCoreApplication::translate("ui_texts", "&Monter les lignes");
}

QString MoveLinesDown() {
    return QCoreApplication::translate("ui_texts", "&Descendre les lignes");
}

// Gives a base name without an extension: "robot" and 3 make "robot-programme-3", and an empty
// base makes "simulation-programme-3". The lower-case "simulation" is a catalog entry apart from
// the window title "Simulation".
QString SimulationExportName(const QString& fileBase, int program) {
    return Fill(
        QT_TRANSLATE_NOOP("ui_texts", "%1-programme-%2"),
        {fileBase.isEmpty() ? QCoreApplication::translate("ui_texts", "simulation") : fileBase,
         QString::number(program)});
}

QString NewPrograms() {
    return QCoreApplication::translate("ui_texts", "Nouveaux programmes, vides");
}

QString BackToSaved() {
    return QCoreApplication::translate("ui_texts", "Revenu à l'état enregistré");
}

QString NoFindings() {
    return QCoreApplication::translate("ui_texts", "Aucune remarque");
}

QString UnsavedFile(const QString& name) {
    return Fill(QT_TRANSLATE_NOOP("ui_texts", "%1 (non enregistré)"), {name});
}

QString NoFileName() {
    return QCoreApplication::translate("ui_texts", "Sans nom");
}

QString CountsTip() {
    return QCoreApplication::translate("ui_texts", "Afficher les remarques sur les programmes");
}

// Needs a known place; CompileFails is the wording without one.
QString CompileFailsAt(int program, int line) {
    return Fill(QT_TRANSLATE_NOOP("ui_texts", "La compilation échoue : Programme n°%1, ligne %2"),
                {QString::number(program), QString::number(line)});
}

QString CompileFails() {
    return QCoreApplication::translate("ui_texts", "La compilation échoue");
}

QString Compiled(const QString& file) {
    return Fill(QT_TRANSLATE_NOOP("ui_texts", "Compilé : %1"), {file});
}

QString Saved(const QString& file) {
    return Fill(QT_TRANSLATE_NOOP("ui_texts", "Enregistré : %1"), {file});
}

QString Opened(const QString& file) {
    return Fill(QT_TRANSLATE_NOOP("ui_texts", "Ouvert : %1"), {file});
}

QString LineInserted() {
    return QCoreApplication::translate("ui_texts", "Ligne insérée");
}

QString LineReplaced() {
    return QCoreApplication::translate("ui_texts", "Ligne remplacée");
}

// Exactly one line has a sentence of its own without a number; other counts, zero included, take
// the plural with the number. The cut, copied, pasted, moved and duplicated messages below choose
// in the same way.
QString LinesDeleted(int lines) {
    return lines == 1 ? QCoreApplication::translate("ui_texts", "Ligne supprimée")
                      : Fill(QT_TRANSLATE_NOOP("ui_texts", "%1 lignes supprimées"),
                             {QString::number(lines)});
}

QString LinesCut(int lines) {
    return lines == 1
               ? QCoreApplication::translate("ui_texts", "Ligne coupée")
               : Fill(QT_TRANSLATE_NOOP("ui_texts", "%1 lignes coupées"), {QString::number(lines)});
}

QString LinesCopied(int lines) {
    return lines == 1
               ? QCoreApplication::translate("ui_texts", "Ligne copiée")
               : Fill(QT_TRANSLATE_NOOP("ui_texts", "%1 lignes copiées"), {QString::number(lines)});
}

QString LinesPasted(int lines) {
    return lines == 1
               ? QCoreApplication::translate("ui_texts", "Ligne collée")
               : Fill(QT_TRANSLATE_NOOP("ui_texts", "%1 lignes collées"), {QString::number(lines)});
}

// Reports a paste that left lines out, naming at most the first three. One line pasted and four
// skipped give "1 ligne collée, 4 lignes ignorées : « a », « b », « c » ...". At least one skipped
// line is expected, since otherwise nothing follows the colon; LinesPasted words that case.
QString LinesPastedSkipping(int lines, const QStringList& skipped) {
    constexpr int kNamed = 3;
    constexpr int kShownLength = 40;
    QStringList named;
    for (int i = 0; i < skipped.size() && i < kNamed; ++i) {
        QString text = skipped[i];
        // A text of exactly 40 characters stays whole; one of 41 is cut to its first 40 and gets
        // the dots, which keeps the message short whatever was pasted.
        if (text.size() > kShownLength)
            text = text.left(kShownLength) + QCoreApplication::translate("ui_texts", "...");
        // The pasted text is inserted by the only arg() call, so a "%1" inside it is not replaced
        // again.
        named << QCoreApplication::translate("ui_texts", "« %1 »").arg(text);
    }
    QString list = named.join(QCoreApplication::translate("ui_texts", ", "));
    // These dots stand for the lines that are not named, unlike the dots above, which mark a
    // shortened text.
    if (skipped.size() > kNamed) list += QCoreApplication::translate("ui_texts", " ...");
    // The singular carries its number here, unlike in LinesPasted, because it stands beside the
    // count of skipped lines.
    const QString pasted = lines == 1 ? QCoreApplication::translate("ui_texts", "1 ligne collée")
                                      : Fill(QT_TRANSLATE_NOOP("ui_texts", "%1 lignes collées"),
                                             {QString::number(lines)});
    const QString ignored = skipped.size() == 1
                                ? QCoreApplication::translate("ui_texts", "1 ligne ignorée")
                                : Fill(QT_TRANSLATE_NOOP("ui_texts", "%1 lignes ignorées"),
                                       {QString::number(skipped.size())});
    // The two counts and the list are finished phrases by now, so a translation of this frame can
    // only reorder them.
    return Fill(QT_TRANSLATE_NOOP("ui_texts", "%1, %2 : %3"), {pasted, ignored, list});
}

QString LinesMoved(int lines) {
    return lines == 1 ? QCoreApplication::translate("ui_texts", "Ligne déplacée")
                      : Fill(QT_TRANSLATE_NOOP("ui_texts", "%1 lignes déplacées"),
                             {QString::number(lines)});
}

QString LinesDuplicated(int lines) {
    return lines == 1 ? QCoreApplication::translate("ui_texts", "Ligne dupliquée")
                      : Fill(QT_TRANSLATE_NOOP("ui_texts", "%1 lignes dupliquées"),
                             {QString::number(lines)});
}

QString LabelRenamed(int lines) {
    return Fill(QT_TRANSLATE_NOOP("ui_texts", "Label renommé sur %1 lignes"),
                {QString::number(lines)});
}

QString NoFindingToGoTo() {
    return QCoreApplication::translate("ui_texts", "Aucune erreur ni aucun avertissement");
}

QString ProgramHoldsAnError() {
    return QCoreApplication::translate("ui_texts", "contient une erreur");
}

QString TextFilter() {
    return QCoreApplication::translate("ui_texts", "Texte (*.txt)|*.txt|Tous (*.*)|*.*");
}

QString ImportTextTitle() {
    return QCoreApplication::translate("ui_texts", "Importer un texte");
}

QString ExportTextTitle() {
    return QCoreApplication::translate("ui_texts", "Exporter les programmes en texte");
}

QString Exported(const QString& file) {
    return Fill(QT_TRANSLATE_NOOP("ui_texts", "Exporté : %1"), {file});
}

QString PreferencesTitle() {
    return QCoreApplication::translate("ui_texts", "Préférences");
}

// The mnemonics of the settings' labels, C, P, T and L here and V, M and R for the robot further
// down, all differ.
QString ProgrammerLabel() {
    return QCoreApplication::translate("ui_texts", "&Commande de programmation :");
}

// The words of ProgrammerLabel without the "&" and the colon, for uses that take the text
// literally. PortName and LanguageName relate to their labels in the same way.
QString ProgrammerName() {
    return QCoreApplication::translate("ui_texts", "Commande de programmation");
}

// {hex} and {port} are not numbered markers, so they reach the user as written. The example is a
// separate entry appended to the hint, and the space before it comes from the end of the hint's
// text.
QString ProgrammerHint() {
    return QCoreApplication::translate(
               "ui_texts", "{hex} : le fichier HEX des programmes, {port} : le port série. "
                           "Par exemple : ") +
           ProgrammerExample();
}

// A translation has to leave the command as it is, including the two names in braces that
// ProgrammerHint explains.
QString ProgrammerExample() {
    return QCoreApplication::translate(
        "ui_texts", "avrdude -c arduino -p m328p -P {port} -b 115200 -U flash:w:{hex}:i");
}

QString PortLabel() {
    return QCoreApplication::translate("ui_texts", "&Port série :");
}

QString PortName() {
    return QCoreApplication::translate("ui_texts", "Port série");
}

QString TimeLimitSecondsLabel() {
    return QCoreApplication::translate("ui_texts", "&Temps maximal :");
}

// Names the unit in words, which the short label leaves out.
QString TimeLimitSecondsName() {
    return QCoreApplication::translate("ui_texts", "Temps maximal de l'envoi en secondes");
}

QString SecondsSuffix() {
    return QCoreApplication::translate("ui_texts", " s");
}

QString LanguageLabel() {
    return QCoreApplication::translate("ui_texts", "&Langue :");
}

QString LanguageName() {
    return QCoreApplication::translate("ui_texts", "Langue");
}

QString LanguageAutomatic() {
    return QCoreApplication::translate("ui_texts", "Automatique");
}

QString LanguageAtNextStart() {
    return QCoreApplication::translate(
        "ui_texts", "La langue choisie s'applique au prochain démarrage de l'éditeur.");
}

// "%2%3" has no space between the first error and its place, so the place brings its own, as
// UploadErrorPlace does. With an empty place the line ends after the error.
QString UploadWithErrorsQuestion(const QString& counts, const QString& first,
                                 const QString& place) {
    return Fill(
        QT_TRANSLATE_NOOP("ui_texts",
                          "Les programmes contiennent des erreurs (%1). La première :\n%2%3\n\n"
                          "Les envoyer quand même au robot ?"),
        {counts, first, place});
}

QString UploadErrorPlace(int program, int line) {
    return Fill(QT_TRANSLATE_NOOP("ui_texts", " (programme n°%1, ligne %2)"),
                {QString::number(program), QString::number(line)});
}

QString UploadWithErrorsCaption() {
    return QCoreApplication::translate("ui_texts", "Envoyer au robot");
}

QString UploadAnywayButton() {
    return QCoreApplication::translate("ui_texts", "Envoyer quand même");
}

// Same source text as UploadCancelButton and KeepButton, so the three share one translation and
// cannot be worded differently in a catalog.
QString UploadNotNowButton() {
    return QCoreApplication::translate("ui_texts", "Annuler");
}

QString UploadTitle() {
    return QCoreApplication::translate("ui_texts", "Envoi au robot");
}

QString UploadOutputName() {
    return QCoreApplication::translate("ui_texts", "Sortie de l'outil de programmation");
}

QString UploadProgressName() {
    return QCoreApplication::translate("ui_texts", "Avancement de l'envoi");
}

QString UploadResultName() {
    return QCoreApplication::translate("ui_texts", "Résultat de l'envoi");
}

QString UploadRunning() {
    return QCoreApplication::translate("ui_texts", "Envoi en cours ...");
}

QString UploadCancelButton() {
    return QCoreApplication::translate("ui_texts", "Annuler");
}

// Has the "&" that CloseButton lacks, which makes it a different key; WelcomeClose shares this
// one.
QString UploadCloseButton() {
    return QCoreApplication::translate("ui_texts", "&Fermer");
}

QString ExportPdfTitle() {
    return QCoreApplication::translate("ui_texts", "Exporter les programmes en PDF");
}

QString PdfFilter() {
    return QCoreApplication::translate("ui_texts", "Document PDF (*.pdf)|*.pdf");
}

// The sentences explain the buttons by their captions, "Annuler" keeping the changes and
// "Supprimer" erasing them, which are the texts of KeepButton and DeleteButton. If a caption
// changes, here or in a catalog, both variants have to follow, or the user is told of a button
// that is not there.
QString RecoveryQuestionWithChoices(const QString& origin) {
    if (origin.isEmpty())
        return QCoreApplication::translate(
            "ui_texts", "Des modifications non enregistrées ont été retrouvées. Voulez-vous "
                        "les récupérer ?\n« Annuler » les garde pour le prochain "
                        "démarrage, « Supprimer » les efface.");
    return Fill(QT_TRANSLATE_NOOP(
                    "ui_texts",
                    "Des modifications non enregistrées ont été retrouvées. Voulez-vous les "
                    "récupérer ?\nElles portent sur le fichier « %1 ».\n« Annuler » les garde pour "
                    "le prochain démarrage, « Supprimer » les efface."),
                {origin});
}

QString RecoverButton() {
    return QCoreApplication::translate("ui_texts", "OK");
}

// The caption says cancel, but the question promises that this choice keeps the changes for the
// next start.
QString KeepButton() {
    return QCoreApplication::translate("ui_texts", "Annuler");
}

QString DeleteButton() {
    return QCoreApplication::translate("ui_texts", "Supprimer");
}

// The mnemonic is the T inside the word; P, V and E serve the pause, speed and stack texts that
// follow.
QString PlayButton() {
    return QCoreApplication::translate("ui_texts", "Lec&ture");
}

QString PauseButton() {
    return QCoreApplication::translate("ui_texts", "&Pause");
}

QString SpeedLabel() {
    return QCoreApplication::translate("ui_texts", "&Vitesse :");
}

// The index must be from 0 to 4, as the array is read without a check: 0 gives "×½" and 4 gives
// "×10". The order has to match the speeds the caller numbers this way.
QString SpeedName(int index) {
    static const char16_t* const names[] = {u"×½", u"×1", u"×2", u"×5", u"×10"};
    return QString::fromUtf16(names[index]);
}

// Seconds, a comma and three digits of milliseconds: 12045 gives "t = 12,045 s". Without the
// padding to three zeros it would read 12,45, which is another time. The time is expected to be
// zero or more, because a negative one would put a sign in both parts.
QString ReplayTime(qint64 timeMs) {
    return QCoreApplication::translate("ui_texts", "t = %1,%2 s")
        .arg(timeMs / 1000)
        .arg(timeMs % 1000, 3, 10, QLatin1Char('0'));
}

QString StackLimitLabel() {
    return QCoreApplication::translate("ui_texts", "Pil&e :");
}

QString StackSuffix() {
    return QCoreApplication::translate("ui_texts", " appels");
}

// Announces that the time starts again from 0, so the wording holds only as long as the next
// command really recompiles and restarts.
QString RunOutOfDate() {
    return QCoreApplication::translate(
        "ui_texts", "Les programmes ont changé : la prochaine commande les compile et "
                    "reprend à t = 0 ms.");
}

QString RunCompileFailed() {
    return QCoreApplication::translate(
        "ui_texts", "Les programmes ne se compilent pas : voir les messages de la fenêtre "
                    "principale.");
}

QString AtBreakpoint(int program, int line, qint64 timeMs) {
    return QCoreApplication::translate(
               "ui_texts", "Point d'arrêt : arrêt avant la ligne %1 du Programme n°%2, t = %3 ms")
        .arg(line)
        .arg(program)
        .arg(timeMs);
}

// The first number is what the timeline holds and the second what was left out, not the total:
// 1000 and 25 stand for 1025 events.
QString EventsDropped(qint64 kept, qint64 dropped) {
    return QCoreApplication::translate(
               "ui_texts", "La chronologie garde les %1 premiers événements ; %2 autres ne sont "
                           "pas montrés.")
        .arg(kept)
        .arg(dropped);
}

QString PrintTimelineButton() {
    return QCoreApplication::translate("ui_texts", "&Imprimer la chronologie");
}

QString CompareButton() {
    return QCoreApplication::translate("ui_texts", "&Comparer avec un fichier ...");
}

QString CompareTitle() {
    return QCoreApplication::translate("ui_texts", "Comparer avec un fichier");
}

// The description lists its patterns with spaces and the pattern part with ";", which
// QtNameFilters turns into the spaces Qt expects. The bar at the end of the first literal joins
// the two pairs; losing it would merge them.
QString CompareFilter() {
    return QCoreApplication::translate(
        "ui_texts", "Fichier pgm, texte ou HEX (*.pgm *.txt *.hex)|*.pgm;*.txt;*.hex|"
                    "Tous (*.*)|*.*");
}

QString ListingName() {
    return QCoreApplication::translate("ui_texts", "Lignes du programme");
}

QString ProgramSelectorName() {
    return QCoreApplication::translate("ui_texts", "Programme");
}

QString EventListName() {
    return QCoreApplication::translate("ui_texts", "Événements");
}

QString TimelineName() {
    return QCoreApplication::translate("ui_texts", "Chronologie");
}

// An overload without arguments for the compared timeline as such; the one taking a letter and a
// file names a particular timeline.
QString ComparedTimelineName() {
    return QCoreApplication::translate("ui_texts", "Chronologie comparée");
}

QString FloorLabel() {
    return QCoreApplication::translate("ui_texts", "&Sol");
}

QString FloorViewName() {
    return QCoreApplication::translate("ui_texts", "Sol : le chemin du robot");
}

QString FitFloorButton() {
    return QCoreApplication::translate("ui_texts", "&Ajuster");
}

// Explains in full what the short button FitFloorButton does.
QString FitFloorName() {
    return QCoreApplication::translate("ui_texts", "Ajuster : tout le chemin dans la vue");
}

// Puts the robot's position into words, in millimetres and degrees: 1500, 120, -35 and 90 give
// "Robot à t = 1500 ms : x = 120 mm, y = -35 mm, cap = 90°". The values are whole numbers, so any
// rounding is the caller's.
QString FloorViewDescription(qint64 ms, long x, long y, long cap) {
    return QCoreApplication::translate("ui_texts",
                                       "Robot à t = %1 ms : x = %2 mm, y = %3 mm, cap = %4°")
        .arg(ms)
        .arg(x)
        .arg(y)
        .arg(cap);
}

QString RobotGroup() {
    return QCoreApplication::translate("ui_texts", "Robot");
}

// Shares the mnemonic V with SpeedLabel, which is unambiguous only while the two are not in the
// same window.
QString WheelSpeedLabel() {
    return QCoreApplication::translate("ui_texts", "&Vitesse des roues :");
}

QString WheelSpeedSuffix() {
    return QCoreApplication::translate("ui_texts", " mm/s");
}

QString TrackLabel() {
    return QCoreApplication::translate("ui_texts", "Écarte&ment des roues :");
}

QString TrackSuffix() {
    return QCoreApplication::translate("ui_texts", " mm");
}

QString LeftWheelLabel() {
    return QCoreApplication::translate("ui_texts", "&Roue gauche :");
}

// The "&" stands before the marker, so the motor's number becomes the mnemonic: motor 1 gives
// "DC&1", and two motors get different keys without a letter being chosen for each.
QString PlusForwardCheck(int motor) {
    return QCoreApplication::translate("ui_texts", "DC&%1 : « + » fait avancer le robot")
        .arg(motor);
}

} // namespace zunavrex::ui_texts
