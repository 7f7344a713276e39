/*
 * Builds a number-to-text table from the program-text lines of a language pack or from a raw text.
 * Each line is trimmed, and these lines are skipped: comment lines starting with "//", lines
 * without a space, and lines whose first word is not a 32-bit whole number. The rest of a line
 * after its first space becomes the text, with "\n" turned into line breaks. The new table
 * replaces the old one only after every line is read. fillGapsFrom then lets a second list supply
 * the numbers this one lacks.
 */
#include "fy_ProgramTextList.h"

#include "fy_LanguagePack.h"
#include "fy_TextFormat.h"

#include <limits>
#include <optional>

namespace {
bool isBlankOrControl(QChar c)
{
    // Every code unit up to and including space counts as blank, so tabs, CR and other control
    // characters are trimmed too.
    return c.unicode() <= u' ';
}

QStringView trimmed(QStringView line)
{
    qsizetype first = 0;
    qsizetype last = line.size();
    while (first < last && isBlankOrControl(line[first]))
        ++first;
    while (last > first && isBlankOrControl(line[last - 1]))
        --last;
    return line.sliced(first, last - first);
}

/// A whole decimal number with an optional sign that fits 32 bits.
std::optional<int> wholeNumber(QStringView word)
{
    qsizetype i = 0;
    const bool negative = !word.isEmpty() && word[0] == u'-';
    if (!word.isEmpty() && (word[0] == u'-' || word[0] == u'+'))
        ++i;
    if (i == word.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < word.size(); ++i) {
        const char16_t c = word[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        // Allows one above the int maximum so that "-2147483648" reads; the check after negation
        // then rejects "+2147483648".
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

/// Every backslash followed by n or N becomes a line break.
QString withLineBreaks(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size() && (text[i + 1] == u'n' || text[i + 1] == u'N')) {
            result.append(kProgramTextLineBreak);
            ++i;
        } else {
            result.append(text[i]);
        }
    }
    return result;
}
} // namespace

bool TfyProgramTextList::loadFromPack(const QString &packFile, int language)
{
    const TfyLanguagePack pack(packFile);
    if (!pack.exists())
        return false;
    // extract can throw before loadFromText runs, and loadFromText only assigns m_texts at its
    // end, so the old texts survive any failure.
    loadFromText(pack.extract(kProgramTextKind, language));
    return true;
}

void TfyProgramTextList::loadFromText(const QString &content)
{
    QHash<int, QString> texts;
    for (const QString &raw : SplitPackLines(content)) {
        const QStringView line = trimmed(raw);
        if (line.startsWith(u"//"))
            continue;
        // Only a space separates number and text: "12\tHello" has no space and is skipped.
        const qsizetype blank = line.indexOf(u' ');
        if (blank < 0)
            continue;
        const std::optional<int> number = wholeNumber(line.first(blank));
        // The first line of a number wins.
        if (!number || texts.contains(*number))
            continue;
        texts.insert(*number, withLineBreaks(line.sliced(blank + 1)));
    }
    m_texts = std::move(texts);
}

void TfyProgramTextList::clear()
{
    m_texts.clear();
}

void TfyProgramTextList::fillGapsFrom(const TfyProgramTextList &other)
{
    for (auto it = other.m_texts.cbegin(); it != other.m_texts.cend(); ++it)
        if (!m_texts.contains(it.key()))
            m_texts.insert(it.key(), it.value());
}

QString TfyProgramTextList::text(int number) const
{
    // Numbers of 0 or less are never looked up, even if a line such as "-5 text" was read and
    // stored.
    if (number <= 0)
        return {};
    return m_texts.value(number);
}

QString TfyProgramTextList::format(int number, const QVariantList &args) const
{
    return FormatText(text(number), args);
}
