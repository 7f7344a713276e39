#pragma once

#include <QString>

#include <vector>

/// One page of the help: its file name, the title the contents list shows, its text for the
/// search, the file it is read from and the language it is written in.
struct TfyHelpPage
{
    QString file;
    QString title;
    QString text;
    QString path;
    int language = 0;
};

/// The pages of the help in one language, read once: the help folder holds a folder per language
/// ("de", "en"); a page the language lacks is taken from the German folder. The contents list the
/// index first, then by title; the search runs over their text.
class TfyHelpBook
{
public:
    /// Reads the pages of the language under the help folder. False, keeping nothing, when the
    /// German pages, on which every language falls back, are not there.
    bool load(const QString &folder, int language);

    /// The help folder, with a closing slash; empty before a load.
    const QString &folder() const { return m_folder; }
    int language() const { return m_language; }
    /// The folder of a language's pages, with a closing slash.
    static QString LanguageFolder(const QString &folder, int language);
    /// Whether a folder is one the pages of this book are read from.
    bool holdsFolder(const QString &path) const;
    const std::vector<TfyHelpPage> &pages() const { return m_pages; }
    /// The page of a file name; null when the book has no such page.
    const TfyHelpPage *page(const QString &file) const;
    /// The pages whose text holds the term, regardless of case, in the order of the contents.
    std::vector<const TfyHelpPage *> search(const QString &term) const;

private:
    QString m_folder;
    int m_language = 0;
    std::vector<TfyHelpPage> m_pages;
};
