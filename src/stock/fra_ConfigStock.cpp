#include "stock/fra_ConfigStock.h"

#include "app/fy_Balloon.h"
#include "app/fy_ProgramMessage.h"
#include "app/fy_ThemeIcon.h"
#include "species/dm_Species.h"
#include "species/fy_SpeciesCommands.h"
#include "tanks/dm_Tanks.h"
#include "texts/fy_ProgramTexts.h"

#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>

namespace {
QLabel *newLabel(QWidget *parent, const QString &text, const QString &name, QWidget *buddy)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

QComboBox *newCombo(QWidget *parent, const QString &name)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setMinimumWidth(240);
    return combo;
}

QTableWidget *newSexGrid(QWidget *parent, const QString &name, const QStringList &headers)
{
    auto *grid = new QTableWidget(TfraConfigStockBase::kSexRows, int(headers.size()), parent);
    grid->setObjectName(name);
    grid->setHorizontalHeaderLabels(headers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height()
                         + TfraConfigStockBase::kSexRows * grid->verticalHeader()->defaultSectionSize() + 4);
    return grid;
}
} // namespace

// ---------------------------------------------------------------------------------------------

TfraConfigStockBase::TfraConfigStockBase(TStockDialogContext &ctx, const QString &name, QWidget *parent)
    : TfyFrame(parent, name)
    , m_ctx(ctx)
{
}

void TfraConfigStockBase::showError(QWidget *field, const QString &text)
{
    TfyBalloon::show(field, GetProgramText(54), text);
}

QString TfraConfigStockBase::sexCaption(int sexId) const
{
    return GetProgramText(TdmStock::SexTitleId(m_rec.KingdomId, sexId));
}

void TfraConfigStockBase::notifySaved(int eventId, const QDate &created, int eventTypeId)
{
    if (m_ctx.showStock)
        m_ctx.showStock(m_rec, 7);
    if (m_ctx.showEvent) {
        rEventData event;
        event.EventId = eventId;
        event.TankId = m_rec.TankId;
        event.EventTypeId = eventTypeId;
        event.Created = QDateTime(created, QTime(0, 0));
        m_ctx.showEvent(event, 3);
    }
}

// ---------------------------------------------------------------------------------------------

