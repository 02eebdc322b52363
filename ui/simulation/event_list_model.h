#pragma once
// The events of a run as list rows, one text line each, made only when a row is shown: a run
// of 100,000 events costs nothing until it is scrolled through. Every row is as wide as the
// longest line (so a list of uniform rows cuts none), and its tool tip is the whole line.

#include "sim/sim_event.h"

#include <QAbstractListModel>
#include <QFont>

#include <vector>

namespace zunavrex {

class EventListModel : public QAbstractListModel {
    Q_OBJECT

  public:
    using QAbstractListModel::QAbstractListModel;

    // The events must stay alive until the next call. Rows beyond the ones shown so far are
    // added when `grown` (the run went on), otherwise the whole list is new.
    void SetEvents(const std::vector<SimEvent>* events, bool grown);

    // The list's font, which the rows' width is measured in.
    void SetFont(const QFont& font) { font_ = font; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    // Looks through the rows from `from` on for the longest text.
    void FindLongest(int from);

    const std::vector<SimEvent>* events_ = nullptr;
    int rows_ = 0;
    int longest_ = -1; // the row whose text is longest
    QFont font_;
};

} // namespace zunavrex
