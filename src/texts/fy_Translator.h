#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

class QAbstractItemModel;
class QObject;

/// Where the translation store reads the language pack; the application sets it at start,
/// before the first translation. Without it the pack is looked for in "Languages" beside the
/// program.
void SetLanguagePackFile(const QString &fileName);
QString LanguagePackFile();

/// Items of a comma text: separated by commas or blanks; an item in double quotes may hold
/// either, and a doubled quote inside stands for one.
QStringList ParseCommaText(const QString &text);

/// The GUI translations of the languages 1 and 2, each a list of "path=value" lines sorted
/// without regard to case, each read from its own records of the pack (fy_Languages.h).
class TfyTranslationStore
{
public:
    /// Reads the pack once per language; a missing pack is reported once per language and
    /// leaves that language without lines. A damaged German record throws TfyError; a damaged
    /// English one leaves English without lines.
    explicit TfyTranslationStore(const QString &packFile);

    /// Applies the language's lines for the component ("<objectName>.<path>=<value>") to it and
    /// to everything it holds. Other languages translate nothing; lines whose path does not
    /// resolve are skipped.
    void translate(int language, QObject *component) const;

    const QStringList &lines(int language) const;

private:
    std::array<QStringList, 2> m_lines;
};

/// Translates a form, frame or data module with the process-wide store, which is created on the
/// first call and lives until the process ends. Captions bound to program texts below the
/// component are worded again first, so that a window open while the language changes follows it.
void TranslateComponent(int language, QObject *component);

/// Sets a text property of an object to a program text and remembers the number, so that every
/// translation of the window or frame that holds the object words it again in the new language.
void BindProgramText(QObject *object, const char *property, int number);
/// The same for a program text filled with arguments, after a fixed prefix; numbers among the
/// arguments are written again in the new language's form.
void BindFormattedProgramText(
    QObject *object, const char *property, int number, const QVariantList &args, const QString &prefix = {});
/// Binds the first column's text of a row of a list model (the items of a choice list) to a program
/// text, so that the list is worded again with the window that holds it.
void BindItemProgramText(QAbstractItemModel *model, int row, int number);
/// Words again every bound caption of the object and of everything below it.
void ApplyBoundProgramTexts(QObject *root);
