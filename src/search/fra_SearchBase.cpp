/*
 * Builds the frames of the search dialog. The base frame has an editable search box backed by a
 * per-page history, plus case and whole-word options. The contact frame adds address, phone and
 * internet flags; the species frame adds a synonym flag and a grid of attribute conditions. Every
 * frame follows the same cycle: InitSearch loads the saved history and options, ValidateInput
 * checks there is something to search for, FillRequest turns the controls into a TfySearchRequest
 * whose SearchParam bits carry the options, and StoreOptions saves them back. Derived frames call
 * the base first and add their own bits from 2 up.
 */
#include "search/fra_SearchBase.h"

#include "search/fy_AttrConditionModel.h"
#include "settings/fy_Config.h"
#include "species/dm_Attr.h"
#include "species/fy_AttrValueEdit.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_Balloon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Program-text numbers for the frame's captions and messages, resolved through BindProgramText and
// GetProgramText.
enum : int
{
    TxtInputError = 54,
    TxtNoText = 173,
    TxtNoTextNoAttribute = 174,
    TxtSearchFor = 621,
    TxtCaseSensitive = 622,
    TxtWholeWords = 623,
    TxtOptions = 624,
    TxtSynonyms = 625,
    TxtAddress = 626,
    TxtPhone = 627,
    TxtInternet = 628,
};

// The longest pattern the search box accepts, in characters; the line edit cuts off longer text.
constexpr int kMaxSearchLength = 64;

QString setting(const char *name)
{
    return QString::fromLatin1(name);
}

// Creates an option check box with its caption bound by program-text number and the given object
// name. The caller adds it to a layout.
QCheckBox *newCheckBox(QWidget *parent, const char *name, int text)
{
    auto *box = new QCheckBox(parent);
    BindProgramText(box, "text", text);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

/// The rule cell of a number row: a list of the six comparisons.
class TfyRuleDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // setEditorData selects an item by AttrRuleId's number, so the order of these six items
        // must match that numbering.
        auto *box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("cbxRule"));
        box->setFrame(false);
        box->addItems({QStringLiteral("="),
                       QStringLiteral("<"),
                       QStringLiteral(">"),
                       QStringLiteral("<="),
                       QStringLiteral(">="),
                       QStringLiteral("<>")});
        return box;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *box = static_cast<QComboBox *>(editor);
        // A negative AttrRuleId result is clamped to 0, so the editor then opens on =.
        box->setCurrentIndex(std::max(0, AttrRuleId(index.data(Qt::EditRole).toString())));
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // The rule is written back as its text, such as <=, not as its index.
        model->setData(index, static_cast<QComboBox *>(editor)->currentText(), Qt::EditRole);
    }
};

} // namespace

// Joins items into one comma-separated line. An item is quoted when it is empty or holds a space,
// comma, double quote or control character, and any quotes inside it are doubled. For example,
// abc, a b and x"y become abc,"a b","x""y".
QString ToCommaText(const QStringList &items)
{
    QStringList parts;
    for (const QString &item : items) {
        // An empty item is written as "" so it still counts as an item.
        bool quote = item.isEmpty();
        for (const QChar c : item)
            if (c == QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char('"') || c.unicode() < 32)
                quote = true;
        if (quote) {
            QString inner = item;
            inner.replace(QLatin1String("\""), QLatin1String("\"\""));
            parts << QLatin1Char('"') + inner + QLatin1Char('"');
        } else {
            parts << item;
        }
    }
    return parts.join(QLatin1Char(','));
}

