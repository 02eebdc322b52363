/*
 * Lets the user edit the programmer command, port, time limit, language and robot build, and keeps
 * them in QSettings. Exec runs the whole round: Load fills the fields, RefreshPorts lists the
 * ports around the loaded one, and Store writes back only when the box is accepted. In between,
 * the widgets themselves hold the values; Robot reads the geometry from them at any time.
 * RobotSettings reads the same geometry straight from the settings, without a dialog.
 */
#include "ui/dialogs/preferences_dialog.h"

#include "ui/desktop/interface_language.h"
#include "ui/desktop/ui_texts.h"
#include "upload/upload.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSerialPortInfo>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace zunavrex {

namespace {

// A label as assistive tools read it: without its mnemonic and its colon.
QString PlainLabel(const QString& label) {
    // Works on a copy, as remove changes the string in place. "&Port :" gives "Port": trimmed
    // takes the blank left before the colon.
    return QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed();
}

} // namespace

QStringList SerialPortNames() {
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names.append(info.systemLocation());
    // Text order, the same at each refresh; /dev/ttyUSB10 comes before /dev/ttyUSB2.
    names.sort();
    return names;
}

// `ports` replaces the system's port list when given; an empty function falls back to
// SerialPortNames. It is not called here but in RefreshPorts, so the port list stays empty until
// then. The other fields start from defaults that Load replaces.
PreferencesDialog::PreferencesDialog(QWidget* parent, std::function<QStringList()> ports)
    : QDialog(parent), ports_(ports ? std::move(ports) : SerialPortNames) {
    setObjectName(QStringLiteral("PreferencesDialog"));
    setWindowTitle(ui_texts::PreferencesTitle());
    setAccessibleName(ui_texts::PreferencesTitle());

    programmer_ = new QLineEdit(this);
    programmer_->setObjectName(QStringLiteral("programmerEdit"));
    programmer_->setAccessibleName(ui_texts::ProgrammerName());
    programmer_->setMinimumWidth(520);
    // The sentence wraps at its blanks; the example command is one line of its own, whole, as
    // it is typed.
    const QString example = ui_texts::ProgrammerExample();
    // The hint must end with the example, word for word: chopped cuts by length and does not
    // compare. A hint of 60 characters with an example of 20 keeps its first 40.
    const QString sentence = ui_texts::ProgrammerHint().chopped(example.size()).trimmed();
    // Both texts are escaped because the label reads HTML, where a "<" in the command would start
    // a tag. Passing them in one arg call keeps a "%2" inside the sentence from being filled in.
    auto* hint = new QLabel(QStringLiteral("%1<br><span style='white-space:pre'>%2</span>")
                                .arg(sentence.toHtmlEscaped(), example.toHtmlEscaped()),
                            this);
    hint->setTextFormat(Qt::RichText);
    // The plain text, without the markup the label holds.
    hint->setAccessibleName(ui_texts::ProgrammerHint());
    hint->setObjectName(QStringLiteral("programmerHint"));
    hint->setWordWrap(true);
    hint->setTextInteractionFlags(Qt::TextSelectableByMouse);

    port_ = new QComboBox(this);
    port_->setObjectName(QStringLiteral("portCombo"));
    port_->setAccessibleName(ui_texts::PortName());
    port_->setEditable(true);
    port_->lineEdit()->setAccessibleName(ui_texts::PortName());
    // A typed name stays in the field without joining the list, which holds just the ports found.
    port_->setInsertPolicy(QComboBox::NoInsert);

    timeLimit_ = new QSpinBox(this);
    timeLimit_->setObjectName(QStringLiteral("timeLimitSpin"));
    timeLimit_->setAccessibleName(ui_texts::TimeLimitSecondsName());
    // One second to one day (86400 s). Set before the value, which a spin box clamps to its
    // current range.
    timeLimit_->setRange(1, 24 * 3600);
    timeLimit_->setSuffix(ui_texts::SecondsSuffix());
    timeLimit_->setValue(static_cast<int>(kDefaultTimeLimit));

    // Items in the order of LanguageChoice; each language named in its own words.
    language_ = new QComboBox(this);
    language_->setObjectName(QStringLiteral("languageCombo"));
    language_->setAccessibleName(ui_texts::LanguageName());
    language_->addItems(
        {ui_texts::LanguageAutomatic(), QStringLiteral("Français"), QStringLiteral("English")});
    auto* languageHint = new QLabel(ui_texts::LanguageAtNextStart(), this);
    languageHint->setObjectName(QStringLiteral("languageHint"));
    languageHint->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(ui_texts::ProgrammerLabel(), programmer_);
    form->addRow(QString(), hint);
    form->addRow(ui_texts::PortLabel(), port_);
    form->addRow(ui_texts::TimeLimitSecondsLabel(), timeLimit_);
    form->addRow(ui_texts::LanguageLabel(), language_);
    form->addRow(QString(), languageHint);

    // The robot's build, for its path on the floor.
    const RobotGeometry robot;
    // Makes a whole-number box for the wheel speed or the track; both share the same limits. The
    // range comes before the value, as the box's default maximum of 99 would cut larger ones.
    const auto length = [this](const char* name, const QString& label, const QString& suffix,
                               double value) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QLatin1String(name));
        box->setAccessibleName(PlainLabel(label));
        box->setRange(static_cast<int>(kRobotMinLength), static_cast<int>(kRobotMaxLength));
        box->setSuffix(suffix);
        box->setValue(static_cast<int>(value));
        return box;
    };
    wheelSpeed_ = length("wheelSpeedSpin", ui_texts::WheelSpeedLabel(),
                         ui_texts::WheelSpeedSuffix(), robot.wheelSpeed);
    track_ = length("trackSpin", ui_texts::TrackLabel(), ui_texts::TrackSuffix(), robot.track);
    leftWheel_ = new QComboBox(this);
    leftWheel_->setObjectName(QStringLiteral("leftWheelCombo"));
    leftWheel_->setAccessibleName(PlainLabel(ui_texts::LeftWheelLabel()));
    leftWheel_->addItems({QStringLiteral("DC1"), QStringLiteral("DC2")});
    dc1Forward_ = new QCheckBox(ui_texts::PlusForwardCheck(1), this);
    dc1Forward_->setObjectName(QStringLiteral("dc1ForwardCheck"));
    dc1Forward_->setChecked(true);
    dc2Forward_ = new QCheckBox(ui_texts::PlusForwardCheck(2), this);
    dc2Forward_->setObjectName(QStringLiteral("dc2ForwardCheck"));
    dc2Forward_->setChecked(true);
    auto* robotBox = new QGroupBox(ui_texts::RobotGroup(), this);
    robotBox->setObjectName(QStringLiteral("robotGroup"));
    robotBox->setAccessibleName(ui_texts::RobotGroup());
    auto* robotForm = new QFormLayout(robotBox);
    robotForm->addRow(ui_texts::WheelSpeedLabel(), wheelSpeed_);
    robotForm->addRow(ui_texts::TrackLabel(), track_);
    robotForm->addRow(ui_texts::LeftWheelLabel(), leftWheel_);
    robotForm->addRow(QString(), dc1Forward_);
    robotForm->addRow(QString(), dc2Forward_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(robotBox);
    layout->addWidget(buttons);
}

