#include "fy_UpdateTestSupport.h"
#include "update/frm_Update.h"
#include "update/fy_BackupFile.h"
#include "update/fy_HttpClient.h"
#include "update/fy_Signature.h"
#include "update/fy_UpdateMarker.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {
const QByteArray kScriptTarget = "/dbupdate?step=1&from=1.9&to=2.0";

const QByteArray kUpdateScript = R"(
create table fy_update_probe (id integer not null);
commit;
insert into fy_update_probe (id) values (1);
update finndbinfo set max_version = 2, min_version = 0;
)";

/// Clicks a button of the update dialog once it runs modally; closes a dialog that never appears.
void whenUpdateDialogShown(const char *button, int triesLeft = 500)
{
    QTimer::singleShot(10, qApp, [button, triesLeft] {
        auto *dialog = qobject_cast<TfrmUpdate *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (triesLeft > 0)
                whenUpdateDialogShown(button, triesLeft - 1);
            return;
        }
        dialog->findChild<QPushButton *>(QLatin1String(button))->click();
    });
}

class UpdateDialogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { PrepareUpdateTestProcess(); }

    void SetUp() override
    {
        old = std::make_unique<TfyOldDatabase>();
        texts = std::make_unique<TfyTestTexts>(
            QHash<int, QString>{{211, server.base() + QStringLiteral("/dbupdate?step=%d&from=%s&to=%s")}});
        Config().WriteSetting(QString::fromLatin1(KeyUpdatePublicKey), keys.publicKey);
    }

    void TearDown() override
    {
        texts.reset();
        old.reset();
    }

    /// The service offers the script, signed with the given key (the test's own by default).
    void offer(const QByteArray &script, const QByteArray &privateKeyPem = {})
    {
        server.answers[kScriptTarget] = {script};
        server.answers[kScriptTarget + ".sig"] = {
            *SignEd25519(script, privateKeyPem.isEmpty() ? keys.privateKeyPem : privateKeyPem)};
    }

    /// Presses OK on a new dialog for 1.9 -> 2.0 and gives the dialog's result.
    int pressOk(TdmUpdate *update = nullptr)
    {
        std::unique_ptr<TfrmUpdate> form(TfyForm::Create<TfrmUpdate>(
            update ? *update : *old->update, QStringLiteral("1.9"), QStringLiteral("2.0")));
        form->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        EXPECT_EQ(form->result(), mrOk);
        mainProgress = form->findChild<QProgressBar *>(QStringLiteral("pbMain"))->value();
        return form->UpdateResult();
    }

    /// Nothing ran and nothing was copied: the database is the 1.9 one, still connected.
    void expectUntouched()
    {
        EXPECT_FALSE(QFileInfo::exists(old->backupPath()));
        EXPECT_TRUE(old->finnDB->dbFinn.connected());
        EXPECT_EQ(old->update->GetDatabaseVersion().versionText(), QStringLiteral("1.9"));
        EXPECT_FALSE(old->hasTable(QStringLiteral("fy_update_probe")));
    }

    TfyTestHttpServer server;
    TfyEd25519KeyPair keys = GenerateEd25519KeyPair();
    std::unique_ptr<TfyOldDatabase> old;
    std::unique_ptr<TfyTestTexts> texts;
    int mainProgress = -1;
};

TEST_F(UpdateDialogTest, OpensWithTheVersionsAndTheInvitation)
{
    std::unique_ptr<TfrmUpdate> form(
        TfyForm::Create<TfrmUpdate>(*old->update, QStringLiteral("1.9"), QStringLiteral("2.0")));
    EXPECT_EQ(form->findChild<QGroupBox *>(QStringLiteral("grpUpdate"))->title(),
              QStringLiteral("T217:1.9,2.0"));
    EXPECT_EQ(form->findChild<QLabel *>(QStringLiteral("lblDetail"))->text(), QStringLiteral("T218"));
    EXPECT_FALSE(form->FreeOnClose());
    EXPECT_EQ(form->UpdateResult(), UpdateNotRun);
}

