#pragma once
// The "Classe" window's table: one row per program file of the folder, with the columns file,
// last changed, programs with lines, errors, warnings, one per graded program (a mark for
// "conforme", another for the rest, the detail as tool tip and accessible description), and
// how many conform. Each cell also gives a value to sort by (SortRole).

#include "grade/grading.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QString>

#include <vector>

namespace zunavrex {

struct ClassEntry {
    QString path;
    QString name;
    QDateTime modified;
    FileGrade grade;
};

class ClassTableModel final : public QAbstractTableModel {
    Q_OBJECT

  public:
    static constexpr int SortRole = Qt::UserRole;
    enum Column { File, Modified, Programs, Errors, Warnings, FirstProgram };

    using QAbstractTableModel::QAbstractTableModel;

    void SetEntries(std::vector<int> graded, std::vector<ClassEntry> entries);
    const std::vector<ClassEntry>& Entries() const { return entries_; }
    const std::vector<int>& Graded() const { return graded_; }
    // The column of "Conformes".
    int ConformingColumn() const { return FirstProgram + static_cast<int>(graded_.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    std::vector<int> graded_;
    std::vector<ClassEntry> entries_;
};

} // namespace zunavrex
