/*
 * Builds the statistics edit panel as a stack of three pages, of which only the measurements page
 * gets controls: one check box per water parameter, a pair of radio buttons for filling in or
 * exact values, and a band check box. The constructor restores the stored choices before it
 * connects any toggle to ChoicesChanged, so restoring emits nothing. SaveChoices writes the same
 * keys back. CheckedParams, FillIn and ShowBand report the current state, and ShowPage maps a
 * statistic kind to a page.
 */
#include "fra_StatisticEdit.h"

#include "settings/fy_Config.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

TfraStatisticEdit::TfraStatisticEdit(QWidget *parent)
    : TfyFrame(parent, QStringLiteral("fraStatisticEdit"))
{
    // The parameter labels used for the check boxes below come from m_params, so it is rebuilt
    // before any box is made.
    m_params.Rebuild();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pcEdit = new QStackedWidget(this);
    pcEdit->setObjectName(QStringLiteral("pcEdit"));
    layout->addWidget(pcEdit);

    // The order WC, WM, Power gives the page indexes 0, 1 and 2 that ShowPage relies on; widget(1)
    // below is the WM page.
    for (const char *name : {"WC", "WM", "Power"}) {
        auto *page = new QWidget(pcEdit);
        page->setObjectName(QString::fromLatin1(name));
        pcEdit->addWidget(page);
    }
    QWidget *wm = pcEdit->widget(1);
    auto *wmLayout = new QVBoxLayout(wm);
    wmLayout->setContentsMargins(10, 4, 10, 4);
    wmLayout->setSpacing(2);
    for (const QString &column : TWaterParams::EditOrder()) {
        auto *check = new QCheckBox(m_params.Label(column), wm);
        check->setObjectName(column);
        // These defaults are the fallbacks passed to ReadSetting further down when nothing is
        // stored yet.
        check->setChecked(TWaterParams::DrawnByDefault(column));
        wmLayout->addWidget(check);
        m_checks.push_back(check);
    }
    wmLayout->addSpacing(8);
    rbExtrapolate = new QRadioButton(QStringLiteral("Nachberechnen"), wm);
    rbExtrapolate->setObjectName(QStringLiteral("rbExtrapolate"));
    rbExakt = new QRadioButton(QStringLiteral("Exakt"), wm);
    rbExakt->setObjectName(QStringLiteral("rbExakt"));
    rbExakt->setChecked(true);
    wmLayout->addWidget(rbExtrapolate);
    wmLayout->addWidget(rbExakt);
    wmLayout->addSpacing(8);
    chkWaterBand = new QCheckBox(wm);
    BindProgramText(chkWaterBand, "text", 800);
    chkWaterBand->setObjectName(QStringLiteral("chkWaterBand"));
    chkWaterBand->setChecked(true);
    wmLayout->addWidget(chkWaterBand);
    wmLayout->addStretch(1);

    // The stored choices, read before any signal is connected so that reading rebuilds nothing.
    TfyConfig &config = Config();
    for (QCheckBox *check : m_checks)
        check->setChecked(config.ReadSetting(settingName(check->objectName()), check->isChecked()));
    const bool fillIn =
        config.ReadSetting(settingName(rbExtrapolate->objectName()), rbExtrapolate->isChecked());
    const bool exact = config.ReadSetting(settingName(rbExakt->objectName()), rbExakt->isChecked());
    (fillIn && !exact ? rbExtrapolate : rbExakt)->setChecked(true);
    chkWaterBand->setChecked(
        config.ReadSetting(settingName(chkWaterBand->objectName()), chkWaterBand->isChecked()));

    for (QCheckBox *check : m_checks)
        connect(check, &QCheckBox::toggled, this, &TfraStatisticEdit::ChoicesChanged);
    connect(chkWaterBand, &QCheckBox::toggled, this, &TfraStatisticEdit::ChoicesChanged);
    // Only rbExakt is connected: switching the exclusive pair toggles both buttons, so this one
    // connection emits once per mode switch.
    connect(rbExakt, &QRadioButton::toggled, this, &TfraStatisticEdit::ChoicesChanged);
    // Kind 2 maps to page 1, so the panel starts on the measurements page.
    ShowPage(2);
    Loaded();
}

void TfraStatisticEdit::Translate(int oldLanguage, int newLanguage)
{
    TfyFrame::Translate(oldLanguage, newLanguage);
    m_params.Rebuild();
    for (QCheckBox *check : m_checks)
        check->setText(m_params.Label(check->objectName()));
}

QString TfraStatisticEdit::settingName(const QString &control) const
{
    // For example, the radio button rbExakt is stored under "fraStatisticEdit\rbExakt".
    return objectName() + QLatin1Char('\\') + control;
}

void TfraStatisticEdit::SaveChoices() const
{
    TfyConfig &config = Config();
    for (const QCheckBox *check : m_checks)
        config.WriteSetting(settingName(check->objectName()), check->isChecked());
    config.WriteSetting(settingName(rbExtrapolate->objectName()), rbExtrapolate->isChecked());
    config.WriteSetting(settingName(rbExakt->objectName()), rbExakt->isChecked());
    config.WriteSetting(settingName(chkWaterBand->objectName()), chkWaterBand->isChecked());
}

QStringList TfraStatisticEdit::CheckedParams() const
{
    QStringList params;
    for (const QCheckBox *check : m_checks)
        if (check->isChecked())
            params << check->objectName();
    return params;
}

bool TfraStatisticEdit::FillIn() const
{
    return rbExtrapolate->isChecked();
}

bool TfraStatisticEdit::ShowBand() const
{
    return chkWaterBand->isChecked();
}

void TfraStatisticEdit::ShowPage(int kind)
{
    // Kind 1 gives page 0 and kind 3 gives page 2; every other value, including 0 and 2, gives the
    // measurements page 1.
    const int page = kind == 1 ? 0 : kind == 3 ? 2 : 1;
    pcEdit->setCurrentIndex(page);
}
