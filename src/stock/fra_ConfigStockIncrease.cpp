/*
 * Records animals or plants arriving in a tank. The species is typed with completions from the
 * lexicon or picked from the species tree, and a pick is kept in m_chosen until the text changes
 * again. SaveData resolves the species inside the stock transaction, finding it by its Latin name
 * or creating it, then creates a new stock version and event and writes one detail per sex row.
 * After the commit it reloads the species tree when a species was created and moves m_rec to the
 * new version and species.
 */
#include "stock/fra_ConfigStockIncrease.h"

#include "species/dm_Species.h"
#include "species/fy_SpeciesCommands.h"
#include "texts/fy_ProgramTexts.h"
#include "ui/fy_ThemeIcon.h"

#include <QCompleter>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringListModel>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>

#include <cstdlib>

TfraConfigStockIncrease::TfraConfigStockIncrease(TStockDialogContext &ctx, QWidget *parent)
    : TfraConfigStockIncrease(ctx, QStringLiteral("fraConfigStockIncrease"), parent)
{
    Loaded();
}

TfraConfigStockIncrease::TfraConfigStockIncrease(TStockDialogContext &ctx,
                                                 const QString &name,
                                                 QWidget *parent)
    : TfraConfigStockChange(ctx, name, {70, 63}, {true, true}, colCount, parent)
{
    edtSpecies = new QLineEdit(this);
    edtSpecies->setObjectName(QStringLiteral("edtSpecies"));
    edtSpecies->setMinimumWidth(320);
    m_completions = new QStringListModel(this);
    acSpecies = new QCompleter(m_completions, this);
    acSpecies->setObjectName(QStringLiteral("acSpecies"));
    acSpecies->setCaseSensitivity(Qt::CaseInsensitive);
    edtSpecies->setCompleter(acSpecies);
    btnOpenSpecies = new QToolButton(this);
    btnOpenSpecies->setObjectName(QStringLiteral("btnOpenSpecies"));
    btnOpenSpecies->setIcon(ThemeIcon("edit-find", QStyle::SP_FileDialogContentsView));
    btnOpenSpecies->setToolTip(GetProgramText(593));
    btnOpenSpecies->setAutoRaise(true);
    // The base's species row is reused: its label is hidden, and the edit, stretched, and the pick
    // button join its horizontal layout.
    lbSpeciesValue->hide();
    auto *speciesBox = static_cast<QHBoxLayout *>(lbSpeciesValue->parentWidget()->layout());
    speciesBox->addWidget(edtSpecies, 1);
    speciesBox->addWidget(btnOpenSpecies);
    lbSpecies->setBuddy(edtSpecies);
    connect(edtSpecies, &QLineEdit::textChanged, this, &TfraConfigStockIncrease::edtSpeciesTextChanged);
    connect(btnOpenSpecies, &QToolButton::clicked, this, &TfraConfigStockIncrease::btnOpenSpeciesClick);
}

void TfraConfigStockIncrease::LoadData(const rStockData &rec)
{
    m_rec = rec;
    m_titleText = 73;
    dpDate->setDate(QDate::currentDate());
    // Only an existing entry (StockId above 0) prefills its Latin name; the cursor goes to 0 so
    // that the start of the name stays in view.
    if (rec.StockId > 0) {
        edtSpecies->setText(rec.Latin);
        edtSpecies->setCursorPosition(0);
    }
    fillClients(0);
    // Every quality is offered, not only those the tank holds.
    fillCombo(cmbSelectGeneration, m_ctx.stock.GetQualityList(), -1);
    fillCombo(cmbSelectAction, m_ctx.stock.GetChangeTypeList(0), -1);
    fillSexRows();
}

void TfraConfigStockIncrease::edtSpeciesTextChanged(const QString &text)
{
    // Any edit drops the picked species, so the typed name decides unless the picker was used
    // last.
    m_chosen = {};
    // The lexicon is asked once, at the first character, for names of the entry's kingdom; the
    // completer then filters that list itself, case-insensitively, as the text grows.
    if (text.size() == 1) {
        QStringList names;
        for (const auto &[latin, id] : m_ctx.species.LookupSpecies(m_rec.KingdomId, text))
            names << latin;
        m_completions->setStringList(names);
    } else if (text.isEmpty()) {
        m_completions->setStringList({});
    }
}

