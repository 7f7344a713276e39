/*
 * A fixture for tests that drive the real main window. SetUp selects the test language pack,
 * clears the terminated flag, points the application paths at the copied database and deletes the
 * settings file. start() builds the data modules, then the window over them, runs Startup and
 * shows the first ribbon page. stop() closes the window and destroys it before the modules;
 * TearDown calls it, so tests need not. The helpers find children and actions by object name and
 * run the event loop for a while.
 */
#pragma once

#include "app/dm_Actions.h"
#include "app/frm_Main.h"
#include "app/fy_AppPaths.h"
#include "app/fy_DataModules.h"
#include "fy_AppTestSupport.h"
#include "fy_TestDatabase.h"
#include "settings/fy_Config.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QMenu>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>
#include <memory>

/// The main window over a copy of the database, with a fresh settings store and messages answered
/// by a recorder.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestLanguagePack();
        ResetApplicationTerminated();
        // The paths follow from the test binary's folder and the test database.
        SetAppPaths(ComputeAppPaths(QCoreApplication::applicationDirPath(), db.path()));
        // Every test starts from an empty settings store.
        TfyConfig fresh;
        // The store file is removed under the same root the program uses.
        fresh.SetRoot(QStringLiteral("Software\\Veltrano\\Finnory\\"));
        QFile::remove(fresh.StoreFileName());
    }

    void TearDown() override
    {
        stop();
        ResetApplicationTerminated();
    }

    TfrmMain &start()
    {
        modules = std::make_unique<TfyDataModules>(AppPaths());
        window = std::make_unique<TfrmMain>(*modules, db.path());
        EXPECT_TRUE(window->Startup());
        window->MainRibbon->setCurrentIndex(0);
        return *window;
    }

    void stop()
    {
        if (window)
            window->close();
        // The window goes first because it was built over the modules.
        window.reset();
        modules.reset();
    }

    /// Runs the event loop until it has been idle, as the program's loop would.
    static void idle()
    {
        QEventLoop loop;
        // The loop runs a fixed 50 ms and then quits; it does not detect real idleness.
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
    }

    template <typename T> T *child(const QString &name) const
    {
        T *found = window->findChild<T *>(name);
        // EXPECT records which name was missing and still returns the null pointer.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    QAction *action(const char *name) const { return window->Actions().Action(QString::fromLatin1(name)); }

    bool groupShown(const char *bar) const
    {
        return child<QToolBar>(QString::fromLatin1(bar))->isVisibleTo(window.get());
    }

    QStringList newMenuItems() const
    {
        QStringList names;
        const auto actions = child<QMenu>(QStringLiteral("dxNewItemMenu"))->actions();
        for (const QAction *a : actions)
            names << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
        return names;
    }

    // db is declared before modules and window, so it outlives both when the fixture is destroyed.
    TfyTestDatabase db;
    TfyMessageRecorder messages;
    std::unique_ptr<TfyDataModules> modules;
    std::unique_ptr<TfrmMain> window;
};
