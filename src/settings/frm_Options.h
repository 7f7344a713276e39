#pragma once

#include "market/dm_Market.h"
#include "ui/fy_FormBase.h"

#include <QColor>
#include <QString>

#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TFinnDBProperties;
class TdmStatistic;
class TEventTreeOptions;
class TSpeciesTreeOptions;
class TStockTreeProperties;

/// What the options dialog edits. The tree options may be missing (a tree that is not built):
/// their controls are then disabled and nothing is stored for them.
struct TfyOptionsContext
{
    TFinnDBProperties &props;
    TdmStatistic &statistic;
    TdmMarket &market;
    TStockTreeProperties *stockTree = nullptr;
    TEventTreeOptions *eventTree = nullptr;
    TSpeciesTreeOptions *speciesTree = nullptr;
    /// The tanks of the main window's tank selector: a new price may be applied to each.
    std::vector<int> tankIds;
    /// Called when the task list has to show expired tasks, or stop showing them.
    std::function<void()> taskListChanged;
};

/// The options dialog: a tree of pages on the left, the chosen page on the right. OK checks every
/// field first and stores nothing while one is wrong; then it saves the own address and the
/// options and posts FYM_OPTIONS_CHANGED. Abort stores nothing.
class TfrmOptions : public TfyForm
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1035;

    explicit TfrmOptions(TfyOptionsContext &context, QWidget *parent = nullptr);
    ~TfrmOptions() override;

    /// The colour a water parameter's picker shows.
    QColor PickerColor(const QString &param) const;
    void SetPickerColor(const QString &param, const QColor &color);
    /// Asks text 253 and, on OK, sets every picker to its parameter's default colour.
    void ResetColors();
    /// Whether an address field differs from the stored address.
    bool AddressChanged() const;

    QTreeWidget *tvOptions;
    QStackedWidget *pcOptions;
    QWidget *thUser;
    QWidget *thApplication;
    QWidget *thStock;
    QWidget *thEvents;
    QWidget *thTask;
    QWidget *thStatistic;
    QWidget *thSpecies;
    QWidget *thWater;

    QLineEdit *edtFirma;
    QLineEdit *edtFirstName;
    QLineEdit *edtLastName;
    QLineEdit *edtAddress;
    QLineEdit *edtZip;
    QLineEdit *edtCity;
    QLineEdit *edtCountry;
    QLineEdit *edtPhone;
    QLineEdit *edtMobil;
    QLineEdit *edtEMail;
    QLineEdit *edtWww;
    QLineEdit *edtComment;

    QCheckBox *chkAutoUpdate;
    QPushButton *btnCheckVersion;
    QCheckBox *chkStockShowHint;
    QCheckBox *chkCopyImages;
    QRadioButton *rbSortByDate;
    QRadioButton *rbSortByType;
    QRadioButton *rbTaskShowExpired;
    QRadioButton *rbTaskCurrentMonth;
    QLabel *lbPowerCost;
    QLineEdit *edPowerCost;
    QCheckBox *chkApplyPowerCost;
    QDateEdit *dpPowerDate;
    QCheckBox *chkSpeciesFullName;
    QCheckBox *chkSpeciesShowHint;
    QCheckBox *chkFotoEnabled;
    QSpinBox *spnFotoWidth;
    QSpinBox *spnFotoQuality;
    QRadioButton *rbSimpleWater;
    QRadioButton *rbAdvancedWater;
    QPushButton *btnResetColors;

    QPushButton *btnOk;
    QPushButton *btnAbort;
    QPushButton *btnHelp;

public slots:
    void accept() override;

    void Translate(int oldLanguage, int newLanguage) override;

protected:
    bool CanClose() override;

private:
    struct TColorPicker
    {
        QString param;
        QPushButton *button;
        QColor color;
    };

    void buildUserPage();
    void buildApplicationPages();
    void buildSpeciesPage();
    void buildWaterPage();
    void buildTree();
    void loadValues();
    TContact addressFromFields() const;
    /// Shows the page and a balloon at the field; false for the caller to stop.
    bool refuse(QWidget *page, QWidget *field, const QString &text);
    bool validate();
    bool saveAddress();
    void storeOptions();
    void showPage(QTreeWidgetItem *item);
    void pickColor(TColorPicker &picker);
    static void paintPicker(TColorPicker &picker);
    TColorPicker *findPicker(const QString &param);
    const TColorPicker *findPicker(const QString &param) const;

    TfyOptionsContext &m_context;
    TContact m_address; // as stored; keeps the second telephone, which has no field
    bool m_hasAddress = false;
    std::vector<TColorPicker> m_pickers;
    bool m_accepted = false;
    bool m_aborted = false;
};

/// Opens the options dialog modally; returns its modal result (mrOk when confirmed).
int ShowOptionsDialog(TfyOptionsContext &context, QWidget *parent);
