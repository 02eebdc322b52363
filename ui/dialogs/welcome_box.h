#pragma once
// The welcome box of the first start: it offers the first example and the guide, with
// "Ne plus afficher" unticked, so that it comes back until the user ticks it; "Aide >
// Bienvenue" shows it again. Whether it is due comes from the editor's settings.

#include <QDialog>

class QCheckBox;
class QSettings;

namespace zunavrex {

class Desktop;

class WelcomeBox : public QDialog {
    Q_OBJECT

  public:
    enum class Choice { Close, FirstExample, Guide };

    explicit WelcomeBox(QWidget* parent = nullptr);

    Choice Chosen() const { return chosen_; }
    bool DontShowAgain() const;
    QCheckBox* DontShowCheck() const { return dontShow_; }

  private:
    void Choose(Choice choice);

    Choice chosen_ = Choice::Close;
    QCheckBox* dontShow_ = nullptr;
};

// Due at the first start (settings that hold nothing yet) and, later, as long as the box was
// last closed with "Ne plus afficher" unticked. Ask before anything else writes the settings.
bool WelcomeDue(const QSettings& settings);

// Shows the box through the desktop layer when it is due and keeps the tick in `settings`;
// what the user chose (Close when the box was not due), for the caller to open.
WelcomeBox::Choice ShowWelcomeIfDue(QWidget* parent, QSettings& settings, Desktop& desktop);
// The same, due or not ("Aide > Bienvenue").
WelcomeBox::Choice ShowWelcome(QWidget* parent, QSettings& settings, Desktop& desktop);

} // namespace zunavrex
