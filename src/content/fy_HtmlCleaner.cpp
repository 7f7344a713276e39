/*
 * Cleans article HTML with one forward scan rather than a parser: TfyHtmlScanner copies text,
 * escapes stray angle brackets and rewrites each tag it recognises with its lower-case name and
 * only the attributes that pass the checks. Static sets decide a tag's fate (dropped with its
 * content, dropped alone, or kept) and which attributes carry addresses. normalisedUrl brings
 * values to the form a browser compares, so entities, case or blanks do not get a value past
 * allowedUrl and allowedStyle. HtmlBodyContent is separate and only cuts out what lies between the
 * body tags.
 */
#include "content/fy_HtmlCleaner.h"

#include <QRegularExpression>
#include <QSet>

namespace {

/// Dropped with everything up to their closing tag.
const QSet<QString> &droppedWithContent()
{
    // Names are compared after lower-casing, so "<SCRIPT>" is caught too; a closing tag from this
    // set on its own is simply dropped.
    static const QSet<QString> tags{
        QStringLiteral("script"),   QStringLiteral("style"),    QStringLiteral("iframe"),
        QStringLiteral("frame"),    QStringLiteral("frameset"), QStringLiteral("object"),
        QStringLiteral("embed"),    QStringLiteral("applet"),   QStringLiteral("noscript"),
        QStringLiteral("template"), QStringLiteral("svg"),      QStringLiteral("math"),
        QStringLiteral("textarea"), QStringLiteral("select"),   QStringLiteral("title"),
        QStringLiteral("head"),     QStringLiteral("noembed"),  QStringLiteral("noframes"),
        QStringLiteral("xml"),      QStringLiteral("audio"),    QStringLiteral("video")};
    return tags;
}

/// Dropped as tags; their content stays.
const QSet<QString> &droppedTag()
{
    // "!doctype" is listed with its bang because markup keeps the '!' in the name of declarations.
    static const QSet<QString> tags{QStringLiteral("html"),
                                    QStringLiteral("body"),
                                    QStringLiteral("link"),
                                    QStringLiteral("meta"),
                                    QStringLiteral("base"),
                                    QStringLiteral("form"),
                                    QStringLiteral("input"),
                                    QStringLiteral("button"),
                                    QStringLiteral("option"),
                                    QStringLiteral("source"),
                                    QStringLiteral("track"),
                                    QStringLiteral("param"),
                                    QStringLiteral("!doctype")};
    return tags;
}

const QSet<QString> &urlAttributes()
{
    // Values of these attributes go through allowedUrl; attributes not listed keep their value
    // unchecked, apart from style, the "on" handlers and the three removed by name in markup.
    static const QSet<QString> names{QStringLiteral("href"),
                                     QStringLiteral("src"),
                                     QStringLiteral("lowsrc"),
                                     QStringLiteral("dynsrc"),
                                     QStringLiteral("background"),
                                     QStringLiteral("action"),
                                     QStringLiteral("formaction"),
                                     QStringLiteral("poster"),
                                     QStringLiteral("srcset"),
                                     QStringLiteral("cite"),
                                     QStringLiteral("longdesc"),
                                     QStringLiteral("usemap"),
                                     QStringLiteral("xlink:href"),
                                     QStringLiteral("data"),
                                     QStringLiteral("codebase"),
                                     QStringLiteral("manifest"),
                                     QStringLiteral("ping")};
    return names;
}

/// Numeric and the common named entities decoded, blanks and control characters removed, lower
/// case: what a browser compares a scheme with.
QString normalisedUrl(const QString &value)
{
    // Matches decimal and hex character references with or without the closing semicolon, so
    // "&#106" and "&#x6a;" both become "j".
    static const QRegularExpression entity(QStringLiteral("&#(x?)([0-9a-fA-F]+);?"));
    QString decoded;
    qsizetype last = 0;
    for (auto it = entity.globalMatch(value); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        decoded += value.mid(last, m.capturedStart() - last);
        bool ok = false;
        const uint code = m.captured(2).toUInt(&ok, m.captured(1).isEmpty() ? 10 : 16);
        // A zero code or one beyond the Unicode range is dropped rather than written.
        if (ok && code > 0 && code < 0x110000)
            decoded += QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
        last = m.capturedEnd();
    }
    decoded += value.mid(last);
    // Only these three named entities are decoded; "java&colon;" compares as "java:".
    decoded.replace(QLatin1String("&colon;"), QLatin1String(":"), Qt::CaseInsensitive);
    decoded.replace(QLatin1String("&tab;"), QString(), Qt::CaseInsensitive);
    decoded.replace(QLatin1String("&newline;"), QString(), Qt::CaseInsensitive);
    QString result;
    // Dropping every character up to space and DEL means "java\tscript:" and " JavaScript :" both
    // compare as "javascript:".
    for (QChar c : std::as_const(decoded))
        if (c.unicode() > 0x20 && c.unicode() != 0x7f)
            result += c.toLower();
    return result;
}

bool allowedUrl(const QString &tag, const QString &attribute, const QString &value)
{
    // The check runs on the normalised text, but markup writes out the value as it was given.
    const QString url = normalisedUrl(value);
    // A scheme is a letter followed by letters, digits, plus, dot or minus, ended by a colon.
    static const QRegularExpression scheme(QStringLiteral("^([a-z][a-z0-9+.\\-]*):"));
    const QRegularExpressionMatch m = scheme.match(url);
    if (!m.hasMatch()) // relative; "//host" and "\\host" reach another machine
        return !url.startsWith(QLatin1String("//")) && !url.startsWith(QLatin1String("\\\\"))
               && !url.startsWith(QLatin1String("/\\")) && !url.startsWith(QLatin1String("\\/"));
    const QString name = m.captured(1);
    // Links take only http, https and mailto; "javascript:" or "ftp:" fails.
    if (tag == QLatin1String("a") && attribute == QLatin1String("href"))
        return name == QLatin1String("http") || name == QLatin1String("https")
               || name == QLatin1String("mailto");
    // Picture sources with a scheme take only inline raster data: "data:image/png;..." passes,
    // "data:image/svg+xml" and any "http:" source fail.
    if (tag == QLatin1String("img") && attribute == QLatin1String("src"))
        return url.startsWith(QLatin1String("data:image/"))
               && !url.startsWith(QLatin1String("data:image/svg"));
    // Every other URL attribute with a scheme, such as srcset or ping, is dropped.
    return false;
}

bool allowedStyle(const QString &value)
{
    // Normalising first means "URL (x)" is caught as "url(x)", since blanks are gone and case is
    // lowered.
    const QString style = normalisedUrl(value);
    return !style.contains(QLatin1String("url(")) && !style.contains(QLatin1String("expression("))
           && !style.contains(QLatin1String("javascript:")) && !style.contains(QLatin1String("@import"))
           && !style.contains(QLatin1String("behavior:")) && !style.contains(QLatin1String("-moz-binding"));
}

// Every kept value is written in double quotes with the quote and angle brackets escaped, so it
// can neither end the attribute nor open a tag.
QString quoted(const QString &value)
{
    QString v = value;
    v.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    v.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    v.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return QLatin1Char('"') + v + QLatin1Char('"');
}

// Characters that may continue a tag name; also used to tell "</script" from "</scripts" when
// skipping content.
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char(':')
           || c == QLatin1Char('.');
}

