#pragma once

#include "core/fy_AppMsg.h"
#include "pages/fy_PageBuilder.h"
#include "pages/fy_ProfDHTMLEdit.h"

#include <functional>
#include <optional>

class TfyApplicationEvents;

/// The base of the info pages: a template of the class' folder, filled with the record's
/// fragments before it is shown, so that one load shows the whole page. Showing a record while
/// a load runs replaces that load, so the page that remains is always the newest record's.
class TFinnDHTMLEdit : public TfyProfDHTMLEdit
{
    Q_OBJECT

public:
    TFinnDHTMLEdit(const QString &workFolder, const QString &subFolder, QWidget *parent = nullptr);
    ~TFinnDHTMLEdit() override;

    /// Regenerates the one placeholder named id in the shown document.
    virtual void RefreshElement(const QString &id) = 0;
    /// The labels from the program texts; with withValues every value too.
    virtual void RefreshPage(bool withValues) = 0;
    /// Shows the empty record, which is the blank page.
    virtual void ShowEmpty() = 0;
    /// The page's title: what a picture window opened from it is called.
    virtual QString PageTitle() const = 0;

    /// Opens the picture under the point when it is one; failures are ignored.
    void OpenImageAt(const QPoint &point, const QString &title);
    /// Called with a picture's id and a title by OpenImageAt (the picture window of the articles).
    std::function<void(int imageId, const QString &title)> OnOpenImage;

    /// The template the page shows now (written from the defaults where missing).
    QString TemplatePath(const QString &fileName) const;
    /// The HTML text of the last page given to the view.
    const QString &ShownHtml() const { return m_shownHtml; }

protected:
    void showEvent(QShowEvent *event) override;
    virtual void appMsg(TfyAppMsg message, int wParm, int lParm);
    void showContent(const TPageContent &content);
    void applyFragments(const TPageFragments &fragments);

private:
    QString m_workFolder;
    QString m_subFolder;
    QString m_shownHtml;
    QString m_shownPath;
    /// The page was given while the view lay on a hidden page: it loads when shown.
    bool m_loadPutOff = false;
    TfyApplicationEvents *ae = nullptr;
    bool m_languageSeen = false;
    /// A language change that came while a page was loading: applied once it has loaded.
    std::optional<bool> m_refreshAfterLoad;
};
