/*
 * Runs the program options dialog: a tree of entries on the left selects one page of a stacked
 * widget on the right. The constructor builds every page first, then the tree (which stores page
 * pointers in its items), then loads the owner's contact and the stored options into the fields.
 * OK validates every field, saves the contact, writes the options through TFinnDBProperties and
 * the open tree views, and then posts an options-changed message. m_pickers keeps one colour per
 * water parameter between loading, picking and storing. m_accepted and m_aborted decide whether
 * CanClose asks before discarding an edited address.
 */
#include "frm_Options.h"

#include "core/fy_AppMsg.h"
#include "core/fy_ProgramMessage.h"
#include "db/fy_DbError.h"
#include "events/fy_EventTreeView.h"
#include "settings/FinnProperties.h"
#include "species/fy_SpeciesTreeView.h"
#include "stock/fy_StockTreeView.h"
#include "tanks/dm_Statistic.h"
#include "tanks/fy_TankMath.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/frm_Message.h"
#include "ui/fy_Balloon.h"
#include "ui/fy_DialogButtons.h"
#include "update/fy_VersionCheck.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {
// Set as the maximum length of each field on the user page.
constexpr int kMaxText = 255; // the width of every text column of a contact
// validate refuses widths below this; a width of exactly 200 is accepted.
constexpr int kMinFotoWidth = 200;
// validate accepts quality 1 to 100; both 0 and 101 are refused.
constexpr int kMaxFotoQuality = 100;
// Item data holding the page widget as a QObject pointer, read by showPage and refuse; both roles
// lie above Qt::UserRole so they cannot clash with Qt's own item roles.
constexpr int kPageRole = Qt::UserRole + 1;
// Translate reads this id back to retitle each item when the language changes.
constexpr int kTitleRole = Qt::UserRole + 2; // the program text of the entry

// Program texts of the dialog's own captions.
enum TOptionsText
{
    otTitle = 660,
    otUser = 661,
    otApplication = 662,
    otStock = 663,
    otEvents = 664,
    otTasks = 665,
    otStatistic = 666,
    otSpecies = 667,
    otWater = 668,
    otAutoUpdate = 669,
    otCheckVersion = 670,
    otShowHint = 671,
    otCopyImages = 672,
    otSortByDate = 673,
    otSortByType = 674,
    otTaskShowExpired = 675,
    otTaskCurrentMonth = 676,
    otPowerCost = 677,
    otApplyPowerCost = 678,
    otPowerDate = 679,
    otFullNames = 680,
    otFotoEnabled = 681,
    otFotoWidth = 682,
    otFotoQuality = 683,
    otSimpleWater = 684,
    otAdvancedWater = 685,
    otWaterColors = 686,
    otResetColors = 687
};

// A TfyError shows its own text; any other exception shows what() decoded as UTF-8.
QString errorText(const std::exception &error)
{
    if (const auto *e = dynamic_cast<const TfyError *>(&error))
        return e->text();
    return QString::fromUtf8(error.what());
}

// Creates an empty page owned by parent; the caller fills it and adds it to the stack.
QWidget *newPage(QWidget *parent, const char *name)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QLatin1String(name));
    return page;
}

// Returns the same pointer so that creating, naming and captioning a widget fit in one expression.
template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Ties the widget's "text" property to the program text with id text, then returns the widget for
// chaining.
template <typename T> T *captioned(T *widget, int text)
{
    BindProgramText(widget, "text", text);
    return widget;
}
} // namespace

