#pragma once
// The editor as it starts, on the offscreen platform: the three windows over one program set,
// with the scripted desktop layer and a temporary directory for real files.

#include "scripted_desktop.h"
#include "ui/listing/listing_box.h"
#include "ui/main_window/editor_windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace zunavrex {

// Every line of a listing, read through its model as the view shows them.
inline QStringList Lines(const ListingBox* box) {
    QStringList lines;
    for (int i = 0; i < box->model()->rowCount(); ++i)
        lines << box->model()->index(i, 0).data().toString();
    return lines;
}

class Editor {
  public:
    ProgramSet programs;
    EditorState state;
    ScriptedDesktop desktop;
    EditorWindows windows{programs, state, desktop};
    TForm1& form = windows.form1;
    TOKRightDlg& about = windows.okRightDlg;
    TForm3& verification = windows.form3;
    QTemporaryDir dir;

    Editor() {
        desktop.executableDir = QStringLiteral(ZUNAVREX_BIN_DIR);
        form.show();
    }

    // A control of the main window's client area, by its name.
    template <class W> W* Get(const QString& name) {
        W* w = form.centralWidget()->findChild<W*>(name);
        if (!w) throw std::runtime_error("no control " + name.toStdString());
        return w;
    }
    QAction* Action(const QString& name) {
        auto* a = form.findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
        if (!a) throw std::runtime_error("no action " + name.toStdString());
        return a;
    }
    ListingBox* Listing() { return Get<ListingBox>(QStringLiteral("ListBox1")); }
    QComboBox* Selector() { return Get<QComboBox>(QStringLiteral("ComboPgm")); }

    QStringList ListingLines() { return Lines(Listing()); }
    // The listing's selection as the view itself holds it.
    int SelectedRow() {
        const QModelIndexList s = Listing()->selectionModel()->selectedIndexes();
        return s.isEmpty() ? -1 : s.first().row();
    }
    // The user clicks the row, scrolled into view first.
    void SelectRow(int row) {
        ListingBox* box = Listing();
        const QModelIndex index = box->model()->index(row, 0);
        box->scrollTo(index);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualRect(index).center());
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // The user's gestures.
    void ChooseAction(int index) {
        Get<QRadioButton>(QStringLiteral("RadioAction%1").arg(index))->click();
    }
    void Type(const char* edit, const QString& text) {
        Get<QLineEdit>(QLatin1String(edit))->setText(text);
    }
    void SetChecked(const char* name, bool checked) {
        Get<QAbstractButton>(QLatin1String(name))->setChecked(checked);
    }
    void Click(const char* button) { Get<QPushButton>(QLatin1String(button))->click(); }
    void Insert() { Click("Button1"); }
    void Delete() { Click("Button2"); }
    void ChooseProgram(int index) {
        QComboBox* c = Selector();
        c->setCurrentIndex(index);
        emit c->activated(index);
    }

    // Inserts an end line after the selected line.
    void InsertEnd() {
        ChooseAction(10);
        Insert();
    }
};

inline QByteArray ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace zunavrex
