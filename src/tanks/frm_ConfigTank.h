#pragma once

#include "tanks/dm_Tanks.h"
#include "ui/fy_FormBase.h"

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TfrmConfigTanks;

/// What the tank dialogs read from their fields once the input check has passed.
struct TTankInput
{
    QString name; // as typed
    QString comment;
    int typeId = 0;
    QString typeName;
    int length = 0;
    int width = 0;
    int height = 0;
};

/// The fields, the input check and the closing rules shared by the two tank dialogs: the row
/// dialog of the tank list and the tank dialog of the ribbon. Subclasses load and save.
class TfyConfigTankForm : public TfyForm
{
    Q_OBJECT

public:
    /// false: a new tank; true: an existing one, whose values are loaded. Clears the changed flag.
    void SetEditMode(bool edit);
    void Translate(int oldLanguage, int newLanguage) override;
    bool EditMode() const { return m_editMode; }
    bool Changed() const { return m_changed; }

    QLabel *lbName;
    QLabel *lbType;
    QLabel *lbLength;
    QLabel *lbWidth;
    QLabel *lbHeight;
    QLabel *lbCMT;
    QLabel *lbVolume;
    /// The litres of the dimensions as typed; empty while a dimension is no valid number.
    QLabel *lbVolumeValue;
    QLineEdit *edName;
    QComboBox *cmbType;
    QLineEdit *edLength;
    QLineEdit *edWidth;
    QLineEdit *edHeight;
    QPlainTextEdit *memComment;
    QPushButton *btnOk;
    QPushButton *btnAbort;

public slots:
    void accept() override;

protected:
    TfyConfigTankForm(QWidget *parent, const QString &name);

    void fillTypes(const TdmTanks::TItemList &types);
    /// Selects the type of the id; false when the list has none of it.
    bool selectType(int typeId);
    /// Puts a tank's values into the fields without setting the changed flag.
    void loadFields(const TTankInput &values);

    virtual void LoadNew() = 0;
    virtual void LoadExisting() = 0;
    /// Whether no tank has the name yet, ignoring case; asked for new tanks only.
    virtual bool IsNewName(const QString &name) = 0;
    /// Stores the input; false keeps the dialog open (the reason has been shown).
    virtual bool Save(const TTankInput &input) = 0;

    bool CanClose() override;
    void RestorePlacement() override;

private:
    std::optional<TTankInput> checkInput();
    std::optional<int> checkDimension(QLineEdit *field, const QLabel *label);
    void markChanged();
    void showVolume();

    bool m_editMode = false;
    bool m_changed = false;
    bool m_loading = false;
    bool m_accepted = false;
};

/// The row dialog of the tank list: edits one row, which the list writes to the database.
class TfrmConfigTank : public TfyConfigTankForm
{
    Q_OBJECT

public:
    explicit TfrmConfigTank(TfrmConfigTanks &list);

protected:
    void LoadNew() override;
    void LoadExisting() override;
    bool IsNewName(const QString &name) override;
    bool Save(const TTankInput &input) override;

private:
    TfrmConfigTanks &m_list;
};
