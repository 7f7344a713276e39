#pragma once

#include "exchange/dm_DataPump.h"
#include "ui/fy_FormBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

/// Lets the keeper choose what to take over from another database file, then runs the import
/// while the dialog closes with Ok. Stock needs the species library and tanks, tasks need tanks;
/// Ok needs at least one of species library, contacts, tanks and expenses.
class TfrmImportDatabase : public TfyForm
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1049;

    TfrmImportDatabase(TdmDataPump &pump, const QString &path, QWidget *parent = nullptr);
    ~TfrmImportDatabase() override;

    /// The source's version; the language box shows only for the 1.x generation.
    void SetImportMode(int major, int minor);
    /// The flags of the ticked boxes (TImportFlag).
    int Flags() const;
    /// The chosen language id of names (1 German, 2 English).
    int LanguageId() const;
    /// What the import that closed the dialog left out.
    TImportResult Result() const { return m_result; }

    QCheckBox *chbSpeciesLibrary;
    QCheckBox *chbContact;
    QCheckBox *chbTanks;
    QCheckBox *chbStock;
    QCheckBox *chbTasks;
    QCheckBox *chbExpenses;
    QComboBox *cmbLanguage;
    QLabel *lbLanguage;
    QLabel *lbImport;
    QProgressBar *pgImport;
    QPushButton *btnOk;
    QPushButton *btnAbort;
    QPushButton *btnHelp;

public slots:
    void accept() override;

private:
    void chbChanged();

    TdmDataPump &m_pump;
    QString m_path;
    int m_major = 2;
    int m_minor = 0;
    TImportResult m_result;
};
