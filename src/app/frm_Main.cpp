#include "frm_Main.h"

#include "app/frm_Message.h"
#include "app/fy_AppPaths.h"
#include "app/fy_DataModules.h"
#include "app/fy_FormBase.h"
#include "app/fy_ProgramMessage.h"
#include "db/fy_GlobalVars.h"
#include "settings/FinnProperties.h"
#include "settings/fy_Config.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QUrl>

namespace {
const QString kSettingsRoot = QStringLiteral("Software\\Veltrano\\Finnory\\");
const QString kSection = QStringLiteral("2.0");
const QString kProgramDatabaseVersion = QStringLiteral("2.0");
const QString kPrefix = QStringLiteral("frmMain\\");
} // namespace

TfrmMain::TfrmMain(TfyDataModules &modules, const QString &databaseOverride, QWidget *parent)
    : QMainWindow(parent)
    , m_modules(modules)
    , m_databaseOverride(databaseOverride)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Finnory"));
    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("stbMain"));
    setStatusBar(status);
    lblStatusVersion = new QLabel(status);
    lblStatusVersion->setObjectName(QStringLiteral("lblStatusVersion"));
    status->addWidget(lblStatusVersion);
    aefrmMain = new TfyApplicationEvents(this);
    aefrmMain->setObjectName(QStringLiteral("aefrmMain"));
    connect(aefrmMain, &TfyApplicationEvents::OnAppMsg, this, &TfrmMain::AppMsg);
}

TfrmMain::~TfrmMain()
{
    m_properties.reset();
    Config().SaveSettings(kSection);
    SetMessageHelpHandler({});
}

bool TfrmMain::Startup()
{
    TfyConfig &config = Config();
    config.SetRoot(kSettingsRoot);
    config.LoadSettings(kSection);

    if (!GlobalVarNames().NameExists(TANK_ID))
        GlobalVarNames().Add(std::make_unique<TIntGlobalVar>(TANK_ID, -1, FYM_TANK_SWITCHED));
    TdmFinnDB &db = *m_modules.dmFinnDB;
    db.RegisterLanguageValue([](int language) {
        Config().WriteSetting(QStringLiteral("GUILANG_ID"), language);
    });
    db.SetLanguage(1);
    if (ApplicationTerminated())
        return false;
    TranslateComponent(db.GetLanguage(), this);

    if (!OpenDatabase() || !CheckDatabaseVersion())
        return false;

    m_properties = std::make_unique<TFinnDBProperties>(config, db, [](double) {});
    SetupHelp();
    RestorePlacement();
    m_started = true;
    PostAppMsg(FYM_APPSTARTED, 0, 0);
    return true;
}

bool TfrmMain::OpenDatabase()
{
    TdmFinnDB &db = *m_modules.dmFinnDB;
    TfyConnectionParams params = db.dbFinn.params();
    const QString chosen = m_databaseOverride.isEmpty()
                               ? Config().ReadSetting(QStringLiteral("KeyDatabaseFile"), QString())
                               : m_databaseOverride;
    if (!chosen.trimmed().isEmpty())
        params.database = chosen.trimmed();
    params.password = ReadDatabasePassword(Config());
    db.dbFinn.setParams(params);
    try {
        db.Connect();
        db.SetSessionVariable(QStringLiteral("InsertMasterData"), QStringLiteral("0"));
    } catch (const TfyError &e) {
        ShowProgramMessage(e.text(), mtError, {mbOK}, NotInList, 0);
        TerminateApplication();
        return false;
    }
    return true;
}

bool TfrmMain::CheckDatabaseVersion()
{
    const TfyDatabaseVersion version = m_modules.dmUpdate->GetDatabaseVersion();
    switch (CompareDatabaseVersion(version.versionText(), kProgramDatabaseVersion)) {
    case TfyVersionOrder::Same:
        lblStatusVersion->setText(FormatProgramText(210, version.statusText()));
        return true;
    case TfyVersionOrder::Newer:
        ShowProgramMessage(GetProgramText(216), mtError, {mbOK}, NotInList, 0);
        break;
    case TfyVersionOrder::Older:
        ShowProgramMessage(FormatProgramText(405, version.versionText(), kProgramDatabaseVersion),
                           mtError,
                           {mbOK},
                           NotInList,
                           0);
        break;
    }
    TerminateApplication();
    return false;
}

void TfrmMain::SetupHelp()
{
    if (m_modules.dmFinnDB->GetLanguage() <= 0) {
        SetMessageHelpHandler({});
        return;
    }
    const QString index = ProgramFolder() + QStringLiteral("help/index.html");
    if (!QFileInfo::exists(index)) {
        ShowProgramMessage(FormatProgramText(166, index), mtInformation, {mbOK}, NotInList, 0);
        return;
    }
    // Topics are pages of their own where one exists, the contents otherwise.
    SetMessageHelpHandler([](int context) {
        QString page = ProgramFolder() + QStringLiteral("help/topic-%1.html").arg(context);
        if (context <= 0 || !QFileInfo::exists(page))
            page = ProgramFolder() + QStringLiteral("help/index.html");
        QDesktopServices::openUrl(QUrl::fromLocalFile(page));
    });
}

QString TfrmMain::StatusText() const
{
    return lblStatusVersion->text();
}

void TfrmMain::AppMsg(TfyAppMsg message, int, int)
{
    if (message == FYM_GUI_LANGUAGE_CHANGED && m_modules.dmFinnDB)
        TranslateComponent(m_modules.dmFinnDB->GetLanguage(), this);
}

void TfrmMain::RestorePlacement()
{
    // Nothing stored: the whole work area of the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    RestoreWindowPlacement(*this, kPrefix, true);
}

void TfrmMain::SavePlacement()
{
    SaveWindowPlacement(*this, kPrefix, true);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    if (m_started)
        SavePlacement();
    QMainWindow::closeEvent(event);
}
