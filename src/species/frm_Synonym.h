#pragma once

#include "db/fy_IBQueryModel.h"
#include "species/dm_Species.h"
#include "ui/fy_FormBase.h"

#include <QAbstractTableModel>

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QToolBar;

/// The synonyms of the dialog's species as one editable column LATIN over qrySynonym. A changed
/// cell is written at once in the query's transaction; a blank one is refused.
class TfySynonymModel : public TfyIBQueryModel
{
    Q_OBJECT

public:
    explicit TfySynonymModel(TfyIBQuery &query, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
    /// A cell was written.
    void Posted();

private:
};

/// The further scientific names of one species. Changes live in the synonym query's transaction
/// until Ok or Apply commits them; closing otherwise asks before they are rolled back.
class TfrmSynonym : public TfyForm
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1013;

    explicit TfrmSynonym(TdmSpecies &dm, QWidget *parent = nullptr);
    ~TfrmSynonym() override;

    /// Opens the synonyms of the species.
    void SetSpecies(const rSpeciesData &rec);
    const rSpeciesData &Species() const { return m_species; }
    /// Something was added, changed or deleted since the last Apply.
    bool Modified() const { return m_modified; }

    /// Takes a typed input line over, posts a pending row and commits. Raises when a step fails;
    /// false when a post was abandoned.
    bool ApplySynonyms();
    /// Adds a synonym as the input line does; false (nothing added) for a blank text.
    bool AddSynonym(const QString &latin);
    /// Enables aDelete.
    void UpdateActions();

    QToolBar *tbSynonym;
    QTableView *SynonymGrid;
    QLineEdit *edNewSynonym;
    QAction *aDelete;
    QMenu *pmMenu;
    QPushButton *btnOK;
    QPushButton *btnAbort;
    QPushButton *btnApply;

public slots:
    void accept() override;

protected:
    bool CanClose() override;

private:
    void aDeleteTriggered();

    TdmSpecies &m_dm;
    TfySynonymModel *m_model;
    rSpeciesData m_species;
    bool m_modified = false;
    bool m_accepting = false;
};
