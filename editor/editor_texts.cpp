#include "editor/editor_texts.h"

#include "model/fill_text.h"

#include <string>
#include <vector>

namespace zunavrex::editor_texts {

namespace {

// A whole sentence with its numbered placeholders filled, as every catalog fills them.
QString Fill(const char* utf8, std::initializer_list<QString> arguments) {
    std::vector<std::string> texts;
    for (const QString& a : arguments)
        texts.push_back(a.toStdString());
    return QString::fromStdString(FillText(utf8, texts));
}

} // namespace

QString InsertionStep() {
    return QStringLiteral("l'insertion");
}

QString DeletionStep() {
    return QStringLiteral("la suppression");
}

QString ReplacementStep() {
    return QStringLiteral("le remplacement");
}

QString MoveStep() {
    return QStringLiteral("le déplacement");
}

QString PasteStep() {
    return QStringLiteral("le collage");
}

QString DuplicateStep() {
    return QStringLiteral("la duplication");
}

QString DeleteBlockStep(int lines) {
    return Fill("la suppression de %1 lignes", {QString::number(lines)});
}

QString CutBlockStep(int lines) {
    return Fill("la coupe de %1 lignes", {QString::number(lines)});
}

QString PasteBlockStep(int lines) {
    return Fill("le collage de %1 lignes", {QString::number(lines)});
}

QString MoveBlockStep(int lines) {
    return Fill("le déplacement de %1 lignes", {QString::number(lines)});
}

QString DuplicateBlockStep(int lines) {
    return Fill("la duplication de %1 lignes", {QString::number(lines)});
}

QString ImportStep() {
    return QStringLiteral("l'importation");
}

QString RenameStep(const QString& from, const QString& to) {
    return Fill("le renommage du label %1 en %2", {from, to});
}

} // namespace zunavrex::editor_texts
