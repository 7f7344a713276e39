/*
 * TfyStockHistoryModel lists stock events as top-level rows of seven read-only cells. It keeps
 * each event's id, type and loaded flag in roles on the column-0 item, and reads that event's
 * detail rows through the reader callback when the view expands it. TfrmStockEvents owns the tree
 * view and builds a fresh model on each LoadHistory, and again on a language change so every text
 * is worded anew. Model() dereferences the model, so LoadHistory must have run before it is
 * called.
 */
#include "frm_StockEvents.h"

#include "events/dm_Event.h"
#include "texts/fy_Languages.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_DialogButtons.h"
#include "ui/fy_GridLook.h"
#include "ui/fy_ThemeIcon.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
QStandardItem *cell(const QString &text = {})
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}
} // namespace

TfyStockHistoryModel::TfyStockHistoryModel(TDetailReader readDetails, int kingdomId, QObject *parent)
    : QStandardItemModel(0, colCount_, parent)
    , m_readDetails(std::move(readDetails))
    , m_kingdomId(kingdomId)
{
    // Program texts 510 to 516 give seven headers, one for each column from colType to colComment.
    QStringList headers;
    for (int number = 510; number <= 516; ++number)
        headers << GetProgramText(number);
    setHorizontalHeaderLabels(headers);
}

void TfyStockHistoryModel::Load(const std::vector<TStockHistoryRec> &events)
{
    removeRows(0, rowCount());
    // The icons are static, made on the first Load and shared by every later one.
    static const QIcon increase = ThemeIcon("list-add");
    static const QIcon decrease = ThemeIcon("list-remove");
    for (const TStockHistoryRec &event : events) {
        QList<QStandardItem *> row = {
            cell(),
            cell(FormatDate(event.Created.date(), ProgramLocale())),
            cell(QString::number(event.TotalCount)),
            cell(ProgramLocale().toString(event.Money, 'f', 2)),
            cell(event.ChangeTitle > 0 ? GetProgramText(event.ChangeTitle) : QString()),
            cell(event.ClientName),
            cell(event.EventComment)};
        // Only event types 1 and 2 get an icon; any other type leaves the type cell blank.
        if (event.EventTypeId == 1)
            row[colType]->setIcon(increase);
        else if (event.EventTypeId == 2)
            row[colType]->setIcon(decrease);
        row[colType]->setData(event.EventId, EventIdRole);
        row[colType]->setData(event.EventTypeId, EventTypeRole);
        // Starting unloaded lets canFetchMore ask for the details the first time the row opens.
        row[colType]->setData(false, LoadedRole);
        QFont bold = row[colCreated]->font();
        bold.setBold(true);
        row[colCreated]->setFont(bold);
        appendRow(row);
    }
}

// Reporting children for every top-level column-0 item makes the view draw an expander before any
// detail has been read.
bool TfyStockHistoryModel::hasChildren(const QModelIndex &parent) const
{
    // Every event line may have details; they are read when it opens.
    if (parent.isValid() && !parent.parent().isValid() && parent.column() == 0)
        return true;
    return QStandardItemModel::hasChildren(parent);
}

// Only top-level column-0 items can fetch, and only while their loaded flag is false.
bool TfyStockHistoryModel::canFetchMore(const QModelIndex &parent) const
{
    if (!parent.isValid() || parent.parent().isValid() || parent.column() != 0)
        return false;
    return !parent.data(LoadedRole).toBool();
}

void TfyStockHistoryModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    QStandardItem *event = itemFromIndex(parent);
    // The reader is called with the event id kept on the row. The kingdom passed to the
    // constructor decides which sex title each detail gets, and the average size is kept under
    // UserRole + 10 on the count cell.
    for (const TStockEventDetailRec &detail : m_readDetails(parent.data(EventIdRole).toInt())) {
        QList<QStandardItem *> row = {
            cell(),
            cell(GetProgramText(TdmStock::SexTitleId(m_kingdomId, detail.SexId))),
            cell(QString::number(detail.Count)),
            cell(),
            cell(detail.QualityTitle > 0 ? GetProgramText(detail.QualityTitle) : QString()),
            cell(),
            cell()};
        row[colCount]->setData(detail.AverageSize, Qt::UserRole + 10);
        event->appendRow(row);
        event->setData(true, LoadedRole); // loaded once a detail line exists
    }
}

QVariant TfyStockHistoryModel::data(const QModelIndex &index, int role) const
{
    // Selected lines keep the window's text colour.
    if (role == Qt::ForegroundRole)
        return {};
    return QStandardItemModel::data(index, role);
}

TfrmStockEvents::TfrmStockEvents(TdmStock &dm,
                                 TfyStockHistoryModel::TDetailReader readDetails,
                                 QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmStockEvents"))
    , m_dm(dm)
    , m_readDetails(std::move(readDetails))
{
    // No model exists until LoadHistory, so Translate checks m_model and Model() must not be
    // called before then.
    resize(720, 420);
    vtHistory = new QTreeView(this);
    vtHistory->setObjectName(QStringLiteral("vtHistory"));
    vtHistory->setSelectionBehavior(QAbstractItemView::SelectRows);
    vtHistory->setAlternatingRowColors(true);
    vtHistory->setUniformRowHeights(true);
    vtHistory->header()->setSectionsMovable(true);
    vtHistory->header()->setStretchLastSection(true);
    KeepTextColourInSelection(vtHistory);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *close = AddProgramTextButton(buttons, 12, QDialogButtonBox::AcceptRole);
    close->setObjectName(QStringLiteral("btnOk"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmStockEvents::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(vtHistory, 1);
    layout->addWidget(buttons);
}

void TfrmStockEvents::Translate(int oldLanguage, int newLanguage)
{
    TfyForm::Translate(oldLanguage, newLanguage);
    if (m_model)
        LoadHistory(m_record);
}

void TfrmStockEvents::LoadHistory(const rStockData &Record)
{
    m_record = Record;
    m_record.LayerCursor = nullptr;
    setWindowTitle(FormatProgramText(100, m_record.Latin));
    // The old model is discarded, and the new one is built with the record's kingdom, which the
    // detail lines use to title the sexes.
    delete m_model;
    m_model = new TfyStockHistoryModel(m_readDetails, m_record.KingdomId, this);
    m_model->Load(m_dm.GetStockEvents(m_record.StockId, m_record.TankId));
    vtHistory->setModel(m_model);
    // The type column gets a fixed 44-pixel width. The loop sizes colCreated through colClient to
    // their contents, leaving out colComment, which stretches as the last section.
    vtHistory->header()->resizeSection(TfyStockHistoryModel::colType, 44);
    for (int column = TfyStockHistoryModel::colCreated; column < TfyStockHistoryModel::colComment; ++column)
        vtHistory->resizeColumnToContents(column);
}
