/*
 * Supplies the printout's texts, written here in French and looked up for translation, with
 * numbers and names filled in. The headers and messages come from CatalogText, are kept in
 * function statics and are filled by FillText. The functions in the print_texts namespace ask
 * QCoreApplication::translate at each call and fill with QString::arg. A translation therefore has
 * to be in place before the first header or message is asked for, as a kept text does not change
 * afterwards.
 */
#include "print/print_texts.h"

#include "model/cp1252.h"
#include "model/fill_text.h"

#include <QCoreApplication>

namespace zunavrex {

namespace {

const std::string& PrintCaption() {
    // One caption shared by the three messages below, built on the first call.
    static const std::string text = CatalogText("print_texts", "Erreur d'impression");
    return text;
}

} // namespace

// Each text becomes Windows-1252 once, on first use.
QString PrintJobTitle() {
    // Not looked up for translation, so the job has the same name in every language.
    return QLatin1String("Zunavrex1");
}

std::string PrintHeader(int number) {
    // Only the text with its place is kept; the number is filled in at each call.
    static const std::string text = CatalogText("print_texts", "Programme:%1");
    return FillText(text, {std::to_string(number)});
}

UserMessage PrintFailedMessage() {
    // Nothing varies in this message, so it is kept whole. It is returned by value: a caller can
    // set fields such as the file without changing the kept one.
    static const UserMessage m = {CatalogText("print_texts", "L'impression a échoué"),
                                  PrintCaption()};
    return m;
}

UserMessage RealSizeTooLargeMessage(long pages, long most) {
    static const std::string text = CatalogText(
        "print_texts",
        "Le chemin en taille réelle demande %1 pages, plus de %2 : imprimez-le sur une page");
    // The order matters: %1 is the pages needed and %2 the limit.
    return {FillText(text, {std::to_string(pages), std::to_string(most)}), PrintCaption()};
}

UserMessage NoPrinterMessage() {
    static const UserMessage m = {CatalogText("print_texts", "Aucune imprimante n'est installée"),
                                  PrintCaption()};
    return m;
}

namespace print_texts {

QString StepperRow() {
    return QCoreApplication::translate("print_texts", "Pas à pas");
}

QString LegendPlus() {
    return QCoreApplication::translate("print_texts", "Sens +");
}

QString LegendMinus() {
    return QCoreApplication::translate("print_texts", "Sens -");
}

QString LegendFreewheel() {
    return QCoreApplication::translate("print_texts", "Roue libre");
}

QString LegendOff() {
    return QCoreApplication::translate("print_texts", "Arrêt");
}

QString LegendDebug() {
    return QCoreApplication::translate("print_texts", "Debug");
}

QString LegendStepper() {
    return QCoreApplication::translate("print_texts", "Position du pas à pas");
}

QString TimelineTitle(const QString& file, int program, bool blockingStepper) {
    // Without a file the sentence has no place for it, so no stray " - " is left in front. Each
    // case is a whole sentence, which lets a translation order its words freely.
    if (file.isEmpty())
        return (blockingStepper
                    ? QCoreApplication::translate("print_texts",
                                                  "Programme n°%1 - moteur pas à pas bloquant")
                    : QCoreApplication::translate("print_texts",
                                                  "Programme n°%1 - moteur pas à pas non bloquant"))
            .arg(program);
    // The two-argument arg() below fills both places in one pass and puts "%1" back where the file
    // goes: program 2 leaves "%1 - Programme n°2 - ...", and the last arg() sets the file. A plain
    // arg(program) would take the lowest place, which is the file's. The looked-up "%1" must stay
    // "%1" in a translation.
    const QString text =
        blockingStepper
            ? QCoreApplication::translate("print_texts",
                                          "%1 - Programme n°%2 - moteur pas à pas bloquant")
            : QCoreApplication::translate("print_texts",
                                          "%1 - Programme n°%2 - moteur pas à pas non bloquant");
    // The file goes in last, so that a '%' in its name is never taken for a place.
    return text.arg(QCoreApplication::translate("print_texts", "%1"), QString::number(program))
        .arg(file);
}

QString TimelinePage(int page, int pages) {
    // Each arg() fills the lowest place left, so page goes in before pages.
    return QCoreApplication::translate("print_texts", "Page %1 sur %2").arg(page).arg(pages);
}

QString EventsHeading() {
    return QCoreApplication::translate("print_texts", "Événements");
}

QString ListingHeading(int program) {
    return QCoreApplication::translate("print_texts", "Programme n°%1").arg(program);
}

QString Centimetres(long cm) {
    return QCoreApplication::translate("print_texts", "%1 cm").arg(cm);
}

QString FloorStart() {
    return QCoreApplication::translate("print_texts", "Départ");
}

QString FloorEnd() {
    return QCoreApplication::translate("print_texts", "Arrivée");
}

QString FloorTitle(const QString& file, int program, const QString& robot) {
    // The file goes in last, so that a '%' in its name is never taken for a place.
    if (file.isEmpty())
        return QCoreApplication::translate("print_texts", "Sol - Programme n°%1 - %2")
            .arg(program)
            .arg(robot);
    // Filled as in TimelineTitle: program 3 gives "Sol - %1 - Programme n°3 - " and the robot in
    // one pass, then the file takes the place left.
    return QCoreApplication::translate("print_texts", "Sol - %1 - Programme n°%2 - %3")
        .arg(QCoreApplication::translate("print_texts", "%1"), QString::number(program), robot)
        .arg(file);
}

QString FloorPagePlace(int page, int pages, int column, int row) {
    // Places are filled in number order: 4, 6, 1, 2 gives "page 4/6, colonne 1, rangée 2".
    return QCoreApplication::translate("print_texts", "page %1/%2, colonne %3, rangée %4")
        .arg(page)
        .arg(pages)
        .arg(column)
        .arg(row);
}

QString FloorScale(long ratio) {
    // The ratio is only the part after "1:", a whole number.
    return QCoreApplication::translate("print_texts", "Échelle 1:%1").arg(ratio);
}

QString RealSizeNote() {
    return QCoreApplication::translate(
        "print_texts", "Taille réelle : couper au trait, assembler les pages repère contre repère");
}

} // namespace print_texts

} // namespace zunavrex
