#pragma once

#include "search/fy_SearchTypes.h"
#include "ui/fy_FormBase.h"

#include <vector>

class QPushButton;
class QTableWidget;

/// The hits of a search to pick one from. The list stays the caller's; the window only points
/// into it while it is open.
class TfrmSearchResult : public TfyForm
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1045;
    enum Column
    {
        colPicture,
        colDate,
        colTitle,
        colComment,
        colCount
    };

    explicit TfrmSearchResult(QWidget *parent = nullptr);

    void ShowResults(const std::vector<TfySearchResult> &list);
    /// The result of the selected row; null when no row holding one is selected.
    const TfySearchResult *SelectedResult() const;
    void Translate(int oldLanguage, int newLanguage) override;

    QTableWidget *FResultGrid = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnAbort = nullptr;

private:
    void wordHeaders();

    const std::vector<TfySearchResult> *m_list = nullptr;
};

/// Shows the hits in a modal result window captioned " " + text 164 with the search text; true
/// with the chosen hit when the user picked one with Ok.
bool ShowSearchResults(const std::vector<TfySearchResult> &list,
                       const QString &text,
                       QWidget *parent,
                       TfySearchResult &chosen);