/// Notes the checksums of database and backup between the backup and the reconnection (which
/// writes to the database file).
class TdmUpdateWatchingBackup : public TdmUpdate
{
public:
    using TdmUpdate::TdmUpdate;
    void ReconnectDatabase() override
    {
        databaseCrc = FileCrc32(DatabaseFileName());
        backupCrc = FileCrc32(BackupFileName(DatabaseFileName()));
        databaseDate = QFileInfo(DatabaseFileName()).lastModified();
        backupDate = QFileInfo(BackupFileName(DatabaseFileName())).lastModified();
        TdmUpdate::ReconnectDatabase();
    }
    std::optional<quint32> databaseCrc;
    std::optional<quint32> backupCrc;
    QDateTime databaseDate;
    QDateTime backupDate;
};

TEST_F(UpdateDialogTest, BringsTheDatabaseToTheProgramVersionAndKeepsTheBackup)
{
    offer(kUpdateScript);
    TfyTestMessages messages;
    TdmUpdateWatchingBackup update(*old->finnDB);

    EXPECT_EQ(pressOk(&update), UpdateSucceeded);
    ASSERT_TRUE(update.backupCrc.has_value());
    EXPECT_EQ(update.backupCrc, update.databaseCrc);
    EXPECT_EQ(update.backupDate, update.databaseDate);

    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("T215")});
    EXPECT_EQ(messages.kinds, std::vector<TMsgDlgType>{mtInformation});
    EXPECT_EQ(mainProgress, 100);
    EXPECT_EQ(server.requests, (std::vector<QByteArray>{kScriptTarget, kScriptTarget + ".sig"}));
    EXPECT_EQ(old->update->GetDatabaseVersion().versionText(), QStringLiteral("2.0"));
    EXPECT_EQ(old->finnDB->SessionVariable(QStringLiteral("InsertMasterData")), QStringLiteral("0"));
    EXPECT_TRUE(old->hasTable(QStringLiteral("fy_update_probe")));

    // The backup beside the database is the database as it was: still 1.9, and a whole file.
    ASSERT_TRUE(QFileInfo::exists(old->backupPath()));
    QTemporaryDir copyDir;
    const QString copy = copyDir.filePath(QStringLiteral("backup.fdb"));
    ASSERT_TRUE(QFile::copy(old->backupPath(), copy));
    TfyConnectionParams params = old->file.params();
    params.database = copy;
    TfyConnection backup(params);
    backup.connect();
    TfyTransaction tr(backup);
    TfyQuery q(backup, tr);
    q.setSql(QStringLiteral("select max_version, min_version from finndbinfo"));
    q.open();
    EXPECT_EQ(q.field(0).toInt(), 1);
    EXPECT_EQ(q.field(1).toInt(), 9);
}