void TfraConfigStockIncrease::btnOpenSpeciesClick()
{
    rSpeciesData picked;
    if (!PickSpecies(m_ctx.species, m_ctx.biotopes, m_rec.KingdomId, this, picked))
        return;
    // The text is set before m_chosen because setText fires edtSpeciesTextChanged, which clears
    // m_chosen.
    edtSpecies->setText(picked.Latin);
    // A pick without a kingdom keeps the entry's kingdom.
    m_chosen = {picked.KingdomId > 0 ? picked.KingdomId : m_rec.KingdomId,
                picked.FamilyId,
                picked.GenusId,
                picked.SpeciesId,
                picked.Latin};
}

bool TfraConfigStockIncrease::validateCounts()
{
    for (int row = 0; row < kSexRows; ++row)
        if (cellValue(row, colCount) > 0)
            return true;
    showError(grdStock, GetProgramText(77));
    return false;
}

bool TfraConfigStockIncrease::Validate()
{
    // Checks run in order and stop at the first failure: species name, date, counts, comment.
    if (edtSpecies->text().trimmed().isEmpty()) {
        showError(edtSpecies, GetProgramText(66));
        return false;
    }
    return validateDate() && validateCounts() && validateComment();
}

void TfraConfigStockIncrease::insertDetails(int stockId, int eventId)
{
    const int quality = chosenId(cmbSelectGeneration);
    // Writes every sex row, zero counts included, as positive counts of the chosen quality.
    for (int row = 0; row < kSexRows; ++row)
        m_ctx.stock.InsertStockDetail(m_ctx.stock.trStock,
                                      stockId,
                                      m_rec.TankId,
                                      eventId,
                                      row + 1,
                                      cellValue(row, colCount),
                                      cellValue(row, colSize),
                                      quality);
}

void TfraConfigStockIncrease::SaveData()
{
    TdmStock &dm = m_ctx.stock;
    // A local copy, so resolving the typed name leaves m_chosen untouched.
    TChosenSpecies species = m_chosen;
    TNewStock made;
    bool created = false;
    RunStockWrite(dm, [&] {
        // Without a pick, the trimmed name is first looked up within the open transaction and is
        // created only when not found; created records that the species tree must be reloaded.
        if (species.SpeciesId <= 0) {
            const QString latin = edtSpecies->text().trimmed();
            rSpeciesData found = m_ctx.species.FindSpeciesByLatin(latin, dm.trStock);
            if (found.SpeciesId <= 0) {
                found = m_ctx.species.FindOrCreateSpecies(m_rec.KingdomId, dm.trStock, false, latin);
                created = true;
            }
            species = {found.KingdomId, found.FamilyId, found.GenusId, found.SpeciesId, found.Latin};
        }
        made = dm.NewStock(dm.trStock,
                           m_rec.TankId,
                           etStockIncrease,
                           species.KingdomId,
                           species.FamilyId,
                           species.GenusId,
                           species.SpeciesId,
                           chosenId(cmbSelectClient),
                           chosenId(cmbSelectAction),
                           chosenDate(),
                           ceMoney->value(),
                           QString(),
                           comment());
        insertDetails(made.StockId, made.EventId);
    });
    // Runs only after RunStockWrite returned, so the tree is reloaded only for a species that was
    // committed.
    if (created && m_ctx.refreshSpecies)
        m_ctx.refreshSpecies();
    // m_rec takes the new version and the resolved species so that the notification carries them.
    m_rec.StockId = made.StockId;
    m_rec.KingdomId = species.KingdomId;
    m_rec.FamilyId = species.FamilyId;
    m_rec.GenusId = species.GenusId;
    m_rec.SpeciesId = species.SpeciesId;
    m_rec.Latin = species.Latin;
    m_rec.ImageIndex = 2;
    notifySaved(made.EventId, dpDate->date(), etStockIncrease);
}
