#pragma once

#include "pages/fy_FinnDHTMLEdit.h"

class TdmPages;
class TfyEventTreeView;

/// Tank, kingdom and stock pages of the stock tree.
class TfyStockEditor : public TFinnDHTMLEdit
{
    Q_OBJECT

public:
    TfyStockEditor(TdmPages &pages, TdmStock &stock, const QString &workFolder, QWidget *parent = nullptr);

    /// Shows the record unless it is the entry shown already.
    void ShowStock(const rStockData &rec);
    void ShowData(const rStockData &rec);
    void ShowEmpty() override;
    void RefreshElement(const QString &id) override;
    void RefreshPage(bool withValues) override;
    int GetPageKind() const { return TfyStockPages::Kind(m_rec); }
    /// The stock page's Latin name, else the record's title.
    QString GetPageTitle() const;
    QString PageTitle() const override { return GetPageTitle(); }
    const rStockData &Record() const { return m_rec; }

private:
    TfyStockPages m_builder;
    rStockData m_rec;
    bool m_shown = false;
};

/// Event type, event date and event pages of the diary.
class TfyEventEditor : public TFinnDHTMLEdit
{
    Q_OBJECT

public:
    TfyEventEditor(TdmPages &pages, TdmEvent &events, const QString &workFolder, QWidget *parent = nullptr);

    /// The diary whose arrangement and tank the pages follow.
    TfyEventTreeView *EventTreeView = nullptr;

    void ShowEvent(const rEventData &rec);
    void ShowData(const rEventData &rec);
    void ShowEmpty() override;
    void RefreshElement(const QString &id) override;
    void RefreshPage(bool withValues) override;
    QString PageTitle() const override { return m_pageTitle; }
    const rEventData &Record() const { return m_rec; }

private:
    TfyEventPages m_builder;
    rEventData m_rec;
    QString m_pageTitle;
    bool m_shown = false;
};

/// Family, genus and species pages of the lexicon.
class TfySpeciesEditor : public TFinnDHTMLEdit
{
    Q_OBJECT

public:
    TfySpeciesEditor(TdmPages &pages,
                     TdmSpecies &species,
                     const QString &workFolder,
                     QWidget *parent = nullptr);

    void ShowSpecies(const rSpeciesData &rec);
    void ShowEmpty() override;
    void RefreshElement(const QString &id) override;
    void RefreshPage(bool withValues) override;
    QString PageTitle() const override { return m_rec.Latin; }
    const rSpeciesData &Record() const { return m_rec; }

protected:
    void appMsg(TfyAppMsg message, int wParm, int lParm) override;

private:
    void showRecord();

    TfySpeciesPages m_builder;
    rSpeciesData m_rec;
    bool m_shown = false;
};
