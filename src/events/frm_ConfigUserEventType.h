#pragma once

#include "db/fy_RowStamp.h"
#include "events/dm_Event.h"
#include "ui/fy_FormBase.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

/// One of the keeper's own event types: title, comment and picture. Ok writes it in trEventType,
/// which the list of types commits or discards as a whole.
class TfrmConfigUserEventType : public TfyForm
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1057;

    /// rec.TypeId 0: a new type.
    TfrmConfigUserEventType(TdmEvent &dm, const TEventTypeRec &rec, QWidget *parent = nullptr);

    /// The type as written (with its new id), valid after Ok.
    const TEventTypeRec &Record() const { return m_rec; }
    bool Modified() const { return m_modified; }

    QLineEdit *edName;
    QPlainTextEdit *memCMT;
    QComboBox *cmbIcon;
    QLabel *lbName;
    QLabel *lbCMT;
    QLabel *lbIcon;
    QPushButton *btnOk;
    QPushButton *btnAbort;

public slots:
    void accept() override;

protected:
    bool CanClose() override;

private:
    TdmEvent &m_dm;
    TEventTypeRec m_rec;
    bool m_modified = false;
    bool m_accepted = false;
    TfyRowStamp m_stamp; // the stored type the fields started from
};