TfraConfigStockChange::TfraConfigStockChange(TStockDialogContext &ctx,
                                             const QString &name,
                                             const std::vector<int> &columnHeaders,
                                             const std::vector<bool> &editable,
                                             int sumColumn,
                                             QWidget *parent)
    : TfraConfigStockBase(ctx, name, parent)
    , m_sumColumn(sumColumn)
{
    lbSpeciesValue = new QLabel(this);
    lbSpeciesValue->setObjectName(QStringLiteral("lbSpeciesValue"));
    lbSpeciesValue->setFrameShape(QFrame::Panel);
    lbSpeciesValue->setFrameShadow(QFrame::Sunken);
    QFont bold = lbSpeciesValue->font();
    bold.setBold(true);
    lbSpeciesValue->setFont(bold);
    lbSpeciesValue->setMinimumWidth(320);

    cmbSelectClient = newCombo(this, QStringLiteral("cmbSelectClient"));
    cmbSelectAction = newCombo(this, QStringLiteral("cmbSelectAction"));
    cmbSelectGeneration = newCombo(this, QStringLiteral("cmbSelectGeneration"));
    dpDate = new QDateEdit(QDate::currentDate(), this);
    dpDate->setObjectName(QStringLiteral("dpDate"));
    dpDate->setCalendarPopup(true);
    ceMoney = new QDoubleSpinBox(this);
    ceMoney->setObjectName(QStringLiteral("ceMoney"));
    ceMoney->setDecimals(2);
    ceMoney->setRange(0, 1e9);

    QStringList headers{GetProgramText(62)};
    for (int id : columnHeaders)
        headers << GetProgramText(id);
    grdStock = newSexGrid(this, QStringLiteral("grdStock"), headers);
    lbSum = new QLabel(this);
    lbSum->setObjectName(QStringLiteral("lbSum"));
    lbSum->setAlignment(Qt::AlignRight);
    memComment = new QPlainTextEdit(this);
    memComment->setObjectName(QStringLiteral("memComment"));
    memComment->setTabChangesFocus(true);
    memComment->setFixedHeight(60);

    for (int row = 0; row < kSexRows; ++row) {
        auto *caption = new QTableWidgetItem;
        caption->setFlags(Qt::ItemIsEnabled);
        grdStock->setItem(row, 0, caption);
        for (int column = 1; column < grdStock->columnCount(); ++column) {
            auto *cell = new QTableWidgetItem;
            cell->setData(Qt::EditRole, 0);
            grdStock->setItem(row, column, cell);
        }
    }
    for (int column = 1; column < grdStock->columnCount(); ++column)
        setColumnEditable(column, editable.at(std::size_t(column - 1)));
    connect(grdStock, &QTableWidget::cellChanged, this, &TfraConfigStockChange::grdStockItemChanged);

    auto *speciesRow = new QWidget(this);
    speciesRow->setObjectName(QStringLiteral("pnlSpecies"));
    auto *speciesBox = new QHBoxLayout(speciesRow);
    speciesBox->setContentsMargins(0, 0, 0, 0);
    speciesBox->addWidget(lbSpeciesValue, 1);

    lbSpecies = newLabel(this, GetProgramText(102), QStringLiteral("lbSpecies"), nullptr);
    lbClient = newLabel(this, GetProgramText(71), QStringLiteral("lbClient"), cmbSelectClient);
    lbAction = newLabel(this, GetProgramText(108), QStringLiteral("lbAction"), cmbSelectAction);
    lbGeneration = newLabel(this, GetProgramText(111), QStringLiteral("lbGeneration"), cmbSelectGeneration);
    lbDate = newLabel(this, GetProgramText(109), QStringLiteral("lbDate"), dpDate);
    lbMoney = newLabel(
        this, FormatProgramText(110, QLocale().currencySymbol()), QStringLiteral("lbMoney"), ceMoney);
    lbComment = newLabel(this, GetProgramText(64), QStringLiteral("lbComment"), memComment);

    m_form = new QFormLayout(this);
    m_form->addRow(lbSpecies, speciesRow);
    m_form->addRow(lbClient, cmbSelectClient);
    m_form->addRow(lbAction, cmbSelectAction);
    m_form->addRow(lbGeneration, cmbSelectGeneration);
    m_form->addRow(lbDate, dpDate);
    m_form->addRow(lbMoney, ceMoney);
    m_form->addRow(grdStock);
    m_form->addRow(lbSum);
    m_form->addRow(lbComment, memComment);
}

int TfraConfigStockChange::cellValue(int row, int column) const
{
    const QTableWidgetItem *cell = grdStock->item(row, column);
    return cell ? std::abs(cell->data(Qt::EditRole).toInt()) : 0;
}

void TfraConfigStockChange::setCellValue(int row, int column, int value)
{
    grdStock->item(row, column)->setData(Qt::EditRole, value);
}

void TfraConfigStockChange::grdStockItemChanged(int row, int column)
{
    if (m_updating || column == 0)
        return;
    m_updating = true;
    QTableWidgetItem *cell = grdStock->item(row, column);
    const int value = cell->data(Qt::EditRole).toInt();
    if (value < 0 || cell->data(Qt::EditRole).typeId() != QMetaType::Int)
        cell->setData(Qt::EditRole, std::abs(value));
    m_updating = false;
    updateSum();
}

void TfraConfigStockChange::updateSum()
{
    int sum = 0;
    for (int row = 0; row < kSexRows; ++row)
        sum += cellValue(row, m_sumColumn);
    lbSum->setText(QString::number(sum));
}

void TfraConfigStockChange::setColumnEditable(int column, bool editable)
{
    for (int row = 0; row < kSexRows; ++row) {
        QTableWidgetItem *cell = grdStock->item(row, column);
        cell->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                : Qt::ItemIsEnabled);
        cell->setForeground(editable ? palette().color(QPalette::WindowText) : QColor(Qt::gray));
    }
}

void TfraConfigStockChange::fillCombo(QComboBox *combo, const TStockItemList &items, int selectId)
{
    const QSignalBlocker quiet(combo); // the caller runs the change handler once the list is complete
    combo->clear();
    for (const TStockItem &item : items)
        combo->addItem(item.text, item.id);
    const int found = combo->findData(selectId);
    combo->setCurrentIndex(found >= 0 ? found : (combo->count() > 0 ? 0 : -1));
}

