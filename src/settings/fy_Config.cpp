#include "fy_Config.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>

namespace {

bool lessName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

// A setting's name is one key of its section, backslashes included (frmMain\Left): the INI writer
// keeps a backslash as part of the key (it shows as frmMain%5CLeft in the file), but "/" would open
// a sub-group, so "/" and the escape character "%" itself are percent-encoded here. Sub-groups such
// as "2.0/ToolBars" thus stay apart from the section's own values, as sub-keys do in a registry.
QString encodeKey(const QString &name)
{
    QString key = name;
    key.replace(QLatin1Char('%'), QLatin1String("%25"));
    key.replace(QLatin1Char('/'), QLatin1String("%2F"));
    return key;
}

QString decodeKey(const QString &key)
{
    QString name;
    name.reserve(key.size());
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QStringView code = QStringView(key).mid(i, 3);
        if (code.compare(QLatin1String("%25"), Qt::CaseInsensitive) == 0) {
            name += QLatin1Char('%');
            i += 2;
        } else if (code.compare(QLatin1String("%2F"), Qt::CaseInsensitive) == 0) {
            name += QLatin1Char('/');
            i += 2;
        } else {
            name += key.at(i);
        }
    }
    return name;
}

// A hand-edited value with an unquoted comma comes back from the INI reader as a list.
QString valueText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

} // namespace

TfyConfig::TfyConfig()
    : m_root(QStringLiteral("Software\\Veltrano"))
{
}

TfyConfig::~TfyConfig() = default;

void TfyConfig::SetStoreFolder(const QString &folder)
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

void TfyConfig::SetRoot(const QString &key)
{
    m_root = key;
}

std::unique_ptr<QSettings> TfyConfig::OpenStore(const QString &section) const
{
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    QStringList parts = m_root.split(separators, Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.first().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    const QString organisation = parts.value(0);
    const QString application = parts.value(1);
    QStringList groups = parts.mid(2);
    groups += section.split(separators, Qt::SkipEmptyParts);

    auto store =
        std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, organisation, application);
    // Values of other files (the organisation's, the system's) must not leak into the list.
    store->setFallbacksEnabled(false);
    if (!groups.isEmpty())
        store->beginGroup(groups.join(QLatin1Char('/')));
    return store;
}

QString TfyConfig::StoreFileName() const
{
    return OpenStore(QString())->fileName();
}

void TfyConfig::LoadSettings(const QString &section)
{
    m_pairs.clear();
    m_problem = {};
    m_saveBlocked = false;
    const QString file = StoreFileName();
    if (!fileReadsWhole(file)) {
        m_saveBlocked = true;
        m_problem.kind = LoadProblem::Unreadable;
        m_problem.file = file;
        // Keep the damaged file as it is before anything touches it.
        const QString base = file + QStringLiteral(".damaged-")
                             + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QString copy = base;
        for (int n = 2; QFileInfo::exists(copy); ++n)
            copy = base + QStringLiteral("-%1").arg(n);
        QFile source(file);
        if (!source.copy(copy)) {
            m_problem.reason = source.errorString();
        } else {
            m_problem.copy = copy;
            if (repairStore(file, section) && fileReadsWhole(file)) {
                m_problem.kind = LoadProblem::Repaired;
                m_saveBlocked = false;
            }
        }
    }
    if (!m_saveBlocked)
        readStore(*OpenStore(section));
    m_loaded = true;
    for (auto it = m_keepStored.begin(); it != m_keepStored.end(); ++it) {
        bool found = false;
        const auto pair = find(it.key(), &found);
        it.value() = found ? pair->second : QString();
    }
}

bool TfyConfig::fileReadsWhole(const QString &file)
{
    QFile in(file);
    if (!in.exists())
        return true;
    if (!in.open(QIODevice::ReadOnly))
        return false;
    return textReadsWhole(in.readAll(), file);
}

bool TfyConfig::textReadsWhole(const QByteArray &text, const QString &file)
{
    // The settings class keeps a parsed file and tells of a damage only its first reader: the
    // test reads a copy of its own.
    QTemporaryFile probe(file + QStringLiteral(".probe-XXXXXX"));
    if (!probe.open() || probe.write(text) < 0 || !probe.flush())
        return false;
    probe.close();
    QSettings settings(probe.fileName(), QSettings::IniFormat);
    settings.allKeys();
    return settings.status() == QSettings::NoError;
}

