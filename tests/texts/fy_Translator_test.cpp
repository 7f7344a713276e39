/*
 * Tests the translator that applies the GUITrans lines of a language pack to Qt object trees,
 * together with captions bound to program texts and the comma-text parser. A TfyTranslationStore
 * reads the pack when it is constructed and keeps the lines per language. translate then sets the
 * properties named by the lines whose first part matches the form's object name, converting the
 * text to each property's type. Every test caption starts as design, so any caption left untouched
 * shows. The last test uses the process-wide store behind TranslateComponent and the program
 * message handler.
 */
#include "core/fy_Error.h"
#include "core/fy_ProgramMessage.h"
#include "texts/fy_LanguagePack.h"
#include "texts/fy_Languages.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_TextFormat.h"
#include "texts/fy_Translator.h"
#include "texts/fy_Windows1252.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>
#include <map>
#include <tuple>

/// A component with the kinds of property that plain widgets lack.
class TfyTestPanel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList items MEMBER m_items)
    Q_PROPERTY(Shape shape MEMBER m_shape)
    Q_PROPERTY(double ratio MEMBER m_ratio)
    Q_PROPERTY(QObject *partner MEMBER m_partner)

public:
    enum Shape
    {
        Round,
        Square,
        Hexagon
    };
    // Registers the keys with the meta-object, which the line shape=square needs in order to reach
    // Square, matched regardless of case.
    Q_ENUM(Shape)

    using QObject::QObject;

    // Reached by index, as in items[1]; index 7, past the three entries, changes nothing.
    QStringList m_items;
    Shape m_shape = Round;
    // Set from 2,5, so doubles are read with a decimal comma.
    double m_ratio = 1.0;
    // Points to an object outside the form's children; a line can reach that object only through
    // this property.
    QObject *m_partner = nullptr;
};

