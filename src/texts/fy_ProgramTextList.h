#pragma once

#include <QHash>
#include <QString>
#include <QVariantList>

/// What a "\n" in a program text becomes. Qt's widgets break lines at a line feed and would show
/// a carriage return as a stray glyph, so the text carries a bare line feed.
inline constexpr QChar kProgramTextLineBreak = u'\n';

/// The numbered program texts of one language, read from the language pack. Lookups go through a
/// hash built once per load.
class TfyProgramTextList
{
public:
    /// Replaces the texts by those of the pack's program-text records of the language (any
    /// record without one). Returns false, keeping the texts it had, when the file does not
    /// exist; throws TfyError when the pack is damaged (the texts stay as they were).
    bool loadFromPack(const QString &packFile, int language = 0);
    /// Replaces the texts by the lines of the content (line breaks CR LF, LF or CR).
    void loadFromText(const QString &content);
    void clear();
    /// Takes the texts of the numbers this list lacks from another list (a language's gaps filled
    /// from German).
    void fillGapsFrom(const TfyProgramTextList &other);

    /// The text of the number with its line breaks; empty for 0, a negative number or a number
    /// without a line.
    QString text(int number) const;
    /// The text of the number formatted with the arguments; throws TfyError on a mismatch.
    QString format(int number, const QVariantList &args) const;

    bool contains(int number) const { return m_texts.contains(number); }
    qsizetype count() const { return m_texts.size(); }

private:
    QHash<int, QString> m_texts;
};
