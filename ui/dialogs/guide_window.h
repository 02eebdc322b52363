#pragma once
// The user guide's window: the HTML guide in a browser, its contents (every heading) beside it
// and a search field above. Opened by "Aide > Guide de l'utilisateur" (F1) and, on the
// paragraph of a finding, from the verification window. Ctrl+F goes to the search field, Enter
// or F3 to the next place the text occurs; Escape closes it.

#include <QString>
#include <QWidget>

class QLineEdit;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace zunavrex {

// The guide's HTML page: in "guide" next to the executable in the build tree, else in the
// installed documentation folder (share/doc/zunavrex); guide.en.html when the interface is
// English and it is there, else the French guide.html.
QString GuidePath(const QString& executableDir);

class GuideWindow : public QWidget {
    Q_OBJECT

  public:
    // Reads the guide at `path`; a missing guide shows a line that says where it was looked for.
    explicit GuideWindow(const QString& path, QWidget* parent = nullptr);

    // Shows the window, raised, with the paragraph of `anchor` at the top (the whole guide's
    // start for an anchor it does not have).
    void OpenAt(const QString& anchor);
    bool HasAnchor(const QString& anchor) const;

    QTextBrowser* Browser() const { return browser_; }
    QTreeWidget* Contents() const { return contents_; }
    QLineEdit* SearchField() const { return search_; }

  public slots:
    // The next place the search text occurs, from the cursor on, starting again at the top
    // once the end is passed; false (and a beep) when the guide does not hold it.
    bool FindNext();

  private:
    void BuildContents();
    void ContentsChosen(QTreeWidgetItem* item);

    QTextBrowser* browser_ = nullptr;
    QTreeWidget* contents_ = nullptr;
    QLineEdit* search_ = nullptr;
};

} // namespace zunavrex
