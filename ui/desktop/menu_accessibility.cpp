/*
 * Gives assistive tools a readable name for menu entries whose caption holds more than one "&".
 * InstallMenuItemAccessibility registers a factory with Qt, which answers with a
 * MenuItemAccessible for such actions and null for other objects. Name, state and position are
 * read at each query from the action and from the menu or menu bar that Owner() finds.
 */
#include "ui/desktop/menu_accessibility.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>

namespace zunavrex {

namespace {

// The caption as shown: every single "&" taken out, "&&" read as one "&".
QString WithoutMnemonics(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The index steps past an "&" and the next character is copied whatever it is, so "&Copier
        // && coller" gives "Copier & coller". A lone "&" at the end is dropped.
        if (caption[i] == QLatin1Char('&') && ++i == caption.size()) break;
        shown += caption[i];
    }
    return shown;
}

class MenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    explicit MenuItemAccessible(QAction* action) : action_(action) {}

    bool isValid() const override { return action_ && Owner(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override {
        QWidget* owner = Owner();
        return owner ? owner->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Owner());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return WithoutMnemonics(action_->text());
        if (t == QAccessible::Accelerator) return action_->shortcut().toString();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QWidget* owner = Owner();
        QRect r;
        if (auto* menu = qobject_cast<QMenu*>(owner)) r = menu->actionGeometry(action_);
        if (auto* bar = qobject_cast<QMenuBar*>(owner)) r = bar->actionGeometry(action_);
        // actionGeometry is relative to the menu or bar: an entry at (0, 20) in a menu at (100,
        // 50) is reported at (100, 70).
        return owner ? r.translated(owner->mapToGlobal(QPoint(0, 0))) : r;
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        QWidget* owner = Owner();
        s.invisible = !owner || !owner->isVisible() || !action_->isVisible();
        s.disabled = !action_->isEnabled();
        s.checked = action_->isChecked();
        if (auto* menu = qobject_cast<QMenu*>(owner)) s.focused = menu->activeAction() == action_;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // Qt reaches doAction through this cast; without it assistive tools could not trigger the
        // entry.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && action_->isEnabled()) action_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QWidget* Owner() const {
        if (!action_) return nullptr;
        // Other objects holding the action, such as a toolbar, are passed over; among several
        // menus the first listed is used.
        for (QObject* o : action_->associatedObjects())
            if (qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o))
                return static_cast<QWidget*>(o);
        return nullptr;
    }

    // Turns null when the action is destroyed, which makes isValid() false.
    QPointer<QAction> action_;
};

QAccessibleInterface* MenuItemFactory(const QString&, QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    // "&Ouvrir" has one "&" and gets null, which leaves it to Qt's other factories; "A && B" has
    // two and is taken.
    if (!action || action->menu() || action->isSeparator() || action->text().count(u'&') < 2)
        return nullptr;
    return new MenuItemAccessible(action);
}

} // namespace

void InstallMenuItemAccessibility() {
    // The static's initialiser runs once, so repeated calls register a single factory.
    static const bool installed = [] {
        QAccessible::installFactory(MenuItemFactory);
        return true;
    }();
    (void)installed;
}

} // namespace zunavrex
