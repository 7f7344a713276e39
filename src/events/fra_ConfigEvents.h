#pragma once

#include "events/fra_ConfigEventBase.h"

class QComboBox;
class QLineEdit;
class TdmTanks;

/// A frame whose own field is a required name (a disease, an additive, a keeper's event title).
class TfraConfigEventNamed : public TfraConfigEventBase
{
    Q_OBJECT

public:
    TfraConfigEventNamed(TdmEvent &dm, const QString &name, int labelTextId, QWidget *parent = nullptr);

    bool Validate() override;

    QLineEdit *edName;
    QLabel *lbName;
};

/// Type 3: the disease that broke out.
class TfraConfigEventDiseaseOutbreaking : public TfraConfigEventNamed
{
    Q_OBJECT

public:
    explicit TfraConfigEventDiseaseOutbreaking(TdmEvent &dm, QWidget *parent = nullptr);

    void LoadData(const rEventData &rec) override;
    void SaveData() override;
};

/// Type 7: the additive given to the water.
class TfraConfigEventWaterAdditing : public TfraConfigEventNamed
{
    Q_OBJECT

public:
    explicit TfraConfigEventWaterAdditing(TdmEvent &dm, QWidget *parent = nullptr);

    void LoadData(const rEventData &rec) override;
    void SaveData() override;
};

/// A keeper's own type: the event's title is its own field; the record's type is written.
class TfraConfigEventUser : public TfraConfigEventNamed
{
    Q_OBJECT

public:
    explicit TfraConfigEventUser(TdmEvent &dm, QWidget *parent = nullptr);

    void LoadData(const rEventData &rec) override;
    void SaveData() override;
};

/// Type 4: which filter of the tank was cleaned.
class TfraConfigEventFilterCleaning : public TfraConfigEventBase
{
    Q_OBJECT

public:
    TfraConfigEventFilterCleaning(TdmEvent &dm, TdmTanks &tanks, QWidget *parent = nullptr);

    void LoadData(const rEventData &rec) override;
    bool Validate() override;
    void SaveData() override;

    QComboBox *cmbFilter;
    QLabel *lbFilter;

private:
    TdmTanks &m_tanks;
};

/// Type 5: how many litres were changed.
class TfraConfigEventWaterChanging : public TfraConfigEventBase
{
    Q_OBJECT

public:
    explicit TfraConfigEventWaterChanging(TdmEvent &dm, QWidget *parent = nullptr);

    void LoadData(const rEventData &rec) override;
    bool Validate() override;
    void SaveData() override;

    QLineEdit *edVolume;
    QLabel *lbVolume;

private:
    /// The typed volume; 0 when it is no whole number or too large.
    int volume() const;
};