void TfraConfigStockChange::fillClients(int selectId)
{
    TStockItemList clients{{GetProgramText(80), 0}};
    for (TStockItem &client : m_ctx.stock.GetClientList())
        clients.push_back(std::move(client));
    fillCombo(cmbSelectClient, clients, selectId);
}

void TfraConfigStockChange::fillSexRows()
{
    m_updating = true;
    for (int row = 0; row < kSexRows; ++row) {
        grdStock->item(row, 0)->setText(sexCaption(row + 1));
        for (int column = 1; column < grdStock->columnCount(); ++column)
            setCellValue(row, column, 0);
    }
    m_updating = false;
    updateSum();
}

bool TfraConfigStockChange::validateDate()
{
    if (dpDate->date() <= QDate::currentDate())
        return true;
    showError(dpDate, GetProgramText(67));
    return false;
}

bool TfraConfigStockChange::validateComment()
{
    if (comment().size() <= kMaxComment)
        return true;
    showError(memComment, FormatProgramText(432, kMaxComment));
    return false;
}

int TfraConfigStockChange::chosenId(QComboBox *combo) const
{
    return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
}

QDateTime TfraConfigStockChange::chosenDate() const
{
    return QDateTime(dpDate->date(), QTime(0, 0));
}

QString TfraConfigStockChange::comment() const
{
    return memComment->toPlainText();
}

// ---------------------------------------------------------------------------------------------

TfraConfigStockIncrease::TfraConfigStockIncrease(TStockDialogContext &ctx, QWidget *parent)
    : TfraConfigStockIncrease(ctx, QStringLiteral("fraConfigStockIncrease"), parent)
{
    Loaded();
}

TfraConfigStockIncrease::TfraConfigStockIncrease(TStockDialogContext &ctx,
                                                 const QString &name,
                                                 QWidget *parent)
    : TfraConfigStockChange(ctx, name, {70, 63}, {true, true}, colCount, parent)
{
    edtSpecies = new QLineEdit(this);
    edtSpecies->setObjectName(QStringLiteral("edtSpecies"));
    edtSpecies->setMinimumWidth(320);
    m_completions = new QStringListModel(this);
    acSpecies = new QCompleter(m_completions, this);
    acSpecies->setObjectName(QStringLiteral("acSpecies"));
    acSpecies->setCaseSensitivity(Qt::CaseInsensitive);
    edtSpecies->setCompleter(acSpecies);
    btnOpenSpecies = new QToolButton(this);
    btnOpenSpecies->setObjectName(QStringLiteral("btnOpenSpecies"));
    btnOpenSpecies->setIcon(ThemeIcon("edit-find", QStyle::SP_FileDialogContentsView));
    btnOpenSpecies->setToolTip(GetProgramText(593));
    btnOpenSpecies->setAutoRaise(true);
    lbSpeciesValue->hide();
    auto *speciesBox = static_cast<QHBoxLayout *>(lbSpeciesValue->parentWidget()->layout());
    speciesBox->addWidget(edtSpecies, 1);
    speciesBox->addWidget(btnOpenSpecies);
    lbSpecies->setBuddy(edtSpecies);
    connect(edtSpecies, &QLineEdit::textChanged, this, &TfraConfigStockIncrease::edtSpeciesTextChanged);
    connect(btnOpenSpecies, &QToolButton::clicked, this, &TfraConfigStockIncrease::btnOpenSpeciesClick);
}

void TfraConfigStockIncrease::LoadData(const rStockData &rec)
{
    m_rec = rec;
    m_title = GetProgramText(73);
    dpDate->setDate(QDate::currentDate());
    if (rec.StockId > 0) {
        edtSpecies->setText(rec.Latin);
        edtSpecies->setCursorPosition(0);
    }
    fillClients(0);
    fillCombo(cmbSelectGeneration, m_ctx.stock.GetQualityList(), -1);
    fillCombo(cmbSelectAction, m_ctx.stock.GetChangeTypeList(0), -1);
    fillSexRows();
}