void TfyConfig::readStore(QSettings &store)
{
    const QStringList keys = store.childKeys();
    for (const QString &key : keys)
        m_pairs.emplace_back(decodeKey(key), valueText(store.value(key)));
    std::stable_sort(m_pairs.begin(), m_pairs.end(), [](const Pair &a, const Pair &b) {
        return lessName(a.first, b.first);
    });
    // A hand-edited file may spell one name twice; the list keeps one of them.
    const auto duplicates = std::unique(m_pairs.begin(), m_pairs.end(), [](const Pair &a, const Pair &b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) == 0;
    });
    m_pairs.erase(duplicates, m_pairs.end());
}

bool TfyConfig::repairStore(const QString &file, const QString &section)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = in.readAll().split('\n');
    in.close();
    // A broken section line most likely was the line of the section before it, or of ours when
    // none came before: its values stay where they were instead of moving to a made-up section.
    const QByteArray ownSection =
        '[' + OpenStore(section)->group().section(QLatin1Char('/'), 0, 0).toUtf8() + ']';
    QByteArray repaired;
    bool inSection = false;
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        QByteArray keep = raw;
        if (line.startsWith('[')) {
            if (!line.contains(']'))
                keep = inSection ? QByteArray() : ownSection;
            inSection = true;
        } else if (!line.isEmpty() && !line.startsWith(';') && !line.contains('=')) {
            keep.clear();
        }
        if (!keep.isEmpty() || line.isEmpty())
            repaired += keep + '\n';
    }
    // Damage the line rules miss (an open quote, an escape running into the next line): keep
    // each line only while the text still reads whole.
    if (!textReadsWhole(repaired, file)) {
        QByteArray kept;
        for (const QByteArray &line : repaired.split('\n')) {
            const QByteArray candidate = kept + line + '\n';
            if (textReadsWhole(candidate, file))
                kept = candidate;
        }
        repaired = kept;
    }
    // The settings class keeps what it parsed of a file until the file's size or modification
    // time (in milliseconds) changes, and it has read the damaged one already: a repair of the
    // same size within the same millisecond would be taken for it.
    const QFileInfo damaged(file);
    const qint64 damagedSize = damaged.size();
    const QDateTime damagedTime = damaged.lastModified();
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(repaired);
    if (!out.commit())
        return false;
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (repaired.size() == damagedSize && QFileInfo(file).lastModified() == damagedTime) {
        QFile touched(file);
        if (!touched.open(QIODevice::ReadWrite)
            || !touched.setFileTime(damagedTime.addMSecs(1), QFileDevice::FileModificationTime))
            return false;
    }
    return true;
}

void TfyConfig::KeepStoredValue(const QString &name)
{
    bool found = false;
    const auto it = find(name, &found);
    m_keepStored.insert(name.toLower(), found ? it->second : QString());
}

bool TfyConfig::SaveSettings(const QString &section)
{
    if (!m_loaded || m_saveBlocked)
        return false;
    std::unique_ptr<QSettings> store = OpenStore(section);
    // Names compare without regard to case, the INI file does not: a stored spelling other than
    // the list's would come back as a second value of the same name.
    const QStringList stored = store->childKeys();
    for (const QString &key : stored) {
        bool found = false;
        const auto it = find(decodeKey(key), &found);
        if (found && encodeKey(it->first) != key)
            store->remove(key);
    }
    for (const Pair &pair : m_pairs) {
        if (pair.first.isEmpty())
            continue;
        // The value read at the start, not whatever the file holds now: a file that spelt the
        // name twice must not bring back the other spelling's value.
        const QString kept = pair.second.isEmpty() ? m_keepStored.value(pair.first.toLower()) : QString();
        store->setValue(encodeKey(pair.first), kept.isEmpty() ? pair.second : kept);
    }
    store->sync();
    bool written = store->status() == QSettings::NoError;
    // Names read from a damaged file (one ending in "/") can come back in a form the reader
    // refuses; the next start must not meet a damaged file again.
    const QString file = store->fileName();
    store.reset();
    if (written && !fileReadsWhole(file))
        written = repairStore(file, section);
    // The store may hold the database password.
    if (written)
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return written;
}

