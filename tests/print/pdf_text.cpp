/*
 * Runs pdftotext, pdffonts and pdfinfo as child processes and turns their standard output into
 * words with boxes, font rows and a title. The three readers share one blocking runner and drop
 * the output of a failed run. For text, call ReadPdfText, look at ok, then call Lines, which joins
 * the words in the order the tool wrote them.
 */
#include "pdf_text.h"

#include <QProcess>
#include <QRegularExpression>
#include <cmath>

namespace {

// ok ends false for a program that cannot start, runs past 60 seconds, crashes or exits with a
// nonzero code.
QString Run(const QString& program, const QStringList& args, bool* ok) {
    QProcess process;
    process.start(program, args);
    *ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
          process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString Unescape(QString s) {
    s.replace(QLatin1String("&lt;"), QLatin1String("<"));
    s.replace(QLatin1String("&gt;"), QLatin1String(">"));
    s.replace(QLatin1String("&quot;"), QLatin1String("\""));
    s.replace(QLatin1String("&apos;"), QLatin1String("'"));
    // Comes last so that &amp;lt; ends as the text &lt; and not as a bare less-than sign.
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return s;
}

} // namespace

PdfText ReadPdfText(const QString& pdfPath) {
    PdfText result;
    bool ok = false;
    const QString xml = Run(QStringLiteral("pdftotext"),
                            {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")}, &ok);
    if (!ok) return result;
    static const QRegularExpression page(
        QString::fromLatin1(R"re(<page width="([\d.]+)" height="([\d.]+)")re"));
    static const QRegularExpression word(QString::fromLatin1(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*)</word>)re"));
    for (const QString& line : xml.split(QLatin1Char('\n'))) {
        if (const auto m = page.match(line); m.hasMatch()) {
            result.pageHeights.push_back(m.captured(2).toDouble());
        } else if (const auto w = word.match(line); w.hasMatch() && !result.pageHeights.empty()) {
            // The index is the number of page rows met so far less one, so words after the second
            // page row get 1.
            result.words.push_back({static_cast<int>(result.pageHeights.size()) - 1,
                                    w.captured(1).toDouble(), w.captured(2).toDouble(),
                                    w.captured(3).toDouble(), w.captured(4).toDouble(),
                                    Unescape(w.captured(5))});
        }
    }
    result.ok = true;
    return result;
}

std::vector<PdfLine> PdfText::Lines() const {
    std::vector<PdfLine> lines;
    for (const PdfWord& w : words) {
        // A word is compared with the latest line alone, so words of one height join when they
        // follow each other in the list.
        if (!lines.empty() && lines.back().page == w.page &&
            std::abs(lines.back().yMin - w.yMin) < 0.01) {
            lines.back().text += QLatin1Char(' ') + w.text;
        } else {
            lines.push_back({w.page, w.xMin, w.yMin, w.text});
        }
    }
    return lines;
}

QStringList ReadPdfFonts(const QString& pdfPath) {
    bool ok = false;
    const QString table = Run(QStringLiteral("pdffonts"), {pdfPath}, &ok);
    if (!ok) return {};
    QStringList rows = table.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Drops the column titles and the rule of dashes; a shorter table gives an empty list.
    return rows.mid(2);
}

QString ReadPdfTitle(const QString& pdfPath) {
    bool ok = false;
    const QString info = Run(QStringLiteral("pdfinfo"), {pdfPath}, &ok);
    static const QRegularExpression title(QStringLiteral("^Title:\\s*(.*)$"),
                                          QRegularExpression::MultilineOption);
    const auto m = title.match(info);
    return ok && m.hasMatch() ? m.captured(1).trimmed() : QString();
}
