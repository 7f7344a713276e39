/*
 * Applies two kinds of text to Qt objects. A translation store reads the German and English GUI
 * translation lines of the language pack once and sorts them case-insensitively. For a named
 * component it applies each line starting with that name: a dotted path of properties and child
 * names ending in a property to set or an action to caption. Objects can also be bound to
 * program-text numbers through dynamic properties, which ApplyBoundProgramTexts rewrites from the
 * current providers. TranslateComponent runs both and creates the store from LanguagePackFile on
 * first use; a later SetLanguagePackFile does not reload it.
 */
#include "fy_Translator.h"

#include "core/fy_Error.h"
#include "core/fy_ProgramMessage.h"
#include "fy_LanguagePack.h"
#include "fy_Languages.h"
#include "fy_ProgramTexts.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCoreApplication>
#include <QLocale>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QObject>
#include <QVariant>

#include <algorithm>
#include <memory>
#include <optional>

namespace {
bool isSeparatorBlank(QChar c)
{
    // Code units 1 through space count as blanks between comma items; NUL does not.
    return c.unicode() >= 1 && c.unicode() <= u' ';
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool sameName(QLatin1StringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/// One segment of a path: a name and, in brackets behind it, an optional item number.
struct TfyPathSegment
{
    QString name;
    int index = -1;
};

std::optional<TfyPathSegment> parseSegment(const QString &text)
{
    const qsizetype bracket = text.indexOf(u'[');
    if (bracket < 0)
        return text.isEmpty() ? std::nullopt : std::optional(TfyPathSegment{text, -1});
    // A segment with no name before '[', such as "[2]", is refused, as is one without a closing
    // bracket, such as "Items[2".
    if (bracket == 0 || !text.endsWith(u']'))
        return std::nullopt;
    bool ok = false;
    // Reads between the brackets: "Items[2]" gives name "Items" and index 2. A negative or
    // non-numeric index refuses the segment.
    const int index = QStringView(text).sliced(bracket + 1, text.size() - bracket - 2).toInt(&ok);
    if (!ok || index < 0)
        return std::nullopt;
    return TfyPathSegment{text.first(bracket), index};
}

int findProperty(const QObject *object, const QString &name)
{
    const QMetaObject *meta = object->metaObject();
    // Property names match case-insensitively, inherited ones included, and the first match in the
    // meta-object's order wins.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        if (sameName(QLatin1StringView(meta->property(i).name()), name))
            return i;
    }
    return -1;
}

/// The nearest object below parent with that name: direct children first, then theirs.
QObject *findChildNamed(const QObject *parent, const QString &name)
{
    QObjectList level = parent->children();
    while (!level.isEmpty()) {
        QObjectList next;
        for (QObject *child : std::as_const(level)) {
            if (sameName(child->objectName(), name))
                return child;
            next += child->children();
        }
        level = std::move(next);
    }
    return nullptr;
}

QObject *nthChild(const QObject *parent, int index)
{
    const QObjectList &children = parent->children();
    // The index is never negative here, because parseSegment refuses negative indexes.
    return index < children.size() ? children[index] : nullptr;
}

/// The object a property holds; with an index the item of a list of objects, or the item-th
/// child of a single object.
QObject *propertyObject(const QObject *object, const QMetaProperty &property, int index)
{
    const QVariant value = property.read(object);
    // For a property holding a QObject pointer, an index selects that object's child. Any other
    // value must convert to a list, whose item is read as an object.
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        auto *held = value.value<QObject *>();
        return held && index >= 0 ? nthChild(held, index) : held;
    }
    if (index < 0 || !value.canConvert<QVariantList>())
        return nullptr;
    const QVariantList items = value.value<QVariantList>();
    return index < items.size() ? items[index].value<QObject *>() : nullptr;
}

std::optional<int> enumValue(const QMetaEnum &meta, const QString &text)
{
    auto keyValue = [&meta](QStringView key) -> std::optional<int> {
        for (int i = 0; i < meta.keyCount(); ++i) {
            if (sameName(QLatin1StringView(meta.key(i)), key))
                return meta.value(i);
        }
        return std::nullopt;
    };
    if (!meta.isFlag())
        return keyValue(QStringView(text).trimmed());
    int flags = 0;
    for (QStringView key : QStringView(text).split(u'|')) {
        const std::optional<int> value = keyValue(key.trimmed());
        if (!value)
            return std::nullopt;
        flags |= *value;
    }
    return flags;
}

QVariant convertedValue(const QMetaProperty &property, const QString &text)
{
    const QMetaType type = property.metaType();
    if (property.isEnumType()) {
        const std::optional<int> value = enumValue(property.enumerator(), text);
        return value ? QVariant(*value) : QVariant();
    }
    switch (type.id()) {
    case QMetaType::QString:
        return text;
    case QMetaType::QStringList:
        return ParseCommaText(text);
    case QMetaType::Bool: {
        const QString word = text.trimmed();
        if (sameName(word, u"true") || word == u"1")
            return true;
        if (sameName(word, u"false") || word == u"0")
            return false;
        return {};
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        bool ok = false;
        // A value the C locale cannot read is tried once more with the German locale.
        double value = QLocale::c().toDouble(text.trimmed(), &ok);
        if (!ok)
            value = QLocale(QLocale::German).toDouble(text.trimmed(), &ok);
        if (!ok)
            return {};
        QVariant converted(value);
        // A value that does not convert to the property's type comes back invalid, which leaves
        // the property unchanged.
        return converted.convert(type) ? converted : QVariant();
    }
    default: {
        // Integers refuse what does not read or does not fit; other types convert as Qt can.
        QVariant converted(text.trimmed());
        return converted.convert(type) ? converted : QVariant();
    }
    }
}

void setProperty(QObject *object, const QMetaProperty &property, int index, const QString &text)
{
    if (!property.isWritable())
        return;
    if (index >= 0) {
        // An indexed segment only replaces one existing item of a string list; an index past the
        // end changes nothing.
        if (property.metaType().id() != QMetaType::QStringList)
            return;
        QStringList items = property.read(object).toStringList();
        if (index >= items.size())
            return;
        items[index] = text;
        property.write(object, items);
        return;
    }
    // A path ending in an object-valued property is never written.
    if (property.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return;
    const QVariant value = convertedValue(property, text);
    // An invalid value, from text that does not read as the property's type, leaves the property
    // as it was.
    if (value.isValid())
        property.write(object, value);
}

/// An action named at the end of a path takes caption and hint from a comma text.
void setAction(QObject *object, const QString &text)
{
    auto *action = qobject_cast<QAction *>(object);
    if (!action)
        return;
    // Example: "&Open","Open a file" sets the action's text to &Open and both of its tips to Open
    // a file.
    const QStringList items = ParseCommaText(text);
    if (!items.isEmpty())
        action->setText(items[0]);
    if (items.size() > 1) {
        action->setToolTip(items[1]);
        action->setStatusTip(items[1]);
    }
}

void applyLine(QObject *component, const QString &line)
{
    // The value is everything after the first '='; a line without one is ignored.
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return;
    const QString value = line.sliced(equals + 1);
    // The first segment is the component's own name: the line was chosen by it.
    const QStringList segments = line.first(equals).split(u'.');
    QObject *current = component;
    // Example: for "MainForm.btnOk.Caption=OK", the name MainForm is skipped, btnOk is found as a
    // property or else a child, and then its property named Caption is set.
    for (qsizetype i = 1; i < segments.size(); ++i) {
        const std::optional<TfyPathSegment> segment = parseSegment(segments[i]);
        if (!segment)
            return;
        const bool last = i == segments.size() - 1;
        // At each segment, a property of that name is tried before a child object.
        const int propertyIndex = findProperty(current, segment->name);
        if (propertyIndex >= 0) {
            const QMetaProperty property = current->metaObject()->property(propertyIndex);
            if (last) {
                setProperty(current, property, segment->index, value);
                return;
            }
            current = propertyObject(current, property, segment->index);
        } else {
            current = findChildNamed(current, segment->name);
            if (current && segment->index >= 0)
                current = nthChild(current, segment->index);
        }
        if (!current)
            return;
    }
    // Reached when the path ends at an object, or when the line names only the component itself;
    // only an action takes the value.
    setAction(current, value);
}

struct TfyTranslationState
{
    QString packFile;
    std::unique_ptr<TfyTranslationStore> store;
};

TfyTranslationState &translationState()
{
    static TfyTranslationState state;
    return state;
}
} // namespace

void SetLanguagePackFile(const QString &fileName)
{
    translationState().packFile = fileName;
}

QString LanguagePackFile()
{
    const QString &file = translationState().packFile;
    // Without a set file, the pack is looked up at Languages/language.pack next to the executable.
    return file.isEmpty()
               ? QCoreApplication::applicationDirPath() + QStringLiteral("/Languages/language.pack")
               : file;
}

QStringList ParseCommaText(const QString &text)
{
    QStringList items;
    const qsizetype n = text.size();
    qsizetype p = 0;
    auto skipBlanks = [&] {
        while (p < n && isSeparatorBlank(text[p]))
            ++p;
    };
    // Example: ` a , "b ""c""" ,` gives a, b "c" and a trailing empty item; doubled quotes inside
    // quotes stand for one quote.
    skipBlanks();
    while (p < n) {
        QString item;
        if (text[p] == u'"') {
            ++p;
            while (p < n) {
                if (text[p] == u'"') {
                    if (p + 1 < n && text[p + 1] == u'"') {
                        item.append(u'"');
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item.append(text[p++]);
            }
        } else {
            const qsizetype start = p;
            // An unquoted item ends at a blank or a comma. The loop does not require a comma
            // between items, so "a b" gives two items.
            while (p < n && text[p].unicode() > u' ' && text[p] != u',')
                ++p;
            item = text.sliced(start, p - start);
        }
        items.append(item);
        skipBlanks();
        if (p < n && text[p] == u',') {
            // Only a comma as the very last character adds an empty item: "a," gives a and an
            // empty text.
            if (p + 1 == n)
                items.append(QString());
            ++p;
            skipBlanks();
        }
    }
    return items;
}

TfyTranslationStore::TfyTranslationStore(const QString &packFile)
{
    for (int language : {kLanguageGerman, kLanguageEnglish}) {
        // Slot 0 holds German (id 1) and slot 1 holds English (id 2).
        QStringList &lines = m_lines[std::size_t(language - 1)];
        const TfyLanguagePack pack(packFile);
        if (!pack.exists()) {
            // A missing pack is reported once for each language and leaves that language's lines
            // empty.
            ShowProgramMessage(packFile + QStringLiteral(" - File not found"), mtError, {mbOK}, NotInList, 0);
            continue;
        }
        try {
            lines = SplitPackLines(pack.extract(kGuiTransKind, language));
        } catch (const TfyError &) {
            // German is what the program falls back to; a damaged second language is reported
            // when it is chosen (the language setting refuses it) and translates nothing.
            if (language == kLanguageGerman)
                throw;
            lines.clear();
        }
        // Sorted case-insensitively so that translate can binary-search one component's run.
        std::sort(lines.begin(), lines.end(), [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
    }
}

const QStringList &TfyTranslationStore::lines(int language) const
{
    static const QStringList none;
    // Any other id gets an empty list, so nothing is translated.
    return language == 1 || language == 2 ? m_lines[std::size_t(language - 1)] : none;
}

void TfyTranslationStore::translate(int language, QObject *component) const
{
    // An unnamed component has no lines.
    if (!component || component->objectName().isEmpty())
        return;
    const QStringList &list = lines(language);
    // The trailing '.' keeps "Form1" from matching the lines of "Form10".
    const QString prefix = component->objectName() + u'.';
    // The lines of one component form a run in the sorted list: find its start, read to its end.
    auto line = std::lower_bound(list.cbegin(), list.cend(), prefix, [](const QString &l, const QString &p) {
        // Compares only the first prefix-length characters, in the same order the sort used, so
        // lower_bound lands on the first line of the run.
        return QStringView(l).left(p.size()).compare(p, Qt::CaseInsensitive) < 0;
    });
    for (; line != list.cend() && line->startsWith(prefix, Qt::CaseInsensitive); ++line)
        applyLine(component, *line);
}

namespace {
// A dynamic property "fyProgramText.<name>" remembers the number or format bound to property
// <name>.
constexpr char kBoundPrefix[] = "fyProgramText.";

constexpr char kBoundItems[] = "fyProgramTextItems";
// Far above the roles the program's own models use.
constexpr int kItemTextRole = Qt::UserRole + 0x7F00;

void applyBoundItems(QAbstractItemModel &model)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        // Only column 0 of top-level rows is read; a number of 0 or less in the private role marks
        // an unbound row.
        if (const int number = index.data(kItemTextRole).toInt(); number > 0)
            model.setData(index, GetProgramText(number), Qt::DisplayRole);
    }
}

void applyBound(QObject *object)
{
    // The model's flag property marks it as having bound rows, so other models are not scanned.
    if (object->property(kBoundItems).toBool())
        if (auto *model = qobject_cast<QAbstractItemModel *>(object))
            applyBoundItems(*model);
    for (const QByteArray &name : object->dynamicPropertyNames()) {
        if (!name.startsWith(kBoundPrefix))
            continue;
        const QVariant bound = object->property(name.constData());
        QString text;
        if (bound.typeId() == QMetaType::QVariantMap) {
            // A format: its number, the arguments it is filled with and a text put before it.
            const QVariantMap format = bound.toMap();
            text = format.value(QStringLiteral("prefix")).toString()
                   + FormatProgramText(format.value(QStringLiteral("number")).toInt(),
                                       format.value(QStringLiteral("args")).toList());
        } else {
            text = GetProgramText(bound.toInt());
        }
        // sizeof counts the terminating NUL, hence the -1: "fyProgramText.text" updates "text".
        object->setProperty(name.sliced(sizeof(kBoundPrefix) - 1).constData(), text);
    }
}
} // namespace

void BindProgramText(QObject *object, const char *property, int number)
{
    // The number is stored as well as the text, so that a later ApplyBoundProgramTexts can redo
    // the text in another language.
    object->setProperty((QByteArray(kBoundPrefix) + property).constData(), number);
    object->setProperty(property, GetProgramText(number));
}

void BindFormattedProgramText(
    QObject *object, const char *property, int number, const QVariantList &args, const QString &prefix)
{
    object->setProperty((QByteArray(kBoundPrefix) + property).constData(),
                        QVariantMap{{QStringLiteral("number"), number},
                                    {QStringLiteral("args"), args},
                                    {QStringLiteral("prefix"), prefix}});
    object->setProperty(property, prefix + FormatProgramText(number, args));
}

void BindItemProgramText(QAbstractItemModel *model, int row, int number)
{
    const QModelIndex index = model->index(row, 0);
    model->setData(index, number, kItemTextRole);
    model->setData(index, GetProgramText(number), Qt::DisplayRole);
    model->setProperty(kBoundItems, true);
}

void ApplyBoundProgramTexts(QObject *root)
{
    if (!root)
        return;
    applyBound(root);
    // The root is applied first, then every descendant, found recursively.
    const QList<QObject *> below = root->findChildren<QObject *>();
    for (QObject *object : below)
        applyBound(object);
}

void TranslateComponent(int language, QObject *component)
{
    // Bound texts are refreshed before translation lines run, so a line naming the same property
    // overrides the bound text.
    ApplyBoundProgramTexts(component);
    TfyTranslationState &state = translationState();
    if (!state.store)
        state.store = std::make_unique<TfyTranslationStore>(LanguagePackFile());
    state.store->translate(language, component);
}
