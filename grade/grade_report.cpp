/*
 * Writes the grades as CSV text, one row per graded program, with the file's own error and warning
 * counts repeated on each of its rows.
 */
#include "grade/grade_report.h"

#include "model/cp1252.h"

namespace zunavrex {

namespace {

std::string Cell(const std::string& utf8) {
    // A plain cell goes out unchanged; otherwise it is wrapped and its quotes doubled, so a"b
    // becomes "a""b".
    if (utf8.find_first_of(";\"\r\n") == std::string::npos) return utf8;
    std::string quoted = "\"";
    for (const char c : utf8) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// An absent count gives an empty cell, which stays distinct from a count of 0.
std::string Count(const std::optional<int>& n) {
    return n ? std::to_string(*n) : std::string();
}

// The result column's words, the same in every language, since the file is read by tables and
// scripts whatever the interface's language.
const char* ResultWord(GradeResult result) {
    switch (result) {
    case GradeResult::Same:
        return "conforme";
    case GradeResult::Different:
        return "diff\xC3\xA9rent";
    case GradeResult::DoesNotCompile:
        return "ne compile pas";
    case GradeResult::Unreadable:
        break;
    }
    return "illisible";
}

} // namespace

std::string GradeCsv(const std::vector<FileGrade>& grades,
                     const std::function<std::string(const std::string&)>& name) {
    // The literal is split after the mark because "f" is a hexadecimal digit and would be read as
    // part of \xBF.
    std::string csv = "\xEF\xBB\xBF" "fichier;programme;r\xC3\xA9sultat;d\xC3\xA9tail;erreurs;avertissements\r\n";
    for (const FileGrade& g : grades) {
        const std::string file = Cell(name ? name(g.file) : g.file);
        for (const ProgramGrade& p : g.programs)
            csv += file + ';' + std::to_string(p.program) + ';' +
                   Cell(ResultWord(p.result)) + ';' +
                   Cell(Cp1252ToUtf8(p.detail)) + ';' + Count(g.errors) + ';' + Count(g.warnings) +
                   "\r\n";
    }
    return csv;
}

} // namespace zunavrex