// Reads m_in once from left to right; m_pos only moves forward and all output goes to m_out, so
// run() is meant to be called once per scanner.
class TfyHtmlScanner
{
public:
    explicit TfyHtmlScanner(const QString &html)
        : m_in(html)
    {
    }

    QString run()
    {
        // Text outside markup is copied as is, apart from '>' and NUL.
        while (m_pos < m_in.size()) {
            const QChar c = m_in.at(m_pos);
            if (c == QLatin1Char('<'))
                markup();
            else if (c == QLatin1Char('>')) {
                m_out += QLatin1String("&gt;");
                ++m_pos;
            } else if (c.unicode() == 0) {
                ++m_pos; // a NUL would cut the text short where it is read back
            } else {
                m_out += c;
                ++m_pos;
            }
        }
        return m_out;
    }

private:
    void markup()
    {
        // Comments, CDATA sections and processing instructions are removed whole; one that is
        // never closed removes the rest of the text.
        const QStringView rest = QStringView(m_in).mid(m_pos);
        if (rest.startsWith(QLatin1String("<!--"))) {
            const qsizetype end = m_in.indexOf(QLatin1String("-->"), m_pos + 4);
            m_pos = end < 0 ? m_in.size() : end + 3;
            return;
        }
        if (rest.startsWith(QLatin1String("<![CDATA["), Qt::CaseInsensitive)) {
            const qsizetype end = m_in.indexOf(QLatin1String("]]>"), m_pos);
            m_pos = end < 0 ? m_in.size() : end + 3;
            return;
        }
        if (rest.startsWith(QLatin1String("<?"))) {
            const qsizetype end = m_in.indexOf(QLatin1Char('>'), m_pos);
            m_pos = end < 0 ? m_in.size() : end + 1;
            return;
        }
        qsizetype p = m_pos + 1;
        // Whether "<" opens a tag is decided by the character after "<" or "</".
        const bool closing = p < m_in.size() && m_in.at(p) == QLatin1Char('/');
        if (closing)
            ++p;
        const bool bang = p < m_in.size() && m_in.at(p) == QLatin1Char('!');
        // "a < b" and "</ x" fail here, giving "a &lt; b" and "&lt;/ x".
        if (p >= m_in.size() || !(m_in.at(p).isLetter() || bang)) {
            m_out += QLatin1String("&lt;"); // a lone "<" is text
            ++m_pos;
            return;
        }
        const qsizetype nameStart = p;
        // The '!' stays part of the name, giving "!doctype" for a doctype and other "!..." names
        // for other declarations.
        if (bang)
            ++p;
        while (p < m_in.size() && isNameChar(m_in.at(p)))
            ++p;
        const QString name = m_in.mid(nameStart, p - nameStart).toLower();
        QList<std::pair<QString, QString>> attributes;
        bool selfClosing = false;
        // Attributes are read for closing tags too so that the scan moves past them, but a closing
        // tag is written without them.
        p = readAttributes(p, attributes, selfClosing);
        m_pos = p;

        if (bang && name != QLatin1String("!doctype"))
            return; // other declarations
        // A dropped opening tag takes everything up to its matching close with it; a closing or
        // self-closing one removes only itself.
        if (droppedWithContent().contains(name)) {
            if (!closing && !selfClosing)
                skipUntilClosed(name);
            return;
        }
        if (droppedTag().contains(name))
            return;
        if (closing) {
            m_out += QLatin1String("</") + name + QLatin1Char('>');
            return;
        }
        m_out += QLatin1Char('<') + name;
        for (const auto &[attribute, value] : std::as_const(attributes)) {
            // Event handler attributes such as onclick or onload are removed by their prefix.
            if (attribute.startsWith(QLatin1String("on")) || attribute.isEmpty())
                continue;
            if (attribute == QLatin1String("style") && !allowedStyle(value))
                continue;
            // The tag name matters here: an "http:" address passes on a link's href but not on an
            // img src.
            if (urlAttributes().contains(attribute) && !allowedUrl(name, attribute, value))
                continue;
            if (attribute == QLatin1String("srcdoc") || attribute == QLatin1String("formaction")
                || attribute == QLatin1String("http-equiv"))
                continue;
            // An attribute written without a value comes out with an empty one: "<td nowrap>"
            // becomes "<td nowrap=\"\">".
            m_out += QLatin1Char(' ') + attribute + QLatin1Char('=') + quoted(value);
        }
        // A self-closing tag keeps its slash with a space before it: "<br/>" becomes "<br />".
        m_out += selfClosing ? QLatin1String(" />") : QLatin1String(">");
    }

