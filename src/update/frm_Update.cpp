/*
 * Dialog that drives the database update. On OK, FetchScript downloads the script for the version
 * pair, checks the service's answer, downloads the signature from the same address plus ".sig" and
 * verifies it against ReadUpdatePublicKey. Then TfyDatabaseUpdater runs backup, script and, on
 * failure, restore, reporting through onStep and onProgress to the two bars. m_working guards
 * against a second run and against closing; m_cancelled, set when closing during a download, turns
 * the result into UpdateNotRun. Every path ends the dialog through the scope guard in
 * btnOkClicked, and RunDatabaseUpdate reads UpdateResult after exec.
 */
#include "frm_Update.h"

#include "core/fy_Error.h"
#include "core/fy_ProgramMessage.h"
#include "core/fy_WaitCursor.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "update/dm_Update.h"
#include "update/fy_BackupFile.h"
#include "update/fy_DatabaseUpdater.h"
#include "update/fy_HttpClient.h"
#include "update/fy_Signature.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QVBoxLayout>

#include <climits>

namespace {
constexpr int kDialogWidth = 440;
// The program text that FetchScript formats with 1 and the two versions to get the script address.
constexpr int kScriptAddressText = 211;

QString signatureAddress(const QString &scriptAddress)
{
    // Trimming keeps surrounding blanks out of the name. Example: "x/upd " becomes "x/upd.sig".
    return scriptAddress.trimmed() + QStringLiteral(".sig");
}
} // namespace

TfrmUpdate::TfrmUpdate(TdmUpdate &update,
                       const QString &databaseVersion,
                       const QString &programVersion,
                       QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmUpdate"))
    , m_update(update)
    , m_databaseVersion(databaseVersion)
    , m_programVersion(programVersion)
    , m_http(std::make_unique<TfyHttpClient>())
{
    SetFreeOnClose(false);
    SetSizeable(false);
    BindProgramText(this, "windowTitle", 450);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    grpUpdate = new QGroupBox(this);
    grpUpdate->setObjectName(QStringLiteral("grpUpdate"));
    grpUpdate->setTitle(FormatProgramText(217, databaseVersion, programVersion));
    lblDetail = new QLabel(grpUpdate);
    lblDetail->setObjectName(QStringLiteral("lblDetail"));
    lblDetail->setWordWrap(true);
    BindProgramText(lblDetail, "text", 218);
    pbDetail = new QProgressBar(grpUpdate);
    pbDetail->setObjectName(QStringLiteral("pbDetail"));
    pbDetail->setValue(0);
    lblMain = new QLabel(grpUpdate);
    lblMain->setObjectName(QStringLiteral("lblMain"));
    BindProgramText(lblMain, "text", 451);
    pbMain = new QProgressBar(grpUpdate);
    pbMain->setObjectName(QStringLiteral("pbMain"));
    // The main bar counts percent; the detail bar gets its range from ShowDetail.
    pbMain->setRange(0, 100);
    pbMain->setValue(0);
    auto *group = new QVBoxLayout(grpUpdate);
    group->addWidget(lblDetail);
    group->addWidget(pbDetail);
    group->addWidget(lblMain);
    group->addWidget(pbMain);

    btnOk = new QPushButton(GetProgramText(12), this);
    BindProgramText(btnOk, "text", 12);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(GetProgramText(13), this);
    BindProgramText(btnCancel, "text", 13);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpUpdate);
    layout->addLayout(buttons);
    // With the fixed-size constraint and the group's minimum width, the dialog is at least 440
    // pixels wide and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    grpUpdate->setMinimumWidth(kDialogWidth);

    connect(btnOk, &QPushButton::clicked, this, &TfrmUpdate::btnOkClicked);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmUpdate::reject);
    // Download progress feeds the detail bar; m_http lives exactly as long as the dialog.
    m_http->onProgress = [this](qint64 received, qint64 total) {
        ShowDetail(received, total);
    };
}

TfrmUpdate::~TfrmUpdate() = default;

