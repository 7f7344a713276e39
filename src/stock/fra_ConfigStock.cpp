/*
 * Builds the frames of the stock dialogs. A base class supplies labels, the per-sex grid, error
 * balloons, titles and the notifications after a save. A change frame lays out the species,
 * trader, reason, generation, date, money, a grid of counts per sex, a worded sum and a comment.
 * Each grid edit passes through grdStockItemChanged, which keeps every count a non-negative
 * integer and then rewords the sum of one chosen column. The grid writers share the m_updating
 * flag so that their own cell writes do not re-enter that handler, and combos are filled with
 * their signals blocked.
 */
#include "stock/fra_ConfigStock.h"

#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_Balloon.h"
#include "ui/fy_DialogButtons.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTableWidget>

#include <cstdlib>

namespace {
// Shared setup of the frame's combos: an object name and a minimum width of 240 pixels.
QComboBox *newCombo(QWidget *parent, const QString &name)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setMinimumWidth(240);
    return combo;
}

} // namespace

// When a buddy is given, the label's mnemonic moves focus to that field; a null buddy leaves the
// label unbound.
QLabel *
TfraConfigStockBase::newLabel(QWidget *parent, const QString &text, const QString &name, QWidget *buddy)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

QString TfraConfigStockBase::Title() const
{
    // With m_titleCorrection set, program text 112 is appended in parentheses, so a title T
    // becomes "T (text 112)". Both texts are looked up on each call, so the title follows the
    // current language.
    const QString title = GetProgramText(m_titleText);
    return m_titleCorrection ? title + QStringLiteral(" (") + GetProgramText(112) + QLatin1Char(')') : title;
}

