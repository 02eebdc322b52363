/*
 * Shows a modal box with three ways out and remembers in the settings whether it should come back.
 * ShowWelcomeIfDue asks WelcomeDue first, then goes through ShowWelcome, which runs the box,
 * stores the tick and returns the choice. Nothing is opened here: acting on the choice is left to
 * the caller.
 */
#include "ui/dialogs/welcome_box.h"

#include "ui/desktop/desktop.h"
#include "ui/desktop/ui_texts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace zunavrex {

namespace {

// Holds true when the box is to be shown, the opposite of the tick.
const QString kShowKey = QStringLiteral("bienvenue/afficher");

} // namespace

WelcomeBox::WelcomeBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WelcomeBox"));
    setWindowTitle(ui_texts::WelcomeTitle());
    auto* text = new QLabel(ui_texts::WelcomeText(), this);
    text->setWordWrap(true);
    text->setMinimumWidth(360);

    auto* example = new QPushButton(ui_texts::WelcomeOpenExample(), this);
    example->setObjectName(QStringLiteral("WelcomeExample"));
    example->setDefault(true);
    auto* guide = new QPushButton(ui_texts::WelcomeOpenGuide(), this);
    guide->setObjectName(QStringLiteral("WelcomeGuide"));
    auto* close = new QPushButton(ui_texts::WelcomeClose(), this);
    close->setObjectName(QStringLiteral("WelcomeClose"));
    dontShow_ = new QCheckBox(ui_texts::WelcomeDontShow(), this);
    dontShow_->setObjectName(QStringLiteral("WelcomeDontShow"));
    dontShow_->setChecked(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(example);
    buttons->addWidget(guide);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(dontShow_);
    layout->addLayout(buttons);

    connect(example, &QPushButton::clicked, this, [this] { Choose(Choice::FirstExample); });
    connect(guide, &QPushButton::clicked, this, [this] { Choose(Choice::Guide); });
    connect(close, &QPushButton::clicked, this, [this] { Choose(Choice::Close); });
}

bool WelcomeBox::DontShowAgain() const {
    return dontShow_->isChecked();
}

// The choice is stored before accept() ends the dialog. Leaving by Escape or the title bar does
// not pass here, so chosen_ keeps its initial Close.
void WelcomeBox::Choose(Choice choice) {
    chosen_ = choice;
    accept();
}

// A stored answer decides alone. Without one, a single key of any kind in the settings means this
// is not a first start.
bool WelcomeDue(const QSettings& settings) {
    if (settings.contains(kShowKey)) return settings.value(kShowKey).toBool();
    return settings.allKeys().isEmpty();
}

WelcomeBox::Choice ShowWelcomeIfDue(QWidget* parent, QSettings& settings, Desktop& desktop) {
    if (!WelcomeDue(settings)) return WelcomeBox::Choice::Close;
    return ShowWelcome(parent, settings, desktop);
}

// The contains() test matters when other keys exist but this one does not: WelcomeDue is then
// false, and the box would open ticked though nobody had ticked it.
WelcomeBox::Choice ShowWelcome(QWidget* parent, QSettings& settings, Desktop& desktop) {
    WelcomeBox box(parent);
    // Shown again on asking, the tick says what the settings hold.
    box.DontShowCheck()->setChecked(settings.contains(kShowKey) && !WelcomeDue(settings));
    desktop.ShowModal(box);
    // Written however the box was closed, so Escape keeps the tick too.
    settings.setValue(kShowKey, !box.DontShowAgain());
    return box.Chosen();
}

} // namespace zunavrex
