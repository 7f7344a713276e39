#pragma once

#include <QByteArrayView>
#include <QLocale>
#include <QString>

/// The languages of the program: their ids (the value of GUILANG_ID) and the code that tags their
/// records in the language pack. Every other id translates nothing.
inline constexpr int kLanguageGerman = 1;
inline constexpr int kLanguageEnglish = 2;

bool IsLanguage(int language);
/// "de" or "en"; empty for an id that is no language.
QByteArray LanguageCode(int language);

/// The locale the system runs with; the tests set one so that no test depends on the machine's.
QLocale SystemLocale();
void SetSystemLocale(const QLocale &locale);

/// The language a pack record belongs to, from the two letters that follow the kind in its name
/// ("ProgramText.en", "GUITrans_DE_guitrans"); a record without such a tag is German, as every
/// record of the packs that held German alone.
int RecordLanguage(QByteArrayView name, QByteArrayView kind);

/// Numbers and dates of a language: German as in Germany; English as the system writes it when
/// the system speaks English, else as in the United Kingdom.
QLocale LanguageLocale(int language, const QLocale &system = SystemLocale());

/// The language of a first start: German when the system speaks German, else English.
int DefaultLanguage(const QLocale &system = SystemLocale());

/// The locale of the language shown, for the numbers the program texts format; German until the
/// language is set.
const QLocale &ProgramLocale();
void SetProgramLocale(const QLocale &locale);

/// Dates as the current locale writes them, with the year in four digits.
QString DateFormat(const QLocale &locale = QLocale());
QString FormatDate(const QDate &date, const QLocale &locale = QLocale());
