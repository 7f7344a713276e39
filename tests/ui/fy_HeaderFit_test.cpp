#include "ui/fy_HeaderFit.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
/// A window with a grid whose designed widths are too narrow for its captions.
struct TGridProbe
{
    TGridProbe()
        : model(0, 4)
    {
        model.setHorizontalHeaderLabels({QStringLiteral("Verbrauch (Watt)"),
                                         QStringLiteral("Gesamthärte (GH)"),
                                         QStringLiteral("Versteckt mit langem Namen"),
                                         QStringLiteral("Kommentar am Ende")});
        grid = new QTableView(&frame);
        grid->setModel(&model);
        grid->horizontalHeader()->setStretchLastSection(true);
        for (int c = 0; c < 4; ++c)
            grid->setColumnWidth(c, 20);
        grid->setColumnHidden(2, true);
        auto *layout = new QVBoxLayout(&frame);
        layout->addWidget(grid);
        frame.resize(900, 300);
    }
    int width(int column) const { return grid->columnWidth(column); }
    int need(int column) const { return grid->horizontalHeader()->sectionSizeHint(column); }

    QStandardItemModel model;
    QWidget frame;
    QTableView *grid;
};
} // namespace

TEST(HeaderFitTest, ShownWindowsWidenNarrowColumnsToTheirCaptionsAndKeepThemSo)
{
    TGridProbe probe;
    TfyHeaderFit::InstallAll(probe.frame); // as every form and frame does when shown
    probe.frame.show();
    EXPECT_GE(probe.width(0), probe.need(0));
    EXPECT_GE(probe.width(1), probe.need(1));
    EXPECT_TRUE(probe.grid->isColumnHidden(2)); // a hidden column stays hidden

    // Dragged narrower, or set narrower by the program: back to the caption's width.
    probe.grid->setColumnWidth(1, 10);
    EXPECT_GE(probe.width(1), probe.need(1));
    // Wider is always fine.
    probe.grid->setColumnWidth(0, probe.need(0) + 50);
    EXPECT_EQ(probe.width(0), probe.need(0) + 50);

    // A translated caption that grows widens its column too.
    probe.model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Leistungsaufnahme in Watt pro Stunde"));
    TfyHeaderFit::Fit(probe.grid->horizontalHeader());
    EXPECT_GE(probe.width(0), probe.need(0));
}

TEST(HeaderFitTest, ColumnsAddedLaterAndStretchedOnesAreLeftToTheirOwnRule)
{
    TGridProbe probe;
    probe.grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    TfyHeaderFit::InstallAll(probe.frame);
    probe.frame.show();
    probe.model.setColumnCount(5);
    probe.model.setHeaderData(4, Qt::Horizontal, QStringLiteral("Neue Spalte mit Überschrift"));
    EXPECT_GE(probe.width(4), probe.need(4));
    EXPECT_EQ(probe.grid->horizontalHeader()->sectionResizeMode(1), QHeaderView::Stretch);

    // Installing twice watches once: a second watcher would be a second child.
    TfyHeaderFit::Install(probe.grid->horizontalHeader());
    EXPECT_EQ(probe.grid->horizontalHeader()->findChildren<TfyHeaderFit *>().size(), 1);
}