bool TfyConfig::Contains(const QString &name) const
{
    return std::any_of(m_pairs.begin(), m_pairs.end(), [&](const Pair &p) {
        return p.first.compare(name, Qt::CaseInsensitive) == 0;
    });
}

std::vector<TfyConfig::Pair>::iterator TfyConfig::find(const QString &name, bool *found)
{
    const auto it =
        std::lower_bound(m_pairs.begin(), m_pairs.end(), name, [](const Pair &pair, const QString &n) {
            return lessName(pair.first, n);
        });
    *found = it != m_pairs.end() && it->first.compare(name, Qt::CaseInsensitive) == 0;
    return it;
}

QString TfyConfig::ReadSetting(const QString &name, const QString &def)
{
    if (!m_loaded)
        return {};
    bool found = false;
    const auto it = find(name, &found);
    if (!found) {
        m_pairs.emplace(it, name, def);
        return def;
    }
    return it->second;
}

int TfyConfig::ReadSetting(const QString &name, int def)
{
    bool ok = false;
    const int value = ReadSetting(name, QString::number(def)).trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

bool TfyConfig::ReadSetting(const QString &name, bool def)
{
    const QString text = ReadSetting(name, def ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    return text.trimmed().toUpper() == QLatin1String("TRUE");
}

double TfyConfig::ReadSetting(const QString &name, double def, bool *ok)
{
    bool parsed = false;
    const double value = ParseNumber(ReadSetting(name, FormatNumber(def)), &parsed);
    if (ok)
        *ok = parsed;
    return value;
}

void TfyConfig::WriteSetting(const QString &name, const QString &value)
{
    if (!m_loaded)
        return;
    bool found = false;
    const auto it = find(name, &found);
    if (found)
        *it = Pair(name, value);
    else
        m_pairs.emplace(it, name, value);
}

void TfyConfig::WriteSetting(const QString &name, int value)
{
    WriteSetting(name, QString::number(value));
}

void TfyConfig::WriteSetting(const QString &name, bool value)
{
    WriteSetting(name, value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

void TfyConfig::WriteSetting(const QString &name, double value)
{
    WriteSetting(name, FormatNumber(value));
}

QString TfyConfig::formName(const QObject &form, const QString &name, bool useFormName)
{
    return useFormName ? form.objectName() + QLatin1Char('\\') + name : name;
}

QString TfyConfig::ReadSetting(const QObject &form, const QString &name, const QString &def, bool useFormName)
{
    return ReadSetting(formName(form, name, useFormName), def);
}

int TfyConfig::ReadSetting(const QObject &form, const QString &name, int def, bool useFormName)
{
    return ReadSetting(formName(form, name, useFormName), def);
}

bool TfyConfig::ReadSetting(const QObject &form, const QString &name, bool def, bool useFormName)
{
    return ReadSetting(formName(form, name, useFormName), def);
}

double TfyConfig::ReadSetting(const QObject &form, const QString &name, double def, bool useFormName)
{
    return ReadSetting(formName(form, name, useFormName), def);
}

void TfyConfig::WriteSetting(const QObject &form, const QString &name, const QString &value, bool useFormName)
{
    WriteSetting(formName(form, name, useFormName), value);
}

void TfyConfig::WriteSetting(const QObject &form, const QString &name, int value, bool useFormName)
{
    WriteSetting(formName(form, name, useFormName), value);
}

void TfyConfig::WriteSetting(const QObject &form, const QString &name, bool value, bool useFormName)
{
    WriteSetting(formName(form, name, useFormName), value);
}

void TfyConfig::WriteSetting(const QObject &form, const QString &name, double value, bool useFormName)
{
    WriteSetting(formName(form, name, useFormName), value);
}

QString TfyConfig::FormatNumber(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

double TfyConfig::ParseNumber(const QString &text, bool *ok)
{
    QString t = text.trimmed();
    // Older versions wrote numbers with the German decimal comma.
    if (t.contains(QLatin1Char(',')) && !t.contains(QLatin1Char('.')))
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool parsed = false;
    const double value = c.toDouble(t, &parsed);
    parsed = parsed && std::isfinite(value);
    if (ok)
        *ok = parsed;
    return parsed ? value : 0.0;
}

TfyConfig &Config()
{
    static TfyConfig config;
    return config;
}
