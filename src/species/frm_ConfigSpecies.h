#pragma once

#include "db/fy_RowStamp.h"
#include "species/dm_Species.h"
#include "ui/fy_FormBase.h"

#include <QWidget>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

/// A line edit with a fixed text in front of it that the user cannot change: a species is typed as
/// its epithet behind the genus name.
class TfyPrefixEdit : public QWidget
{
    Q_OBJECT

public:
    explicit TfyPrefixEdit(QWidget *parent = nullptr);

    const QString &Prefix() const { return m_prefix; }
    /// An empty prefix hides the fixed part.
    void SetPrefix(const QString &prefix);
    QString text() const;
    void setText(const QString &text);
    QLineEdit *Edit() const { return m_edit; }

signals:
    /// The text or the prefix changed.
    void Changed();

private:
    QLabel *m_prefixLabel;
    QLineEdit *m_edit;
    QString m_prefix;
};

/// A family, genus, species or sub-species, new or changed. The dialog writes nothing itself: its
/// caller reads Entry, or gives OnSave, which runs on Ok and may refuse by raising (the dialog then
/// stays open and the typed text is kept).
class TfrmConfigSpecies : public TfyForm
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1012;
    static constexpr int kModeNew = 3;
    static constexpr int kModeEdit = 2;

    explicit TfrmConfigSpecies(QWidget *parent = nullptr);

    /// kModeNew: a child of the entry given to SetEntry (a family for an empty one); kModeEdit:
    /// that entry itself. Set before SetEntry.
    int Mode = kModeNew;
    /// In kModeEdit the caption of the parent node followed by a blank, set by the caller; in
    /// kModeNew computed by SetEntry.
    QString LatinPrefix;

    void SetEntry(const rSpeciesData &rec);
    /// The entry as typed: Latin is the shown prefix followed by the trimmed text.
    const rSpeciesData &Entry() const { return m_entry; }

    std::function<void(const rSpeciesData &entry)> OnSave;
    /// In kModeEdit the stored row the entry came from, watched by the caller: OnSave runs only
    /// after the keeper chose when another connection changed it meanwhile.
    TfyRowStamp Stamp;

    QGroupBox *gbSpecies;
    QLabel *lblLatin;
    TfyPrefixEdit *edLatin;
    QLabel *lblName;
    QLineEdit *edName;
    QLabel *lblComment;
    QPlainTextEdit *memComment;
    QPushButton *btnOK;
    QPushButton *btnCancel;

public slots:
    void accept() override;

private:
    void entryChanged();

    rSpeciesData m_entry;
};