void PreferencesDialog::RefreshPorts() {
    // Saved first, because clear empties the field and adding items to an empty list selects the
    // first. With nothing typed, that first port stays shown.
    const QString typed = port_->currentText();
    port_->clear();
    port_->addItems(ports_());
    // A port that is not present (unplugged, or a name the tool understands) stays as set;
    // with none set, the first one present is offered.
    if (!typed.isEmpty() || port_->count() == 0) port_->setEditText(typed);
}

// Without settings the fields keep what they show. Values outside a spin box's range are clamped
// by the box.
void PreferencesDialog::Load(QSettings* settings) {
    if (!settings) return;
    programmer_->setText(settings->value(QLatin1String(kProgrammerSetting)).toString());
    port_->setEditText(settings->value(QLatin1String(kPortSetting)).toString());
    bool ok = false;
    const int seconds = settings->value(QLatin1String(kTimeLimitSetting)).toInt(&ok);
    // A missing or unreadable entry leaves ok false; that, zero and negative numbers give the
    // default limit.
    timeLimit_->setValue(ok && seconds > 0 ? seconds : static_cast<int>(kDefaultTimeLimit));
    language_->setCurrentIndex(static_cast<int>(LanguageChoiceOf(*settings)));
    const RobotGeometry robot = RobotSettings(settings);
    // Rounded rather than cut, as the settings may hold a fraction: 149.6 shows as 150.
    wheelSpeed_->setValue(static_cast<int>(std::lround(robot.wheelSpeed)));
    track_->setValue(static_cast<int>(std::lround(robot.track)));
    leftWheel_->setCurrentIndex(robot.leftIsDc1 ? 0 : 1);
    dc1Forward_->setChecked(robot.dc1Forward);
    dc2Forward_->setChecked(robot.dc2Forward);
}

