/*
 * Shows the HTML guide with a tree of its headings and a search field. GuidePath picks the page;
 * the constructor loads it into the browser and then builds the tree from the loaded document, so
 * the page must come first. Each tree item keeps the anchor of its heading, and choosing the item
 * scrolls the browser there. OpenAt uses the same anchors from outside, and FindNext moves the
 * browser's own text cursor, which is where the next search starts.
 */
#include "ui/dialogs/guide_window.h"

#include "model/language.h"
#include "ui/desktop/ui_texts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <vector>

namespace zunavrex {

namespace {

// Where BuildContents puts an item's anchor, in column 0, and where ContentsChosen reads it back.
constexpr int kAnchorRole = Qt::UserRole;

// The anchor a heading block carries (the guide gives each heading one, first thing in it).
QString AnchorOf(const QTextBlock& block) {
    // A block is cut into fragments wherever its character format changes, so the anchor may sit
    // on one fragment alone. A heading without an anchor gives an empty string.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QStringList names = it.fragment().charFormat().anchorNames();
        if (!names.isEmpty()) return names.first();
    }
    return {};
}

} // namespace

// The inner find tests the place beside the executable only; the installed path is returned
// whether or not a file is there. The result can thus name a missing file, which the constructor
// reports in the browser.
QString GuidePath(const QString& executableDir) {
    const auto find = [&](const QString& name) {
        const QString beside = executableDir + QStringLiteral("/guide/") + name;
        if (QFileInfo::exists(beside)) return beside;
        return QDir::cleanPath(executableDir + QLatin1Char('/') +
                               QStringLiteral(ZUNAVREX_DOCDIR_FROM_BINDIR) + QLatin1Char('/') +
                               name);
    };
    // The guide in the interface's language when it is there, else the French one.
    if (TextLanguage() == Language::English) {
        // Needs its own test, as find may return an installed path that does not exist; without it
        // the French guide would not be reached.
        const QString english = find(QStringLiteral("guide.en.html"));
        if (QFileInfo::exists(english)) return english;
    }
    return find(QStringLiteral("guide.html"));
}

GuideWindow::GuideWindow(const QString& path, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("GuideWindow"));
    setWindowTitle(ui_texts::GuideTitle());
    // Closing the editor ends the application even while the guide is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(900, 640);

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("GuideSearch"));
    search_->setPlaceholderText(ui_texts::GuideSearchHint());
    search_->setClearButtonEnabled(true);
    auto* searchLabel = new QLabel(ui_texts::GuideSearchLabel(), this);
    searchLabel->setBuddy(search_);

    contents_ = new QTreeWidget(this);
    contents_->setAccessibleName(ui_texts::GuideContentsTitle());
    contents_->setObjectName(QStringLiteral("GuideContents"));
    contents_->setHeaderLabel(ui_texts::GuideContentsTitle());
    browser_ = new QTextBrowser(this);
    browser_->setAccessibleName(ui_texts::GuideTitle());
    browser_->setObjectName(QStringLiteral("GuideBrowser"));
    // Web links go to the desktop's browser instead of being loaded as a page in this one.
    browser_->setOpenExternalLinks(true);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(contents_);
    splitter->addWidget(browser_);
    // The browser takes the extra width when the window grows; the contents keep theirs.
    splitter->setStretchFactor(1, 3);
    splitter->setSizes({260, 640});

    auto* top = new QHBoxLayout;
    top->addWidget(searchLabel);
    top->addWidget(search_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(splitter);

    if (QFileInfo::exists(path))
        browser_->setSource(QUrl::fromLocalFile(path));
    else
        browser_->setPlainText(ui_texts::GuideMissing(QDir::toNativeSeparators(path)));
    // Reads the browser's document, so it has to follow the loading above. The message for a
    // missing guide is plain text without headings and leaves the tree empty.
    BuildContents();

    connect(search_, &QLineEdit::returnPressed, this, &GuideWindow::FindNext);
    // As in the editor's own search: Ctrl+F to the field, F3 to the next place.
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        search_->setFocus();
        search_->selectAll();
    });
    connect(new QShortcut(QKeySequence(Qt::Key_F3), this), &QShortcut::activated, this,
            &GuideWindow::FindNext);
    // Escape closes the guide, as it closes a box.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    // Activation covers the keyboard. Where one click also activates, the slot runs twice and
    // scrolls to the same anchor.
    connect(contents_, &QTreeWidget::itemActivated, this, &GuideWindow::ContentsChosen);
    connect(contents_, &QTreeWidget::itemClicked, this, &GuideWindow::ContentsChosen);
}

// Turns the flat run of headings into a tree with a stack of open parents. For levels 1, 2, 3, 2
// the depths are 0, 0, 1, 0: the title and both level 2 headings are top items, and the level 3
// one hangs under the first level 2.
void GuideWindow::BuildContents() {
    contents_->clear();
    // The last item of each level, to hang the next deeper heading under.
    std::vector<QTreeWidgetItem*> parents;
    const QTextDocument* doc = browser_->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level <= 0) continue;
        // The title heads the page; its sections are the contents' first level.
        const int depth = std::max(0, level - 2);
        // Drops the parents at this depth or deeper. The min keeps resize from growing the stack
        // with null items when a level is skipped: a level 4 right after a level 2 has depth 2 but
        // hangs under the one parent there is.
        parents.resize(static_cast<std::size_t>(std::min<int>(depth, parents.size())));
        auto* item =
            parents.empty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(parents.back());
        item->setText(0, block.text().trimmed());
        item->setData(0, kAnchorRole, AnchorOf(block));
        parents.push_back(item);
    }
    contents_->expandAll();
}

void GuideWindow::ContentsChosen(QTreeWidgetItem* item) {
    if (item) browser_->scrollToAnchor(item->data(0, kAnchorRole).toString());
}

// scrollToAnchor does not tell whether it found the anchor, so OpenAt asks here first.
bool GuideWindow::HasAnchor(const QString& anchor) const {
    for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(anchor)) return true;
    return false;
}

void GuideWindow::OpenAt(const QString& anchor) {
    show();
    raise();
    activateWindow();
    // A window already open may be scrolled anywhere, hence the explicit return to the top.
    if (!anchor.isEmpty() && HasAnchor(anchor))
        browser_->scrollToAnchor(anchor);
    else
        browser_->verticalScrollBar()->setValue(0);
}

bool GuideWindow::FindNext() {
    const QString text = search_->text();
    if (text.isEmpty()) return false;
    if (browser_->find(text)) return true;
    // The search from the top moves the cursor; keeping it lets a failed search leave the reader's
    // place and selection as they were.
    const QTextCursor kept = browser_->textCursor();
    browser_->moveCursor(QTextCursor::Start);
    if (browser_->find(text)) return true;
    browser_->setTextCursor(kept);
    QApplication::beep();
    return false;
}

} // namespace zunavrex