// The order of the build calls matters: buildTree reads the page pointers that the build*Page
// methods set, and loadValues needs every field to exist.
TfrmOptions::TfrmOptions(TfyOptionsContext &context, QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmOptions"))
    , m_context(context)
{
    setProperty("helpContext", kHelpContext);
    SetSizeable(false);
    BindProgramText(this, "windowTitle", otTitle);

    // The tree's width is kept between 170 and 220 pixels; the page stack takes the remaining
    // space (stretch 1).
    tvOptions = named(new QTreeWidget(this), "tvOptions");
    tvOptions->setHeaderHidden(true);
    tvOptions->setColumnCount(1);
    tvOptions->setMinimumWidth(170);
    tvOptions->setMaximumWidth(220);
    // The tree replaces the page tabs: a stacked widget shows one page without any.
    pcOptions = named(new QStackedWidget(this), "pcOptions");

    buildUserPage();
    buildApplicationPages();
    buildSpeciesPage();
    buildWaterPage();
    buildTree();

    auto *buttons = new QDialogButtonBox(this);
    btnOk = AddProgramTextButton(buttons, 12, QDialogButtonBox::AcceptRole);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnAbort = AddProgramTextButton(buttons, 13, QDialogButtonBox::RejectRole);
    btnAbort->setObjectName(QStringLiteral("btnAbort"));
    btnHelp = AddProgramTextButton(buttons, 20, QDialogButtonBox::HelpRole);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    // Connects to the overriding accept, so validation and storing run before the dialog closes.
    connect(btnOk, &QPushButton::clicked, this, &TfrmOptions::accept);
    // Abort drops the edits without a question; only other ways of closing ask.
    connect(btnAbort, &QPushButton::clicked, this, [this] {
        m_aborted = true;
        reject();
        m_aborted = false;
    });
    connect(btnHelp, &QPushButton::clicked, this, [] {
        ShowHelpTopic(kHelpContext);
    });

    auto *body = new QHBoxLayout;
    body->addWidget(tvOptions);
    body->addWidget(pcOptions, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
    // The dialog takes its size hint and cannot be resized, matching SetSizeable(false).
    layout->setSizeConstraint(QLayout::SetFixedSize);

    loadValues();
    // Selecting the first top-level item fires currentItemChanged, which is already connected in
    // buildTree, so the user page is shown at start.
    tvOptions->setCurrentItem(tvOptions->topLevelItem(0));
    tvOptions->setFocus();
}

TfrmOptions::~TfrmOptions() = default;

// Every field of the contact gets a line edit limited to kMaxText characters and a labelled row;
// the lambda keeps the twelve rows identical apart from name and label.
void TfrmOptions::buildUserPage()
{
    thUser = newPage(pcOptions, "thUser");
    auto *form = new QFormLayout(thUser);
    auto field = [this, form](const char *name, int label) {
        auto *edit = named(new QLineEdit(thUser), name);
        edit->setMaxLength(kMaxText);
        edit->setMinimumWidth(260);
        AddProgramTextRow(form, label, edit);
        return edit;
    };
    edtFirma = field("edtFirma", 562);
    edtFirstName = field("edtFirstName", 563);
    edtLastName = field("edtLastName", 564);
    edtAddress = field("edtAddress", 565);
    edtZip = field("edtZip", 566);
    edtCity = field("edtCity", 567);
    edtCountry = field("edtCountry", 568);
    edtPhone = field("edtPhone", 569);
    edtMobil = field("edtMobil", 570);
    edtEMail = field("edtEMail", 571);
    edtWww = field("edtWww", 572);
    edtComment = field("edtComment", 573);
    pcOptions->addWidget(thUser);
}

// Builds five pages in a row (application, stock, events, tasks, statistic) and adds each one to
// the stack in that order.
void TfrmOptions::buildApplicationPages()
{
    thApplication = newPage(pcOptions, "thApplication");
    auto *app = new QVBoxLayout(thApplication);
    chkAutoUpdate = captioned(named(new QCheckBox(thApplication), "chkAutoUpdate"), otAutoUpdate);
    btnCheckVersion = captioned(named(new QPushButton(thApplication), "btnCheckVersion"), otCheckVersion);
    // An error from the version check is shown as an error message instead of leaving the slot.
    connect(btnCheckVersion, &QPushButton::clicked, this, [] {
        try {
            CheckProgramVersion();
        } catch (const std::exception &e) {
            ShowProgramMessage(errorText(e), mtError, {mbOK}, NotInList, 0);
        }
    });
    app->addWidget(chkAutoUpdate);
    app->addWidget(btnCheckVersion, 0, Qt::AlignLeft);
    app->addStretch();
    pcOptions->addWidget(thApplication);

    thStock = newPage(pcOptions, "thStock");
    auto *stock = new QVBoxLayout(thStock);
    chkStockShowHint = captioned(named(new QCheckBox(thStock), "chkStockShowHint"), otShowHint);
    chkCopyImages = captioned(named(new QCheckBox(thStock), "chkCopyImages"), otCopyImages);
    stock->addWidget(chkStockShowHint);
    stock->addWidget(chkCopyImages);
    stock->addStretch();
    pcOptions->addWidget(thStock);

    thEvents = newPage(pcOptions, "thEvents");
    auto *events = new QVBoxLayout(thEvents);
    rbSortByDate = captioned(named(new QRadioButton(thEvents), "rbSortByDate"), otSortByDate);
    rbSortByType = captioned(named(new QRadioButton(thEvents), "rbSortByType"), otSortByType);
    events->addWidget(rbSortByDate);
    events->addWidget(rbSortByType);
    events->addStretch();
    pcOptions->addWidget(thEvents);

    thTask = newPage(pcOptions, "thTask");
    auto *task = new QVBoxLayout(thTask);
    rbTaskShowExpired = captioned(named(new QRadioButton(thTask), "rbTaskShowExpired"), otTaskShowExpired);
    rbTaskCurrentMonth = captioned(named(new QRadioButton(thTask), "rbTaskCurrentMonth"), otTaskCurrentMonth);
    task->addWidget(rbTaskShowExpired);
    task->addWidget(rbTaskCurrentMonth);
    task->addStretch();
    pcOptions->addWidget(thTask);

    thStatistic = newPage(pcOptions, "thStatistic");
    auto *statistic = new QFormLayout(thStatistic);
    edPowerCost = named(new QLineEdit(thStatistic), "edPowerCost");
    edPowerCost->setAlignment(Qt::AlignRight);
    // The validator allows 0 to 1e9 with at most two decimals and no exponent. It only limits
    // typing: an empty or intermediate text can remain, so validate parses the text again at OK.
    auto *validator = new QDoubleValidator(0, 1e9, 2, edPowerCost);
    validator->setNotation(QDoubleValidator::StandardNotation);
    edPowerCost->setValidator(validator);
    lbPowerCost = captioned(named(new QLabel(thStatistic), "lbPowerCost"), otPowerCost);
    lbPowerCost->setBuddy(edPowerCost);
    chkApplyPowerCost = captioned(named(new QCheckBox(thStatistic), "chkApplyPowerCost"), otApplyPowerCost);
    // The date starts disabled and the toggled connection keeps it enabled only while the apply
    // box is checked; loadValues unchecks the box, so the date is off whenever the dialog opens.
    dpPowerDate = named(new QDateEdit(QDate::currentDate(), thStatistic), "dpPowerDate");
    dpPowerDate->setCalendarPopup(true);
    dpPowerDate->setEnabled(false);
    connect(chkApplyPowerCost, &QCheckBox::toggled, dpPowerDate, &QDateEdit::setEnabled);
    statistic->addRow(lbPowerCost, edPowerCost);
    statistic->addRow(chkApplyPowerCost);
    AddProgramTextRow(statistic, otPowerDate, dpPowerDate);
    pcOptions->addWidget(thStatistic);
}

void TfrmOptions::buildSpeciesPage()
{
    thSpecies = newPage(pcOptions, "thSpecies");
    auto *form = new QFormLayout(thSpecies);
    chkSpeciesFullName = captioned(named(new QCheckBox(thSpecies), "chkSpeciesFullName"), otFullNames);
    chkSpeciesShowHint = captioned(named(new QCheckBox(thSpecies), "chkSpeciesShowHint"), otShowHint);
    chkFotoEnabled = captioned(named(new QCheckBox(thSpecies), "chkFotoEnabled"), otFotoEnabled);
    // Wide ranges on purpose: a value out of bounds is refused with its own message at OK.
    spnFotoWidth = named(new QSpinBox(thSpecies), "spnFotoWidth");
    spnFotoWidth->setRange(0, 99999);
    spnFotoQuality = named(new QSpinBox(thSpecies), "spnFotoQuality");
    spnFotoQuality->setRange(0, 999);
    form->addRow(chkSpeciesFullName);
    form->addRow(chkSpeciesShowHint);
    form->addRow(chkFotoEnabled);
    AddProgramTextRow(form, otFotoWidth, spnFotoWidth);
    AddProgramTextRow(form, otFotoQuality, spnFotoQuality);
    pcOptions->addWidget(thSpecies);
}

// One button per water parameter is placed in a grid of three columns, in the order of
// WaterParamNames: the fifth parameter (i = 4) goes to row 1, column 1.
void TfrmOptions::buildWaterPage()
{
    thWater = newPage(pcOptions, "thWater");
    auto *layout = new QVBoxLayout(thWater);
    rbSimpleWater = captioned(named(new QRadioButton(thWater), "rbSimpleWater"), otSimpleWater);
    rbAdvancedWater = captioned(named(new QRadioButton(thWater), "rbAdvancedWater"), otAdvancedWater);
    layout->addWidget(rbSimpleWater);
    layout->addWidget(rbAdvancedWater);

    // The title is set at once and also bound, so it follows later language changes.
    auto *colors = new QGroupBox(GetProgramText(otWaterColors), thWater);
    BindProgramText(colors, "title", otWaterColors);
    auto *grid = new QGridLayout(colors);
    constexpr int kColumns = 3;
    const QStringList &params = WaterParamNames();
    m_pickers.reserve(std::size_t(params.size()));
    for (const QString &param : params) {
        auto *button = new QPushButton(param, colors);
        // The button's object name is the parameter name itself.
        button->setObjectName(param);
        const int i = int(m_pickers.size());
        grid->addWidget(button, i / kColumns, i % kColumns);
        m_pickers.push_back({param, button, QColor()});
        // The lambda captures the name, not a reference into m_pickers, and looks the picker up
        // when clicked, so it does not depend on where the vector keeps its elements.
        connect(button, &QPushButton::clicked, this, [this, param] {
            if (TColorPicker *picker = findPicker(param))
                pickColor(*picker);
        });
    }
    layout->addWidget(colors);
    btnResetColors = captioned(named(new QPushButton(thWater), "btnResetColors"), otResetColors);
    connect(btnResetColors, &QPushButton::clicked, this, &TfrmOptions::ResetColors);
    layout->addWidget(btnResetColors, 0, Qt::AlignLeft);
    layout->addStretch();
    pcOptions->addWidget(thWater);
}

// Each entry's tag places it in the tree; a child's parent must come earlier in the array, because
// topLevelItem(tag - 1) must already exist.
void TfrmOptions::buildTree()
{
    // Tag 0: a top-level entry; tag n: a child of the n-th top-level entry.
    struct TPage
    {
        QWidget *page;
        int title;
        int tag;
    };
    // Tag 2 makes the six option pages children of the Application entry, the second top-level
    // item; User is the only other top-level entry.
    const TPage pages[] = {
        {thUser, otUser, 0},
        {thApplication, otApplication, 0},
        {thStock, otStock, 2},
        {thEvents, otEvents, 2},
        {thTask, otTasks, 2},
        {thStatistic, otStatistic, 2},
        {thSpecies, otSpecies, 2},
        {thWater, otWater, 2},
    };
    for (const TPage &p : pages) {
        QTreeWidgetItem *item = nullptr;
        if (p.tag == 0)
            item = new QTreeWidgetItem(tvOptions);
        else
            item = new QTreeWidgetItem(tvOptions->topLevelItem(p.tag - 1));
        item->setText(0, GetProgramText(p.title));
        item->setData(0, kTitleRole, p.title);
        // The page is stored as a QObject pointer so QVariant can carry it; showPage and refuse
        // compare or cast it back.
        item->setData(0, kPageRole, QVariant::fromValue(static_cast<QObject *>(p.page)));
    }
    // Index 1 is the Application entry, expanded so its six children are visible.
    tvOptions->topLevelItem(1)->setExpanded(true);
    connect(tvOptions, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        showPage(current);
    });
}

// The base class retranslates bound properties. Tree item texts are not bound, so each item
// fetches its text again from the id stored under kTitleRole.
void TfrmOptions::Translate(int oldLanguage, int newLanguage)
{
    TfyForm::Translate(oldLanguage, newLanguage);
    for (QTreeWidgetItemIterator it(tvOptions); *it; ++it)
        (*it)->setText(0, GetProgramText((*it)->data(0, kTitleRole).toInt()));
}

// A null item, or one without a page widget, leaves the current page showing.
void TfrmOptions::showPage(QTreeWidgetItem *item)
{
    if (!item)
        return;
    if (auto *page = qobject_cast<QWidget *>(item->data(0, kPageRole).value<QObject *>()))
        pcOptions->setCurrentWidget(page);
}

void TfrmOptions::loadValues()
{
    // GetContact fills m_address and reports whether the owner's contact exists. If it does not, a
    // blank contact carrying the own id stands in and the user page is disabled.
    m_hasAddress = m_context.market.GetContact(TdmMarket::kOwnAddressId, m_address);
    if (!m_hasAddress) {
        m_address = TContact();
        m_address.ClientId = TdmMarket::kOwnAddressId;
    }
    edtFirma->setText(m_address.Firma);
    edtFirstName->setText(m_address.FirstName);
    edtLastName->setText(m_address.LastName);
    edtAddress->setText(m_address.Address);
    edtZip->setText(m_address.Zip);
    edtCity->setText(m_address.City);
    edtCountry->setText(m_address.Country);
    edtPhone->setText(m_address.Phone);
    edtMobil->setText(m_address.Mobil);
    edtEMail->setText(m_address.EMail);
    edtWww->setText(m_address.Www);
    edtComment->setText(m_address.Comment);
    // Without a stored address there is no row to edit.
    thUser->setEnabled(m_hasAddress);

    TFinnDBProperties &props = m_context.props;
    chkAutoUpdate->setChecked(props.application.autoUpdate());

    // Options held by tree views are disabled when the view is not open, and they show a fixed
    // default: hints checked, sort by date, short names.
    chkStockShowHint->setEnabled(m_context.stockTree != nullptr);
    chkStockShowHint->setChecked(m_context.stockTree ? m_context.stockTree->ShowHint() : true);
    chkCopyImages->setChecked(props.stock.copyImagesFromSpecies());

    // With no event tree, byType is false, so "sort by date" is the checked button.
    const bool byType = m_context.eventTree && m_context.eventTree->ArrangeType() == atByEventType;
    rbSortByType->setChecked(byType);
    rbSortByDate->setChecked(!byType);
    rbSortByDate->setEnabled(m_context.eventTree != nullptr);
    rbSortByType->setEnabled(m_context.eventTree != nullptr);

    const bool showExpired = props.task.showExpired();
    rbTaskShowExpired->setChecked(showExpired);
    rbTaskCurrentMonth->setChecked(!showExpired);

    // A stored price that cannot be read is not offered as 0: the field stays empty and must be
    // filled before OK.
    bool ok = true;
    // ok turns false when the stored text is not a number; the empty field then fails validate
    // until a price is typed.
    const double price = props.statistic.powerCost(&ok);
    edPowerCost->setText(ok ? FormatDecimal(price, 2) : QString());
    chkApplyPowerCost->setChecked(false);
    dpPowerDate->setDate(QDate::currentDate());

    chkSpeciesFullName->setEnabled(m_context.speciesTree != nullptr);
    chkSpeciesShowHint->setEnabled(m_context.speciesTree != nullptr);
    chkSpeciesFullName->setChecked(m_context.speciesTree && !m_context.speciesTree->ShortName());
    chkSpeciesShowHint->setChecked(m_context.speciesTree ? m_context.speciesTree->ShowHint() : true);
    chkFotoEnabled->setChecked(props.species.photo.enabled());
    spnFotoWidth->setValue(props.species.photo.maxWidth());
    spnFotoQuality->setValue(props.species.photo.quality());

    const bool simple = props.water.simpleWater();
    rbSimpleWater->setChecked(simple);
    rbAdvancedWater->setChecked(!simple);
    // Each picker's colour is read from the options before its swatch is painted.
    for (TColorPicker &picker : m_pickers) {
        try {
            picker.color = props.water.paramColor(picker.param);
        } catch (const TfyConvertError &) {
            // A damaged colour text shows the default; OK stores it over the damaged one.
            picker.color = DefaultWaterParamColor(picker.param);
        }
        paintPicker(picker);
    }
}

// Linear search ignoring case, so "ph" finds the picker "PH"; returns null for a name that is not
// a water parameter.
TfrmOptions::TColorPicker *TfrmOptions::findPicker(const QString &param)
{
    for (TColorPicker &picker : m_pickers)
        if (picker.param.compare(param, Qt::CaseInsensitive) == 0)
            return &picker;
    return nullptr;
}

const TfrmOptions::TColorPicker *TfrmOptions::findPicker(const QString &param) const
{
    for (const TColorPicker &picker : m_pickers)
        if (picker.param.compare(param, Qt::CaseInsensitive) == 0)
            return &picker;
    return nullptr;
}

// An unknown parameter gives an invalid colour, the same value that stands for no colour.
QColor TfrmOptions::PickerColor(const QString &param) const
{
    const TColorPicker *picker = findPicker(param);
    return picker ? picker->color : QColor();
}

// An unknown parameter name is ignored.
void TfrmOptions::SetPickerColor(const QString &param, const QColor &color)
{
    if (TColorPicker *picker = findPicker(param)) {
        picker->color = color;
        paintPicker(*picker);
    }
}

// A 16x16 swatch becomes the button icon; an invalid colour (no colour) is drawn as transparent.
void TfrmOptions::paintPicker(TColorPicker &picker)
{
    QPixmap swatch(16, 16);
    swatch.fill(picker.color.isValid() ? picker.color : QColor(Qt::transparent));
    picker.button->setIcon(QIcon(swatch));
}

void TfrmOptions::pickColor(TColorPicker &picker)
{
    // Cancelling the dialog returns an invalid colour, so the picker keeps its colour.
    const QColor color = QColorDialog::getColor(picker.color, this, picker.param);
    if (color.isValid()) {
        picker.color = color;
        paintPicker(picker);
    }
}

// Asks first and changes only the pickers; the defaults reach the options only when OK stores
// them.
void TfrmOptions::ResetColors()
{
    if (ShowProgramMessage(GetProgramText(253), mtConfirmation, {mbOK, mbCancel}, NotInList, 0) != mrOk)
        return;
    for (TColorPicker &picker : m_pickers) {
        picker.color = DefaultWaterParamColor(picker.param);
        paintPicker(picker);
    }
}

TContact TfrmOptions::addressFromFields() const
{
    // Starts from the loaded contact, so ClientId and any member not shown on the page are kept as
    // they are.
    TContact c = m_address;
    c.Firma = edtFirma->text();
    c.FirstName = edtFirstName->text();
    c.LastName = edtLastName->text();
    c.Address = edtAddress->text();
    c.Zip = edtZip->text();
    c.City = edtCity->text();
    c.Country = edtCountry->text();
    c.Phone = edtPhone->text();
    c.Mobil = edtMobil->text();
    c.EMail = edtEMail->text();
    c.Www = edtWww->text();
    c.Comment = edtComment->text();
    return c;
}

// False when no contact is stored, because the disabled page cannot be edited; otherwise the
// fields are compared with the loaded contact using operator==.
bool TfrmOptions::AddressChanged() const
{
    return m_hasAddress && !(addressFromFields() == m_address);
}

// Selecting the page's tree item shows the page through currentItemChanged; the balloon then
// points at the field. It returns false, so validate can return its result directly.
bool TfrmOptions::refuse(QWidget *page, QWidget *field, const QString &text)
{
    for (QTreeWidgetItemIterator it(tvOptions); *it; ++it)
        if ((*it)->data(0, kPageRole).value<QObject *>() == page) {
            tvOptions->setCurrentItem(*it);
            break;
        }
    TfyBalloon::show(field, GetProgramText(54), text);
    return false;
}

// The first failing check stops the others. A width of 150 fails the first check; quality 0 or 101
// fails the second; an empty or non-numeric price has no parsed value and fails the third, as does
// a negative one.
bool TfrmOptions::validate()
{
    if (spnFotoWidth->value() < kMinFotoWidth)
        return refuse(thSpecies, spnFotoWidth, GetProgramText(171));
    if (spnFotoQuality->value() <= 0 || spnFotoQuality->value() > kMaxFotoQuality)
        return refuse(thSpecies, spnFotoQuality, GetProgramText(172));
    const auto price = ParseDecimal(edPowerCost->text());
    if (!price || *price < 0)
        return refuse(thStatistic, edPowerCost, FormatProgramText(418, lbPowerCost->text()));
    return true;
}

// An unchanged address skips the database. m_address takes the new values only after UpdateContact
// succeeds; on an exception the message is shown and false keeps the dialog open.
bool TfrmOptions::saveAddress()
{
    if (!AddressChanged())
        return true;
    try {
        const TContact c = addressFromFields();
        m_context.market.UpdateContact(c);
        m_address = c;
        return true;
    } catch (const std::exception &e) {
        ShowProgramMessage(errorText(e), mtError, {mbOK}, NotInList, 0);
        return false;
    }
}

// Writes every area of options. Each property setter writes the settings list at once, and the
// tree views take their settings directly.
void TfrmOptions::storeOptions()
{
    TFinnDBProperties &props = m_context.props;

    if (m_context.speciesTree) {
        m_context.speciesTree->SetShortName(!chkSpeciesFullName->isChecked());
        m_context.speciesTree->SetShowHint(chkSpeciesShowHint->isChecked());
    }
    props.species.photo.setEnabled(chkFotoEnabled->isChecked());
    props.species.photo.setMaxWidth(spnFotoWidth->value());
    props.species.photo.setQuality(spnFotoQuality->value());

    props.application.setAutoUpdate(chkAutoUpdate->isChecked());

    if (m_context.stockTree)
        m_context.stockTree->SetShowHint(chkStockShowHint->isChecked());
    props.stock.setCopyImagesFromSpecies(chkCopyImages->isChecked());

    if (m_context.eventTree)
        m_context.eventTree->SetArrangeType(rbSortByType->isChecked() ? atByEventType : atByEventDate);

    const bool showExpired = rbTaskShowExpired->isChecked();
    // Compared before the setter overwrites the stored value; the callback runs only on a real
    // change and only if one was given.
    const bool taskListChanged = showExpired != props.task.showExpired();
    props.task.setShowExpired(showExpired);
    if (taskListChanged && m_context.taskListChanged)
        m_context.taskListChanged();

    // validate has already refused a text that does not parse, so value_or(0) is not reached from
    // accept.
    props.statistic.setPowerCost(ParseDecimal(edPowerCost->text()).value_or(0));
    // The price applied is read back from the options, so it is the stored rounded value: 13.7649
    // is rounded to four significant digits and stored as "13.76", and 13.76 is what the tanks
    // receive.
    if (chkApplyPowerCost->isChecked())
        m_context.statistic.ApplyPowerCostToAllTanks(
            m_context.tankIds, props.statistic.powerCost(), dpPowerDate->date());

    props.water.setSimpleWater(rbSimpleWater->isChecked());
    // Every picker is written, including one with an invalid colour, which the options store as no
    // colour.
    for (const TColorPicker &picker : m_pickers)
        props.water.setParamColor(picker.param, picker.color);
}

// Validation, then the address, then the options: a failure at any step shows a message or balloon
// and returns without closing.
void TfrmOptions::accept()
{
    // Every field is checked before anything is stored, so a refused value leaves all as it was.
    if (!validate())
        return;
    if (!saveAddress())
        return;
    try {
        storeOptions();
    } catch (const std::exception &e) {
        ShowProgramMessage(errorText(e), mtError, {mbOK}, NotInList, 0);
        return;
    }
    // Set before the base accept so that CanClose lets the dialog close without asking.
    m_accepted = true;
    TfyForm::accept();
    // The options-changed message is posted only when the dialog really ended with mrOk.
    if (result() == mrOk)
        PostAppMsg(FYM_OPTIONS_CHANGED, 0, 0);
}

// Asks only when the address was edited and the close is neither OK nor Abort; the preselected
// answer is No, which keeps the dialog open.
bool TfrmOptions::CanClose()
{
    if (m_accepted || m_aborted || !AddressChanged())
        return true;
    return ShowProgramMessage(GetProgramText(47), mtConfirmation, {mbYes, mbNo}, mbNo, 0) == mrYes;
}

// Creates the dialog through TfyForm::Create, runs it modally and returns the result of exec.
int ShowOptionsDialog(TfyOptionsContext &context, QWidget *parent)
{
    TfrmOptions *form = TfyForm::Create<TfrmOptions>(context, parent);
    return form->exec();
}
