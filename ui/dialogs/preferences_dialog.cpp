#include "ui/dialogs/preferences_dialog.h"

#include "ui/desktop/interface_language.h"
#include "ui/desktop/ui_texts.h"
#include "upload/upload.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSerialPortInfo>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zunavrex {

QStringList SerialPortNames() {
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names.append(info.systemLocation());
    names.sort();
    return names;
}

PreferencesDialog::PreferencesDialog(QWidget* parent, std::function<QStringList()> ports)
    : QDialog(parent), ports_(ports ? std::move(ports) : SerialPortNames) {
    setObjectName(QStringLiteral("PreferencesDialog"));
    setWindowTitle(ui_texts::PreferencesTitle());
    setAccessibleName(ui_texts::PreferencesTitle());

    programmer_ = new QLineEdit(this);
    programmer_->setObjectName(QStringLiteral("programmerEdit"));
    programmer_->setAccessibleName(ui_texts::ProgrammerName());
    programmer_->setMinimumWidth(520);
    auto* hint = new QLabel(ui_texts::ProgrammerHint(), this);
    hint->setObjectName(QStringLiteral("programmerHint"));
    hint->setWordWrap(true);
    hint->setTextInteractionFlags(Qt::TextSelectableByMouse);

    port_ = new QComboBox(this);
    port_->setObjectName(QStringLiteral("portCombo"));
    port_->setAccessibleName(ui_texts::PortName());
    port_->setEditable(true);
    port_->lineEdit()->setAccessibleName(ui_texts::PortName());
    port_->setInsertPolicy(QComboBox::NoInsert);

    timeLimit_ = new QSpinBox(this);
    timeLimit_->setObjectName(QStringLiteral("timeLimitSpin"));
    timeLimit_->setAccessibleName(ui_texts::TimeLimitSecondsName());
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
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void PreferencesDialog::RefreshPorts() {
    const QString typed = port_->currentText();
    port_->clear();
    port_->addItems(ports_());
    // A port that is not present (unplugged, or a name the tool understands) stays as set;
    // with none set, the first one present is offered.
    if (!typed.isEmpty() || port_->count() == 0) port_->setEditText(typed);
}

void PreferencesDialog::Load(QSettings* settings) {
    if (!settings) return;
    programmer_->setText(settings->value(QLatin1String(kProgrammerSetting)).toString());
    port_->setEditText(settings->value(QLatin1String(kPortSetting)).toString());
    bool ok = false;
    const int seconds = settings->value(QLatin1String(kTimeLimitSetting)).toInt(&ok);
    timeLimit_->setValue(ok && seconds > 0 ? seconds : static_cast<int>(kDefaultTimeLimit));
    language_->setCurrentIndex(static_cast<int>(LanguageChoiceOf(*settings)));
}

void PreferencesDialog::Store(QSettings* settings) const {
    if (!settings) return;
    settings->setValue(QLatin1String(kProgrammerSetting), programmer_->text().trimmed());
    settings->setValue(QLatin1String(kPortSetting), port_->currentText().trimmed());
    settings->setValue(QLatin1String(kTimeLimitSetting), timeLimit_->value());
    settings->setValue(QLatin1String(kLanguageSetting),
                       LanguageChoiceValue(static_cast<LanguageChoice>(language_->currentIndex())));
    settings->sync();
}

int PreferencesDialog::Exec(QSettings* settings) {
    Load(settings);
    RefreshPorts();
    const int code = exec();
    if (code == QDialog::Accepted) Store(settings);
    return code;
}

} // namespace zunavrex
