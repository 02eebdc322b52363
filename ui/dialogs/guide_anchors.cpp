/*
 * Finds the place in the user guide that explains one finding. GuideAnchorForFinding strips the
 * severity in front and the position behind, then tries what is left against the pattern table
 * from top to bottom and returns the anchor of the first pattern that matches. The table and its
 * compiled form do not change after the first call, so the answer depends on the line alone. A
 * text that fits no pattern gives the general anchor "analyse".
 */
#include "ui/dialogs/guide_anchors.h"

#include <QRegularExpression>

#include <array>
#include <utility>
#include <vector>

namespace zunavrex {

namespace {

// Both pointers are string literals. The array below has a fixed size of 34, so adding a row means
// raising that number, or the build fails. A number larger than the rows leaves null patterns at
// the end; these compile to an empty expression, which matches any text and would hide the
// "analyse" fallback.
struct Paragraph {
    const char* pattern; // over the finding's text, without its severity and position
    // Read as Latin-1, whereas the pattern is read as UTF-8 for its accented letters, so keep
    // anchors in ASCII.
    const char* anchor;
};

// Patterns anchored at the texts' fixed parts, so that a label's name cannot pass for them; the
// French texts, then the English ones (the anchors are the same in both guides).
const std::array<Paragraph, 34> kParagraphs = {{
    {R"(^Le programme \d+ peut aller au-delà de sa dernière ligne )", "analyse-fin-manquante"},
    {R"(^"Retour de sous programme" atteint sans appel )", "analyse-retour-sans-appel"},
    {R"(^Le programme \d+ commence par le sous-programme .* : lancé seul, il atteint un retour )"
     R"(sans appel$)",
     "analyse-commence-par-sous-programme"},
    {R"(^Le déplacement du pas à pas de la ligne \d+ est (remplacé avant sa fin|coupé par la )"
     R"(fin du programme) )",
     "analyse-pas-a-pas-coupe"},
    {R"(^Le sous-programme .* peut atteindre "Fin du programme" avant son retour$)",
     "analyse-sous-programme-fin"},
    {R"(^Le sous-programme .* ne revient jamais : il boucle sans fin$)",
     "analyse-sous-programme-boucle"},
    {R"(^Appel récursif de )", "analyse-appel-recursif"},
    {R"(^Boucle sans attente )", "analyse-boucle-sans-attente"},
    {R"(^(Ligne jamais exécutée|Lignes \d+ à \d+ jamais exécutées) )",
     "analyse-lignes-jamais-executees"},
    {R"(^Le label .* est défini mais jamais utilisé$)", "analyse-label-inutilise"},
    {R"(^(Appel de|Saut vers) .*, défini dans le programme \d+$)", "analyse-autre-programme"},
    {R"(^(Mise en route des moteurs DC|Arrêt des moteurs|Mise en roue libre) sans moteur )",
     "analyse-sans-moteur"},
    {R"(^Mouvement du moteur pas à pas de 0 pas$)", "analyse-zero-pas"},
    {R"(^Valeur que l'éditeur ne peut pas produire)", "analyse-valeur-impossible"},
    {R"(^Le label .* n'est pas défini$)", "verifier"},
    {R"(^Le label .* est défini plusieurs fois$)", "verifier"},
    {R"(^(Début de la vérification|Vérification |Pas d'erreur|\d+ erreurs? trouvées?))",
     "verifier"},
    // The same texts in English.
    {R"(^Program \d+ can run past its last line )", "analyse-fin-manquante"},
    {R"(^"Return from subprogram" reached without a call )", "analyse-retour-sans-appel"},
    {R"(^Program \d+ starts with the subprogram .*: started on its own, it reaches a return )"
     R"(without a call$)",
     "analyse-commence-par-sous-programme"},
    {R"(^The stepper move of line \d+ is (replaced before its end|cut by the end of the )"
     R"(program):)",
     "analyse-pas-a-pas-coupe"},
    {R"(^The subprogram .* can reach "End of the program" before its return$)",
     "analyse-sous-programme-fin"},
    {R"(^The subprogram .* never returns: it loops without end$)", "analyse-sous-programme-boucle"},
    {R"(^Recursive call of )", "analyse-appel-recursif"},
    {R"(^Loop without a wait )", "analyse-boucle-sans-attente"},
    {R"(^(Line never run|Lines \d+ to \d+ never run):)", "analyse-lignes-jamais-executees"},
    {R"(^The label .* is defined but never used$)", "analyse-label-inutilise"},
    {R"(^(Call of|Jump to) .*, defined in program \d+$)", "analyse-autre-programme"},
    {R"(^(DC motors started|Motors stopped|Free run) with no motor selected$)",
     "analyse-sans-moteur"},
    {R"(^Stepper motor move of 0 steps$)", "analyse-zero-pas"},
    {R"(^Value the editor cannot make)", "analyse-valeur-impossible"},
    {R"(^The label .* is not defined$)", "verifier"},
    {R"(^The label .* is defined more than once$)", "verifier"},
    {R"(^(Start of the verification|Verification of |Final verification|No error in the )"
     R"(programs|\d+ errors? found))",
     "verifier"},
}};

} // namespace

// For example "erreur : Le label Fin n'est pas défini (pgm:2 ligne:5)" becomes "Le label Fin n'est
// pas défini", which gives "verifier".
QString GuideAnchorForFinding(const QString& line) {
    // French puts a blank before the colon and English does not. Each alternative carries its own
    // ^, so the same words further inside the text stay.
    static const QRegularExpression severity(
        QStringLiteral("^(erreur|avertissement|information) : |^(error|warning|note): "));
    // The line part is optional, so " (pgm:2)" goes too; the $ leaves a similar text in the middle
    // alone.
    static const QRegularExpression position(
        QStringLiteral(R"( \(pgm:\d+( (ligne|line):\d+)?\)$)"));
    QString text = line;
    text.remove(severity);
    text.remove(position);
    // Compiled once, at the first call, in the table's order.
    static const auto compiled = [] {
        std::vector<std::pair<QRegularExpression, QString>> all;
        for (const Paragraph& p : kParagraphs)
            all.emplace_back(QRegularExpression(QString::fromUtf8(p.pattern)),
                             QString::fromLatin1(p.anchor));
        return all;
    }();
    // Order counts when two patterns fit the same text: put the narrower one first.
    for (const auto& [pattern, anchor] : compiled)
        if (pattern.match(text).hasMatch()) return anchor;
    return QStringLiteral("analyse");
}

} // namespace zunavrex
