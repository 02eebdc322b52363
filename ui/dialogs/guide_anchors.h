#pragma once
// Where the user guide explains a line of the verification window: the anchor of the paragraph
// for each finding of the analysis and each error of the verifier.

#include <QString>

namespace zunavrex {

// `line` as the window shows it ("avertissement : ... (pgm:0 ligne:3)"), or the finding's text
// alone. A line the guide has no paragraph of its own for gives the analysis's section, or the
// verifier's for the verifier's lines.
QString GuideAnchorForFinding(const QString& line);

} // namespace zunavrex
