/*
 * Presents a borrowed vector of events as list rows, building a row's text only when a view asks
 * for it. SetEvents either appends rows or resets the model, and keeps track of the longest text,
 * from which data derives one width for all rows.
 */
#include "ui/simulation/event_list_model.h"

#include "editor/text_edge.h"
#include "sim/timeline_export.h"

#include <QFontMetrics>
#include <QSize>

namespace zunavrex {

void EventListModel::SetEvents(const std::vector<SimEvent>* events, bool grown) {
    const int count = events ? static_cast<int>(events->size()) : 0;
    if (grown && events == events_ && count >= rows_) {
        if (count == rows_) return;
        // Growing from 100 to 130 events announces rows 100 to 129. Appending avoids the reset,
        // which would lose the view's selection and scroll position.
        beginInsertRows(QModelIndex(), rows_, count - 1);
        const int from = rows_;
        rows_ = count;
        FindLongest(from);
        endInsertRows();
        return;
    }
    beginResetModel();
    events_ = events;
    rows_ = count;
    // The old index belongs to the previous events and must not be looked up in the new ones.
    longest_ = -1;
    FindLongest(0);
    endResetModel();
}

void EventListModel::FindLongest(int from) {
    std::size_t best =
        longest_ >= 0 ? (*events_)[static_cast<std::size_t>(longest_)].text.size() : 0;
    for (int i = from; i < rows_; ++i) {
        const std::size_t n = (*events_)[static_cast<std::size_t>(i)].text.size();
        // The first row is taken even when its text is empty; among equal lengths the earliest
        // stays.
        if (longest_ < 0 || n > best) {
            best = n;
            longest_ = i;
        }
    }
}

int EventListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant EventListModel::data(const QModelIndex& index, int role) const {
    if (!events_ || index.row() < 0 || index.row() >= rows_) return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return FromCp1252(EventLine((*events_)[static_cast<std::size_t>(index.row())]));
    if (role == Qt::SizeHintRole && longest_ >= 0) {
        const QFontMetrics metrics(font_);
        // The longest text's line, with room for a longer time and line number than its own.
        const QString line = FromCp1252(EventLine((*events_)[static_cast<std::size_t>(longest_)]));
        const int width = metrics.horizontalAdvance(line + QStringLiteral("00000000"));
        return QSize(width, metrics.height() + 2);
    }
    return {};
}

} // namespace zunavrex