    // Returns the position after the tag's '>', or the end of the text when no '>' comes, in which
    // case the tag is still written.
    qsizetype readAttributes(qsizetype p, QList<std::pair<QString, QString>> &attributes, bool &selfClosing)
    {
        const qsizetype n = m_in.size();
        while (p < n) {
            // A '/' is skipped like a blank; selfClosing stays true only when the last thing
            // before '>' was a '/'.
            while (p < n && (m_in.at(p).isSpace() || m_in.at(p) == QLatin1Char('/'))) {
                selfClosing = m_in.at(p) == QLatin1Char('/');
                ++p;
            }
            if (p >= n)
                break;
            if (m_in.at(p) == QLatin1Char('>'))
                return p + 1;
            selfClosing = false;
            const qsizetype start = p;
            // A name ends at a blank, '>', '=' or '/', so in "<img/src=x>" the slash is skipped
            // and "src" is read as a name.
            while (p < n && !m_in.at(p).isSpace() && m_in.at(p) != QLatin1Char('>')
                   && m_in.at(p) != QLatin1Char('=') && m_in.at(p) != QLatin1Char('/'))
                ++p;
            const QString attribute = m_in.mid(start, p - start).toLower();
            while (p < n && m_in.at(p).isSpace())
                ++p;
            QString value;
            if (p < n && m_in.at(p) == QLatin1Char('=')) {
                ++p;
                while (p < n && m_in.at(p).isSpace())
                    ++p;
                // A quoted value runs to the same quote, so it may hold blanks and '>'; with no
                // closing quote it takes the rest of the text.
                if (p < n && (m_in.at(p) == QLatin1Char('"') || m_in.at(p) == QLatin1Char('\''))) {
                    const QChar quote = m_in.at(p);
                    const qsizetype end = m_in.indexOf(quote, p + 1);
                    value = m_in.mid(p + 1, (end < 0 ? n : end) - p - 1);
                    p = end < 0 ? n : end + 1;
                } else {
                    const qsizetype vs = p;
                    // An unquoted value runs to a blank or '>', so in "<a href=x/>" the slash
                    // belongs to the value and the tag is not self-closing.
                    while (p < n && !m_in.at(p).isSpace() && m_in.at(p) != QLatin1Char('>'))
                        ++p;
                    value = m_in.mid(vs, p - vs);
                }
            }
            // NUL characters inside a value are removed, as they are in text.
            value.remove(QChar(0));
            if (!attribute.isEmpty())
                attributes.append({attribute, value});
        }
        return n;
    }