namespace {
// Builds a pack with the ProgramText record first and the given lines in GUITrans_DE, whose name
// tags German.
QString writePack(const QTemporaryDir &dir, const QString &guiTrans)
{
    QByteArray bytes;
    EXPECT_TRUE(EncodeWindows1252(guiTrans, bytes));
    const QString path = dir.filePath(QStringLiteral("language.pack"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(BuildLanguagePack({{"ProgramText_DE", "10 Ja"}, {"GUITrans_DE", bytes}}));
    return path;
}

/// A form as the designer would leave it: components named by kind and role.
struct TfyTestForm
{
    // lblLength sits inside grpSize to test a dotted path through a parent, and the three unnamed
    // actions can be reached only by their index under pnlExtra.
    explicit TfyTestForm(const QString &name)
    {
        form.setObjectName(name);
        form.setWindowTitle(QStringLiteral("design"));
        lblName = new QLabel(QStringLiteral("design"), &form);
        lblName->setObjectName(QStringLiteral("lblName"));
        auto *grpSize = new QGroupBox(&form);
        grpSize->setObjectName(QStringLiteral("grpSize"));
        lblLength = new QLabel(QStringLiteral("design"), grpSize);
        lblLength->setObjectName(QStringLiteral("lblLength"));
        spnVolume = new QSpinBox(&form);
        spnVolume->setObjectName(QStringLiteral("spnVolume"));
        spnVolume->setRange(0, 500);
        aSave = new QAction(QStringLiteral("design"), &form);
        aSave->setObjectName(QStringLiteral("aSave"));
        pnlExtra = new TfyTestPanel(&form);
        pnlExtra->setObjectName(QStringLiteral("pnlExtra"));
        pnlExtra->m_partner = &partner;
        partner.setObjectName(QStringLiteral("lblPartner"));
        pnlExtra->m_items = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        for (int i = 0; i < 3; ++i)
            new QAction(QStringLiteral("design"), pnlExtra);
    }

    // Relies on the three actions being pnlExtra's only children, in creation order.
    QAction *extraAction(int i) const { return qobject_cast<QAction *>(pnlExtra->children().at(i)); }

    QWidget form;
    // Not parented to form, so only the partner property links it to the tree.
    QLabel partner{QStringLiteral("design")};
    QLabel *lblName;
    QLabel *lblLength;
    QSpinBox *spnVolume;
    QAction *aSave;
    TfyTestPanel *pnlExtra;
};

// Twenty-four lines in all. Mixed in with the valid ones are lines for other forms, unknown
// components or properties, values that do not convert and indexes out of range. There are also
// lines with no equals sign, an empty component name or a non-numeric index, and the count and the
// untouched captions show each is skipped.
const char16_t *kTranslations = u"frmTankEdit.lblName.text=Anderer Name\r\n"
                                u"frmTank.windowTitle=Becken\r\n"
                                u"FRMTANK.LBLNAME.TEXT=Name\r\n"
                                u"frmTank.grpSize.lblLength.text=Länge\r\n"
                                u"frmTank.lblMissing.text=nie\r\n"
                                u"frmTank.lblName.noSuchProperty=nie\r\n"
                                u"frmTank.spnVolume.value=42\r\n"
                                u"frmTank.spnVolume.maximum=viel\r\n"
                                u"frmTank.lblName.alignment=alignright|AlignVCenter\r\n"
                                u"frmTank.lblName.enabled=False\r\n"
                                u"frmTank.aSave=&Speichern,\"Speichert das Becken, sofort\"\r\n"
                                u"frmTank.pnlExtra.items[1]=B\r\n"
                                u"frmTank.pnlExtra.items[7]=nie\r\n"
                                u"frmTank.pnlExtra.shape=square\r\n"
                                u"frmTank.pnlExtra.ratio=2,5\r\n"
                                u"frmTank.pnlExtra.partner.text=Partner\r\n"
                                u"frmTank.pnlExtra[1]=Zweite Aktion\r\n"
                                u"frmTank.pnlExtra[9]=nie\r\n"
                                u"frmTank.lblName=kein Ziel\r\n"
                                u"frmTank.lblName.text\r\n"
                                u"frmTank..text=nie\r\n"
                                u"frmTank.lblName[x].text=nie\r\n"
                                u"frmTankEdit.windowTitle=Becken bearbeiten\r\n"
                                u"frmOther.lblName.text=fremd\r\n";
} // namespace

TEST(Translator, AppliesTheComponentsLines)
{
    QTemporaryDir dir;
    const TfyTranslationStore store(writePack(dir, QString::fromUtf16(kTranslations)));
    // A pack of German records alone, as the packs before English: German, and no English.
    EXPECT_TRUE(store.lines(2).isEmpty());
    // The count is 24, every line of the record, so malformed lines are still held and only
    // skipped when applied.
    EXPECT_EQ(store.lines(1).size(), 24);
    EXPECT_TRUE(store.lines(3).isEmpty());

    TfyTestForm tank(QStringLiteral("frmTank"));
    TfyTestForm edit(QStringLiteral("frmTankEdit"));
    // Only the tank form's tree is touched; edit is a separate widget.
    store.translate(1, &tank.form);

    EXPECT_EQ(tank.form.windowTitle(), QStringLiteral("Becken"));
    // The upper-case line FRMTANK.LBLNAME.TEXT sets this, so form, component and property names
    // match regardless of case.
    EXPECT_EQ(tank.lblName->text(), QStringLiteral("Name"));
    EXPECT_EQ(tank.lblLength->text(), QStringLiteral("Länge"));
    EXPECT_EQ(tank.spnVolume->value(), 42);
    // viel is not a number, so the maximum stays at 500.
    EXPECT_EQ(tank.spnVolume->maximum(), 500);
    // Alignment flag names match regardless of case and are joined by |.
    EXPECT_EQ(tank.lblName->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_FALSE(tank.lblName->isEnabled());
    // A line naming an action but no property is comma text: the first item becomes the caption,
    // and the second becomes both tool tip and status tip. The quotes keep the comma inside the
    // tip.
    EXPECT_EQ(tank.aSave->text(), QStringLiteral("&Speichern"));
    EXPECT_EQ(tank.aSave->toolTip(), QStringLiteral("Speichert das Becken, sofort"));
    EXPECT_EQ(tank.aSave->statusTip(), QStringLiteral("Speichert das Becken, sofort"));
    EXPECT_EQ(tank.pnlExtra->m_items,
              (QStringList{QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("c")}));
    EXPECT_EQ(tank.pnlExtra->m_shape, TfyTestPanel::Square);
    EXPECT_DOUBLE_EQ(tank.pnlExtra->m_ratio, 2.5);
    EXPECT_EQ(tank.partner.text(), QStringLiteral("Partner"));
    EXPECT_EQ(tank.extraAction(0)->text(), QStringLiteral("design"));
    // Unquoted, the blank splits Zweite Aktion into caption and tool tip, as ParseCommaText does.
    EXPECT_EQ(tank.extraAction(1)->text(), QStringLiteral("Zweite"));
    EXPECT_EQ(tank.extraAction(1)->toolTip(), QStringLiteral("Aktion"));
    // The lines of the form whose name only begins like this one stay apart.
    EXPECT_EQ(edit.form.windowTitle(), QStringLiteral("design"));
    EXPECT_EQ(edit.lblName->text(), QStringLiteral("design"));

    // Language 2 has no lines in this pack, so the edit form keeps its design title.
    store.translate(2, &edit.form);
    EXPECT_EQ(edit.form.windowTitle(), QStringLiteral("design"));
    store.translate(1, &edit.form);
    EXPECT_EQ(edit.form.windowTitle(), QStringLiteral("Becken bearbeiten"));
    EXPECT_EQ(edit.lblName->text(), QStringLiteral("Anderer Name"));
    // Translating the edit form leaves the tank form as it was.
    EXPECT_EQ(tank.lblName->text(), QStringLiteral("Name"));

    TfyTestForm untouched(QStringLiteral("frmTank"));
    // The store holds no lines for 0 and 3, so translate leaves the form alone for them.
    store.translate(0, &untouched.form);
    store.translate(3, &untouched.form);
    EXPECT_EQ(untouched.form.windowTitle(), QStringLiteral("design"));
}

// Captions bound to program texts follow a change of the texts: plain, filled with arguments
// (numbers in the new language's form, a fixed prefix kept) and the items of a choice list.
TEST(Translator, BoundCaptionsAreWordedAgainInTheNewLanguage)
{
    const std::map<int, QString> german = {{1, QStringLiteral("Becken")},
                                           {2, QStringLiteral("%s: %.1f Liter")}};
    const std::map<int, QString> english = {{1, QStringLiteral("Tank")},
                                            {2, QStringLiteral("%s: %.1f litres")}};
    const std::map<int, QString> *shown = &german;
    // The providers capture shown by reference, and each case switches language by repointing it.
    RegisterProgramTextProviders(
        [&shown](int number) {
            return shown->count(number) ? shown->at(number) : QString();
        },
        [&shown](int number, const QVariantList &args) {
            return FormatText(shown->count(number) ? shown->at(number) : QString(), args);
        });
    const QLocale before = ProgramLocale();
    // The captions are bound under the German locale, as in the first case.
    SetProgramLocale(LanguageLocale(kLanguageGerman));

    QWidget window;
    auto *plain = new QLabel(&window);
    auto *formatted = new QLabel(&window);
    auto *list = new QStandardItemModel(&window);
    list->appendRow(new QStandardItem);
    list->appendRow(new QStandardItem(QStringLiteral("Amazonas"))); // a name: stays
    BindProgramText(plain, "text", 1);
    // The fixed prefix, a blank here, is put in front of the formatted text each time it is worded
    // again.
    BindFormattedProgramText(formatted, "text", 2, {QStringLiteral("Amazonas"), 1234.5}, QStringLiteral(" "));
    // Row 0 of the model is bound to text 1; row 1 keeps its own text.
    BindItemProgramText(list, 0, 1);

    struct Case
    {
        const char *what;
        const std::map<int, QString> *texts;
        int language;
        const char *plain, *formatted, *item;
    };
    const Case cases[] = {
        {"German", &german, kLanguageGerman, "Becken", " Amazonas: 1234,5 Liter", "Becken"},
        {"English", &english, kLanguageEnglish, "Tank", " Amazonas: 1234.5 litres", "Tank"},
        {"German again", &german, kLanguageGerman, "Becken", " Amazonas: 1234,5 Liter", "Becken"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        shown = c.texts;
        // The English locale writes 1234.5 with a point and the German one with a comma, so the
        // arguments are formatted anew for each language, not just the text.
        SetProgramLocale(LanguageLocale(c.language, QLocale(QLocale::English, QLocale::UnitedKingdom)));
        // One call rewords every bound caption under window, including the model items, since the
        // model is a child of window.
        ApplyBoundProgramTexts(&window);
        EXPECT_EQ(plain->text(), QString::fromUtf8(c.plain));
        EXPECT_EQ(formatted->text(), QString::fromUtf8(c.formatted));
        EXPECT_EQ(list->item(0)->text(), QString::fromUtf8(c.item));
        EXPECT_EQ(list->item(1)->text(), QStringLiteral("Amazonas"));
    }
    // Locale and providers are process-wide; restoring them keeps later tests from seeing this
    // test's locale or lambdas that refer to its local maps.
    SetProgramLocale(before);
    UnregisterProgramTextProviders();
}

TEST(Translator, CommaText)
{
    struct Case
    {
        const char16_t *text;
        QStringList items;
    };
    // Blanks as well as commas separate unquoted items, and quotes keep both. A doubled quote
    // inside quotes becomes one quote, and an empty place between commas or after the last one is
    // an empty item. An unclosed quote runs to the end.
    const Case cases[] = {
        {u"", {}},
        {u"   ", {}},
        {u"a,b", {QStringLiteral("a"), QStringLiteral("b")}},
        {u" a  b ,c ", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {u"\"a, b\",\"c d\"", {QStringLiteral("a, b"), QStringLiteral("c d")}},
        {u"\"sagt \"\"hallo\"\"\"", {QStringLiteral("sagt \"hallo\"")}},
        {u"a,,b", {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {u"a,", {QStringLiteral("a"), QString()}},
        {u"\"offen", {QStringLiteral("offen")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(ParseCommaText(QString::fromUtf16(c.text)), c.items);
    }
}

TEST(Translator, EachLanguageFromItsOwnRecords)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("language.pack"));
    // German and English records are interleaved, so each language must be gathered by its tag,
    // not by position.
    const QByteArray pack = BuildLanguagePack({
        {"GUITrans.de.guitrans", "frmTank.windowTitle=Becken\r\nfrmTank.lblName.text=Name des Beckens"},
        {"ProgramText.de.programtexts", "10 Ja"},
        {"ProgramText.en.programtexts", "10 Yes"},
        {"GUITrans.en.guitrans", "frmTank.windowTitle=Tank\r\nfrmTank.lblName.text=Tank name"},
    });
    auto write = [&path](const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(pack);
    {
        const TfyTranslationStore store(path);
        TfyTestForm tank(QStringLiteral("frmTank"));
        // Back and forth: each language sets every caption the other one set.
        for (const auto &[language, title, name] : {std::tuple{2, "Tank", "Tank name"},
                                                    std::tuple{1, "Becken", "Name des Beckens"},
                                                    std::tuple{2, "Tank", "Tank name"}}) {
            // Switching back and forth shows that each language sets every caption anew, with
            // nothing left over from the last.
            store.translate(language, &tank.form);
            EXPECT_EQ(tank.form.windowTitle(), QString::fromLatin1(title));
            EXPECT_EQ(tank.lblName->text(), QString::fromLatin1(name));
        }
    }
    // The English record at the end cut short: German stays whole, English translates nothing.
    write(pack.chopped(3));
    const TfyTranslationStore store(path);
    // The three bytes cut fall in the last record, the English GUI one, so the two German lines
    // still load and the constructor does not throw.
    EXPECT_EQ(store.lines(1).size(), 2);
    EXPECT_TRUE(store.lines(2).isEmpty());
}

TEST(Translator, DamagedPackRaises)
{
    QTemporaryDir dir;
    const QString path = writePack(dir, QStringLiteral("frmTank.windowTitle=Becken"));
    QFile::resize(path, QFileInfo(path).size() - 2);
    // The cut falls in GUITrans_DE, the last record and the one language 1 needs, so constructing
    // the store throws.
    EXPECT_THROW(TfyTranslationStore store(path), TfyError);
}

// The process-wide store is created once; this is the only test that creates it.
TEST(Translator, MissingPackIsReportedOncePerLanguage)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("Languages/language.pack"));
    // The path must be set before the first TranslateComponent, which creates the process-wide
    // store.
    SetLanguagePackFile(missing);
    QStringList shown;
    // The handler receives the message in place of a dialog and checks it is an error offering OK
    // only, with no default button and no help.
    const TfyMessageHandler previous = SetProgramMessageHandler(
        [&shown](
            const QString &text, TMsgDlgType kind, TfyMsgDlgButtons buttons, TfyMsgDlgBtn def, int help) {
            EXPECT_EQ(kind, mtError);
            EXPECT_TRUE(buttons.contains(mbOK));
            EXPECT_FALSE(buttons.contains(mbCancel));
            EXPECT_EQ(def, NotInList);
            EXPECT_EQ(help, 0);
            shown.append(text);
            return int(mrOk);
        });
    TfyTestForm tank(QStringLiteral("frmTank"));
    TranslateComponent(1, &tank.form);
    TranslateComponent(2, &tank.form);
    // The previous handler is put back before the checks, so no later message reaches the lambda
    // that captures shown.
    SetProgramMessageHandler(previous);
    const QString message = missing + QStringLiteral(" - File not found");
    // One message for each of the two languages, each made of the path followed by File not found.
    EXPECT_EQ(shown, (QStringList{message, message}));
    // The form keeps its design caption when no pack can be read.
    EXPECT_EQ(tank.form.windowTitle(), QStringLiteral("design"));
}

#include "fy_Translator_test.moc"