TEST_F(UpdateDialogTest, AnswersThatAreNoUsableScriptLeaveTheDatabaseUntouched)
{
    const TfyEd25519KeyPair stranger = GenerateEd25519KeyPair();
    const QByteArray sig = kScriptTarget + ".sig";
    struct Case
    {
        const char *what;
        std::function<void()> arrange;
        QString message;
    };
    const std::vector<Case> cases = {
        {"more announced than sent",
         [&] {
             offer(kUpdateScript);
             server.answers[kScriptTarget].announced = kUpdateScript.size() + 7;
         },
         "T212"},
        {"less announced than sent",
         [&] {
             offer(kUpdateScript);
             server.answers[kScriptTarget].announced = kUpdateScript.size() - 10;
         },
         "T830"}, // the client reads what was announced: a script that is not the one signed
        {"transfer broken off",
         [&] {
             offer(kUpdateScript);
             server.answers[kScriptTarget].breakOff = true;
         },
         "T212"},
        {"connection refused",
         [&] {
             QTcpServer closed;
             ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
             const quint16 port = closed.serverPort();
             closed.close();
             texts->addresses()[211] =
                 QStringLiteral("http://127.0.0.1:%1/dbupdate?step=%d&from=%s&to=%s").arg(port);
         },
         "T212"},
        {"not found", [] {}, "T212"},
        {"blank answer",
         [&] {
             server.answers[kScriptTarget] = {" \r\n"};
         },
         "T212"},
        {"error code",
         [&] {
             server.answers[kScriptTarget] = {"3"};
         },
         "T206:3"},
        {"error code that is no number",
         [&] {
             server.answers[kScriptTarget] = {" x\n"};
         },
         "T206:-1"},
        {"signature missing",
         [&] {
             offer(kUpdateScript);
             server.answers.erase(sig);
         },
         "T212"},
        {"signed by another key",
         [&] {
             offer(kUpdateScript, stranger.privateKeyPem);
         },
         "T830"},
        {"script changed after signing",
         [&] {
             offer(kUpdateScript);
             server.answers[kScriptTarget].body += "drop table finndbinfo;\n";
         },
         "T830"},
        {"signature unreadable",
         [&] {
             offer(kUpdateScript);
             server.answers[sig].body = "not a signature";
         },
         "T830"},
        {"address that is no web address",
         [&] {
             texts->addresses()[211] = QStringLiteral("file:///tmp/update?step=%d&from=%s&to=%s");
         },
         "T310:file:///tmp/update?step=1&from=1.9&to=2.0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.answers.clear();
        texts->addresses()[211] = server.base() + QStringLiteral("/dbupdate?step=%d&from=%s&to=%s");
        c.arrange();
        TfyTestMessages messages;
        EXPECT_EQ(pressOk(), UpdateFailed);
        EXPECT_EQ(messages.texts, QStringList{c.message});
        EXPECT_EQ(messages.kinds, std::vector<TMsgDlgType>{mtError});
        expectUntouched();
    }
}

TEST_F(UpdateDialogTest, AFailingScriptBringsTheBackupBackByteForByte)
{
    struct Case
    {
        const char *what;
        QByteArray script;
        const char *message; // the statement and the server's words, or the version found
    };
    const Case cases[] = {
        {"syntax error",
         "update finndbinfo set max_version = 2, min_version = 0;\nselec * from finndbinfo;\n",
         "T832:2,selec * from finndbinfo,"},
        {"fails half-way after a commit",
         "create table fy_update_probe (id integer not null);\ncommit;\n"
         "insert into fy_update_probe (id) values (1);\ncommit;\n"
         "insert into no_such_table (id) values (1);\n"
         "update finndbinfo set max_version = 2, min_version = 0;\n",
         "T832:5,insert into no_such_table (id) values (1),"},
        {"leaves the old version behind",
         "create table fy_update_probe (id integer not null);\ncommit;\n"
         "insert into fy_update_probe (id) values (1);\n",
         "T833:2.0,1.9"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        texts.reset();
        old.reset();
        SetUp(); // a fresh 1.9 database for each script
        offer(c.script);
        TfyTestMessages messages;

        EXPECT_EQ(pressOk(), UpdateFailed);

        ASSERT_EQ(messages.texts.size(), 1);
        EXPECT_TRUE(messages.texts[0].startsWith(QLatin1String(c.message)))
            << messages.texts[0].toStdString();
        if (messages.texts[0].startsWith(QLatin1String("T832"))) {
            EXPECT_FALSE(messages.texts[0].endsWith(u',')) << "the server's words are missing";
        }
        EXPECT_FALSE(QFileInfo::exists(UpdateMarkerFileName(old->file.path())));
        EXPECT_FALSE(old->finnDB->dbFinn.connected());
        const QByteArray database = ReadWholeFile(old->file.path());
        ASSERT_FALSE(database.isEmpty());
        EXPECT_TRUE(database == ReadWholeFile(old->backupPath()));
        EXPECT_FALSE(QFileInfo::exists(old->file.path() + QStringLiteral(".restoring")));
        EXPECT_EQ(old->version(), QStringLiteral("1.9"));
        EXPECT_FALSE(old->hasTable(QStringLiteral("fy_update_probe")));
    }
}

/// Damages the backup while the script runs, as a failing disk would.
class TdmUpdateDamagingBackup : public TdmUpdate
{
public:
    using TdmUpdate::TdmUpdate;
    bool RunUpdateScript(const QStringList &lines, TfyScriptFailure *failure) override
    {
        const bool ran = TdmUpdate::RunUpdateScript(lines, failure);
        QFile backup(BackupFileName(DatabaseFileName()));
        if (backup.open(QIODevice::Append))
            backup.write("x");
        return ran;
    }
};

TEST_F(UpdateDialogTest, ABackupThatCannotBeRestoredIsReportedAndNotPutBack)
{
    offer("create table fy_update_probe (id integer not null);\ncommit;\ninsert into nothing values (1);\n");
    TdmUpdateDamagingBackup update(*old->finnDB);
    TfyTestMessages messages;

    EXPECT_EQ(pressOk(&update), UpdateFailed);

    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("T452:") + old->backupPath()});
    EXPECT_FALSE(ReadWholeFile(old->file.path()) == ReadWholeFile(old->backupPath()));
    EXPECT_FALSE(QFileInfo::exists(old->file.path() + QStringLiteral(".restoring")));
    EXPECT_TRUE(old->hasTable(QStringLiteral("fy_update_probe"))); // the database was left as it was
}

