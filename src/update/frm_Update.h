#pragma once

#include "ui/fy_FormBase.h"

#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class TdmUpdate;
class TfyHttpClient;

/// Results of the database update.
inline constexpr int UpdateSucceeded = 0;
inline constexpr int UpdateFailed = 2;
/// The dialog was closed without running the update, or the download was cancelled.
inline constexpr int UpdateNotRun = -1;

/// Brings an older database up to the program's version: fetches the signed script from the update
/// service, makes a verified backup of the database file, runs the script and puts the backup back
/// when the script fails. The dialog stays open while it works so that its bars can show progress;
/// it does not free itself on close, so that the caller can read UpdateResult() afterwards.
class TfrmUpdate : public TfyForm
{
    Q_OBJECT

public:
    TfrmUpdate(TdmUpdate &update,
               const QString &databaseVersion,
               const QString &programVersion,
               QWidget *parent = nullptr);
    ~TfrmUpdate() override;

    /// UpdateSucceeded, UpdateFailed, or UpdateNotRun while nothing ran.
    int UpdateResult() const { return m_result; }

    void RestorePlacement() override;
    void SavePlacement() override {}
    /// Not while the update works: a half-made backup or a running script must not be left.
    /// Closing during the download cancels it instead.
    bool CanClose() override;

private:
    void btnOkClicked();
    int RunUpdate();
    /// The bytes of the script and its signature, checked; empty after any message.
    std::optional<QByteArray> FetchScript(int &result);
    void ShowDetail(qint64 done, qint64 total);
    void ShowMain(int percent);
    void Repaint();

    TdmUpdate &m_update;
    QString m_databaseVersion;
    QString m_programVersion;
    std::unique_ptr<TfyHttpClient> m_http;
    int m_result = UpdateNotRun;
    bool m_working = false;
    bool m_cancelled = false;

    QGroupBox *grpUpdate;
    QLabel *lblDetail;
    QProgressBar *pbDetail;
    QLabel *lblMain;
    QProgressBar *pbMain;
    QPushButton *btnOk;
    QPushButton *btnCancel;
};

/// Start-up's call for a database older than the program: shows the update dialog modally and
/// gives UpdateSucceeded, UpdateFailed or UpdateNotRun. Start-up ends after it whatever it gives;
/// after a successful update the keeper starts the program again.
int RunDatabaseUpdate(TdmUpdate &update,
                      const QString &databaseVersion,
                      const QString &programVersion,
                      QWidget *parent = nullptr);