void TfraConfigStockIncrease::edtSpeciesTextChanged(const QString &text)
{
    m_chosen = {};
    if (text.size() == 1) {
        QStringList names;
        for (const auto &[latin, id] : m_ctx.species.LookupSpecies(m_rec.KingdomId, text))
            names << latin;
        m_completions->setStringList(names);
    } else if (text.isEmpty()) {
        m_completions->setStringList({});
    }
}

void TfraConfigStockIncrease::btnOpenSpeciesClick()
{
    rSpeciesData picked;
    if (!PickSpecies(m_ctx.species, m_ctx.biotopes, m_rec.KingdomId, this, picked))
        return;
    edtSpecies->setText(picked.Latin);
    m_chosen = {picked.KingdomId > 0 ? picked.KingdomId : m_rec.KingdomId,
                picked.FamilyId,
                picked.GenusId,
                picked.SpeciesId,
                picked.Latin};
}

bool TfraConfigStockIncrease::validateCounts()
{
    for (int row = 0; row < kSexRows; ++row)
        if (cellValue(row, colCount) > 0)
            return true;
    showError(grdStock, GetProgramText(77));
    return false;
}

bool TfraConfigStockIncrease::Validate()
{
    if (edtSpecies->text().trimmed().isEmpty()) {
        showError(edtSpecies, GetProgramText(66));
        return false;
    }
    return validateDate() && validateCounts() && validateComment();
}

void TfraConfigStockIncrease::insertDetails(int stockId, int eventId)
{
    const int quality = chosenId(cmbSelectGeneration);
    for (int row = 0; row < kSexRows; ++row)
        m_ctx.stock.InsertStockDetail(m_ctx.stock.trStock,
                                      stockId,
                                      m_rec.TankId,
                                      eventId,
                                      row + 1,
                                      cellValue(row, colCount),
                                      cellValue(row, colSize),
                                      quality);
}

void TfraConfigStockIncrease::SaveData()
{
    TdmStock &dm = m_ctx.stock;
    TChosenSpecies species = m_chosen;
    TNewStock made;
    bool created = false;
    RunStockWrite(dm, [&] {
        if (species.SpeciesId <= 0) {
            const QString latin = edtSpecies->text().trimmed();
            rSpeciesData found = m_ctx.species.FindSpeciesByLatin(latin, dm.trStock);
            if (found.SpeciesId <= 0) {
                found = m_ctx.species.FindOrCreateSpecies(m_rec.KingdomId, dm.trStock, false, latin);
                created = true;
            }
            species = {found.KingdomId, found.FamilyId, found.GenusId, found.SpeciesId, found.Latin};
        }
        made = dm.NewStock(dm.trStock,
                           m_rec.TankId,
                           etStockIncrease,
                           species.KingdomId,
                           species.FamilyId,
                           species.GenusId,
                           species.SpeciesId,
                           chosenId(cmbSelectClient),
                           chosenId(cmbSelectAction),
                           chosenDate(),
                           ceMoney->value(),
                           QString(),
                           comment());
        insertDetails(made.StockId, made.EventId);
    });
    if (created && m_ctx.refreshSpecies)
        m_ctx.refreshSpecies();
    m_rec.StockId = made.StockId;
    m_rec.KingdomId = species.KingdomId;
    m_rec.FamilyId = species.FamilyId;
    m_rec.GenusId = species.GenusId;
    m_rec.SpeciesId = species.SpeciesId;
    m_rec.Latin = species.Latin;
    m_rec.ImageIndex = 2;
    notifySaved(made.EventId, dpDate->date(), etStockIncrease);
}

// ---------------------------------------------------------------------------------------------

TfraConfigStockDecrease::TfraConfigStockDecrease(TStockDialogContext &ctx, QWidget *parent)
    : TfraConfigStockDecrease(ctx, QStringLiteral("fraConfigStockDecrease"), parent)
{
    Loaded();
}

TfraConfigStockDecrease::TfraConfigStockDecrease(TStockDialogContext &ctx,
                                                 const QString &name,
                                                 QWidget *parent)
    : TfraConfigStockChange(ctx, name, {116, 69, 63}, {false, true, true}, colDecrease, parent)
{
    lbClient->setText(GetProgramText(72));
    connect(cmbSelectGeneration, &QComboBox::currentIndexChanged, this, [this] {
        cmbSelectGenerationChange();
    });
}

