#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QObject;
class QSettings;

/// The settings list: every user setting as a name/value text pair, read from the store once at
/// start (LoadSettings) and written back once at the orderly end (SaveSettings). Until it is
/// loaded, reads give empty text and writes are lost. Names compare without regard to case; the
/// list is kept sorted by name. Reading an absent name adds it with its default, so after one
/// run the store holds every setting that was read.
///
/// The store is an INI file under the user's configuration folder: a root key
/// "Software\<organisation>\<application>\" picks the file <organisation>/<application>.ini, and a
/// section ("2.0", "2.0\ToolBars") the group of that name in it.
class TfyConfig
{
public:
    using Pair = std::pair<QString, QString>;

    TfyConfig();
    ~TfyConfig();
    TfyConfig(const TfyConfig &) = delete;
    TfyConfig &operator=(const TfyConfig &) = delete;

    /// Points every store at files below the folder instead of the user's configuration folder;
    /// tests call it before they touch any settings, with a temporary folder.
    static void SetStoreFolder(const QString &folder);

    /// The key below which sections lie ("Software\Veltrano\Finnory\").
    void SetRoot(const QString &key);
    const QString &Root() const { return m_root; }

    /// Empties the list, reads every value of the section (not of its sub-sections) and marks
    /// the list loaded. A missing file or section gives an empty list.
    void LoadSettings(const QString &section);
    /// Writes every pair into the section when the list was loaded; values in the store that are
    /// no longer in the list stay. False when nothing was written or the store refused it.
    bool SaveSettings(const QString &section);
    bool Loaded() const { return m_loaded; }

    /// What LoadSettings met when the store could not be read as a whole. A damaged file is
    /// copied beside itself first; lines that cannot be read (a broken section line, a line
    /// without "=") are then dropped so that the rest is kept. When even that fails, or no copy
    /// could be made, nothing is ever written back.
    struct LoadProblem
    {
        enum Kind
        {
            None,
            Repaired,
            Unreadable
        };
        Kind kind = None;
        QString file;   // the store's file
        QString copy;   // the kept copy of the damaged file
        QString reason; // why no copy could be made
    };
    const LoadProblem &Problem() const { return m_problem; }

    /// A name whose text, as loaded, is never replaced by an empty one (the keeper's database path).
    void KeepStoredValue(const QString &name);

    /// The store of a section, positioned in its group, for the few users that keep structured
    /// data beside the list (the toolbar layout under "2.0\ToolBars"). Writes there bypass the list.
    std::unique_ptr<QSettings> OpenStore(const QString &section) const;
    /// The file behind the root.
    QString StoreFileName() const;

    QString ReadSetting(const QString &name, const QString &def);
    QString ReadSetting(const QString &name, const char *def)
    {
        return ReadSetting(name, QString::fromUtf8(def));
    }
    /// Text that is not a whole number reads as 0.
    int ReadSetting(const QString &name, int def);
    /// True exactly when the trimmed, upper-cased text is "TRUE".
    bool ReadSetting(const QString &name, bool def);
    /// Reads "." and, from older stores, "," as the decimal separator; text that is not a finite
    /// number reads as 0 (ok, when given, tells the two apart).
    double ReadSetting(const QString &name, double def, bool *ok = nullptr);

    /// Whether the list holds the name; unlike a read, asking adds nothing.
    bool Contains(const QString &name) const;

    void WriteSetting(const QString &name, const QString &value);
    void WriteSetting(const QString &name, const char *value)
    {
        WriteSetting(name, QString::fromUtf8(value));
    }
    void WriteSetting(const QString &name, int value);
    void WriteSetting(const QString &name, bool value);
    /// Shortest text that reads back to the same number, with "." whatever the user's locale.
    void WriteSetting(const QString &name, double value);

    /// Form-bound access: with useFormName the owner's object name and a backslash go in front of
    /// the name (frmMain\Width), so that windows of different classes keep separate settings.
    QString
    ReadSetting(const QObject &form, const QString &name, const QString &def, bool useFormName = true);
    QString ReadSetting(const QObject &form, const QString &name, const char *def, bool useFormName = true)
    {
        return ReadSetting(form, name, QString::fromUtf8(def), useFormName);
    }
    int ReadSetting(const QObject &form, const QString &name, int def, bool useFormName = true);
    bool ReadSetting(const QObject &form, const QString &name, bool def, bool useFormName = true);
    double ReadSetting(const QObject &form, const QString &name, double def, bool useFormName = true);
    void
    WriteSetting(const QObject &form, const QString &name, const QString &value, bool useFormName = true);
    void WriteSetting(const QObject &form, const QString &name, const char *value, bool useFormName = true)
    {
        WriteSetting(form, name, QString::fromUtf8(value), useFormName);
    }
    void WriteSetting(const QObject &form, const QString &name, int value, bool useFormName = true);
    void WriteSetting(const QObject &form, const QString &name, bool value, bool useFormName = true);
    void WriteSetting(const QObject &form, const QString &name, double value, bool useFormName = true);

    /// The pairs, sorted by name without regard to case.
    const std::vector<Pair> &Pairs() const { return m_pairs; }

    /// Locale-independent number text helpers shared with the typed options.
    static QString FormatNumber(double value);
    static double ParseNumber(const QString &text, bool *ok = nullptr);

private:
    std::vector<Pair>::iterator find(const QString &name, bool *found);
    void readStore(QSettings &store);
    bool repairStore(const QString &file, const QString &section);
    static bool fileReadsWhole(const QString &file);
    static bool textReadsWhole(const QByteArray &text, const QString &file);
    static QString formName(const QObject &form, const QString &name, bool useFormName);

    QString m_root;
    bool m_loaded = false;
    std::vector<Pair> m_pairs;
    LoadProblem m_problem;
    bool m_saveBlocked = false;
    QHash<QString, QString> m_keepStored; // lower-case name -> text read at load
};

/// The process-wide settings list, created with the root "Software\Veltrano" on first use.
TfyConfig &Config();
