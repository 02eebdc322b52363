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

} // namespace print_texts

} // namespace zunavrex
