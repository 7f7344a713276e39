#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

/// Record kinds of the language pack: a record belongs to a kind when its name contains the
/// kind's name (case-sensitive), so "ProgramText_DE" holds program texts.
inline constexpr char kGuiTransKind[] = "GUITrans";
inline constexpr char kProgramTextKind[] = "ProgramText";

/// One record of a language pack: a name and its uncompressed content.
struct TfyPackRecord
{
    QByteArray name;
    QByteArray data;
};

/// The language pack beside the program: a count of records, each a name and one zlib stream.
/// All integers are 32-bit little-endian.
class TfyLanguagePack
{
public:
    explicit TfyLanguagePack(QString fileName);

    const QString &fileName() const { return m_fileName; }
    bool exists() const;

    /// The text of every record of the kind, joined in file order and decoded from the pack's
    /// code page; with a language (fy_Languages.h) only the records of that language. Throws
    /// TfyError when the file cannot be read or is damaged (truncated record, bad compressed data).
    QString extract(QByteArrayView kind, int language = kAnyLanguage) const;
    /// Whether the pack holds a record of the kind in the language; reads every record whole, so
    /// a damaged pack throws as extract does.
    bool hasRecords(QByteArrayView kind, int language) const;

    /// The same on a pack already in memory; where names the pack in error texts. found, when
    /// given, tells whether any record was taken.
    static QByteArray extractRaw(QByteArrayView pack,
                                 QByteArrayView kind,
                                 const QString &where,
                                 int language = kAnyLanguage,
                                 bool *found = nullptr);

    static constexpr int kAnyLanguage = 0;

private:
    QByteArray read() const;

    QString m_fileName;
};

/// A pack holding the records in the given order (the builder's and the tests' writer).
QByteArray BuildLanguagePack(const QList<TfyPackRecord> &records);

/// Splits a record's text into lines at CR LF, LF or CR; a final line break ends the last line.
QStringList SplitPackLines(const QString &content);
