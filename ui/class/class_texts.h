/*
 * Declares the class window's captions, headings, dialog titles and status lines as functions
 * rather than constants, so that each text is looked up when it is used and not when the program
 * starts.
 */
#pragma once
// The "Classe" window's texts, written as they read in class_texts.cpp.

#include <QString>

namespace zunavrex::class_texts {

QString WindowTitle(const QString& folder); // "Classe - 5eA"
QString ChooseFolderTitle();
QString ReferenceLabel();
QString ExpectationsLabel();
QString Browse();
QString BrowseReferenceName();
QString BrowseExpectationsName();
QString ChooseReferenceTitle();
QString ChooseExpectationsTitle();
// Label and pattern pairs separated by bars, as in the other filters below.
QString ReferenceFilter();
QString ExpectationsFilter();
QString TableName();
QString TableDescription();
QString Export();
QString Print();
QString Cancel();
QString ProgressName();
QString Grading();
QString Cancelled();
// The table's columns.
QString FileColumn();
QString ModifiedColumn();
QString ProgramsColumn();
QString ErrorsColumn();
QString WarningsColumn();
// The program's number, not its column in the table.
QString ProgramColumn(int program);
QString ConformingColumn();
QString SameMark();
QString OtherMark();
QString ExportTitle();
QString CsvFilter();
QString PrintTitle();
QString PrintQuestion();
QString PrinterChoice();
QString PdfChoice();
QString CancelChoice();
QString PdfTitle();
QString PdfFilter();
// The file is shown as given.
QString Exported(const QString& file);
QString Printed();

} // namespace zunavrex::class_texts
