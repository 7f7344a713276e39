#pragma once

#include <QString>

/// Text from the database as HTML text: markup characters and quotes escaped.
QString HtmlEscape(const QString &text);
/// Escaped text, or "&nbsp;" when it is empty, so that a table cell keeps its frame.
QString HtmlCell(const QString &text);

/// How a fragment changes its element's visibility.
enum class TPageDisplay
{
    Keep,
    Hide, // style display "none"
    Show  // display taken away
};

/// A page's HTML text whose elements are filled by id before the page is shown. Only the first
/// element of a name counts; a name the template lacks is ignored, so a keeper's template may
/// leave any placeholder out.
class TfyPageDocument
{
public:
    explicit TfyPageDocument(QString html);

    /// Replaces the inner HTML of the element; false when there is none or it is not closed.
    bool SetInnerHtml(const QString &id, const QString &html);
    bool SetDisplay(const QString &id, TPageDisplay display);
    bool HasElement(const QString &id) const;
    /// The element's inner HTML; empty when there is none or it is not closed.
    QString InnerHtml(const QString &id) const;
    const QString &Html() const { return m_html; }

private:
    struct Span
    {
        qsizetype openStart = -1;
        qsizetype openEnd = -1;  // after the opening tag's ">"
        qsizetype innerEnd = -1; // start of the closing tag; -1 when not closed
        QString tag;
    };
    Span find(const QString &id) const;

    QString m_html;
};
