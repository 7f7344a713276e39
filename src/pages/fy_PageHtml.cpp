/*
 * Finds page elements by id with regular expressions and rewrites their inner HTML or inline
 * display style in place. find scans opening tags in document order and takes the first whose id
 * attribute, whether double-quoted, single-quoted or unquoted, equals the name exactly. It then
 * counts same-named opening and closing tags after it to reach the matching close. HasElement,
 * InnerHtml and both setters take their positions from a fresh find on the current text, so an
 * earlier edit that shifts offsets does no harm.
 */
#include "pages/fy_PageHtml.h"

#include <QRegularExpression>

QString HtmlEscape(const QString &text)
{
    QString out = text.toHtmlEscaped();
    // toHtmlEscaped leaves the apostrophe alone, so it is turned into a reference here to let the
    // text also stand inside a single-quoted attribute.
    out.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return out;
}

QString HtmlCell(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("&nbsp;") : HtmlEscape(text);
}

TfyPageDocument::TfyPageDocument(QString html)
    : m_html(std::move(html))
{
}

TfyPageDocument::Span TfyPageDocument::find(const QString &id) const
{
    Span span;
    // Opening tags in document order; the first whose id is exactly the name wins.
    static const QRegularExpression openTag(QStringLiteral(R"re(<([A-Za-z][A-Za-z0-9]*)(\s[^<>]*)?>)re"));
    static const QRegularExpression idAttr(
        QStringLiteral(R"re(\sid\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re"),
        QRegularExpression::CaseInsensitiveOption);
    // Only the attribute part after the tag name is searched for an id, so text in other tags'
    // content is never taken for an id.
    for (auto it = openTag.globalMatch(m_html); it.hasNext();) {
        const QRegularExpressionMatch tag = it.next();
        const QRegularExpressionMatch attr = idAttr.match(tag.captured(2));
        if (!attr.hasMatch())
            continue;
        QString value = attr.captured(1);
        if (value.isEmpty())
            value = attr.captured(2);
        if (value.isEmpty())
            value = attr.captured(3);
        if (value != id)
            continue;
        span.openStart = tag.capturedStart(0);
        span.openEnd = tag.capturedEnd(0);
        span.tag = tag.captured(1).toLower();
        break;
    }
    if (span.openStart < 0)
        return span;
    // The matching closing tag: same-named tags nest.
    const QRegularExpression sameTag(QStringLiteral(R"re(<(/?)%1(?=[\s>/]))re").arg(span.tag),
                                     QRegularExpression::CaseInsensitiveOption);
    // Depth counts nesting, for example in <div id=a><div></div></div> the inner open makes 2, its
    // close 1, and the outer close 0, which ends the span there.
    int depth = 1;
    for (auto it = sameTag.globalMatch(m_html, span.openEnd); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        depth += m.captured(1).isEmpty() ? 1 : -1;
        // If the text runs out before depth reaches zero, innerEnd stays -1, and callers treat the
        // element as unclosed.
        if (depth == 0) {
            span.innerEnd = m.capturedStart(0);
            break;
        }
    }
    return span;
}

bool TfyPageDocument::HasElement(const QString &id) const
{
    return find(id).openStart >= 0;
}

QString TfyPageDocument::InnerHtml(const QString &id) const
{
    const Span span = find(id);
    if (span.openStart < 0 || span.innerEnd < 0)
        return {};
    return m_html.mid(span.openEnd, span.innerEnd - span.openEnd);
}

bool TfyPageDocument::SetInnerHtml(const QString &id, const QString &html)
{
    const Span span = find(id);
    if (span.openStart < 0 || span.innerEnd < 0)
        return false;
    // Only the range between the tags is replaced, so the element's own opening and closing tags
    // stay as they were.
    m_html.replace(span.openEnd, span.innerEnd - span.openEnd, html);
    return true;
}

bool TfyPageDocument::SetDisplay(const QString &id, TPageDisplay display)
{
    // Keep asks for no change, so it succeeds even when the element does not exist.
    if (display == TPageDisplay::Keep)
        return true;
    const Span span = find(id);
    if (span.openStart < 0)
        return false;
    QString tag = m_html.mid(span.openStart, span.openEnd - span.openStart);
    static const QRegularExpression displayRule(QStringLiteral(R"re(display\s*:\s*[a-z-]+\s*;?)re"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression styleAttr(QStringLiteral(R"re(\sstyle\s*=\s*"([^"]*)")re"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch style = styleAttr.match(tag);
    QString rules = style.hasMatch() ? style.captured(1) : QString();
    // Each existing display rule is dropped first, so Show leaves none: style="color:red;
    // display:none" becomes style="color:red;", while Hide makes it "display:none;color:red;".
    rules.remove(displayRule);
    if (display == TPageDisplay::Hide)
        rules.prepend(QStringLiteral("display:none;"));
    const QString attr = QStringLiteral(" style=\"%1\"").arg(rules.trimmed());
    // Without a style attribute, the new one goes right after "<" and the tag name, before any
    // other attribute.
    if (style.hasMatch())
        tag.replace(style.capturedStart(0), style.capturedLength(0), attr);
    else
        tag.insert(1 + span.tag.size(), attr);
    m_html.replace(span.openStart, span.openEnd - span.openStart, tag);
    return true;
}