void TfrmUpdate::RestorePlacement()
{
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

bool TfrmUpdate::CanClose()
{
    // An idle dialog closes freely.
    if (!m_working)
        return true;
    // During a download, closing aborts it and marks it cancelled; FetchScript then returns
    // UpdateNotRun. While the backup or script runs, closing is refused outright.
    if (m_http->busy()) {
        m_cancelled = true;
        m_http->abort();
    }
    return false;
}

void TfrmUpdate::btnOkClicked()
{
    // Ignores a second click while an update is running.
    if (m_working)
        return;
    m_working = true;
    m_cancelled = false;
    btnOk->setEnabled(false);
    // Starts as a failure, so an exception thrown out of RunUpdate still ends the dialog with
    // UpdateFailed.
    int result = UpdateFailed;
    {
        // An unexpected error still ends the dialog as a failure before the application shows it.
        auto finish = qScopeGuard([&] {
            m_working = false;
            m_result = result;
            // Only UpdateNotRun ends with mrCancel; success and failure both end with mrOk.
            done(result == UpdateNotRun ? mrCancel : mrOk);
        });
        // Declared after the guard, so the wait cursor is destroyed first and is gone before
        // done() runs.
        TfyWaitCursor wait;
        result = RunUpdate();
    }
}

int TfrmUpdate::RunUpdate()
{
    int result = UpdateFailed;
    // FetchScript sets the result; only a cancelled download makes it UpdateNotRun.
    const std::optional<QByteArray> script = FetchScript(result);
    if (!script)
        return result;
    // From here on Cancel is disabled, so the backup and script cannot be interrupted from the
    // dialog.
    btnCancel->setEnabled(false);

    TfyDatabaseUpdater updater(m_update, m_databaseVersion, m_programVersion);
    updater.onProgress = [this](qint64 done, qint64 total) {
        ShowDetail(done, total);
    };
    // The main bar moves to 30 at the backup, 60 at the script and 100 on success; the restore
    // step only changes the text.
    updater.onStep = [this](TfyDatabaseUpdater::Step step) {
        switch (step) {
        case TfyDatabaseUpdater::Step::Backup:
            ShowMain(30);
            BindProgramText(lblDetail, "text", 219);
            break;
        case TfyDatabaseUpdater::Step::Script:
            BindProgramText(lblDetail, "text", 220);
            ShowMain(60);
            break;
        case TfyDatabaseUpdater::Step::Restore:
            BindProgramText(lblDetail, "text", 455);
            Repaint();
            break;
        }
    };
    // Run blocks; the bars update through Repaint, while mouse and key input wait until it
    // returns.
    const TfyUpdateOutcome outcome = updater.Run(*script);
    switch (outcome.kind) {
    case TfyUpdateOutcome::Updated:
        ShowMain(100);
        // Only this case returns success; every other outcome shows its message and falls through
        // to UpdateFailed.
        ShowProgramMessage(GetProgramText(215), mtInformation, {mbOK}, NotInList, 0);
        return UpdateSucceeded;
    case TfyUpdateOutcome::BackupFailed:
        ShowProgramMessage(
            FormatProgramText(831, outcome.folder, outcome.reason), mtError, {mbOK}, NotInList, 0);
        break;
    case TfyUpdateOutcome::ReconnectFailed:
        ShowProgramMessage(FormatProgramText(453, outcome.reason), mtError, {mbOK}, NotInList, 0);
        break;
    case TfyUpdateOutcome::ScriptFailed:
        ShowProgramMessage(FormatProgramText(832, outcome.line, outcome.statement.trimmed(), outcome.reason),
                           mtError,
                           {mbOK},
                           NotInList,
                           0);
        break;
    case TfyUpdateOutcome::WrongVersion:
        ShowProgramMessage(
            FormatProgramText(833, m_programVersion, outcome.foundVersion), mtError, {mbOK}, NotInList, 0);
        break;
    case TfyUpdateOutcome::RestoreFailed:
        ShowProgramMessage(FormatProgramText(452, outcome.backupFile), mtError, {mbOK}, NotInList, 0);
        break;
    }
    return UpdateFailed;
}

std::optional<QByteArray> TfrmUpdate::FetchScript(int &result)
{
    result = UpdateFailed;
    // WebAddressFromText turns the formatted text into a URL; an invalid one is reported together
    // with the text.
    const QString address = FormatProgramText(kScriptAddressText, 1, m_databaseVersion, m_programVersion);
    const QUrl scriptUrl = WebAddressFromText(address);
    if (!scriptUrl.isValid()) {
        ShowProgramMessage(FormatProgramText(310, address), mtError, {mbOK}, NotInList, 0);
        return std::nullopt;
    }
    BindProgramText(lblDetail, "text", 454);
    const std::optional<QByteArray> script = m_http->get(scriptUrl);
    // Checked before the answer is read, so data cut short by the abort is not reported as a bad
    // answer.
    if (m_cancelled) {
        result = UpdateNotRun;
        return std::nullopt;
    }
    // A failed download is read as empty bytes and left for ReadUpdateAnswer to classify.
    const TfyUpdateAnswer answer = ReadUpdateAnswer(script.value_or(QByteArray()));
    if (answer.kind == TfyUpdateAnswer::None) {
        ShowProgramMessage(GetProgramText(212), mtError, {mbOK}, NotInList, 0);
        return std::nullopt;
    }
    if (answer.kind == TfyUpdateAnswer::ErrorCode) {
        ShowProgramMessage(FormatProgramText(206, answer.code), mtError, {mbOK}, NotInList, 0);
        return std::nullopt;
    }
    // The script runs with every right on the keeper's data: only the maker's own is taken.
    const std::optional<QByteArray> signature = m_http->get(WebAddressFromText(signatureAddress(address)));
    if (m_cancelled) {
        result = UpdateNotRun;
        return std::nullopt;
    }
    // An absent or whitespace-only signature gets the same message as a missing answer.
    if (!signature || signature->trimmed().isEmpty()) {
        ShowProgramMessage(GetProgramText(212), mtError, {mbOK}, NotInList, 0);
        return std::nullopt;
    }
    // Verifies the exact downloaded bytes; the key comes from the setting or the built-in release
    // key.
    if (!VerifyEd25519Signature(*script, *signature, ReadUpdatePublicKey())) {
        ShowProgramMessage(GetProgramText(830), mtError, {mbOK}, NotInList, 0);
        return std::nullopt;
    }
    // Fills the detail bar to show that both downloads are done.
    pbDetail->setValue(pbDetail->maximum());
    return script;
}

void TfrmUpdate::ShowDetail(qint64 done, qint64 total)
{
    if (total < 0) {
        pbDetail->setRange(0, 0); // size not known yet: a busy bar
    } else {
        // QProgressBar only takes int, so the total is divided by powers of 1024 until it fits.
        // Example: 5368709120 bytes needs one step and gives 5242880. done is clamped to total, so
        // the bar never overshoots.
        qint64 scale = 1;
        while (total / scale > INT_MAX)
            scale *= 1024;
        pbDetail->setRange(0, int(total / scale));
        pbDetail->setValue(int(std::min(done, total) / scale));
    }
    Repaint();
}

void TfrmUpdate::ShowMain(int percent)
{
    pbMain->setValue(percent);
    Repaint();
}

void TfrmUpdate::Repaint()
{
    // Handles pending paints and other non-input events while the update keeps the event loop from
    // running.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int RunDatabaseUpdate(TdmUpdate &update,
                      const QString &databaseVersion,
                      const QString &programVersion,
                      QWidget *parent)
{
    // The unique_ptr owns the form and deletes it on return, after its result has been read.
    std::unique_ptr<TfrmUpdate> form(
        TfyForm::Create<TfrmUpdate>(update, databaseVersion, programVersion, parent));
    // Returns once btnOkClicked calls done() or Cancel rejects the dialog.
    form->exec();
    return form->UpdateResult();
}
