#include "ui/desktop/ui_texts.h"

#include "model/fill_text.h"

#include <QLocale>

#include <string>
#include <vector>

namespace zunavrex::ui_texts {

namespace {

// A whole sentence with its numbered placeholders filled, as every catalog fills them.
QString Fill(const char* utf8, std::initializer_list<QString> arguments) {
    std::vector<std::string> texts;
    for (const QString& a : arguments)
        texts.push_back(a.toStdString());
    return QString::fromStdString(FillText(utf8, texts));
}

} // namespace

QString ClearQuestion() {
    return QStringLiteral("Le contenu des programmes a été modifié\n"
                          "Voulez-vous vraiment tout effacer ?");
}

QString ClearCaption() {
    return QStringLiteral("Confirmation d'effacement");
}

QString QuitQuestion() {
    return QStringLiteral("Le contenu des programmes a été modifié\n"
                          "Voulez-vous vraiment quitter sans enregistrer?");
}

QString QuitCaption() {
    return QStringLiteral("Confirmation de sortie");
}

QString ProgramFilter() {
    return QStringLiteral("Fichier pgm (*.pgm)|*.pgm|Tous (*.*)|*.*");
}

QString HexFilter() {
    return QStringLiteral("Fichier hexa (*.hex)|*.hex|Tous les fichiers (*.*)|*.*");
}

QString OpenTitle() {
    return QStringLiteral("Ouvrir un fichier de programmes");
}

QString SaveTitle() {
    return QStringLiteral("Enregistrer les programmes");
}

QString HexTitle() {
    return QStringLiteral("Enregistrer le fichier HEX");
}

QString VerificationTitle() {
    return QStringLiteral("Vérification des programmes");
}

QString AboutTitle() {
    return QStringLiteral("A Propos ...");
}

QString AboutProduct() {
    return QStringLiteral("Zunavrex Version 1.0");
}

QString AboutComments() {
    return QStringLiteral("Éditeur et compilateur");
}

QString AboutComments2() {
    return QStringLiteral("des programmes du robot");
}

QString UnexpectedFailure(const QString& what) {
    return what.isEmpty() ? QStringLiteral("Erreur inattendue")
                          : Fill("Erreur inattendue : %1", {what});
}

QString GuideTitle() {
    return QStringLiteral("Guide de l'utilisateur");
}

QString GuideContentsTitle() {
    return QStringLiteral("Sommaire");
}

QString GuideSearchLabel() {
    return QStringLiteral("&Rechercher :");
}

QString GuideSearchHint() {
    return QStringLiteral("Un mot du guide, puis Entrée");
}

QString GuideMissing(const QString& path) {
    return Fill("Le guide de l'utilisateur est introuvable : %1", {path});
}

QString WelcomeTitle() {
    return QStringLiteral("Bienvenue");
}

QString WelcomeText() {
    return QStringLiteral(
        "<p><b>Bienvenue dans Zunavrex !</b></p>"
        "<p>Pour commencer, ouvrez le premier exemple : un moteur qui avance, une attente, "
        "un arrêt et la fin du programme. Le guide de l'utilisateur explique chaque action, "
        "la vérification, la simulation et la compilation (touche F1).</p>");
}

QString WelcomeOpenExample() {
    return QStringLiteral("Ouvrir le premier &exemple");
}

QString WelcomeOpenGuide() {
    return QStringLiteral("Lire le &guide");
}

QString WelcomeClose() {
    return QStringLiteral("&Fermer");
}

QString WelcomeDontShow() {
    return QStringLiteral("&Ne plus afficher");
}

QString RecoveryQuestion() {
    return QStringLiteral(
        "Des modifications non enregistrées ont été retrouvées. Voulez-vous les récupérer ?");
}

QString RecoveryUnreadableQuestion(const QString& path, qint64 size) {
    return Fill("Le fichier « %1 » (%2 octets), parmi les fichiers de récupération, n'en est pas "
                "un : il ne peut pas être lu. Voulez-vous le supprimer ?\n« Annuler » le garde.",
                {path, QLocale(QLocale::French).toString(size)});
}

QString RecoveryCaption() {
    return QStringLiteral("Récupération");
}

QString RecoveryWriteFailed(const QString& path) {
    return Fill("Impossible d'écrire le fichier de récupération '%1' : les modifications ne "
                "seront pas protégées en cas d'arrêt inattendu.",
                {path});
}

QString ReplaceButton() {
    return QStringLiteral("Rempl.");
}

QString ReplaceButtonTip() {
    return QStringLiteral("Remplacer la ligne");
}

QString ImportHexTitle() {
    return QStringLiteral("Importer un fichier HEX");
}

QString SimulationTitle() {
    return QStringLiteral("Simulation");
}

QString RunToEndButton() {
    return QStringLiteral("Jusqu'à la &fin");
}

QString StepButton() {
    return QStringLiteral("&Une instruction");
}

QString RunToLineButton() {
    return QStringLiteral("Jusqu'à la &ligne choisie");
}

QString RestartButton() {
    return QStringLiteral("&Recommencer");
}

QString BlockingCheck() {
    return QStringLiteral("Moteur pas à pas &bloquant");
}

QString MsSuffix() {
    return QStringLiteral(" ms");
}

QString TimeLimitLabel() {
    return QStringLiteral("Li&mite :");
}

QString ExportLabel() {
    return QStringLiteral("Exporter :");
}

QString PngButton() {
    return QStringLiteral("PNG ...");
}

QString SvgButton() {
    return QStringLiteral("SVG ...");
}

QString CsvButton() {
    return QStringLiteral("CSV ...");
}

QString LineWithoutCode() {
    return QStringLiteral("La ligne choisie ne donne aucune instruction");
}

QString ExportFailed() {
    return QStringLiteral("Impossible de créer le fichier demandé");
}

QString ExportFailedCaption() {
    return QStringLiteral("Erreur d'ouverture du fichier");
}

QString PngTitle() {
    return QStringLiteral("Exporter la chronologie en PNG");
}

QString PngFilter() {
    return QStringLiteral("Image PNG (*.png)|*.png");
}

QString SvgTitle() {
    return QStringLiteral("Exporter la chronologie en SVG");
}

QString SvgFilter() {
    return QStringLiteral("Image SVG (*.svg)|*.svg");
}

QString CsvTitle() {
    return QStringLiteral("Exporter la chronologie en CSV");
}

QString CsvFilter() {
    return QStringLiteral("Fichier CSV (*.csv)|*.csv");
}

QString StepperRow() {
    return QStringLiteral("Pas à pas");
}

QString RecentFileItem(int number, const QString& nativePath) {
    return Fill("&%1 %2", {QString::number(number), nativePath});
}

QString SimulationTitleOf(int program) {
    return QStringLiteral("Simulation - Programme n°%1").arg(program);
}

QString TimelineLegend() {
    return QStringLiteral("<span style='color:#1e7832'>&#9632;</span> Sens + &nbsp; "
                          "<span style='color:#e15a50'>&#9632;</span> Sens - &nbsp; "
                          "<span style='color:#e69b00'>&#9636;</span> Roue libre &nbsp; "
                          "<span style='color:#b0b0b0'>&#8212;</span> Arrêt &nbsp; "
                          "<span style='color:#3d6fd1'>&#9632;</span> Debug &nbsp; "
                          "<b>&#8765;</b> Position du pas à pas &nbsp; "
                          "Molette : zoom, glisser : déplacer, clic : curseur");
}

QString RunningAtLine(qint64 timeMs, int program, int line) {
    return QStringLiteral("En cours : t = %1 ms, prochaine instruction : programme %2, ligne %3")
        .arg(timeMs)
        .arg(program)
        .arg(line);
}

QString Running(qint64 timeMs, const QString& offset) {
    return QStringLiteral("En cours : t = %1 ms, prochaine instruction à l'offset %2")
        .arg(timeMs)
        .arg(offset);
}

QString FindTitle() {
    return QStringLiteral("Rechercher");
}

QString FindLabel() {
    return QStringLiteral("Texte à rechercher :");
}

QString NotFound(const QString& text) {
    return Fill("Texte introuvable : « %1 »", {text});
}

QString RenameTitle() {
    return QStringLiteral("Renommer le label");
}

QString RenameWhichLabel() {
    return QStringLiteral("Label à renommer :");
}

QString RenameNewName(const QString& label) {
    return Fill("Nouveau nom du label « %1 » :", {label});
}

QString LabelUnknown(const QString& label) {
    return Fill("Aucune ligne ne définit, n'appelle ni ne saute vers le label « %1 »", {label});
}

QString LabelAlreadyDefined(const QString& label) {
    return Fill("Le label « %1 » est déjà défini", {label});
}

QString FindingsTitle() {
    return QStringLiteral("Remarques sur les programmes");
}

QString CloseButton() {
    return QStringLiteral("Fermer");
}

QString NoPrinterPdfHint() {
    return QStringLiteral("« Fichier > Exporter en PDF ... » écrit les mêmes pages dans un fichier "
                          "PDF, que vous pourrez imprimer depuis une autre machine.");
}

QString NoPrinterTimelinePdfHint() {
    return QStringLiteral("« Exporter en PDF ... » écrit les mêmes pages dans un fichier PDF, que "
                          "vous pourrez imprimer depuis une autre machine.");
}

QString PdfButton() {
    return QStringLiteral("PDF ...");
}

QString TimelinePdfTitle() {
    return QStringLiteral("Exporter la chronologie en PDF");
}

QString ComparedTimelineName(const QString& letter, const QString& file) {
    return Fill("%1 : %2", {letter, file});
}

QString ExportPdfButton() {
    return QStringLiteral("Exporter en PDF ...");
}

QString PartlyReadNote(bool linesShown) {
    if (!linesShown) return QStringLiteral("Le fichier n'a pas été modifié.");
    return QStringLiteral("Les lignes lues avant l'endroit où le fichier n'est plus lisible sont "
                          "affichées ; le fichier n'a pas été modifié. « Enregistrer sous ... » "
                          "les garde dans un autre fichier.");
}

QString WithCause(const QString& text, const QString& cause) {
    return cause.isEmpty() ? text : Fill("%1 : %2", {text, cause});
}

QString PreferencesButton() {
    return QStringLiteral("&Préférences ...");
}

QString MainWindowTitle(const QString& file, bool modified) {
    return Fill("%1%2 — Zunavrex",
                {file.isEmpty() ? NoFileName() : file, modified ? QStringLiteral("*") : QString()});
}

QString ExampleOpened(const QString& title) {
    return Fill("Exemple ouvert : %1", {title});
}

QString MoveLinesUp() {
    return QStringLiteral("&Monter les lignes");
}

QString MoveLinesDown() {
    return QStringLiteral("&Descendre les lignes");
}

QString SimulationExportName(const QString& fileBase, int program) {
    return Fill("%1-programme-%2", {fileBase.isEmpty() ? QStringLiteral("simulation") : fileBase,
                                   QString::number(program)});
}

QString NewPrograms() {
    return QStringLiteral("Nouveaux programmes, vides");
}

QString BackToSaved() {
    return QStringLiteral("Revenu à l'état enregistré");
}


QString NoFindings() {
    return QStringLiteral("Aucune remarque");
}

QString UnsavedFile(const QString& name) {
    return Fill("%1 (non enregistré)", {name});
}

QString NoFileName() {
    return QStringLiteral("Sans nom");
}

QString CountsTip() {
    return QStringLiteral("Afficher les remarques sur les programmes");
}

QString CompileFailsAt(int program, int line) {
    return Fill("La compilation échoue : Programme n°%1, ligne %2",
                {QString::number(program), QString::number(line)});
}

QString CompileFails() {
    return QStringLiteral("La compilation échoue");
}

QString Compiled(const QString& file) {
    return Fill("Compilé : %1", {file});
}

QString Saved(const QString& file) {
    return Fill("Enregistré : %1", {file});
}

QString Opened(const QString& file) {
    return Fill("Ouvert : %1", {file});
}

QString LineInserted() {
    return QStringLiteral("Ligne insérée");
}

QString LineReplaced() {
    return QStringLiteral("Ligne remplacée");
}

QString LinesDeleted(int lines) {
    return lines == 1 ? QStringLiteral("Ligne supprimée")
                      : Fill("%1 lignes supprimées", {QString::number(lines)});
}

QString LinesCut(int lines) {
    return lines == 1 ? QStringLiteral("Ligne coupée")
                      : Fill("%1 lignes coupées", {QString::number(lines)});
}

QString LinesCopied(int lines) {
    return lines == 1 ? QStringLiteral("Ligne copiée")
                      : Fill("%1 lignes copiées", {QString::number(lines)});
}

QString LinesPasted(int lines) {
    return lines == 1 ? QStringLiteral("Ligne collée")
                      : Fill("%1 lignes collées", {QString::number(lines)});
}

QString LinesPastedSkipping(int lines, const QStringList& skipped) {
    constexpr int kNamed = 3;
    constexpr int kShownLength = 40;
    QStringList named;
    for (int i = 0; i < skipped.size() && i < kNamed; ++i) {
        QString text = skipped[i];
        if (text.size() > kShownLength) text = text.left(kShownLength) + QStringLiteral("...");
        named << QStringLiteral("« %1 »").arg(text);
    }
    QString list = named.join(QStringLiteral(", "));
    if (skipped.size() > kNamed) list += QStringLiteral(" ...");
    const QString pasted = lines == 1 ? QStringLiteral("1 ligne collée")
                                      : Fill("%1 lignes collées", {QString::number(lines)});
    const QString ignored =
        skipped.size() == 1 ? QStringLiteral("1 ligne ignorée")
                            : Fill("%1 lignes ignorées", {QString::number(skipped.size())});
    return Fill("%1, %2 : %3", {pasted, ignored, list});
}

QString LinesMoved(int lines) {
    return lines == 1 ? QStringLiteral("Ligne déplacée")
                      : Fill("%1 lignes déplacées", {QString::number(lines)});
}

QString LinesDuplicated(int lines) {
    return lines == 1 ? QStringLiteral("Ligne dupliquée")
                      : Fill("%1 lignes dupliquées", {QString::number(lines)});
}

QString LabelRenamed(int lines) {
    return Fill("Label renommé sur %1 lignes", {QString::number(lines)});
}

QString NoFindingToGoTo() {
    return QStringLiteral("Aucune erreur ni aucun avertissement");
}

QString ProgramHoldsAnError() {
    return QStringLiteral("contient une erreur");
}

QString TextFilter() {
    return QStringLiteral("Texte (*.txt)|*.txt|Tous (*.*)|*.*");
}

QString ImportTextTitle() {
    return QStringLiteral("Importer un texte");
}

QString ExportTextTitle() {
    return QStringLiteral("Exporter les programmes en texte");
}

QString Exported(const QString& file) {
    return Fill("Exporté : %1", {file});
}

QString PreferencesTitle() {
    return QStringLiteral("Préférences");
}

QString ProgrammerLabel() {
    return QStringLiteral("&Commande de programmation :");
}

QString ProgrammerName() {
    return QStringLiteral("Commande de programmation");
}

QString ProgrammerHint() {
    return QStringLiteral("{hex} : le fichier HEX des programmes, {port} : le port série. "
                          "Par exemple : ") +
           ProgrammerExample();
}

QString ProgrammerExample() {
    return QStringLiteral("avrdude -c arduino -p m328p -P {port} -b 115200 -U flash:w:{hex}:i");
}

QString PortLabel() {
    return QStringLiteral("&Port série :");
}

QString PortName() {
    return QStringLiteral("Port série");
}

QString TimeLimitSecondsLabel() {
    return QStringLiteral("&Temps maximal :");
}

QString TimeLimitSecondsName() {
    return QStringLiteral("Temps maximal de l'envoi en secondes");
}

QString SecondsSuffix() {
    return QStringLiteral(" s");
}

QString UploadWithErrorsQuestion(const QString& counts, const QString& first,
                                 const QString& place) {
    return Fill("Les programmes contiennent des erreurs (%1). La première :\n%2%3\n\n"
                "Les envoyer quand même au robot ?",
                {counts, first, place});
}

QString UploadErrorPlace(int program, int line) {
    return Fill(" (programme n°%1, ligne %2)", {QString::number(program), QString::number(line)});
}

QString UploadWithErrorsCaption() {
    return QStringLiteral("Envoyer au robot");
}

QString UploadAnywayButton() {
    return QStringLiteral("Envoyer quand même");
}

QString UploadNotNowButton() {
    return QStringLiteral("Annuler");
}

QString UploadTitle() {
    return QStringLiteral("Envoi au robot");
}

QString UploadOutputName() {
    return QStringLiteral("Sortie de l'outil de programmation");
}

QString UploadProgressName() {
    return QStringLiteral("Avancement de l'envoi");
}

QString UploadResultName() {
    return QStringLiteral("Résultat de l'envoi");
}

QString UploadRunning() {
    return QStringLiteral("Envoi en cours ...");
}

QString UploadCancelButton() {
    return QStringLiteral("Annuler");
}

QString UploadCloseButton() {
    return QStringLiteral("&Fermer");
}

QString ExportPdfTitle() {
    return QStringLiteral("Exporter les programmes en PDF");
}

QString PdfFilter() {
    return QStringLiteral("Document PDF (*.pdf)|*.pdf");
}

QString RecoveryQuestionWithChoices(const QString& origin) {
    if (origin.isEmpty())
        return QStringLiteral("Des modifications non enregistrées ont été retrouvées. Voulez-vous "
                              "les récupérer ?\n« Annuler » les garde pour le prochain "
                              "démarrage, « Supprimer » les efface.");
    return Fill("Des modifications non enregistrées ont été retrouvées. Voulez-vous les "
                "récupérer ?\nElles portent sur le fichier « %1 ».\n« Annuler » les garde pour "
                "le prochain démarrage, « Supprimer » les efface.",
                {origin});
}

QString RecoverButton() {
    return QStringLiteral("OK");
}

QString KeepButton() {
    return QStringLiteral("Annuler");
}

QString DeleteButton() {
    return QStringLiteral("Supprimer");
}

QString PlayButton() {
    return QStringLiteral("Lec&ture");
}

QString PauseButton() {
    return QStringLiteral("&Pause");
}

QString SpeedLabel() {
    return QStringLiteral("&Vitesse :");
}

QString SpeedName(int index) {
    static const char16_t* const names[] = {u"×½", u"×1", u"×2", u"×5", u"×10"};
    return QString::fromUtf16(names[index]);
}

QString ReplayTime(qint64 timeMs) {
    return QStringLiteral("t = %1,%2 s")
        .arg(timeMs / 1000)
        .arg(timeMs % 1000, 3, 10, QLatin1Char('0'));
}

QString StackLimitLabel() {
    return QStringLiteral("Pil&e :");
}

QString StackSuffix() {
    return QStringLiteral(" appels");
}

QString RunOutOfDate() {
    return QStringLiteral("Les programmes ont changé : la prochaine commande les compile et "
                          "reprend à t = 0 ms.");
}

QString RunCompileFailed() {
    return QStringLiteral("Les programmes ne se compilent pas : voir les messages de la fenêtre "
                          "principale.");
}

QString AtBreakpoint(int program, int line, qint64 timeMs) {
    return QStringLiteral("Point d'arrêt : arrêt avant la ligne %1 du Programme n°%2, t = %3 ms")
        .arg(line)
        .arg(program)
        .arg(timeMs);
}

QString EventsDropped(qint64 kept, qint64 dropped) {
    return QStringLiteral("La chronologie garde les %1 premiers événements ; %2 autres ne sont "
                          "pas montrés.")
        .arg(kept)
        .arg(dropped);
}

QString PrintTimelineButton() {
    return QStringLiteral("&Imprimer la chronologie");
}

QString CompareButton() {
    return QStringLiteral("&Comparer avec un fichier ...");
}

QString CompareTitle() {
    return QStringLiteral("Comparer avec un fichier");
}

QString CompareFilter() {
    return QStringLiteral("Fichier pgm, texte ou HEX (*.pgm *.txt *.hex)|*.pgm;*.txt;*.hex|"
                          "Tous (*.*)|*.*");
}

QString ListingName() {
    return QStringLiteral("Lignes du programme");
}

QString ProgramSelectorName() {
    return QStringLiteral("Programme");
}

QString EventListName() {
    return QStringLiteral("Événements");
}

QString TimelineName() {
    return QStringLiteral("Chronologie");
}

QString ComparedTimelineName() {
    return QStringLiteral("Chronologie comparée");
}

QString FloorLabel() {
    return QStringLiteral("&Sol");
}

QString FloorViewName() {
    return QStringLiteral("Sol : le chemin du robot");
}

QString FitFloorButton() {
    return QStringLiteral("&Ajuster");
}

QString FitFloorName() {
    return QStringLiteral("Ajuster : tout le chemin dans la vue");
}

QString FloorViewDescription(qint64 ms, long x, long y, long cap) {
    return QStringLiteral("Robot à t = %1 ms : x = %2 mm, y = %3 mm, cap = %4°")
        .arg(ms)
        .arg(x)
        .arg(y)
        .arg(cap);
}

QString RobotGroup() {
    return QStringLiteral("Robot");
}

QString WheelSpeedLabel() {
    return QStringLiteral("&Vitesse des roues :");
}

QString WheelSpeedSuffix() {
    return QStringLiteral(" mm/s");
}

QString TrackLabel() {
    return QStringLiteral("Écarte&ment des roues :");
}

QString TrackSuffix() {
    return QStringLiteral(" mm");
}

QString LeftWheelLabel() {
    return QStringLiteral("&Roue gauche :");
}

QString PlusForwardCheck(int motor) {
    return QStringLiteral("DC&%1 : « + » fait avancer le robot").arg(motor);
}

} // namespace zunavrex::ui_texts
