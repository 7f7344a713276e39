#pragma once

#include "events/dm_Event.h"
#include "ui/fy_FormBase.h"

#include <vector>

class QAction;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QToolBar;

/// The keeper's own event types. Every new, changed or deleted type of a visit is written in
/// trEventType; Ok commits them all and tells the program, Abort discards them after asking.
class TfrmConfigUserEventTypes : public TfyForm
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1057;
    enum TColumn
    {
        colIcon,
        colName,
        colComment,
        colCount
    };

    explicit TfrmConfigUserEventTypes(TdmEvent &dm, QWidget *parent = nullptr);
    ~TfrmConfigUserEventTypes() override;
    void Translate(int oldLanguage, int newLanguage) override;

    bool Modified() const { return m_modified; }
    /// The types as the list shows them, in its order.
    const std::vector<TEventTypeRec> &Types() const { return m_types; }
    int SelectedRow() const;
    void SelectRow(int row);

    /// The commands; each is what the actions of the bar and the context menu run. Change and
    /// delete act on the selected row.
    void NewType();
    void ChangeType();
    void DeleteType();

    QTableView *EventTypeGrid;
    QToolBar *barEventTypes;
    QAction *aNewEvent;
    QAction *aUpdateEvent;
    QAction *aDeleteEvent;
    QPushButton *btnOk;
    QPushButton *btnAbort;
    QPushButton *btnHelp;

public slots:
    void accept() override;

protected:
    bool CanClose() override;

private:
    void wordHeaders();
    void reload(int selectTypeId);
    void updateCommands();

    TdmEvent &m_dm;
    QStandardItemModel *m_model;
    std::vector<TEventTypeRec> m_types;
    bool m_modified = false;
    bool m_accepted = false;
};