TEST_F(UpdateDialogTest, TheReleaseKeyRefusesAScriptSignedWithAnyOtherKey)
{
    Config().LoadSettings(QStringLiteral("2.0")); // forgets the test's key
    ASSERT_EQ(ReadUpdatePublicKey(), QString::fromLatin1(kReleaseUpdatePublicKey));
    EXPECT_TRUE(IsEd25519PublicKey(ReadUpdatePublicKey()));
    offer(kUpdateScript);
    TfyTestMessages messages;

    EXPECT_EQ(pressOk(), UpdateFailed);

    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("T830")});
    expectUntouched();
}

TEST_F(UpdateDialogTest, StartUpCallRunsTheDialogModally)
{
    offer(kUpdateScript);
    TfyTestMessages messages;
    whenUpdateDialogShown("btnOk");
    EXPECT_EQ(RunDatabaseUpdate(*old->update, QStringLiteral("1.9"), QStringLiteral("2.0")), UpdateSucceeded);
    EXPECT_EQ(old->version(), QStringLiteral("2.0"));
}

TEST_F(UpdateDialogTest, CancelLeavesEverythingAsItWas)
{
    offer(kUpdateScript);
    TfyTestMessages messages;
    whenUpdateDialogShown("btnCancel");
    EXPECT_EQ(RunDatabaseUpdate(*old->update, QStringLiteral("1.9"), QStringLiteral("2.0")), UpdateNotRun);
    EXPECT_TRUE(server.requests.empty());
    EXPECT_TRUE(messages.texts.isEmpty());
    expectUntouched();
}

TEST_F(UpdateDialogTest, CancelEndsADownloadThatNeverFinishes)
{
    server.answers[kScriptTarget] = {"", 200, -1, false, true};
    TfyTestMessages messages;
    std::unique_ptr<TfrmUpdate> form(
        TfyForm::Create<TfrmUpdate>(*old->update, QStringLiteral("1.9"), QStringLiteral("2.0")));
    QTimer::singleShot(200, form.get(), [&form] {
        form->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
    });
    form->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();

    EXPECT_EQ(form->UpdateResult(), UpdateNotRun);
    EXPECT_EQ(form->result(), mrCancel);
    EXPECT_TRUE(messages.texts.isEmpty());
    expectUntouched();
}