TfraSearchBase::TfraSearchBase(QWidget *parent, const QString &name)
    : TfyFrame(parent, name)
{
    // The search label and box come first, then the options group with stretch 1. Derived frames
    // add their check boxes to m_optionsLayout and further widgets to m_layout.
    m_layout = new QVBoxLayout(this);
    auto *label = new QLabel(this);
    BindProgramText(label, "text", TxtSearchFor);
    label->setObjectName(QStringLiteral("lbSearch"));
    cmbSearch = new QComboBox(this);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    cmbSearch->setEditable(true);
    // With NoInsert, pressing Enter never adds items; AddRecentText alone manages the history.
    cmbSearch->setInsertPolicy(QComboBox::NoInsert);
    cmbSearch->lineEdit()->setMaxLength(kMaxSearchLength);
    label->setBuddy(cmbSearch);
    m_layout->addWidget(label);
    m_layout->addWidget(cmbSearch);

    gbSearchOptions = new QGroupBox(this);
    BindProgramText(gbSearchOptions, "title", TxtOptions);
    gbSearchOptions->setObjectName(QStringLiteral("gbSearchOptions"));
    m_optionsLayout = new QVBoxLayout(gbSearchOptions);
    chbCaseSensetiv = newCheckBox(gbSearchOptions, "chbCaseSensetiv", TxtCaseSensitive);
    chbWholeWord = newCheckBox(gbSearchOptions, "chbWholeWord", TxtWholeWords);
    m_optionsLayout->addWidget(chbCaseSensetiv);
    m_optionsLayout->addWidget(chbWholeWord);
    m_layout->addWidget(gbSearchOptions, 1);
}

bool TfraSearchBase::ValidateInput()
{
    // Whitespace-only text is refused with a balloon at the search box, and the text itself is
    // left unchanged.
    if (!cmbSearch->currentText().trimmed().isEmpty())
        return true;
    TfyBalloon::show(cmbSearch, GetProgramText(TxtInputError), GetProgramText(TxtNoText));
    return false;
}

void TfraSearchBase::StoreOptions()
{
    // The history is updated before it is saved, so the current text is stored as the first entry.
    // The case and whole-word states use keys shared by all pages, while the history is kept per
    // page.
    AddRecentText();
    SaveRecentTexts();
    Config().WriteSetting(setting("fraSearchBase\\chbCaseSensitive"), chbCaseSensetiv->isChecked());
    Config().WriteSetting(setting("fraSearchBase\\chbWholeWord"), chbWholeWord->isChecked());
}

void TfraSearchBase::InitSearch(int view)
{
    m_view = view;
    // The view code is kept, and this page's history is loaded before the options, which are off
    // when never saved.
    LoadRecentTexts();
    chbCaseSensetiv->setChecked(Config().ReadSetting(setting("fraSearchBase\\chbCaseSensitive"), false));
    chbWholeWord->setChecked(Config().ReadSetting(setting("fraSearchBase\\chbWholeWord"), false));
}

void TfraSearchBase::FillRequest(TfySearchRequest &request)
{
    // The request is reset first, so fields this frame does not set are cleared from any earlier
    // search. Bit 0 carries case sensitivity and bit 1 whole words; the pattern is taken
    // untrimmed.
    request = TfySearchRequest();
    request.SearchParam = SetFlagBit(request.SearchParam, chbCaseSensetiv->isChecked(), 0);
    request.SearchParam = SetFlagBit(request.SearchParam, chbWholeWord->isChecked(), 1);
    request.Pattern = cmbSearch->currentText();
}

void TfraSearchBase::LoadRecentTexts()
{
    const QString items =
        Config().ReadSetting(setting("fraSearchBase\\cbSearchItem\\") + PageName(), QString());
    cmbSearch->clear();
    cmbSearch->addItems(ParseCommaText(items));
    const int index = Config().ReadSetting(setting("fraSearchBase\\cbSearchItemIndex\\") + PageName(), -1);
    // A saved index outside the list, such as 5 with three items, or -1 leaves nothing selected
    // and the edit text empty.
    cmbSearch->setCurrentIndex(index >= 0 && index < cmbSearch->count() ? index : -1);
    if (cmbSearch->currentIndex() < 0)
        cmbSearch->setEditText(QString());
}

