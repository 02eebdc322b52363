#include "print/print_texts.h"

#include "model/cp1252.h"
#include "model/fill_text.h"

namespace zunavrex {

namespace {

const std::string& PrintCaption() {
    static const std::string text = CatalogText("Erreur d'impression");
    return text;
}

} // namespace

// Each text becomes Windows-1252 once, on first use.
QString PrintJobTitle() {
    return QStringLiteral("Zunavrex1");
}

std::string PrintHeader(int number) {
    static const std::string text = CatalogText("Programme:%1");
    return FillText(text, {std::to_string(number)});
}

UserMessage PrintFailedMessage() {
    static const UserMessage m = {CatalogText("L'impression a échoué"), PrintCaption()};
    return m;
}

UserMessage NoPrinterMessage() {
    static const UserMessage m = {CatalogText("Aucune imprimante n'est installée"), PrintCaption()};
    return m;
}

} // namespace zunavrex
