#pragma once

#include "search/fy_SearchTypes.h"
#include "ui/fy_FormBase.h"

class QPushButton;
class TdmAttr;
class TfraSearchBase;

/// The advanced search for one view: the option frame of the view, Ok, Abort and Help. Ok closes
/// only when the frame accepts its input, and only then are the frame's options stored.
class TfrmSearchFrm : public TfyForm
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1045;

    /// attr and kingdomId feed the species frame's attribute grid (none without attr).
    explicit TfrmSearchFrm(int view, QWidget *parent = nullptr, TdmAttr *attr = nullptr, int kingdomId = 0);

    void GetSearchRequest(TfySearchRequest &request);
    TfraSearchBase *Frame() const { return m_frame; }

    bool CanClose() override;
    void SavePlacement() override;

    QPushButton *btnOK = nullptr;
    QPushButton *btnAbort = nullptr;
    QPushButton *btnHelp = nullptr;

public slots:
    void done(int result) override;

private:
    TfraSearchBase *m_frame = nullptr;
    int m_closingResult = 0;
};

/// Runs the advanced search dialog for the view modally; true with the request on Ok.
bool RunAdvancedSearch(
    int view, QWidget *parent, TfySearchRequest &request, TdmAttr *attr = nullptr, int kingdomId = 0);