bool TfraConfigStockDecrease::allQualities() const
{
    return chosenId(cmbSelectGeneration) == kAllQualities;
}

void TfraConfigStockDecrease::loadDecrease(int clientId, int reasonId, int qualityId)
{
    lbSpeciesValue->setText(m_rec.Latin);
    fillClients(clientId);
    TStockItemList qualities = m_ctx.stock.GetStockQualityList(countedVersion(), m_rec.TankId);
    if (qualities.size() > 1)
        qualities.insert(qualities.begin(), {GetProgramText(79), kAllQualities});
    fillCombo(cmbSelectGeneration, qualities, qualityId);
    fillCombo(cmbSelectAction, m_ctx.stock.GetChangeTypeList(1), reasonId);
    fillSexRows();
    cmbSelectGenerationChange();
}

void TfraConfigStockDecrease::LoadData(const rStockData &rec)
{
    m_rec = rec;
    m_title = GetProgramText(74);
    dpDate->setDate(QDate::currentDate());
    loadDecrease(0, -1, -1);
}

void TfraConfigStockDecrease::cmbSelectGenerationChange()
{
    const bool all = allQualities();
    for (int row = 0; row < kSexRows; ++row) {
        setCellValue(row, colCurrent, 0);
        setCellValue(row, colDecrease, 0);
    }
    for (const TStockCount &c :
         m_ctx.stock.GetStockCounts(m_rec.TankId, countedVersion(), chosenId(cmbSelectGeneration))) {
        const int row = c.SexId - 1;
        if (row < 0 || row >= kSexRows)
            continue;
        const int current = all ? cellValue(row, colCurrent) + c.Count : c.Count;
        setCellValue(row, colCurrent, current);
        setCellValue(row, colDecrease, current);
    }
    setColumnEditable(colDecrease, !all);
    updateSum();
}

bool TfraConfigStockDecrease::Validate()
{
    if (!validateDate())
        return false;
    if (!allQualities()) {
        const int quality = chosenId(cmbSelectGeneration);
        const QString qualityCaption = cmbSelectGeneration->currentText();
        const std::vector<TStockCount> counts =
            m_ctx.stock.GetStockCounts(m_rec.TankId, countedVersion(), quality);
        for (int row = 0; row < kSexRows; ++row) {
            const int wanted = cellValue(row, colDecrease);
            const auto held = std::find_if(counts.begin(), counts.end(), [row](const TStockCount &c) {
                return c.SexId == row + 1;
            });
            if (held != counts.end() && held->Count < wanted) {
                showError(grdStock, FormatProgramText(76, held->Count, qualityCaption, sexCaption(row + 1)));
                return false;
            }
            if (held == counts.end() && wanted > 0) {
                showError(grdStock, FormatProgramText(78, qualityCaption, sexCaption(row + 1)));
                return false;
            }
        }
    }
    bool any = false;
    for (int row = 0; row < kSexRows; ++row)
        any = any || cellValue(row, colDecrease) > 0;
    if (!any) {
        showError(grdStock, GetProgramText(77));
        return false;
    }
    return validateComment();
}

void TfraConfigStockDecrease::WriteDecreaseDetails(int eventId, int stockId, int qualityId)
{
    TdmStock &dm = m_ctx.stock;
    if (qualityId == kAllQualities) {
        for (const TStockCount &c : dm.GetStockCounts(m_rec.TankId, countedVersion(), kAllQualities))
            dm.InsertStockDetail(dm.trStock,
                                 stockId,
                                 m_rec.TankId,
                                 eventId,
                                 c.SexId,
                                 -c.Count,
                                 cellValue(c.SexId - 1, colSize),
                                 c.QualityId);
        return;
    }
    for (int row = 0; row < kSexRows; ++row)
        dm.InsertStockDetail(dm.trStock,
                             stockId,
                             m_rec.TankId,
                             eventId,
                             row + 1,
                             -cellValue(row, colDecrease),
                             cellValue(row, colSize),
                             qualityId);
}

