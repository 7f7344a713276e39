/*
 * Loads the HTML help pages for a language from a folder with one subfolder per language code,
 * using German as the fallback. For each page it keeps the file name, title, plain text, path and
 * source language. Pages of the chosen language take the place of German pages with the same file
 * name. The list is sorted with the index page first and the rest by title in that language's
 * collation. page looks up a file and search matches a term in text or title.
 */
#include "fy_HelpBook.h"

#include "fy_HelpTopics.h"
#include "texts/fy_Languages.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>

namespace {
QString pageTitle(const QString &html, const QString &file)
{
    static const QRegularExpression titleTag(QStringLiteral("<title>(.*?)</title>"),
                                             QRegularExpression::CaseInsensitiveOption
                                                 | QRegularExpression::DotMatchesEverythingOption);
    QTextDocument decode;
    // A text document decodes the title's entities. A page without a title tag yields nothing and
    // so falls back to its file name.
    decode.setHtml(titleTag.match(html).captured(1));
    QString title = decode.toPlainText().simplified();
    // Every page's title starts with the program's name; the list shows what follows it.
    static const QRegularExpression programName(QStringLiteral("^Finnory\\s*[–-]\\s*"));
    title.remove(programName);
    return title.isEmpty() ? file : title;
}

QString pageText(QString html)
{
    // The way back to the index stands on every page and would make each one a hit.
    static const QRegularExpression nav(QStringLiteral("<nav>.*?</nav>"),
                                        QRegularExpression::CaseInsensitiveOption
                                            | QRegularExpression::DotMatchesEverythingOption);
    html.remove(nav);
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}
} // namespace

QString TfyHelpBook::LanguageFolder(const QString &folder, int language)
{
    QString root = QDir(folder).absolutePath();
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    // An unknown language number falls back to German, and the subfolder is named by the
    // language's code.
    const QByteArray code = LanguageCode(IsLanguage(language) ? language : kLanguageGerman);
    return root + QString::fromLatin1(code) + QLatin1Char('/');
}

bool TfyHelpBook::load(const QString &folderName, int language)
{
    // A copy: the name may be this book's own folder, which is cleared here.
    const QString folder = folderName;
    m_folder.clear();
    m_pages.clear();
    m_language = IsLanguage(language) ? language : kLanguageGerman;
    // The German folder must exist even when another language is chosen. On failure m_folder stays
    // empty, so holdsFolder then answers false.
    if (folder.isEmpty() || !QDir(LanguageFolder(folder, kLanguageGerman)).exists())
        return false;
    // The chosen language first, so that its pages stand for the German ones of the same name.
    std::vector<int> languages{m_language};
    if (m_language != kLanguageGerman)
        languages.push_back(kLanguageGerman);
    for (int from : languages) {
        const QDir dir(LanguageFolder(folder, from));
        const QStringList files = dir.entryList({QStringLiteral("*.html")}, QDir::Files | QDir::Readable);
        for (const QString &file : files) {
            // A file already taken from the chosen language is skipped in the German pass.
            if (page(file))
                continue;
            QFile in(dir.filePath(file));
            // Files that cannot be opened are skipped; the rest are read as UTF-8.
            if (!in.open(QIODevice::ReadOnly))
                continue;
            const QString html = QString::fromUtf8(in.readAll());
            m_pages.push_back({file, pageTitle(html, file), pageText(html), in.fileName(), from});
        }
    }
    QCollator collator{LanguageLocale(m_language)};
    const QString index = QString::fromLatin1(kHelpIndexPage);
    // stable_sort keeps equal titles in load order, and the comparator puts the index page before
    // all others.
    std::stable_sort(m_pages.begin(), m_pages.end(), [&](const TfyHelpPage &a, const TfyHelpPage &b) {
        if ((a.file == index) != (b.file == index))
            return a.file == index;
        return collator.compare(a.title, b.title) < 0;
    });
    // m_folder is set only on success, with a trailing slash, and it is what holdsFolder compares
    // against.
    m_folder = QDir(folder).absolutePath() + QLatin1Char('/');
    return true;
}

bool TfyHelpBook::holdsFolder(const QString &path) const
{
    if (m_folder.isEmpty())
        return false;
    const QDir dir(path);
    // QDir objects are compared, so both the chosen language's folder and the German folder count
    // as this book's.
    return dir == QDir(LanguageFolder(m_folder, m_language))
           || dir == QDir(LanguageFolder(m_folder, kLanguageGerman));
}

const TfyHelpPage *TfyHelpBook::page(const QString &file) const
{
    for (const TfyHelpPage &p : m_pages)
        if (p.file == file)
            return &p;
    // The returned pointer points into m_pages and holds only until the next load clears it.
    return nullptr;
}

std::vector<const TfyHelpPage *> TfyHelpBook::search(const QString &term) const
{
    std::vector<const TfyHelpPage *> hits;
    // The term is trimmed and inner runs of whitespace are collapsed. An empty term finds nothing,
    // and hits keep the sorted order.
    const QString wanted = term.simplified();
    if (wanted.isEmpty())
        return hits;
    for (const TfyHelpPage &p : m_pages)
        if (p.text.contains(wanted, Qt::CaseInsensitive) || p.title.contains(wanted, Qt::CaseInsensitive))
            hits.push_back(&p);
    return hits;
}
