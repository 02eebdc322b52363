#pragma once
// The events of a run as list rows, one text line each, made only when a row is shown: a run
// of 100,000 events costs nothing until it is scrolled through.

#include "sim/sim_event.h"

#include <QAbstractListModel>

#include <vector>

namespace zunavrex {

class EventListModel : public QAbstractListModel {
    Q_OBJECT

  public:
    using QAbstractListModel::QAbstractListModel;

    // The events must stay alive until the next call. Rows beyond the ones shown so far are
    // added when `grown` (the run went on), otherwise the whole list is new.
    void SetEvents(const std::vector<SimEvent>* events, bool grown);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    const std::vector<SimEvent>* events_ = nullptr;
    int rows_ = 0;
};

} // namespace zunavrex
