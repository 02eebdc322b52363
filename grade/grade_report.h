#pragma once
// A class's grading as a spreadsheet: separator ';', UTF-8 with a byte order mark, the header
// "fichier;programme;résultat;détail;erreurs;avertissements", one row per file and graded
// program, so that LibreOffice Calc and a French spreadsheet open it as columns. A cell holding
// ';', '"' or a line end is quoted, its quotes doubled. Rows end with CR LF.

#include "grade/grading.h"

#include <string>
#include <vector>

namespace zunavrex {

// `name` gives what the "fichier" column shows of each file (the file as given by default).
std::string GradeCsv(const std::vector<FileGrade>& grades,
                     const std::function<std::string(const std::string&)>& name = {});

} // namespace zunavrex
