#pragma once
// The editor's listings: a list view over a plain list of strings, with single selection and
// rows all 13 pixels high, as the windows are laid out. The lines are replaced in one piece,
// so a long listing costs one model reset rather than one item object per line.

#include <QListView>
#include <QString>
#include <QStringList>

class QStringListModel;

namespace zunavrex {

class ListingBox final : public QListView {
    Q_OBJECT

  public:
    ListingBox(QWidget* parent, const char* name);

    // Replaces every line. Nothing is selected afterwards, and the change sends no selection
    // signal of its own.
    void SetLines(const QStringList& lines);
    // One more line at the end; the selection and the other lines stay as they are.
    void AppendLine(const QString& line);

    int Count() const;
    // The text of `row`, empty outside the listing.
    QString Line(int row) const;
    // -1 when no line is selected.
    int SelectedRow() const;
    // Selects `row` and scrolls it into view; a row outside the listing selects nothing.
    void SelectRow(int row);

  signals:
    // A line double-clicked, or Enter pressed on the selected line.
    void LineChosen(int row);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QStringListModel* lines_;
};

} // namespace zunavrex
