/*
 * Maps the program's two language ids to their pack tags and locales, and reads a record's
 * language from its name. It also keeps two process-wide locale settings: a system locale override
 * that tests can set, and the locale of the shown language, which is German until set. Dates use a
 * locale's short format widened to a four-digit year.
 */
#include "fy_Languages.h"

#include <QDate>

#include <cctype>
#include <optional>

bool IsLanguage(int language)
{
    return language == kLanguageGerman || language == kLanguageEnglish;
}

QByteArray LanguageCode(int language)
{
    switch (language) {
    case kLanguageGerman:
        return QByteArrayLiteral("de");
    case kLanguageEnglish:
        return QByteArrayLiteral("en");
    default:
        return {};
    }
}

int RecordLanguage(QByteArrayView name, QByteArrayView kind)
{
    const qsizetype at = name.indexOf(kind);
    if (at < 0)
        return 0;
    const QByteArrayView rest = name.sliced(at + kind.size());
    auto isSeparator = [](char c) {
        return c == '.' || c == '_' || c == '-';
    };
    // Cases with kind "ProgramText": "ProgramText" alone leaves rest empty and is German.
    // "ProgramText.en" leaves ".en", which reads as "en". "ProgramTextual" has 'u' at rest[0] and
    // is German. With kind "GUITrans", "GUITrans_DE_x" has '_' at rest[3], so "de" is read.
    if (rest.size() < 3 || !isSeparator(rest[0]) || (rest.size() > 3 && !isSeparator(rest[3])))
        return kLanguageGerman;
    const QByteArray code = rest.sliced(1, 2).toByteArray().toLower();
    for (int language : {kLanguageGerman, kLanguageEnglish})
        if (code == LanguageCode(language))
            return language;
    // A tag of a language the program does not speak keeps the record out of every language.
    return std::isalpha(static_cast<unsigned char>(code[0]))
                   && std::isalpha(static_cast<unsigned char>(code[1]))
               ? 0
               : kLanguageGerman;
}

QLocale LanguageLocale(int language, const QLocale &system)
{
    if (language == kLanguageEnglish)
        return system.language() == QLocale::English ? QLocale(QLocale::English, system.territory())
                                                     : QLocale(QLocale::English, QLocale::UnitedKingdom);
    return QLocale(QLocale::German, QLocale::Germany);
}

namespace {
QLocale &programLocale()
{
    static QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

std::optional<QLocale> &systemLocale()
{
    static std::optional<QLocale> locale;
    return locale;
}
} // namespace

QLocale SystemLocale()
{
    // Without an override, each call asks Qt for the system locale again.
    return systemLocale().value_or(QLocale::system());
}

void SetSystemLocale(const QLocale &locale)
{
    systemLocale() = locale;
}

const QLocale &ProgramLocale()
{
    return programLocale();
}

void SetProgramLocale(const QLocale &locale)
{
    programLocale() = locale;
}

int DefaultLanguage(const QLocale &system)
{
    return system.language() == QLocale::German ? kLanguageGerman : kLanguageEnglish;
}

QString DateFormat(const QLocale &locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A format with only "yy", such as "dd.MM.yy", becomes "dd.MM.yyyy". A format that already has
    // "yyyy" is left alone, because replacing inside it would give eight y's.
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

QString FormatDate(const QDate &date, const QLocale &locale)
{
    return date.isValid() ? locale.toString(date, DateFormat(locale)) : QString();
}
