/*
 * Builds a fixed-size dialog where the keeper ticks what to take from another database file, with
 * a language row shown only for generation-1 sources. chbChanged keeps the dependent boxes and Ok
 * consistent on every toggle, and Flags turns the ticks into a bitmask. accept gets the step list
 * from TdmDataPump::ImportSteps, sizes the bar to it, then runs ImportDatabase synchronously,
 * updating the label and bar from its callback. Success stores the result for Result and accepts;
 * any std::exception is shown and the dialog rejects.
 */
#include "frm_ImportDatabase.h"

#include "core/fy_Error.h"
#include "core/fy_ProgramMessage.h"
#include "texts/fy_ProgramTexts.h"
#include "ui/fy_DialogButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kStepWidth = 10; // the bar advances by this much per procedure
} // namespace

TfrmImportDatabase::TfrmImportDatabase(TdmDataPump &pump, const QString &path, QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmImportDatabase"))
    , m_pump(pump)
    , m_path(path)
{
    SetSizeable(false);
    setWindowTitle(GetProgramText(1070));

    auto *lbFile = new QLabel(FormatProgramText(1083, QDir::toNativeSeparators(path)), this);
    lbFile->setObjectName(QStringLiteral("lbFile"));
    lbFile->setTextFormat(Qt::PlainText); // a file name is the keeper's text, never markup
    lbFile->setWordWrap(true);

    auto *group = new QGroupBox(GetProgramText(1071), this);
    group->setObjectName(QStringLiteral("gbImport"));
    // Every box starts ticked, so the dependency rules already hold before the first toggle
    // reaches chbChanged.
    auto check = [this, group](const char *name, int caption) {
        auto *box = new QCheckBox(GetProgramText(caption), group);
        box->setObjectName(QLatin1String(name));
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, &TfrmImportDatabase::chbChanged);
        return box;
    };
    chbSpeciesLibrary = check("chbSpeciesLibrary", 1072);
    chbContact = check("chbContact", 1073);
    chbTanks = check("chbTanks", 1074);
    chbStock = check("chbStock", 1075);
    chbTasks = check("chbTasks", 1076);
    chbExpenses = check("chbExpenses", 1052);
    auto *boxes = new QVBoxLayout(group);
    boxes->addWidget(chbSpeciesLibrary);
    boxes->addWidget(chbContact);
    boxes->addWidget(chbTanks);
    // Stock and tasks sit indented under tanks, whose tick they depend on.
    auto indented = [boxes](QWidget *w) {
        auto *row = new QHBoxLayout;
        row->addSpacing(24);
        row->addWidget(w);
        boxes->addLayout(row);
    };
    indented(chbStock);
    indented(chbTasks);
    boxes->addWidget(chbExpenses);

    lbLanguage = new QLabel(GetProgramText(1077), this);
    lbLanguage->setObjectName(QStringLiteral("lbLanguage"));
    cmbLanguage = new QComboBox(this);
    cmbLanguage->setObjectName(QStringLiteral("cmbLanguage"));
    cmbLanguage->addItem(GetProgramText(277), 1);
    cmbLanguage->addItem(GetProgramText(278), 2);
    // A German system locale preselects the first entry (id 1), any other locale the second (id
    // 2).
    cmbLanguage->setCurrentIndex(QLocale::system().language() == QLocale::German ? 0 : 1);
    lbLanguage->setBuddy(cmbLanguage);
    auto *language = new QHBoxLayout;
    language->addWidget(lbLanguage);
    language->addWidget(cmbLanguage, 1);

    lbImport = new QLabel(this);
    lbImport->setObjectName(QStringLiteral("lbImport"));
    pgImport = new QProgressBar(this);
    pgImport->setObjectName(QStringLiteral("pgImport"));
    // A placeholder range until accept knows how many steps there are.
    pgImport->setRange(0, kStepWidth);
    pgImport->setValue(0);
    pgImport->setTextVisible(false);

    QDialogButtonBox *buttons = AddDialogButtons(this, btnOk, btnAbort, &btnHelp, kHelpContext);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbFile);
    layout->addWidget(group);
    layout->addLayout(language);
    layout->addWidget(lbImport);
    layout->addWidget(pgImport);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(460);
    // Starts as generation 2, which hides the language row until a caller names a 1.x source.
    SetImportMode(2, 0);
}

