#pragma once
// "Outils > Préférences ...": the programming command with its {hex} and {port} placeholders,
// the serial port (chosen among those present, listed afresh each time the dialog opens, or
// typed) and the upload's time limit, and the robot's build for its path on the floor (the
// wheels' speed, their track, which motor drives the left wheel and whether each motor's "+"
// drives the robot forward), kept in the editor's settings, which zunavrexc reads too; and the
// interface's language (Automatique, Français, English), applied at the next start.

#include "sim/floor_path.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSettings;
class QSpinBox;

namespace zunavrex {

class PreferencesDialog : public QDialog {
    Q_OBJECT

  public:
    // `ports` lists the serial ports present; Qt Serial Port's list when not given.
    explicit PreferencesDialog(QWidget* parent = nullptr, std::function<QStringList()> ports = {});

    // Shows the settings' values, runs the dialog and writes them back when accepted.
    int Exec(QSettings* settings);

    // What Exec does around the dialog's own loop; public for the tests.
    void Load(QSettings* settings);
    void Store(QSettings* settings) const;
    void RefreshPorts();
    // The robot's build as the dialog shows it.
    RobotGeometry Robot() const;

  private:
    std::function<QStringList()> ports_;
    QLineEdit* programmer_ = nullptr;
    QComboBox* port_ = nullptr;
    QSpinBox* timeLimit_ = nullptr;
    QSpinBox* wheelSpeed_ = nullptr;
    QSpinBox* track_ = nullptr;
    QComboBox* leftWheel_ = nullptr;
    QCheckBox* dc1Forward_ = nullptr;
    QCheckBox* dc2Forward_ = nullptr;
    QComboBox* language_ = nullptr;
};

// The robot's build as the settings keep it (the defaults where they hold none).
RobotGeometry RobotSettings(const QSettings* settings);

// The serial ports Qt Serial Port finds, as device paths.
QStringList SerialPortNames();

} // namespace zunavrex