// Gives what the fields show now, stored or not. Index 0 of the left wheel box is DC1, matching
// the order of its items.
RobotGeometry PreferencesDialog::Robot() const {
    RobotGeometry robot;
    robot.wheelSpeed = wheelSpeed_->value();
    robot.track = track_->value();
    robot.leftIsDc1 = leftWheel_->currentIndex() == 0;
    robot.dc1Forward = dc1Forward_->isChecked();
    robot.dc2Forward = dc2Forward_->isChecked();
    return robot;
}

// Passes RobotFromSettings a reader that returns each value as text, or nullopt when the key is
// absent or there are no settings, so that an absent key differs from an empty one.
RobotGeometry RobotSettings(const QSettings* settings) {
    return RobotFromSettings([settings](const char* key) -> std::optional<std::string> {
        if (!settings || !settings->contains(QLatin1String(key))) return std::nullopt;
        return settings->value(QLatin1String(key)).toString().toStdString();
    });
}

// Blanks around the command and the port are dropped, so a port of blanks alone is stored as empty
// and counts as none set at the next RefreshPorts.
void PreferencesDialog::Store(QSettings* settings) const {
    if (!settings) return;
    settings->setValue(QLatin1String(kProgrammerSetting), programmer_->text().trimmed());
    settings->setValue(QLatin1String(kPortSetting), port_->currentText().trimmed());
    settings->setValue(QLatin1String(kTimeLimitSetting), timeLimit_->value());
    // Stored through LanguageChoiceValue, not as the index; the cast relies on the items keeping
    // the order of LanguageChoice.
    settings->setValue(QLatin1String(kLanguageSetting),
                       LanguageChoiceValue(static_cast<LanguageChoice>(language_->currentIndex())));
    // As zunavrexc reads them: whole numbers, "DC1" or "DC2", "true" or "false".
    const RobotGeometry robot = Robot();
    settings->setValue(QLatin1String(kRobotSpeedSetting), wheelSpeed_->value());
    settings->setValue(QLatin1String(kRobotTrackSetting), track_->value());
    settings->setValue(QLatin1String(kRobotLeftSetting),
                       robot.leftIsDc1 ? QStringLiteral("DC1") : QStringLiteral("DC2"));
    settings->setValue(QLatin1String(kRobotDc1Setting), robot.dc1Forward);
    settings->setValue(QLatin1String(kRobotDc2Setting), robot.dc2Forward);
    // Writes the changes out now instead of at some later moment, so another program can read them
    // at once.
    settings->sync();
}

// Load must come before RefreshPorts, which keeps the port it finds in the field. The other way
// round, with no port stored, Load would blank the first port just offered. Cancel leaves the
// settings untouched, and the next Exec loads them again over the abandoned edits.
int PreferencesDialog::Exec(QSettings* settings) {
    Load(settings);
    RefreshPorts();
    const int code = exec();
    if (code == QDialog::Accepted) Store(settings);
    return code;
}

} // namespace zunavrex
