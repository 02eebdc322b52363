/*
 * Feeds a Qt view with one row per graded file. The columns are five fixed ones, then one per
 * graded program, then the count of those that conform, so the meaning of a column number depends
 * on graded_. SetEntries replaces rows and columns together, and data answers each role from the
 * stored grades, including SortRole for a sorting proxy.
 */
#include "ui/class/class_table_model.h"

#include "editor/text_edge.h"
#include "ui/class/class_texts.h"

#include <QLocale>

namespace zunavrex {

namespace {

// Programs 1 and 3 give "1, 3"; an empty list gives an empty cell.
QString ProgramList(const std::vector<int>& programs) {
    QStringList names;
    for (const int p : programs)
        names << QString::number(p);
    return names.join(QStringLiteral(", "));
}

// A count that is absent leaves the cell empty, which keeps it apart from a count of 0.
QString Count(const std::optional<int>& n) {
    return n ? QString::number(*n) : QString();
}

QString ResultText(const ProgramGrade& p) {
    QString text = FromCp1252(ResultWords(p.result));
    if (!p.detail.empty()) text += QStringLiteral(" : ") + FromCp1252(p.detail);
    return text;
}

} // namespace

// Each entry's grade must hold a result for every number in graded, in the same order, since data
// uses the column to index it. The reset makes the views drop their old indexes, as the number of
// columns may change too.
void ClassTableModel::SetEntries(std::vector<int> graded, std::vector<ClassEntry> entries) {
    beginResetModel();
    graded_ = std::move(graded);
    entries_ = std::move(entries);
    endResetModel();
}

// A valid parent is a cell, and cells have no children in a flat table.
int ClassTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

// With two graded programs, the programs take columns 5 and 6, the count takes 7, and there are 8
// columns.
int ClassTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ConformingColumn() + 1;
}

QVariant ClassTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const ClassEntry& e = entries_[static_cast<std::size_t>(index.row())];
    const FileGrade& g = e.grade;
    const int column = index.column();
    const bool display = role == Qt::DisplayRole;
    const bool spoken = role == Qt::AccessibleTextRole;
    // These columns depend on graded_, so they are settled before the switch on the fixed ones.
    if (column >= FirstProgram && column < ConformingColumn()) {
        const ProgramGrade& p = g.programs[static_cast<std::size_t>(column - FirstProgram)];
        const bool same = p.result == GradeResult::Same;
        if (display) return same ? class_texts::SameMark() : class_texts::OtherMark();
        if (spoken) return FromCp1252(ResultWords(p.result));
        if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) return ResultText(p);
        // The order of GradeResult's enumerators decides how the rows sort here.
        if (role == SortRole) return static_cast<int>(p.result);
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        return {};
    }
    if (column == ConformingColumn()) {
        if (display || spoken)
            return QStringLiteral("%1/%2").arg(g.Conforming()).arg(g.programs.size());
        // Sorted as a number, because as text "10/12" would come before "9/12".
        if (role == SortRole) return g.Conforming();
        return {};
    }
    switch (column) {
    case File:
        if (display || spoken || role == Qt::ToolTipRole) return e.name;
        // In lower case, so that B.pgm sorts between a.pgm and c.pgm.
        if (role == SortRole) return e.name.toLower();
        break;
    case Modified:
        if (display || spoken)
            return QLocale(QLocale::French, QLocale::France)
                .toString(e.modified, QStringLiteral("dd/MM/yyyy HH:mm"));
        // The text begins with the day, so the sort uses the date itself.
        if (role == SortRole) return e.modified;
        break;
    case Programs:
        if (display || spoken) return ProgramList(g.programsWithLines);
        if (role == SortRole) return static_cast<int>(g.programsWithLines.size());
        break;
    case Errors:
    case Warnings: {
        const std::optional<int>& n = column == Errors ? g.errors : g.warnings;
        if (display || spoken) return Count(n);
        // A file without a count sorts below one with 0.
        if (role == SortRole) return n.value_or(-1);
        break;
    }
    default:
        break;
    }
    return {};
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The rows' header is hidden; an assistive tool reads each row by its file's name.
    if (orientation == Qt::Vertical) {
        if ((role != Qt::DisplayRole && role != Qt::AccessibleTextRole) || section < 0 ||
            section >= rowCount())
            return {};
        return entries_[static_cast<std::size_t>(section)].name;
    }
    if (role != Qt::DisplayRole) return {};
    // The heading shows the program's number from graded_, not its position.
    if (section >= FirstProgram && section < ConformingColumn())
        return class_texts::ProgramColumn(graded_[static_cast<std::size_t>(section - FirstProgram)]);
    if (section == ConformingColumn()) return class_texts::ConformingColumn();
    switch (section) {
    case File:
        return class_texts::FileColumn();
    case Modified:
        return class_texts::ModifiedColumn();
    case Programs:
        return class_texts::ProgramsColumn();
    case Errors:
        return class_texts::ErrorsColumn();
    case Warnings:
        return class_texts::WarningsColumn();
    default:
        return {};
    }
}

} // namespace zunavrex