void TfraConfigStockDecrease::SaveData()
{
    TdmStock &dm = m_ctx.stock;
    TNewStock made;
    RunStockWrite(dm, [&] {
        made = dm.NewStock(dm.trStock,
                           m_rec.TankId,
                           etStockDecrease,
                           m_rec.KingdomId,
                           m_rec.FamilyId,
                           m_rec.GenusId,
                           m_rec.SpeciesId,
                           chosenId(cmbSelectClient),
                           chosenId(cmbSelectAction),
                           chosenDate(),
                           ceMoney->value(),
                           QString(),
                           comment());
        WriteDecreaseDetails(made.EventId, made.StockId, chosenId(cmbSelectGeneration));
    });
    m_rec.PrevStockId = m_rec.StockId;
    m_rec.StockId = made.StockId;
    notifySaved(made.EventId, dpDate->date(), etStockDecrease);
}

// ---------------------------------------------------------------------------------------------

TfraConfigStockIncreaseCorrection::TfraConfigStockIncreaseCorrection(
    TStockDialogContext &ctx,
    const TStockEventRec &event,
    const std::vector<TStockEventDetailRec> &details,
    QWidget *parent)
    : TfraConfigStockIncrease(ctx, QStringLiteral("fraConfigStockIncreaseCorrection"), parent)
    , m_event(event)
    , m_details(details)
{
    edtSpecies->hide();
    btnOpenSpecies->hide();
    lbSpeciesValue->show();
    Loaded();
}

void TfraConfigStockIncreaseCorrection::LoadData(const rStockData &rec)
{
    m_rec = rec;
    m_title = GetProgramText(73) + QStringLiteral(" (") + GetProgramText(112) + QStringLiteral(")");
    dpDate->setDate(m_event.Created);
    edtSpecies->setText(rec.Latin);
    lbSpeciesValue->setText(rec.Latin);
    fillClients(m_event.ClientId);
    fillCombo(cmbSelectGeneration,
              m_ctx.stock.GetQualityList(),
              m_details.empty() ? -1 : m_details.front().QualityId);
    fillCombo(cmbSelectAction, m_ctx.stock.GetChangeTypeList(0), m_event.ChangeId);
    ceMoney->setValue(m_event.Money);
    memComment->setPlainText(m_event.Comment);
    fillSexRows();
    for (const TStockEventDetailRec &d : m_details)
        if (d.SexId >= 1 && d.SexId <= kSexRows) {
            setCellValue(d.SexId - 1, colCount, std::abs(d.Count));
            setCellValue(d.SexId - 1, colSize, d.AverageSize);
        }
    updateSum();
}

void TfraConfigStockIncreaseCorrection::SaveData()
{
    TdmStock &dm = m_ctx.stock;
    RunStockWrite(dm, [&] {
        dm.UpdateStock(m_rec.PrevStockId,
                       m_event.EventId,
                       m_rec.TankId,
                       chosenId(cmbSelectClient),
                       chosenId(cmbSelectAction),
                       chosenDate(),
                       ceMoney->value(),
                       comment());
        dm.DeleteStockDetail(m_event.EventId, m_rec.TankId, m_rec.StockId);
        insertDetails(m_rec.StockId, m_event.EventId);
    });
    notifySaved(m_event.EventId, dpDate->date(), etStockIncrease);
}

// ---------------------------------------------------------------------------------------------

TfraConfigStockDecreaseCorrection::TfraConfigStockDecreaseCorrection(
    TStockDialogContext &ctx,
    const TStockEventRec &event,
    const std::vector<TStockEventDetailRec> &details,
    QWidget *parent)
    : TfraConfigStockDecrease(ctx, QStringLiteral("fraConfigStockDecreaseCorrection"), parent)
    , m_event(event)
    , m_details(details)
{
    Loaded();
}

void TfraConfigStockDecreaseCorrection::LoadData(const rStockData &rec)
{
    m_rec = rec;
    m_title = GetProgramText(74) + QStringLiteral(" (") + GetProgramText(112) + QStringLiteral(")");
    dpDate->setDate(m_event.Created);
    ceMoney->setValue(m_event.Money);
    memComment->setPlainText(m_event.Comment);
    loadDecrease(m_event.ClientId, m_event.ChangeId, m_details.empty() ? -1 : m_details.front().QualityId);
}

