/*
 * Attaches a watcher object, owned by the header, that widens each interactive or fixed section to
 * its size hint. It does so when sections are added, when the geometry changes or when a section
 * is resized. Fit widens all sections at once, and sectionResized handles one.
 */
#include "fy_HeaderFit.h"

#include <QHeaderView>

namespace {
bool keepsItsSize(const QHeaderView *header, int logical)
{
    const QHeaderView::ResizeMode mode = header->sectionResizeMode(logical);
    // Stretch and ResizeToContents sections are sized by the header itself and are left alone.
    return mode == QHeaderView::Interactive || mode == QHeaderView::Fixed;
}
} // namespace

TfyHeaderFit::TfyHeaderFit(QHeaderView *header)
    : QObject(header)
    , m_header(header)
{
    setObjectName(QStringLiteral("fyHeaderFit"));
    connect(header, &QHeaderView::sectionCountChanged, this, [this] {
        Fit(m_header);
    });
    connect(header, &QHeaderView::geometriesChanged, this, [this] {
        Fit(m_header);
    });
    connect(header, &QHeaderView::sectionResized, this, [this](int logical, int, int newSize) {
        sectionResized(logical, newSize);
    });
}

void TfyHeaderFit::Install(QHeaderView *header)
{
    // A watcher among the header's direct children marks the header as done, so InstallAll can run
    // at every show.
    if (!header || header->orientation() != Qt::Horizontal
        || header->findChild<TfyHeaderFit *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new TfyHeaderFit(header);
    Fit(header);
}

void TfyHeaderFit::InstallAll(QWidget &root)
{
    for (QHeaderView *header : root.findChildren<QHeaderView *>())
        Install(header);
}

void TfyHeaderFit::Fit(QHeaderView *header)
{
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical) || !keepsItsSize(header, logical))
            continue;
        // For example, a section 60 wide whose hint is 84 is widened to 84, while one 120 wide
        // stays as it is.
        const int need = header->sectionSizeHint(logical);
        if (header->sectionSize(logical) < need)
            header->resizeSection(logical, need);
    }
}

void TfyHeaderFit::sectionResized(int logical, int newSize)
{
    // Size 0 is how a section hides; that stays the grid's choice.
    if (newSize <= 0 || m_header->isSectionHidden(logical) || !keepsItsSize(m_header, logical))
        return;
    // A narrower resize, such as a drag, is undone back to the hint straight away.
    const int need = m_header->sectionSizeHint(logical);
    if (newSize < need)
        m_header->resizeSection(logical, need);
}
