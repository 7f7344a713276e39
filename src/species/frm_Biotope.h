#pragma once

#include "species/dm_Species.h"
#include "ui/fy_FormBase.h"

#include <QPointer>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TfyBiotopTreeView;

/// A new biotope of a continent, or a changed one, decided by the main biotope tree's selected
/// node when the dialog is shown. Ok writes it and shows the result in that tree.
class TfrmBiotope : public TfyForm
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1012;
    static constexpr int kModeNew = 3;
    static constexpr int kModeEdit = 2;

    TfrmBiotope(TdmSpecies &dm, TfyBiotopTreeView &biotopTree, QWidget *parent = nullptr);

    /// The record of the biotope tree's selected node.
    void SetBiotope(const rBiotopeData &rec);
    const rBiotopeData &Biotope() const { return m_rec; }
    int Mode() const { return m_mode; }

    QGroupBox *gbBiotope;
    QLabel *lblTitle;
    QLineEdit *edTitle;
    QLabel *lblComment;
    QPlainTextEdit *memComment;
    QPushButton *btnOK;
    QPushButton *btnCancel;

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    /// Takes mode and fields from the tree's selected node.
    void takeSelectedNode();
    /// Reads the continent again and selects the new biotope in the middle of the view.
    void showNewBiotope();

    TdmSpecies &m_dm;
    QPointer<TfyBiotopTreeView> m_tree;
    rBiotopeData m_rec;
    int m_mode = kModeNew;
    bool m_prepared = false;
};
