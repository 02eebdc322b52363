#pragma once
// A class's grading on paper: a first page with the class table (one row per file: how many of
// its graded programs conform and their results), then each file on its own page(s): its name,
// its counts, and for each graded program its result, what differs, its expectations, its
// listing and the behaviour analysis's findings on it. A line that would not fit on a page
// starts the next one, so no line is cut across two pages.

#include "grade/grading.h"
#include "model/user_message.h"

#include <string>
#include <vector>

class QPrinter;

namespace zunavrex {

struct GradeDocument {
    const GradeSetup* setup = nullptr;
    const std::vector<FileGrade>* grades = nullptr;
    // What each file is called in the report (the file as given by default); UTF-8.
    std::function<std::string(const std::string&)> name;
};

// Prints on a printer not yet begun. The message of a failure is PrintFailedMessage.
Result PrintGradeReport(QPrinter& printer, const GradeDocument& document);

} // namespace zunavrex
