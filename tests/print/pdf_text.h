#pragma once
// Reads a PDF back the way a person would check a printout: the words on each page with their
// boxes (pdftotext -bbox), and the fonts it uses (pdffonts).

#include <QString>
#include <QStringList>
#include <vector>

struct PdfWord {
    int page = 0;                                  // from 0
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0; // points, from the page's top-left corner
    QString text;
};

// One printed line: the words that share a top edge, joined by single blanks.
struct PdfLine {
    int page = 0;
    double xMin = 0, yMin = 0; // points
    QString text;
};

struct PdfText {
    bool ok = false;
    std::vector<double> pageHeights; // points
    std::vector<PdfWord> words;
    std::vector<PdfLine> Lines() const;
};

PdfText ReadPdfText(const QString& pdfPath);
// The document title pdfinfo reports.
QString ReadPdfTitle(const QString& pdfPath);
// The lines of pdffonts' table, headers left out; empty when it fails.
QStringList ReadPdfFonts(const QString& pdfPath);