void TfraConfigStockDecreaseCorrection::cmbSelectGenerationChange()
{
    if (!allQualities()) {
        const int quality = chosenId(cmbSelectGeneration);
        for (int row = 0; row < kSexRows; ++row) {
            setCellValue(row, colCurrent, 0);
            setCellValue(row, colDecrease, 0);
            setCellValue(row, colSize, 0);
        }
        for (const TStockCount &c : m_ctx.stock.GetStockCounts(m_rec.TankId, countedVersion(), quality))
            if (c.SexId >= 1 && c.SexId <= kSexRows)
                setCellValue(c.SexId - 1, colCurrent, c.Count);
        for (const TStockEventDetailRec &d : m_details)
            if (d.QualityId == quality && d.SexId >= 1 && d.SexId <= kSexRows) {
                setCellValue(d.SexId - 1, colDecrease, std::abs(d.Count));
                setCellValue(d.SexId - 1, colSize, d.AverageSize);
            }
        setColumnEditable(colDecrease, true);
        updateSum();
        return;
    }
    TfraConfigStockDecrease::cmbSelectGenerationChange();
    for (int row = 0; row < kSexRows; ++row)
        setCellValue(row, colSize, 0);
}

void TfraConfigStockDecreaseCorrection::SaveData()
{
    TdmStock &dm = m_ctx.stock;
    RunStockWrite(dm, [&] {
        dm.UpdateStock(m_rec.PrevStockId,
                       m_event.EventId,
                       m_rec.TankId,
                       chosenId(cmbSelectClient),
                       chosenId(cmbSelectAction),
                       chosenDate(),
                       ceMoney->value(),
                       comment());
        dm.DeleteStockDetail(m_event.EventId, m_rec.TankId, m_rec.StockId);
        WriteDecreaseDetails(m_event.EventId, m_rec.StockId, chosenId(cmbSelectGeneration));
    });
    notifySaved(m_event.EventId, dpDate->date(), etStockDecrease);
}

// ---------------------------------------------------------------------------------------------

TfraConfigStockMigrate::TfraConfigStockMigrate(TStockDialogContext &ctx, QWidget *parent)
    : TfraConfigStockDecrease(ctx, QStringLiteral("fraConfigStockMigrate"), parent)
{
    m_form->setRowVisible(cmbSelectAction, false);
    m_form->setRowVisible(ceMoney, false);
    lbClient->setText(GetProgramText(150));
    grdStock->horizontalHeaderItem(colDecrease)->setText(GetProgramText(117));
    Loaded();
}

void TfraConfigStockMigrate::LoadData(const rStockData &rec)
{
    TfraConfigStockDecrease::LoadData(rec);
    m_title = GetProgramText(118);
    ceMoney->setValue(0);
    cmbSelectClient->clear();
    for (const TdmTanks::TItem &tank : m_ctx.tanks.GetTankList(true))
        if (tank.id != rec.TankId)
            cmbSelectClient->addItem(tank.text, tank.id);
    cmbSelectClient->setCurrentIndex(cmbSelectClient->count() > 0 ? 0 : -1);
}

bool TfraConfigStockMigrate::Validate()
{
    if (chosenId(cmbSelectClient) <= 0) {
        showError(cmbSelectClient, GetProgramText(590));
        return false;
    }
    return TfraConfigStockDecrease::Validate();
}

void TfraConfigStockMigrate::SaveData()
{
    TdmStock &dm = m_ctx.stock;
    const int target = chosenId(cmbSelectClient);
    const int quality = chosenId(cmbSelectGeneration);
    TNewStock source;
    // Both halves in one transaction: the animals are never counted in both tanks, nor lost.
    RunStockWrite(dm, [&] {
        source = dm.NewStock(dm.trStock,
                             m_rec.TankId,
                             etStockDecrease,
                             m_rec.KingdomId,
                             m_rec.FamilyId,
                             m_rec.GenusId,
                             m_rec.SpeciesId,
                             0,
                             kMoveReasonId,
                             chosenDate(),
                             ceMoney->value(),
                             QString(),
                             comment());
        WriteDecreaseDetails(source.EventId, source.StockId, quality);
        const TNewStock arriving = dm.NewStock(dm.trStock,
                                               target,
                                               etStockIncrease,
                                               m_rec.KingdomId,
                                               m_rec.FamilyId,
                                               m_rec.GenusId,
                                               m_rec.SpeciesId,
                                               0,
                                               kMoveReasonId,
                                               chosenDate(),
                                               ceMoney->value(),
                                               QString(),
                                               comment());
        for (int row = 0; row < kSexRows; ++row)
            dm.InsertStockDetail(dm.trStock,
                                 arriving.StockId,
                                 target,
                                 arriving.EventId,
                                 row + 1,
                                 cellValue(row, colDecrease),
                                 cellValue(row, colSize),
                                 quality);
    });
    m_rec.PrevStockId = m_rec.StockId;
    m_rec.StockId = source.StockId;
    notifySaved(source.EventId, dpDate->date(), etStockDecrease);
}