QTableWidget *
TfraConfigStockBase::newSexGrid(QWidget *parent, const QString &name, const QStringList &headers)
{
    // Makes one row per sex and one column per header. The fixed height adds the header's height,
    // kSexRows default row heights and 4 pixels, so every row shows without a scroll bar; for
    // example, a 30-pixel header and 4 rows of 30 pixels give 30 + 120 + 4 = 154.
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

TfraConfigStockBase::TfraConfigStockBase(TStockDialogContext &ctx, const QString &name, QWidget *parent)
    : TfyFrame(parent, name)
    , m_ctx(ctx)
{
}

void TfraConfigStockBase::showError(QWidget *field, const QString &text)
{
    // Shows the text in a balloon at the given field, under the caption of program text 54.
    TfyBalloon::show(field, GetProgramText(54), text);
}

QString TfraConfigStockBase::sexCaption(int sexId) const
{
    // The caption depends on the kingdom as well as the sex, so it has to be read again whenever
    // m_rec changes kingdom.
    return GetProgramText(TdmStock::SexTitleId(m_rec.KingdomId, sexId));
}

void TfraConfigStockBase::notifySaved(int eventId, const QDate &created, int eventTypeId)
{
    // Each callback of the context is optional and is skipped when unset. The event sent carries
    // only its id, tank, type and the day at midnight.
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

TfraConfigStockChange::TfraConfigStockChange(TStockDialogContext &ctx,
                                             const QString &name,
                                             const std::vector<int> &columnHeaders,
                                             const std::vector<bool> &editable,
                                             int sumColumn,
                                             QWidget *parent)
    : TfraConfigStockBase(ctx, name, parent)
    , m_sumColumn(sumColumn)
    , m_headerTexts(columnHeaders)
{
    // The widgets are created first. The grid is then filled and its editability set before
    // cellChanged is connected, so none of that setup runs the handler. The labels and the form
    // come last, because each label takes its already created field as buddy.
    lbSpeciesValue = new QLabel(this);
    lbSpeciesValue->setObjectName(QStringLiteral("lbSpeciesValue"));
    lbSpeciesValue->setTextFormat(Qt::PlainText); // a name from the database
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

    // Column 0 holds the sex captions under program text 62, and columnHeaders gives the
    // program-text numbers of the other columns. The editable list needs at least one entry per
    // such column, or at() throws.
    QStringList headers{GetProgramText(62)};
    for (int id : columnHeaders)
        headers << GetProgramText(id);
    grdStock = newSexGrid(this, QStringLiteral("grdStock"), headers);
    // What OK will do, in words, so that a decrease of the whole count is plain before it happens.
    lbSum = new QLabel(this);
    lbSum->setObjectName(QStringLiteral("lbSum"));
    lbSum->setTextFormat(Qt::PlainText);
    lbSum->setWordWrap(true);
    QFont sumFont = lbSum->font();
    sumFont.setBold(true);
    lbSum->setFont(sumFont);
    memComment = new QPlainTextEdit(this);
    memComment->setObjectName(QStringLiteral("memComment"));
    memComment->setTabChangesFocus(true);
    memComment->setFixedHeight(60);

    // Caption cells are only enabled, so they cannot be edited. Every count cell starts as the
    // integer 0, which grdStockItemChanged treats as well-formed.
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
    connect(cmbSelectAction, &QComboBox::currentIndexChanged, this, &TfraConfigStockChange::updateSum);

    auto *speciesRow = new QWidget(this);
    speciesRow->setObjectName(QStringLiteral("pnlSpecies"));
    auto *speciesBox = new QHBoxLayout(speciesRow);
    speciesBox->setContentsMargins(0, 0, 0, 0);
    speciesBox->addWidget(lbSpeciesValue, 1);

    lbSpecies = NewProgramTextLabel(this, 102, QStringLiteral("lbSpecies"), nullptr);
    lbClient = NewProgramTextLabel(this, 71, QStringLiteral("lbClient"), cmbSelectClient);
    lbAction = NewProgramTextLabel(this, 108, QStringLiteral("lbAction"), cmbSelectAction);
    lbGeneration = NewProgramTextLabel(this, 111, QStringLiteral("lbGeneration"), cmbSelectGeneration);
    lbDate = NewProgramTextLabel(this, 109, QStringLiteral("lbDate"), dpDate);
    lbMoney = newLabel(this, QString(), QStringLiteral("lbMoney"), ceMoney);
    // The money label is a formatted program text whose argument is the currency symbol of the
    // German locale, bound to the label's text property.
    BindFormattedProgramText(
        lbMoney, "text", 110, {QLocale(QLocale::German, QLocale::Germany).currencySymbol()});
    lbComment = NewProgramTextLabel(this, 64, QStringLiteral("lbComment"), memComment);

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
    // Reads a count as a magnitude: a missing cell gives 0 and a stored negative comes back
    // positive, so sums never go below 0.
    const QTableWidgetItem *cell = grdStock->item(row, column);
    return cell ? std::abs(cell->data(Qt::EditRole).toInt()) : 0;
}

void TfraConfigStockChange::setCellValue(int row, int column, int value)
{
    // Assumes the cell exists, as the constructor creates every one. The write raises cellChanged,
    // so callers that set many cells hold m_updating.
    grdStock->item(row, column)->setData(Qt::EditRole, value);
}

void TfraConfigStockChange::grdStockItemChanged(int row, int column)
{
    // Skips the caption column and any change made while m_updating is set. The flag is raised
    // here as well, because rewriting the cell raises cellChanged again.
    if (m_updating || column == 0)
        return;
    m_updating = true;
    QTableWidgetItem *cell = grdStock->item(row, column);
    const int value = cell->data(Qt::EditRole).toInt();
    // A negative number is stored as its absolute value, and a non-integer entry is replaced by
    // its toInt value made positive: "-5" becomes 5, "12" held as text becomes the integer 12, and
    // text that is not a number becomes 0.
    if (value < 0 || cell->data(Qt::EditRole).typeId() != QMetaType::Int)
        cell->setData(Qt::EditRole, std::abs(value));
    m_updating = false;
    updateSum();
}

void TfraConfigStockChange::updateSum()
{
    // Adds the absolute counts of all sex rows in m_sumColumn only; counts of 3, 0, 2 and 1 give
    // 6, which sumText then words. This also runs when the chosen reason changes.
    int sum = 0;
    for (int row = 0; row < kSexRows; ++row)
        sum += cellValue(row, m_sumColumn);
    lbSum->setText(sumText(sum));
}

void TfraConfigStockChange::rewriteEventHead(int eventId)
{
    // Rewrites the event through UpdateStock with the chosen trader and reason (0 when a combo is
    // empty), midnight of the date, the money and the comment, then removes all of the event's
    // details. As TdmStock documents, both calls run in trStock and neither commits, so the
    // caller's commit makes the whole change a single step.
    TdmStock &dm = m_ctx.stock;
    dm.UpdateStock(m_rec.PrevStockId,
                   eventId,
                   m_rec.TankId,
                   chosenId(cmbSelectClient),
                   chosenId(cmbSelectAction),
                   chosenDate(),
                   ceMoney->value(),
                   comment());
    dm.DeleteStockDetail(eventId, m_rec.TankId, m_rec.StockId);
}

bool TfraConfigStockChange::plants() const
{
    // Kingdom 2 counts as plants here, and this only picks the wording of the sum.
    return m_rec.KingdomId == 2;
}

QString TfraConfigStockChange::sumText(int sum) const
{
    // Program texts 595 and 594 are each formatted with the sum as their argument.
    return FormatProgramText(plants() ? 595 : 594, sum);
}

void TfraConfigStockChange::setColumnEditable(int column, bool editable)
{
    // Read-only cells keep only ItemIsEnabled and turn grey. Editable cells get the palette's
    // window text colour back, so a column can be switched either way.
    for (int row = 0; row < kSexRows; ++row) {
        QTableWidgetItem *cell = grdStock->item(row, column);
        cell->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                : Qt::ItemIsEnabled);
        cell->setForeground(editable ? palette().color(QPalette::WindowText) : QColor(Qt::gray));
    }
}

void TfraConfigStockChange::Translate(int oldLanguage, int newLanguage)
{
    // Headers and sex captions are rebuilt from the stored program-text numbers, because the grid
    // holds only the resulting texts. The captions are set under m_updating, then a single
    // updateSum rewords the sum in the new language.
    TfraConfigStockBase::Translate(oldLanguage, newLanguage);
    for (int column = 1; column < grdStock->columnCount(); ++column)
        if (QTableWidgetItem *header = grdStock->horizontalHeaderItem(column))
            header->setText(GetProgramText(m_headerTexts.at(std::size_t(column - 1))));
    if (QTableWidgetItem *header = grdStock->horizontalHeaderItem(0))
        header->setText(GetProgramText(62));
    m_updating = true;
    for (int row = 0; row < kSexRows; ++row)
        grdStock->item(row, 0)->setText(sexCaption(row + 1));
    m_updating = false;
    updateSum();
}

void TfraConfigStockChange::fillCombo(QComboBox *combo, const TStockItemList &items, int selectId)
{
    const QSignalBlocker quiet(combo); // the caller runs the change handler once the list is complete
    combo->clear();
    for (const TStockItem &item : items)
        if (item.textNumber > 0)
            AddProgramTextItem(combo, item.textNumber, item.id);
        else
            combo->addItem(item.text, item.id);
    // Falls back to the first entry when selectId is absent, and to no selection (-1) when the
    // list is empty; in either case no signal fires.
    const int found = combo->findData(selectId);
    combo->setCurrentIndex(found >= 0 ? found : (combo->count() > 0 ? 0 : -1));
}

void TfraConfigStockChange::fillClients(int selectId)
{
    // The first entry is program text 80 with id 0, so it follows the interface language and is
    // what an id of 0 selects. The traders from the database follow it.
    TStockItemList clients{{GetProgramText(80), 0, 80}};
    for (TStockItem &client : m_ctx.stock.GetClientList())
        clients.push_back(std::move(client));
    fillCombo(cmbSelectClient, clients, selectId);
}

void TfraConfigStockChange::fillSexRows()
{
    // Resets every count to 0 and rereads the captions for the current kingdom under m_updating,
    // so the handler does not run once per cell. A single updateSum follows.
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
    // Today and earlier dates pass. A later date shows program text 67 at the date field and
    // fails.
    if (dpDate->date() <= QDate::currentDate())
        return true;
    showError(dpDate, GetProgramText(67));
    return false;
}

bool TfraConfigStockChange::validateComment()
{
    // Length is counted in QString units of the plain text. When it is exceeded, program text 432
    // is shown with kMaxComment as its argument.
    if (comment().size() <= kMaxComment)
        return true;
    showError(memComment, FormatProgramText(432, kMaxComment));
    return false;
}

int TfraConfigStockChange::chosenId(QComboBox *combo) const
{
    // An empty combo or no selection yields 0.
    return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
}

QDateTime TfraConfigStockChange::chosenDate() const
{
    // The stored time is always midnight of the chosen day.
    return QDateTime(dpDate->date(), QTime(0, 0));
}

QString TfraConfigStockChange::comment() const
{
    return memComment->toPlainText();
}