TfrmImportDatabase::~TfrmImportDatabase() = default;

void TfrmImportDatabase::SetImportMode(int major, int minor)
{
    m_major = major;
    m_minor = minor;
    const bool generation1 = major == 1;
    lbLanguage->setVisible(generation1);
    cmbLanguage->setVisible(generation1);
}

int TfrmImportDatabase::Flags() const
{
    int flags = 0;
    if (chbSpeciesLibrary->isChecked())
        flags |= ifSpeciesLibrary;
    if (chbContact->isChecked())
        flags |= ifContacts;
    if (chbTanks->isChecked())
        flags |= ifTanks;
    if (chbStock->isChecked())
        flags |= ifStock;
    if (chbTasks->isChecked())
        flags |= ifTasks;
    if (chbExpenses->isChecked())
        flags |= ifExpenses;
    return flags;
}

int TfrmImportDatabase::LanguageId() const
{
    return cmbLanguage->currentData().toInt();
}

// Unticking Tanks clears and disables both Stock and Tasks; unticking only the species library
// does so for Stock alone. Ticking again re-enables a box but leaves it unticked. Each clearing
// fires toggled and re-enters this slot, which then finds the same state.
void TfrmImportDatabase::chbChanged()
{
    const bool library = chbSpeciesLibrary->isChecked();
    const bool tanks = chbTanks->isChecked();
    if (!library || !tanks)
        chbStock->setChecked(false);
    if (!tanks)
        chbTasks->setChecked(false);
    chbStock->setEnabled(library && tanks);
    chbTasks->setEnabled(tanks);
    // Stock and Tasks cannot enable Ok on their own, since either needs Tanks ticked.
    btnOk->setEnabled(library || tanks || chbContact->isChecked() || chbExpenses->isChecked());
}

void TfrmImportDatabase::accept()
{
    const int flags = Flags();
    const auto steps = TdmDataPump::ImportSteps(flags, m_major);
    // With nothing to import the dialog simply stays open.
    if (steps.empty())
        return;
    // Example: three steps give a range of 0 to 30, and a callback step of 2 sets the bar to 20.
    pgImport->setRange(0, int(steps.size()) * kStepWidth);
    pgImport->setValue(0);
    // Both buttons go off because ImportDatabase runs inside this call and cannot be interrupted
    // from the dialog.
    btnOk->setEnabled(false);
    btnAbort->setEnabled(false);
    // The import runs to its end once started; a failure has rolled everything back.
    try {
        m_result = m_pump.ImportDatabase(m_path, flags, m_major, [this](int label, int step) {
            // A label of 0 or less clears the text.
            lbImport->setText(label > 0 ? GetProgramText(label) : QString());
            pgImport->setValue(step * kStepWidth);
            // Explicit repaints, since no event loop runs until the import returns.
            lbImport->repaint();
            pgImport->repaint();
        });
    } catch (const std::exception &e) {
        // A TfyError supplies its own text; any other exception's what() is read in the local
        // 8-bit encoding.
        const auto *error = dynamic_cast<const TfyError *>(&e);
        ShowProgramMessage(FormatProgramText(1082,
                                             QDir::toNativeSeparators(m_path),
                                             error ? error->text() : QString::fromLocal8Bit(e.what())),
                           mtError,
                           {mbOK},
                           NotInList,
                           0);
        reject();
        return;
    }
    // Reached only when the import returned, so Result holds its outcome.
    TfyForm::accept();
}
