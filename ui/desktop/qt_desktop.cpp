/*
 * Runs the modal message boxes and the text, file and folder dialogs, and turns each outcome into
 * a plain value: a bool, a button index, or an optional that is empty after a cancel. Opening and
 * saving share AskFileName, which configures a dialog with SetUpFileDialog, points it with
 * StartFileDialogAt and then runs it; FolderName builds its own dialog with the same columns. The
 * dialogs are Qt's own instead of the platform's, because the proxy model, the icon provider and
 * the column widths act on Qt's widgets only. Each dialog owns its proxy model, while the icon
 * provider is a single shared object.
 */
#include "ui/desktop/qt_desktop.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QMimeType>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTreeView>

#include <algorithm>
#include <array>

namespace zunavrex {

// Parts are taken in pairs of description and pattern; a last part without a partner is dropped,
// so an empty string gives no filters. "HEX (*.hex *.txt)|*.hex;*.txt" becomes "HEX (*.hex *.txt)
// (*.hex *.txt)": Qt reads the patterns from the last parentheses and separates them by spaces.
QStringList QtNameFilters(const QString& barFilter) {
    const QStringList parts = barFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        QString pattern = parts[i + 1];
        pattern.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << description + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return filters;
}

namespace {

// The file list's sizes and dates in the editor's locale (French), where Qt's own model writes
// them in the system's, which is English under LANG=C.
class FrenchFileColumns : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Column 1 is the size and column 3 the modification date in QFileSystemModel; the other
    // columns and roles pass through unchanged. The cast gives null as long as no file system
    // model is the source, and Qt's answer then stands.
    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files || role != Qt::DisplayRole || (index.column() != 1 && index.column() != 3))
            return QIdentityProxyModel::data(index, role);
        // The index belongs to this proxy, and QFileSystemModel must be asked with an index of its
        // own.
        const QModelIndex source = mapToSource(index);
        // QLocale() is the application's default locale, so the text is French only after
        // UseFrenchLocale has run.
        if (index.column() == 3)
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        if (files->isDir(source)) return QIdentityProxyModel::data(index, role);
        return QLocale().formattedDataSize(files->size(source));
    }
};

// The icons and types of the file list from the names alone. Qt's own provider asks the MIME
// database, which reads a file whose name does not tell its type: /proc/kmsg, a FIFO's
// neighbours or a slow network file would then block the list, and every start after, when
// the dialog opens in that folder again.
class FileTypesByName final : public QFileIconProvider {
  public:
    // Looking up a folder's custom icon can be slow on network or removable drives.
    FileTypesByName() { setOptions(DontUseCustomDirectoryIcons); }

    // Overriding only one icon() overload would hide the other in this class, by C++ name lookup.
    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
    // Folders and special files are settled before any MIME lookup. A regular file tries the exact
    // theme icon, then the generic one, then Qt's plain file icon: for "a.txt", text-plain, then
    // text-x-generic, then File.
    QIcon icon(const QFileInfo& info) const override {
        if (info.isDir()) return QFileIconProvider::icon(Folder);
        if (!info.isFile()) return QFileIconProvider::icon(File);
        const QMimeType mime = ByName(info);
        QIcon shown = QIcon::fromTheme(mime.iconName());
        if (shown.isNull()) shown = QIcon::fromTheme(mime.genericIconName());
        return shown.isNull() ? QFileIconProvider::icon(File) : shown;
    }
    // Folders, drives and links keep Qt's wording, which MissingQtTexts puts into French. A MIME
    // type without a description shows its name instead of an empty cell.
    QString type(const QFileInfo& info) const override {
        if (!info.isFile()) return QFileIconProvider::type(info);
        const QMimeType mime = ByName(info);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

    // The one provider of every dialog; the list's own thread asks it too, which the MIME
    // database and the icon theme allow.
    static FileTypesByName* Instance() {
        // A dialog does not take ownership of its icon provider, so this one must outlive them
        // all; as a static it is built on first use and kept until the program ends.
        static FileTypesByName provider;
        return &provider;
    }

  private:
    // MatchExtension looks at the name alone and does not open the file.
    QMimeType ByName(const QFileInfo& info) const {
        return database_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }
    QMimeDatabase database_;
};

// Room for the columns' French titles and for the places beside the list.
void GiveColumnsRoom(QFileDialog& dialog) {
    // "sidebar" and "treeView" are object names inside Qt's own dialog, so DontUseNativeDialog has
    // to be set before this runs. A widget that is not found is left out without an error.
    dialog.resize(860, 520);
    if (auto* places = dialog.findChild<QWidget*>(QStringLiteral("sidebar")))
        places->setMinimumWidth(
            places->fontMetrics().horizontalAdvance(QStringLiteral("Ordinateur")) + 64);
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details) return;
    QHeaderView* header = details->header();
    const std::array<int, 4> minimum = {260, 90, 160, 150};
    // A column gets its minimum or its title's width plus 32, whichever is larger: a title 100
    // pixels wide makes the second column 132, not 90, while the first stays at 260.
    for (int column = 0; column < header->count() && column < int(minimum.size()); ++column) {
        const QString title = header->model()->headerData(column, Qt::Horizontal).toString();
        const int needed = header->fontMetrics().horizontalAdvance(title) + 32;
        header->resizeSection(column, std::max(minimum[std::size_t(column)], needed));
    }
}

} // namespace

void SetUpFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode, const QString& title,
                     const QString& defaultSuffix, const QString& filter) {
    // Comes first, since the settings below work on the widgets of Qt's own dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontUseCustomDirectoryIcons);
    dialog.setIconProvider(FileTypesByName::Instance());
    dialog.setProxyModel(new FrenchFileColumns(&dialog));
    // The patterns Qt reads from each filter stay apart from the description the user sees.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setWindowTitle(title);
    dialog.setAcceptMode(mode);
    // Saving must accept a name that does not exist yet; opening must not. In save mode Qt itself
    // asks before an existing file is accepted.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // Added to a name typed without one: "robot" with the suffix "hex" is returned as "robot.hex".
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setNameFilters(QtNameFilters(filter));
    GiveColumnsRoom(dialog);
}

void StartFileDialogAt(QFileDialog& dialog, const QString& start) {
    if (start.isEmpty()) return;
    const QFileInfo info(start);
    if (info.isDir()) {
        dialog.setDirectory(start);
        return;
    }
    // A path that does not exist counts as a file: "/tmp/essai.hex" opens "/tmp" and offers
    // "essai.hex". The folder is set first because the bare name is resolved in the dialog's
    // current folder.
    dialog.setDirectory(info.absolutePath());
    dialog.selectFile(info.fileName());
}

namespace {

std::optional<QString> AskFileName(QWidget* owner, QFileDialog::AcceptMode mode,
                                   const QString& title, const QString& defaultSuffix,
                                   const QString& filter, const QString& start) {
    QFileDialog dialog(owner);
    SetUpFileDialog(dialog, mode, title, defaultSuffix, filter);
    StartFileDialogAt(dialog, start);
    // An empty optional means the user gave no file, so callers need not test for an empty name.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

void QtDesktop::ShowError(QWidget* owner, const QString& text, const QString& caption,
                          const QString& detail) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner);
    // A detailed text adds a button that unfolds it, so the box stays plain when there is none.
    if (!detail.isEmpty()) box.setDetailedText(detail);
    box.exec();
}

// The box must already hold its Cancel button, because both calls look it up among the existing
// ones.
void SetUpConfirmation(QMessageBox& box) {
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
}

bool QtDesktop::ConfirmOkCancel(QWidget* owner, const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok | QMessageBox::Cancel,
                    owner);
    SetUpConfirmation(box);
    // Escape and closing the window count as Cancel, hence false.
    return box.exec() == QMessageBox::Ok;
}

// Returns a position in `buttons`: with {"OK", "Annuler", "Supprimer"} and escape 1, a click on
// the third gives 2 and the Escape key gives 1. An index outside the list sets no default or
// escape button.
int QtDesktop::Choose(QWidget* owner, const QString& text, const QString& caption,
                      const QStringList& buttons, int defaultButton, int escape) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, owner);
    QList<QAbstractButton*> made;
    for (const QString& b : buttons)
        made << box.addButton(b, QMessageBox::ActionRole);
    if (defaultButton >= 0 && defaultButton < made.size())
        box.setDefaultButton(static_cast<QPushButton*>(made.at(defaultButton)));
    if (escape >= 0 && escape < made.size()) box.setEscapeButton(made.at(escape));
    box.exec();
    // The clicked button is looked up because exec() gives no usable index for custom buttons.
    const qsizetype chosen = made.indexOf(box.clickedButton());
    return chosen < 0 ? escape : static_cast<int>(chosen);
}

std::optional<QString> QtDesktop::AskText(QWidget* owner, const QString& title,
                                          const QString& label, const QString& initial) {
    QInputDialog dialog(owner);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(initial);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annuler"));
    // Accepting an empty field returns an empty string, which is different from the empty optional
    // of a cancel.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtDesktop::OpenFileName(QWidget* owner, const QString& title,
                                               const QString& defaultSuffix, const QString& filter,
                                               const QString& start) {
    return AskFileName(owner, QFileDialog::AcceptOpen, title, defaultSuffix, filter, start);
}

std::optional<QString> QtDesktop::SaveFileName(QWidget* owner, const QString& title,
                                               const QString& defaultSuffix, const QString& filter,
                                               const QString& start) {
    return AskFileName(owner, QFileDialog::AcceptSave, title, defaultSuffix, filter, start);
}

std::optional<QString> QtDesktop::FolderName(QWidget* owner, const QString& title,
                                             const QString& start) {
    QFileDialog dialog(owner);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new FrenchFileColumns(&dialog));
    dialog.setWindowTitle(title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    GiveColumnsRoom(dialog);
    // A file offered as the start opens its folder.
    if (!start.isEmpty())
        dialog.setDirectory(QFileInfo(start).isDir() ? start : QFileInfo(start).absolutePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void QtDesktop::Beep() {
    QApplication::beep();
}

// The application object must exist before this is called.
QString QtDesktop::ExecutableDir() {
    return QCoreApplication::applicationDirPath();
}

std::unique_ptr<QPrinter> QtDesktop::DefaultPrinter() {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // With printers installed but none marked as the default, the first one serves.
    if (info.isNull() || info.printerName().isEmpty()) {
        const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
        // Null tells the caller that the system has no printer at all.
        if (all.isEmpty()) return nullptr;
        info = all.first();
    }
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

// Blocks until the dialog is closed; its result stays in the dialog for the caller to read.
void QtDesktop::ShowModal(QDialog& dialog) {
    dialog.exec();
}

} // namespace zunavrex
