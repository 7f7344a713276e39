#pragma once

#include "search/fy_SearchTypes.h"
#include "ui/fy_FrameBase.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QTableView;
class QVBoxLayout;
class TdmAttr;
class TfyAttrConditionModel;

/// Items as one comma text: joined with ","; an item holding a blank, comma, double quote or
/// control character is quoted, with inner quotes doubled.
QString ToCommaText(const QStringList &items);

/// The options of the advanced search for one view: the search text with its recent texts (four
/// per view, in the settings) and the case and whole-word switches.
class TfraSearchBase : public TfyFrame
{
    Q_OBJECT

public:
    static constexpr int kMaxRecentTexts = 4;

    explicit TfraSearchBase(QWidget *parent = nullptr, const QString &name = QStringLiteral("fraSearchBase"));

    /// Whether the dialog may close with Ok; shows a balloon at the search box when not.
    virtual bool ValidateInput();
    /// The recent texts and the switches go to the settings (only for an accepted search).
    virtual void StoreOptions();
    virtual void InitSearch(int view);
    virtual void FillRequest(TfySearchRequest &request);

    QString PageName() const { return SearchPageName(m_view); }
    void LoadRecentTexts();
    void SaveRecentTexts();
    void AddRecentText();

    QComboBox *cmbSearch = nullptr;
    QGroupBox *gbSearchOptions = nullptr;
    QCheckBox *chbCaseSensetiv = nullptr;
    QCheckBox *chbWholeWord = nullptr;

protected:
    QVBoxLayout *m_optionsLayout = nullptr;
    QVBoxLayout *m_layout = nullptr;
    int m_view = TfySearchView::None;
};

/// Contacts: the address, the telephone numbers and the internet addresses may be searched too.
class TfraSearchContact : public TfraSearchBase
{
    Q_OBJECT

public:
    explicit TfraSearchContact(QWidget *parent = nullptr);

    void StoreOptions() override;
    void InitSearch(int view) override;
    void FillRequest(TfySearchRequest &request) override;

    QCheckBox *chbSerachAddress = nullptr;
    QCheckBox *chbSearchPhone = nullptr;
    QCheckBox *chbSerachInternet = nullptr;
};

/// Species: the synonyms may be searched too, and the attribute grid narrows the search to the
/// species whose values meet every switched-on condition. attr may be null (no attribute grid
/// rows then); kingdomId picks the categories offered.
class TfraSearchSpecies : public TfraSearchBase
{
    Q_OBJECT

public:
    explicit TfraSearchSpecies(QWidget *parent = nullptr, TdmAttr *attr = nullptr, int kingdomId = 0);

    bool ValidateInput() override;
    void StoreOptions() override;
    void InitSearch(int view) override;
    void FillRequest(TfySearchRequest &request) override;
    void AppMsg(TfyAppMsg message, int wParm, int lParm) override;

    /// The categories of the kingdom (and those valid for all) as grid rows.
    void LoadAttributeCategories();
    /// The switched-on conditions as text; empty when none. See TfyAttrConditionModel::AttrSql.
    QString BuildAttrSql();
    TfyAttrConditionModel *AttrConditions() const { return m_conditions; }

    QCheckBox *chbSearchSynonym = nullptr;
    QTableView *FAttrSqlGrid = nullptr;

private:
    TdmAttr *m_attr;
    int m_kingdomId;
    TfyAttrConditionModel *m_conditions;
};
