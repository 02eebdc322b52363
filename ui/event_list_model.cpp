/*
 * Serves a borrowed vector of events as list rows, with rows_ holding the count last announced to
 * the views, which rowCount and data go by.
 */
#include "ui/event_list_model.h"

#include "sim/timeline_export.h"
#include "ui/text_edge.h"

namespace zunavrex {

void EventListModel::SetEvents(const std::vector<SimEvent>* events, bool grown) {
    const int count = events ? static_cast<int>(events->size()) : 0;
    if (grown && events == events_ && count >= rows_) {
        if (count == rows_) return;
        // The range is inclusive: growing from 3 rows to 5 inserts rows 3 and 4, without the reset
        // that clears selections.
        beginInsertRows(QModelIndex(), rows_, count - 1);
        rows_ = count;
        endInsertRows();
        return;
    }
    beginResetModel();
    events_ = events;
    rows_ = count;
    endResetModel();
}

int EventListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant EventListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !events_ || index.row() < 0 || index.row() >= rows_) return {};
    return FromCp1252(EventLine((*events_)[static_cast<std::size_t>(index.row())]));
}

} // namespace zunavrex
