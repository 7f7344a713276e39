#pragma once

#include <QString>

#include <vector>

/// One page of the help folder: its file name, the title the contents list shows and its text
/// for the search.
struct TfyHelpPage
{
    QString file;
    QString title;
    QString text;
};

/// The pages of the help folder, read once: the contents (the index first, then by title) and the
/// search over their text.
class TfyHelpBook
{
public:
    /// Reads every page of the folder. False, keeping nothing, when the folder does not exist.
    bool load(const QString &folder);

    const QString &folder() const { return m_folder; }
    const std::vector<TfyHelpPage> &pages() const { return m_pages; }
    /// The page of a file name; null when the folder has no such page.
    const TfyHelpPage *page(const QString &file) const;
    /// The pages whose text holds the term, regardless of case, in the order of the contents.
    std::vector<const TfyHelpPage *> search(const QString &term) const;

private:
    QString m_folder;
    std::vector<TfyHelpPage> m_pages;
};