// The maker's tools as a maker uses them: a key, a signed script in a folder, the service on
// loopback, and the program fetching from it. The tools start before the database is opened: a
// child process would hold on to the database engine's open files.
class UpdateServiceTest : public UpdateDialogTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(tool("fy_updateservice")).isExecutable()) << "build the tools first";
        key = keyFolder.filePath(QStringLiteral("maker.pem"));
        script = folder.filePath(QStringLiteral("update-1.9-2.0.sql"));
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kUpdateScript);
        file.close();
        int rc = 0;
        publicKey = signscript({QStringLiteral("new-key"), key}, &rc);
        ASSERT_EQ(rc, 0);
        signscript({QStringLiteral("sign"), key, script}, &rc);
        ASSERT_EQ(rc, 0);

        service.start(tool("fy_updateservice"), {folder.path()});
        ASSERT_TRUE(service.waitForReadyRead(30000));
        const QString banner = QString::fromLocal8Bit(service.readLine());
        const QRegularExpressionMatch port =
            QRegularExpression(QStringLiteral(R"(^Listening on http://127\.0\.0\.1:(\d+)/)")).match(banner);
        ASSERT_TRUE(port.hasMatch()) << banner.toStdString();
        base = QStringLiteral("http://127.0.0.1:%1").arg(port.captured(1));

        UpdateDialogTest::SetUp();
        texts->addresses()[211] = base + QStringLiteral("/dbupdate?step=%d&from=%s&to=%s");
        Config().WriteSetting(QString::fromLatin1(KeyUpdatePublicKey), publicKey);
    }

    void TearDown() override
    {
        UpdateDialogTest::TearDown();
        service.terminate();
        if (!service.waitForFinished(10000))
            service.kill();
    }

    static QString tool(const char *name)
    {
        return QDir(QCoreApplication::applicationDirPath())
            .absoluteFilePath(QStringLiteral("../tools/%1").arg(QLatin1String(name)));
    }

    static QString signscript(const QStringList &args, int *exitCode)
    {
        QProcess process;
        process.start(tool("fy_signscript"), args);
        process.waitForFinished(30000);
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    }

    QTemporaryDir keyFolder; // the private key lies apart from what is published
    QTemporaryDir folder;
    QString key;
    QString script;
    QString publicKey;
    QString base;
    QProcess service;
};

TEST_F(UpdateServiceTest, SigningToolKeepsKeysPrivateAndChecksSignatures)
{
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                            | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                            | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(key) & others, QFileDevice::Permissions());
    int rc = 0;
    signscript({QStringLiteral("new-key"), key}, &rc);
    EXPECT_EQ(rc, 1) << "an existing key is never overwritten";
    EXPECT_EQ(signscript({QStringLiteral("public-key"), key}, &rc), publicKey);
    signscript({QStringLiteral("verify"), publicKey, script}, &rc);
    EXPECT_EQ(rc, 0);
    signscript({QStringLiteral("verify"), keys.publicKey, script}, &rc);
    EXPECT_EQ(rc, 1);
}

TEST_F(UpdateServiceTest, SignedScriptFromTheServiceUpdatesTheDatabase)
{
    // A version the service has no script for gets its error code.
    {
        TfyTestMessages messages;
        std::unique_ptr<TfrmUpdate> form(
            TfyForm::Create<TfrmUpdate>(*old->update, QStringLiteral("1.8"), QStringLiteral("2.0")));
        form->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        EXPECT_EQ(messages.texts, QStringList{QStringLiteral("T206:1")});
    }
    TfyTestMessages messages;
    EXPECT_EQ(pressOk(), UpdateSucceeded);
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("T215")});
    EXPECT_EQ(old->update->GetDatabaseVersion().versionText(), QStringLiteral("2.0"));
}

TEST_F(UpdateServiceTest, ServesTheVersionDocumentAndNothingOutsideItsFolder)
{
    QFile document(folder.filePath(QStringLiteral("version.xml")));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.write("<version><major>2</major><minor>1</minor></version>");
    document.close();
    TfyHttpClient http;
    EXPECT_EQ(http.get(QUrl(base + QStringLiteral("/version.xml"))),
              std::optional<QByteArray>("<version><major>2</major><minor>1</minor></version>"));
    EXPECT_EQ(http.get(QUrl(base + QStringLiteral("/dbupdate?step=1&from=x&to=2.0"))),
              std::optional<QByteArray>("2"));
    ASSERT_TRUE(QFile::copy(key, folder.filePath(QStringLiteral("maker.pem"))));
    const char *refused[] = {"/maker.pem",
                             "/update-1.9-2.0.sql",
                             "/version.xml/../maker.pem",
                             "/..%2Fmaker.pem",
                             "/%2E%2E/etc/passwd",
                             "/nothing.xml",
                             "/dbupdate?step=1&from=1.9&to=2.1.sig"};
    for (const char *target : refused) {
        SCOPED_TRACE(target);
        EXPECT_EQ(http.get(QUrl(base + QLatin1String(target))), std::nullopt);
    }
}
} // namespace
