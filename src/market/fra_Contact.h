#pragma once

#include "market/dm_Market.h"
#include "ui/fy_FrameBase.h"

#include <QUrl>

#include <functional>

class QListView;
class QMenu;
class QPagedPaintDevice;
class QSortFilterProxyModel;
class QStackedWidget;
class QTableView;
class TfyContactModel;

/// The contacts page of the main window: every contact as a card (style 0) or in a table with
/// the telephone numbers (1) or the internet addresses (2). New, edit and delete run through the
/// contact dialog and the data module; the grid follows without re-reading the database.
class TfraContact : public TfyFrame
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1043;

    explicit TfraContact(TdmMarket &dm, QWidget *parent = nullptr);
    ~TfraContact() override;

    /// Fills the grid with every contact; runs when the frame is created.
    void LoadContacts();
    /// Empties the grid and loads it again (after an import).
    void RefreshContacts();

    /// 0 cards, 1 telephone table, 2 internet table; the current style again does nothing.
    void SetView(int style);
    int View() const { return m_view; }

    bool CanNew() const { return true; }
    /// New: always; existing: exactly one row selected.
    bool CanEdit(bool isNew) const;
    bool CanDelete() const;
    int RowCount() const;
    int SelectedCount() const;
    /// The contact ids of the selected rows, in grid order.
    std::vector<int> SelectedIds() const;

    /// Opens the dialog for a new contact or the focused row's contact; returns the dialog's
    /// result (mrOk, mrCancel).
    int EditContact(bool isNew);
    /// Asks once, then deletes every selected contact from the last row to the first. A contact
    /// still named by a stock change is refused with a message and stays.
    void DeleteContacts();
    /// Selects and focuses the row of the contact; false when it is not in the grid.
    bool SelectContact(int clientId);
    /// Prints every row, from the first to the last, when there is at least one.
    void PrintContacts(QPagedPaintDevice &device);

    /// The context menu of the grid (the main window's contact menu); not owned.
    void SetContextMenu(QMenu *menu);

    /// How an address is opened; the desktop's handler unless a test replaces it.
    static std::function<void(const QUrl &)> &UrlOpener();

    /// Opens the e-mail (email true) or home page text as a link, or refuses it with a message.
    void OpenLink(const QString &text, bool email);

    TfyContactModel *model() const { return m_model; }
    QTableView *grdContact;
    QListView *lvContactCards;

signals:
    /// The Delete key in the grid: the main window runs its delete-contact command.
    void DeleteKeyPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void LoadPutOff() override { LoadContacts(); }

private:
    int focusedRow() const; // model row, -1 when none
    void gridDoubleClicked(const QModelIndex &index);
    void gridClicked(const QModelIndex &index);
    void showContextMenu(const QPoint &pos);

    TdmMarket &m_dm;
    TfyContactModel *m_model;
    QSortFilterProxyModel *m_proxy;
    QStackedWidget *m_stack;
    QMenu *m_contextMenu = nullptr;
    int m_view = -1;
};
