/*
 * Edits a water measurement event: a date, a comment and up to sixteen measured values, each keyed
 * by its column name in the measurement view. Each value has one entry in m_fields, which holds
 * its label text, whether it is a whole number, and its edit on each page. The simple page shows
 * six values and the advanced page shows all of them. The two edits of a value copy each other's
 * text, so reading only the advanced edit sees whatever was typed on either page. Validate parses
 * every entry, values() collects the non-empty ones, and SaveData writes them with the event in
 * one trEvent commit.
 */
#include "fra_ConfigEventWaterMeasuring.h"

#include "core/fy_AppMsg.h"
#include "core/fy_ProgramMessage.h"
#include "settings/FinnProperties.h"
#include "settings/fy_Config.h"
#include "tanks/dm_Tanks.h"
#include "tanks/fy_TankMath.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_DialogButtons.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {
// decimal(9,2): seven digits before the point.
constexpr double kMaxDecimal = 9999999.99;

QString formatValue(const QVariant &value, bool integer)
{
    // An absent or null column gives an empty edit.
    if (!value.isValid() || value.isNull())
        return {};
    if (integer)
        return QString::number(value.toLongLong());
    QString text = FormatDecimal(value.toDouble(), 2);
    const QString point = QLocale().decimalPoint();
    // Trailing zeros are trimmed only when the locale's decimal point is present: 7.50 becomes 7.5
    // and 7.00 becomes 7, while a plain 10 is left alone instead of losing its zero.
    if (text.contains(point)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}
} // namespace

TfraConfigEventWaterMeasuring::TfraConfigEventWaterMeasuring(TdmEvent &dm, QWidget *parent)
    : TfraConfigEventBase(dm, QStringLiteral("fraConfigEventWaterMeasuring"), parent)
{
    // Every stored value, with its label; GH and KH are whole degrees.
    m_fields = {{QStringLiteral("PH"), 133, false},
                {QStringLiteral("GH"), 134, true},
                {QStringLiteral("KH"), 135, true},
                {QStringLiteral("T"), 136, false},
                {QStringLiteral("NO2"), 137, false},
                {QStringLiteral("NO3"), 138, false},
                {QStringLiteral("CO2"), 139, false},
                {QStringLiteral("O2"), 145, false},
                {QStringLiteral("PO4"), 144, false},
                {QStringLiteral("SIO2"), 146, false},
                {QStringLiteral("CL"), 142, false},
                {QStringLiteral("NH3"), 143, false},
                {QStringLiteral("FE"), 140, false},
                {QStringLiteral("CU"), 141, false},
                {QStringLiteral("CONDUCTANCE"), 252, false},
                {QStringLiteral("REDOX"), 256, false}};

    // The combo's items and the stack's pages are added in TPage order. The index of one is used
    // as the index of the other, both here and in the currentIndexChanged handler.
    cmbMode = new QComboBox(this);
    cmbMode->setObjectName(QStringLiteral("cmbMode"));
    AddProgramTextItem(cmbMode, 127, {});
    AddProgramTextItem(cmbMode, 128, {});
    lbMode = newLabel(521, QStringLiteral("lbMode"), cmbMode);

    pcWater = new QStackedWidget(this);
    pcWater->setObjectName(QStringLiteral("pcWater"));
    // Six values at three per column make two columns of label and edit pairs; the advanced page
    // fits all sixteen at eight per column.
    tsSimple = buildPage(QStringLiteral("tsSimple"),
                         {QStringLiteral("T"),
                          QStringLiteral("KH"),
                          QStringLiteral("NO2"),
                          QStringLiteral("PH"),
                          QStringLiteral("GH"),
                          QStringLiteral("NO3")},
                         wpSimple,
                         3);
    std::vector<QString> all;
    for (const TValueField &f : m_fields)
        all.push_back(f.column);
    tsAdvanced = buildPage(QStringLiteral("tsAdvanced"), all, wpAdvanced, 8);
    pcWater->addWidget(tsSimple);
    pcWater->addWidget(tsAdvanced);

    auto *top = new QFormLayout;
    top->addRow(lbDate, dpDate);
    top->addRow(lbMode, cmbMode);
    auto *bottom = new QFormLayout;
    bottom->addRow(lbComment, memComment);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pcWater);
    layout->addLayout(bottom);

    connect(cmbMode, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            pcWater->setCurrentIndex(index);
    });
    const bool simple = TWaterProperties(Config()).simpleWater();
    // Both the combo and the stack are set, so the stored preference decides the first page shown.
    cmbMode->setCurrentIndex(simple ? wpSimple : wpAdvanced);
    pcWater->setCurrentIndex(simple ? wpSimple : wpAdvanced);
    Loaded();
}

