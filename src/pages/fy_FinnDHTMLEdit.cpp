#include "pages/fy_FinnDHTMLEdit.h"

#include "pages/fy_PageTemplates.h"
#include "ui/fy_FrameBase.h"

#include <QDir>

#include <utility>

TFinnDHTMLEdit::TFinnDHTMLEdit(const QString &workFolder, const QString &subFolder, QWidget *parent)
    : TfyProfDHTMLEdit(workFolder, parent)
    , m_workFolder(workFolder)
    , m_subFolder(subFolder)
{
    ae = new TfyApplicationEvents(this);
    connect(ae, &TfyApplicationEvents::OnAppMsg, this, [this](TfyAppMsg message, int wParm, int lParm) {
        appMsg(message, wParm, lParm);
    });
    connect(this, &TfyProfDHTMLEdit::OnLoadFromFile, this, [this](TfyProfDHTMLEdit *, bool) {
        if (const std::optional<bool> pending = std::exchange(m_refreshAfterLoad, std::nullopt))
            RefreshPage(*pending);
    });
    connect(this, &TfyProfDHTMLEdit::LeftButtonReleased, this, [this](const QPoint &point) {
        OpenImageAt(point, PageTitle());
    });
}

TFinnDHTMLEdit::~TFinnDHTMLEdit() = default;

void TFinnDHTMLEdit::appMsg(TfyAppMsg message, int, int)
{
    if (message == FYM_GUI_LANGUAGE_CHANGED) {
        // The first change comes with the start and only sets the labels.
        const bool withValues = m_languageSeen || m_refreshAfterLoad.value_or(false);
        m_languageSeen = true;
        // A page still loading was built in the old language: it is renewed once it is there.
        if (Busy())
            m_refreshAfterLoad = withValues;
        else
            RefreshPage(withValues);
    }
}

QString TFinnDHTMLEdit::TemplatePath(const QString &fileName) const
{
    return EnsurePageTemplate(m_workFolder, m_subFolder, fileName);
}

void TFinnDHTMLEdit::showContent(const TPageContent &content)
{
    const QString path = TemplatePath(content.templateName);
    QString html = FillPage(ReadPageTemplate(path), content.fragments);
    // The document shown already, or waiting to be: loading it again would only cost the engine.
    if (path == m_shownPath && html == m_shownHtml && !m_shownPath.isEmpty())
        return;
    m_shownPath = path;
    m_shownHtml = std::move(html);
    // A view nobody sees loads its page when it is first shown, and then only the last one given.
    m_loadPutOff = LiesOnHiddenPage(*this);
    if (!m_loadPutOff)
        LoadDocument(m_shownPath, m_shownHtml);
}

void TFinnDHTMLEdit::showEvent(QShowEvent *event)
{
    TfyProfDHTMLEdit::showEvent(event);
    if (std::exchange(m_loadPutOff, false))
        LoadDocument(m_shownPath, m_shownHtml);
}

void TFinnDHTMLEdit::applyFragments(const TPageFragments &fragments)
{
    for (const TPageFragment &f : fragments) {
        if (m_loadPutOff)
            break; // the document loads later with them filled in
        if (f.setsHtml)
            SetElementHtml(f.id, f.html);
        if (f.display != TPageDisplay::Keep)
            SetElementDisplay(f.id, f.display == TPageDisplay::Hide);
    }
    m_shownHtml = FillPage(m_shownHtml, fragments);
}

void TFinnDHTMLEdit::OpenImageAt(const QPoint &point, const QString &title)
{
    ImageElementAt(point, [this, title](const QVariantMap &image) {
        bool ok = false;
        const int imageId = image.value(QStringLiteral("image_id")).toString().toInt(&ok);
        if (ok && OnOpenImage)
            OnOpenImage(imageId, title);
    });
}
