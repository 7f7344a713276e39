#pragma once

#include "ui/fy_FrameBase.h"
#include "water/dm_WaterStatistic.h"

#include <QDate>

#include <memory>

class QAction;
class QChart;
class QChartView;
class QLabel;
class QMenu;
class QStackedWidget;
class QTableView;
class TdmStatistic;
class TfraStatisticEdit;
class TfyConnection;
class TfyStatisticModel;

/// The statistics view of the current tank and range: water values, water changes or
/// electricity, each as a chart over time and a table, which can be saved as PNG and CSV.
///
/// Every change of tank, kind or range reloads the shown statistic. Power entries are edited
/// here only while no range is set, never the closing row of the table.
class TfraStatistic : public TfyFrame
{
    Q_OBJECT

public:
    enum TKind
    {
        skNone = 0,
        skWaterChanges = 1,
        skWaterMeasuring = 2,
        skPower = 3
    };

    TfraStatistic(TdmStatistic &power, TfyConnection &db, TfraStatisticEdit &edit, QWidget *parent = nullptr);
    ~TfraStatistic() override;

    void SetTank(int tankId);
    void SetKind(int kind);
    /// A from of the zero date (or invalid) is no range; the same for to.
    void SetRange(const QDate &from, const QDate &to);
    int Tank() const { return m_tank; }
    int Kind() const { return m_kind; }
    /// "<kind>: <from> - <to>", or the kind and noRangeText when there is no range.
    QString GetCaption(const QString &kindText, const QString &noRangeText) const;

    bool CanNewPowerEntry() const;
    bool CanEditPowerEntry() const;
    bool CanDeletePowerEntry() const { return CanEditPowerEntry(); }
    void NewPowerEntry();
    void EditPowerEntry();
    void DeletePowerEntry();
    /// The commands of the power grid's context menu (new, edit, delete after a separator).
    void SetPowerActions(QAction *newEntry, QAction *editEntry, QAction *deleteEntry);

    /// Reads the shown statistic again.
    void Reload();
    /// The shown chart as a picture; false when it cannot be written.
    bool SaveChartPng(const QString &path) const;
    /// The shown table as CSV; false when it cannot be written.
    bool ExportCsv(const QString &path) const;
    /// The table shown now (for the CSV and the tests).
    const TfyStatisticModel &ShownModel() const;
    QChart *ShownChart() const;
    QString PowerKwhFooter() const;
    QString PowerCostFooter() const;
    QString VolumeFooter() const;

    void AppMsg(TfyAppMsg message, int wParm, int lParm) override;

    QStackedWidget *pcStatistic;
    QChartView *WaterMeasuringDBChart;
    QTableView *WaterMeasuringGrid;
    QChartView *WaterChangingDBChart;
    QTableView *NxWaterChanged;
    QChartView *PowerDBChart;
    QTableView *NxPowerGrid;
    QMenu *popPowerStatistic;

signals:
    /// The power grid's context menu is about to show: the commands want their state.
    void PowerMenuAboutToShow();

protected:
    void LoadPutOff() override { Reload(); }

private:
    QWidget *buildPage(const QString &name,
                       QChartView *&chart,
                       QTableView *&grid,
                       TfyStatisticModel *&model,
                       QLabel *footer,
                       QLabel *secondFooter);
    bool hasRange() const;
    void loadWaterMeasuring();
    void loadWaterChanges();
    void loadPower();
    void recolour();
    void wordChartTitles();
    void askSavePng();
    void askExportCsv();
    int selectedPowerRow() const;

    TdmStatistic &m_power;
    std::unique_ptr<TdmWaterStatistic> m_water;
    TfraStatisticEdit &m_edit;
    TfyStatisticModel *m_measuringModel = nullptr;
    TfyStatisticModel *m_changesModel = nullptr;
    TfyStatisticModel *m_powerModel = nullptr;
    QLabel *m_volumeFooter;
    QLabel *m_kwhFooter;
    QLabel *m_costFooter;
    std::vector<QDate> m_powerDates;
    std::vector<double> m_powerKwh;
    std::vector<double> m_powerCost;
    int m_tank = -1;
    int m_kind = skNone;
    QDate m_from;
    QDate m_to;
};