// ---------------------------------------------------------------------------------------------

TfraConfigStockRestore::TfraConfigStockRestore(TStockDialogContext &ctx, QWidget *parent)
    : TfraConfigStockBase(ctx, QStringLiteral("fraConfigStockRestore"), parent)
{
    lbSpeciesValue = new QLabel(this);
    lbSpeciesValue->setObjectName(QStringLiteral("lbSpeciesValue"));
    lbSpeciesValue->setFrameShape(QFrame::Panel);
    lbSpeciesValue->setFrameShadow(QFrame::Sunken);
    QFont bold = lbSpeciesValue->font();
    bold.setBold(true);
    lbSpeciesValue->setFont(bold);
    grdCurrent = newSexGrid(this, QStringLiteral("grdCurrent"), {GetProgramText(62), QString()});
    grdPrevious = newSexGrid(this, QStringLiteral("grdPrevious"), {GetProgramText(62), QString()});
    auto *form = new QFormLayout(this);
    form->addRow(newLabel(this, GetProgramText(102), QStringLiteral("lbSpecies"), nullptr), lbSpeciesValue);
    auto *grids = new QHBoxLayout;
    grids->addWidget(grdCurrent);
    grids->addWidget(grdPrevious);
    form->addRow(grids);
    Loaded();
}

void TfraConfigStockRestore::fillGrid(QTableWidget *grid, int stockId, const QString &header)
{
    grid->horizontalHeaderItem(1)->setText(header);
    int counts[kSexRows] = {};
    if (stockId > 0)
        for (const TStockCount &c : m_ctx.stock.GetStockCounts(m_rec.TankId, stockId, kAllQualities))
            if (c.SexId >= 1 && c.SexId <= kSexRows)
                counts[c.SexId - 1] += c.Count;
    for (int row = 0; row < kSexRows; ++row) {
        auto *caption = new QTableWidgetItem(sexCaption(row + 1));
        caption->setFlags(Qt::ItemIsEnabled);
        grid->setItem(row, 0, caption);
        auto *count = new QTableWidgetItem;
        count->setData(Qt::DisplayRole, counts[row]);
        count->setFlags(Qt::ItemIsEnabled);
        grid->setItem(row, 1, count);
    }
}

void TfraConfigStockRestore::LoadData(const rStockData &rec)
{
    m_rec = rec;
    m_title = GetProgramText(114);
    lbSpeciesValue->setText(rec.Latin);
    const auto eventDate = [this](int stockId) {
        const QDate day = stockId > 0 ? m_ctx.events.GetStockEventDate(m_rec.TankId, stockId) : QDate();
        return day.isValid() ? QLocale().toString(day, QLocale::ShortFormat) : GetProgramText(119);
    };
    fillGrid(grdCurrent, rec.StockId, eventDate(rec.StockId));
    fillGrid(grdPrevious, rec.PrevStockId, eventDate(rec.PrevStockId));
}

bool TfraConfigStockRestore::Validate()
{
    return ShowProgramMessage(GetProgramText(114), mtConfirmation, {mbOK, mbAbort}, mbOK, 0) == mrOk;
}

void TfraConfigStockRestore::SaveData()
{
    m_ctx.stock.DeleteStock(m_rec.TankId, m_rec.StockId);
    m_rec.StockId = m_rec.PrevStockId;
    if (m_ctx.showStock)
        m_ctx.showStock(m_rec, 7);
    if (m_ctx.showEvent)
        m_ctx.showEvent(rEventData(), 3);
}