    void skipUntilClosed(const QString &name)
    {
        // The search ignores case, so "</SCRIPT>" ends "<script>".
        const QString closer = QLatin1String("</") + name;
        qsizetype p = m_pos;
        while (true) {
            const qsizetype at = m_in.indexOf(closer, p, Qt::CaseInsensitive);
            if (at < 0) {
                m_pos = m_in.size();
                return;
            }
            const qsizetype after = at + closer.size();
            // A match followed by a name character belongs to another tag: from
            // "<style>a</styles></style>b" only "b" remains.
            if (after >= m_in.size() || !isNameChar(m_in.at(after))) {
                const qsizetype end = m_in.indexOf(QLatin1Char('>'), after);
                // An element that is never closed drops the rest of the text.
                m_pos = end < 0 ? m_in.size() : end + 1;
                return;
            }
            p = after;
        }
    }

    // A reference to the caller's string, which must outlive the scanner.
    const QString &m_in;
    QString m_out;
    qsizetype m_pos = 0;
};

} // namespace

QString CleanArticleHtml(const QString &html)
{
    return TfyHtmlScanner(html).run();
}

QString HtmlBodyContent(const QString &html)
{
    // \b keeps "<bodyx>" from counting; attributes of the body tag are skipped with it.
    static const QRegularExpression body(QStringLiteral("<body\\b[^>]*>"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch open = body.match(html);
    if (!open.hasMatch())
        return html;
    // The last "</body" is taken; when none follows the opening tag, everything after it is
    // returned. "<html><body class=x>Hi</body></html>" gives "Hi".
    const qsizetype close = html.lastIndexOf(QLatin1String("</body"), -1, Qt::CaseInsensitive);
    const qsizetype start = open.capturedEnd();
    return html.mid(start, close < start ? -1 : close - start);
}