QWidget *TfraConfigEventWaterMeasuring::buildPage(const QString &name,
                                                  const std::vector<QString> &columns,
                                                  TPage page,
                                                  int perColumn)
{
    auto *widget = new QWidget(pcWater);
    widget->setObjectName(name);
    auto *grid = new QGridLayout(widget);
    grid->setContentsMargins(0, 0, 0, 0);
    const QString prefix = page == wpSimple ? QStringLiteral("edSimple") : QStringLiteral("edAdvanced");
    for (int i = 0; i < int(columns.size()); ++i) {
        // Every name in columns must be a column of m_fields. The sync handler below keeps a
        // pointer to the entry, so m_fields must not grow or be reassigned after the pages are
        // built.
        TValueField *f = field(columns[size_t(i)]);
        auto *edit = new QLineEdit(widget);
        edit->setObjectName(prefix + f->column);
        edit->setAlignment(Qt::AlignRight);
        edit->setMaxLength(16);
        auto *label = new QLabel(GetProgramText(f->labelText), widget);
        BindProgramText(label, "text", f->labelText);
        label->setObjectName(QStringLiteral("lb") + prefix.mid(2) + f->column);
        label->setBuddy(edit);
        // Example: with perColumn 3, item 4 lands in row 1 and grid column 2, its edit in grid
        // column 3.
        const int row = i % perColumn;
        const int col = (i / perColumn) * 2;
        grid->addWidget(label, row, col);
        grid->addWidget(edit, row, col + 1);
        (page == wpSimple ? f->simple : f->advanced) = edit;
        // Both pages show one value: what is typed on one page stands on the other.
        connect(edit, &QLineEdit::textChanged, this, [f, edit](const QString &text) {
            QLineEdit *other = edit == f->simple ? f->advanced : f->simple;
            // Comparing before setting stops the two edits from echoing the same text back and
            // forth.
            if (other && other->text() != text)
                other->setText(text);
        });
    }
    // The stretch below the last row keeps the rows at the top of the page.
    grid->setRowStretch(perColumn, 1);
    return widget;
}

TfraConfigEventWaterMeasuring::TValueField *TfraConfigEventWaterMeasuring::field(const QString &column)
{
    for (TValueField &f : m_fields)
        if (f.column.compare(column, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

QLineEdit *TfraConfigEventWaterMeasuring::ValueEdit(const QString &column, TPage page) const
{
    for (const TValueField &f : m_fields)
        if (f.column.compare(column, Qt::CaseInsensitive) == 0)
            return page == wpSimple ? f.simple : f.advanced;
    return nullptr;
}

TfraConfigEventWaterMeasuring::TPage TfraConfigEventWaterMeasuring::Page() const
{
    // Any index other than the simple page counts as advanced.
    return pcWater->currentIndex() == wpSimple ? wpSimple : wpAdvanced;
}

void TfraConfigEventWaterMeasuring::setValueText(TValueField &f, const QString &text)
{
    for (QLineEdit *edit : {f.simple, f.advanced})
        if (edit)
            edit->setText(text);
}

void TfraConfigEventWaterMeasuring::LoadData(const rEventData &rec)
{
    loadCommon(rec, 131);
    QVariantMap row;
    if (!IsNew()) {
        row = m_dm.GetEventRow(rec.TankId, rec.EventId, etWaterMeasurement);
        loadRow(row);
    }
    // For a new event the row is empty, so every edit on both pages is cleared.
    for (TValueField &f : m_fields)
        setValueText(f, formatValue(row.value(f.column), f.integer));
}

std::optional<QVariant> TfraConfigEventWaterMeasuring::parse(const TValueField &f)
{
    // Only the advanced edit is read: every value has one there, and the sync handler keeps it
    // equal to the simple one.
    const QString text = f.advanced->text().trimmed();
    // An empty edit is a valid input with no value; std::nullopt alone marks text that cannot be
    // parsed.
    if (text.isEmpty())
        return QVariant();
    if (f.integer) {
        const std::optional<qint64> value = ParseWholeNumber(text);
        if (!value || *value > std::numeric_limits<int>::max() || *value < std::numeric_limits<int>::min())
            return std::nullopt;
        return QVariant(int(*value));
    }
    const std::optional<double> value = ParseDecimal(text);
    // This matches the range of decimal(9,2): 9999999.99 passes and 10000000 is refused.
    if (!value || std::abs(*value) > kMaxDecimal)
        return std::nullopt;
    return QVariant(*value);
}

QVariantMap TfraConfigEventWaterMeasuring::values() const
{
    QVariantMap map;
    for (const TValueField &f : m_fields) {
        const std::optional<QVariant> value = parse(f);
        // Empty and unparsable values are both left out of the map, so only typed values are
        // written.
        if (value && value->isValid())
            map.insert(f.column, *value);
    }
    return map;
}

bool TfraConfigEventWaterMeasuring::Validate()
{
    for (const TValueField &f : m_fields) {
        if (parse(f))
            continue;
        // If the bad value has no edit on the simple page, switching the combo also switches the
        // stack. Page() is read again below and then answers the advanced page, so the balloon
        // points at a visible edit.
        if (Page() == wpSimple && !f.simple)
            cmbMode->setCurrentIndex(wpAdvanced);
        QLineEdit *edit = Page() == wpSimple ? f.simple : f.advanced;
        showError(edit, FormatProgramText(f.integer ? 523 : 522, GetProgramText(f.labelText)));
        return false;
    }
    // A measurement with every field empty is refused with a message box rather than a balloon.
    if (values().isEmpty()) {
        ShowProgramMessage(GetProgramText(249), mtError, {mbOK}, NotInList, 0);
        return false;
    }
    return validateComment();
}

void TfraConfigEventWaterMeasuring::SaveData()
{
    // The values are collected before the write starts, so a parse never runs inside trEvent.
    const QVariantMap measured = values();
    const int tankId = TdmTanks::GetCurrentTankId();
    int eventId = m_rec.EventId;
    RunEventWrite(m_dm, [&] {
        if (IsNew())
            eventId = m_dm.InsertWaterMeasurement(tankId, chosenDate(), comment(), measured);
        else
            m_dm.UpdateWaterMeasurement(eventId, chosenDate(), comment(), measured);
    });
    takeSaved(eventId, etWaterMeasurement);
    notifySaved();
    // Posted only after the commit and the tree notification, with the event type and the tank as
    // its arguments.
    PostAppMsg(FYM_EVENT_CHANGED, etWaterMeasurement, tankId);
}
