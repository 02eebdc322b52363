#include "print/print_texts.h"

#include "model/cp1252.h"
#include "model/fill_text.h"

namespace zunavrex {

namespace {

const std::string& PrintCaption() {
    static const std::string text = CatalogText("print_texts", "Erreur d'impression");
    return text;
}

} // namespace

// Each text becomes Windows-1252 once, on first use.
QString PrintJobTitle() {
    return QStringLiteral("Zunavrex1");
}

std::string PrintHeader(int number) {
    static const std::string text = CatalogText("print_texts", "Programme:%1");
    return FillText(text, {std::to_string(number)});
}

UserMessage PrintFailedMessage() {
    static const UserMessage m = {CatalogText("print_texts", "L'impression a échoué"),
                                  PrintCaption()};
    return m;
}

UserMessage RealSizeTooLargeMessage(long pages, long most) {
    static const std::string text = CatalogText("print_texts",
        "Le chemin en taille réelle demande %1 pages, plus de %2 : imprimez-le sur une page");
    return {FillText(text, {std::to_string(pages), std::to_string(most)}), PrintCaption()};
}

UserMessage NoPrinterMessage() {
    static const UserMessage m = {CatalogText("print_texts", "Aucune imprimante n'est installée"),
                                  PrintCaption()};
    return m;
}

namespace print_texts {

QString StepperRow() {
    return QStringLiteral("Pas à pas");
}

QString LegendPlus() {
    return QStringLiteral("Sens +");
}

QString LegendMinus() {
    return QStringLiteral("Sens -");
}

QString LegendFreewheel() {
    return QStringLiteral("Roue libre");
}

QString LegendOff() {
    return QStringLiteral("Arrêt");
}

QString LegendDebug() {
    return QStringLiteral("Debug");
}

QString LegendStepper() {
    return QStringLiteral("Position du pas à pas");
}

QString TimelineTitle(const QString& file, int program, bool blockingStepper) {
    if (file.isEmpty())
        return (blockingStepper ? QStringLiteral("Programme n°%1 - moteur pas à pas bloquant")
                                : QStringLiteral("Programme n°%1 - moteur pas à pas non bloquant"))
            .arg(program);
    const QString text =
        blockingStepper ? QStringLiteral("%1 - Programme n°%2 - moteur pas à pas bloquant")
                        : QStringLiteral("%1 - Programme n°%2 - moteur pas à pas non bloquant");
    // The file goes in last, so that a '%' in its name is never taken for a place.
    return text.arg(QStringLiteral("%1"), QString::number(program)).arg(file);
}

QString TimelinePage(int page, int pages) {
    return QStringLiteral("Page %1 sur %2").arg(page).arg(pages);
}

QString EventsHeading() {
    return QStringLiteral("Événements");
}

QString ListingHeading(int program) {
    return QStringLiteral("Programme n°%1").arg(program);
}

QString Centimetres(long cm) {
    return QStringLiteral("%1 cm").arg(cm);
}

QString FloorStart() {
    return QStringLiteral("Départ");
}

QString FloorEnd() {
    return QStringLiteral("Arrivée");
}

QString FloorTitle(const QString& file, int program, const QString& robot) {
    // The file goes in last, so that a '%' in its name is never taken for a place.
    if (file.isEmpty())
        return QStringLiteral("Sol - Programme n°%1 - %2").arg(program).arg(robot);
    return QStringLiteral("Sol - %1 - Programme n°%2 - %3")
        .arg(QStringLiteral("%1"), QString::number(program), robot)
        .arg(file);
}

QString FloorPagePlace(int page, int pages, int column, int row) {
    return QStringLiteral("page %1/%2, colonne %3, rangée %4").arg(page).arg(pages).arg(column).arg(row);
}

QString FloorScale(long ratio) {
    return QStringLiteral("Échelle 1:%1").arg(ratio);
}

QString RealSizeNote() {
    return QStringLiteral("Taille réelle : couper au trait, assembler les pages repère contre repère");
}

} // namespace print_texts

} // namespace zunavrex
