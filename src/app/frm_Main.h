#pragma once

#include "app/fy_AppMsg.h"

#include <QMainWindow>

#include <memory>

class QLabel;
class TfyApplicationEvents;
class TfyDataModules;
class TFinnDBProperties;

/// The application's main window. Loading it brings the program up: settings, language and
/// texts, the database with its version check, the settings object; closing it stores the
/// layout, and destroying it writes the settings, the only moment they reach the store.
class TfrmMain : public QMainWindow
{
    Q_OBJECT

public:
    /// databaseOverride: a database named on the command line, which wins over the setting.
    TfrmMain(TfyDataModules &modules, const QString &databaseOverride = {}, QWidget *parent = nullptr);
    ~TfrmMain() override;

    /// The start-up steps; false when the application is to end (missing pack, a database that
    /// cannot be opened, a database of another version).
    bool Startup();

    virtual void AppMsg(TfyAppMsg message, int wParm, int lParm);
    virtual void RestorePlacement();
    virtual void SavePlacement();

    QString StatusText() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool OpenDatabase();
    bool CheckDatabaseVersion();
    void SetupHelp();

    TfyDataModules &m_modules;
    QString m_databaseOverride;
    TfyApplicationEvents *aefrmMain;
    QLabel *lblStatusVersion;
    std::unique_ptr<TFinnDBProperties> m_properties;
    bool m_started = false;
};