void TfraSearchBase::AddRecentText()
{
    const QString text = cmbSearch->currentText();
    if (text.isEmpty())
        return;
    // Every case-insensitive duplicate is removed, scanning from the end so removals do not shift
    // indexes still to be visited. The text then goes to the top: with Guppy, neon and Molly and
    // the text Neon, the list becomes Neon, Guppy, Molly. Empty text is never added.
    for (int i = cmbSearch->count() - 1; i >= 0; --i)
        if (cmbSearch->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            cmbSearch->removeItem(i);
    cmbSearch->insertItem(0, text);
    cmbSearch->setCurrentIndex(0);
}

void TfraSearchBase::SaveRecentTexts()
{
    // The oldest entries at the end are dropped down to kMaxRecentTexts, from the box itself as
    // well as from the stored text.
    while (cmbSearch->count() > kMaxRecentTexts)
        cmbSearch->removeItem(cmbSearch->count() - 1);
    QStringList items;
    for (int i = 0; i < cmbSearch->count(); ++i)
        items << cmbSearch->itemText(i);
    Config().WriteSetting(setting("fraSearchBase\\cbSearchItem\\") + PageName(), ToCommaText(items));
    Config().WriteSetting(setting("fraSearchBase\\cbSearchItemIndex\\") + PageName(),
                          cmbSearch->currentIndex());
}

TfraSearchContact::TfraSearchContact(QWidget *parent)
    : TfraSearchBase(parent, QStringLiteral("fraSearchContact"))
{
    chbSerachAddress = newCheckBox(gbSearchOptions, "chbSerachAddress", TxtAddress);
    chbSearchPhone = newCheckBox(gbSearchOptions, "chbSearchPhone", TxtPhone);
    chbSerachInternet = newCheckBox(gbSearchOptions, "chbSerachInternet", TxtInternet);
    m_optionsLayout->addWidget(chbSerachAddress);
    m_optionsLayout->addWidget(chbSearchPhone);
    m_optionsLayout->addWidget(chbSerachInternet);
}

void TfraSearchContact::StoreOptions()
{
    TfraSearchBase::StoreOptions();
    // The base has already saved the history and the shared options; the contact flags use their
    // own keys, which InitSearch reads back.
    Config().WriteSetting(setting("fraSearchContact\\chbSerachAddress"), chbSerachAddress->isChecked());
    Config().WriteSetting(setting("fraSearchContact\\chbSearchPhone"), chbSearchPhone->isChecked());
    Config().WriteSetting(setting("fraSearchContact\\chbSerachInternet"), chbSerachInternet->isChecked());
}

void TfraSearchContact::InitSearch(int view)
{
    TfraSearchBase::InitSearch(view);
    chbSerachAddress->setChecked(Config().ReadSetting(setting("fraSearchContact\\chbSerachAddress"), false));
    chbSearchPhone->setChecked(Config().ReadSetting(setting("fraSearchContact\\chbSearchPhone"), false));
    chbSerachInternet->setChecked(
        Config().ReadSetting(setting("fraSearchContact\\chbSerachInternet"), false));
}

void TfraSearchContact::FillRequest(TfySearchRequest &request)
{
    TfraSearchBase::FillRequest(request);
    // Bits 2, 3 and 4 carry address, phone and internet, on top of bits 0 and 1 set by the base.
    request.SearchParam = SetFlagBit(request.SearchParam, chbSerachAddress->isChecked(), 2);
    request.SearchParam = SetFlagBit(request.SearchParam, chbSearchPhone->isChecked(), 3);
    request.SearchParam = SetFlagBit(request.SearchParam, chbSerachInternet->isChecked(), 4);
}

TfraSearchSpecies::TfraSearchSpecies(QWidget *parent, TdmAttr *attr, int kingdomId)
    : TfraSearchBase(parent, QStringLiteral("fraSearchSpecies"))
    , m_attr(attr)
    , m_kingdomId(kingdomId)
{
    chbSearchSynonym = newCheckBox(gbSearchOptions, "chbSearchSynonym", TxtSynonyms);
    m_optionsLayout->addWidget(chbSearchSynonym);

    // The grid is edited in place: the rule column through TfyRuleDelegate and the value column
    // through TfyAttrValueDelegate.
    m_conditions = new TfyAttrConditionModel(this);
    FAttrSqlGrid = new QTableView(this);
    FAttrSqlGrid->setObjectName(QStringLiteral("FAttrSqlGrid"));
    FAttrSqlGrid->setModel(m_conditions);
    FAttrSqlGrid->setItemDelegateForColumn(TfyAttrConditionModel::NxColumnSearchRule,
                                           new TfyRuleDelegate(FAttrSqlGrid));
    FAttrSqlGrid->setItemDelegateForColumn(TfyAttrConditionModel::NxColumnPattern,
                                           new TfyAttrValueDelegate(FAttrSqlGrid));
    FAttrSqlGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                                  | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    FAttrSqlGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FAttrSqlGrid->verticalHeader()->hide();
    FAttrSqlGrid->setColumnWidth(TfyAttrConditionModel::NxColumnAttrName, 200);
    FAttrSqlGrid->setColumnWidth(TfyAttrConditionModel::NxColumnSearchEnabled, 24);
    FAttrSqlGrid->setColumnWidth(TfyAttrConditionModel::NxColumnSearchRule, 64);
    FAttrSqlGrid->horizontalHeader()->setStretchLastSection(true);
    // The minimum width is the fixed column widths 200, 24 and 64 plus 164 and 4 more, 456 in all.
    FAttrSqlGrid->setMinimumSize(200 + 24 + 64 + 164 + 4, 200);
    // The options keep their size; the grid takes what the dialog gives.
    m_layout->setStretchFactor(gbSearchOptions, 0);
    m_layout->addWidget(FAttrSqlGrid, 1);
}

void TfraSearchSpecies::LoadAttributeCategories()
{
    // A null m_attr gives an empty category list, so the grid has no rows.
    m_conditions->SetCategories(m_attr ? m_attr->GetCategoriesForKingdom(m_kingdomId)
                                       : std::vector<rAttrCategory>());
}

QString TfraSearchSpecies::BuildAttrSql()
{
    return m_conditions->AttrSql();
}

void TfraSearchSpecies::AppMsg(TfyAppMsg message, int wParm, int lParm)
{
    // The categories are reloaded before the message goes on to the base.
    if (message == FYM_ATTR_LIST_CHANGED)
        LoadAttributeCategories();
    TfraSearchBase::AppMsg(message, wParm, lParm);
}

bool TfraSearchSpecies::ValidateInput()
{
    // Unlike the base, empty text is accepted when the attribute conditions give non-empty SQL.
    if (!cmbSearch->currentText().trimmed().isEmpty() || !BuildAttrSql().isEmpty())
        return true;
    TfyBalloon::show(cmbSearch, GetProgramText(TxtInputError), GetProgramText(TxtNoTextNoAttribute));
    return false;
}

void TfraSearchSpecies::StoreOptions()
{
    TfraSearchBase::StoreOptions();
    Config().WriteSetting(setting("fraSearchSpecies\\cnbSerachSynonyme"), chbSearchSynonym->isChecked());
}

void TfraSearchSpecies::InitSearch(int view)
{
    TfraSearchBase::InitSearch(view);
    chbSearchSynonym->setChecked(Config().ReadSetting(setting("fraSearchSpecies\\cnbSerachSynonyme"), false));
    // Categories are reloaded each time a search starts, after the base has read the history and
    // options.
    LoadAttributeCategories();
}

void TfraSearchSpecies::FillRequest(TfySearchRequest &request)
{
    TfraSearchBase::FillRequest(request);
    request.SearchParam = SetFlagBit(request.SearchParam, chbSearchSynonym->isChecked(), 2);
    // Bit 2 marks synonyms. The conditions go both as rows, which SearchSpecies writes to the
    // condition table, and as SQL text.
    request.AttrConditions = m_conditions->Conditions();
    request.AttrSql = BuildAttrSql();
}
