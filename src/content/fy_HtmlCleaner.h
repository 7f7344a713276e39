#pragma once

#include <QString>

/// Article HTML as it may be stored and shown: without scripts, styles sheets, frames, embedded
/// objects, forms, event handler attributes, script or remote addresses in pictures and styles,
/// comments and the document's head. Links keep http, https and mailto addresses; pictures keep
/// relative and "data:image/" sources. Everything else (text, formatting, tables, lists) stays
/// as written, and text that is no markup comes back escaped.
QString CleanArticleHtml(const QString &html);

/// The inner HTML of the body of a whole document; the text itself when it has no body element.
QString HtmlBodyContent(const QString &html);
