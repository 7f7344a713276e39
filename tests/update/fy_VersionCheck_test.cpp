/*
 * Tests the program's version check at three levels: TVersionCheck reading major and minor from an
 * XML document, IsNewerVersion comparing two pairs, and CheckProgramVersion fetching the document
 * from a local test server. Text 309 points at the server's /version.xml and text 193 at a
 * download page. Opened URLs are caught instead of reaching a browser, and TfyTestMessages records
 * what is shown and gives a fixed answer.
 */
#include "core/fy_Error.h"
#include "fy_UpdateTestSupport.h"
#include "update/fy_VersionCheck.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
TEST(VersionCheck, ReadsMajorAndMinorFromTheRootsChildren)
{
    struct Case
    {
        const char *document;
        int major, minor;
    };
    // -1 marks a number not read. Only direct children of the root count, and each number is read
    // on its own. Surrounding whitespace is allowed, but a negative or fractional value is
    // refused. A document that is not well formed yields -1 for both, even when its major element
    // is complete.
    const Case cases[] = {
        {"<version><major>2</major><minor>1</minor></version>", 2, 1},
        {"<?xml version=\"1.0\"?><v>\n <minor> 9 </minor>\n <major>1</major>\n</v>", 1, 9},
        {"<v><major>2</major><other><minor>5</minor></other></v>", 2, -1},
        {"<v><major>2</major></v>", 2, -1},
        {"<v><major>two</major><minor>0</minor></v>", -1, 0},
        {"<v><major>-3</major><minor>1.5</minor></v>", -1, -1},
        {"<v><major>2</major><minor>1</minor>", -1, -1},
        {"2.1", -1, -1},
        {"", -1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.document);
        const TVersionCheck check(QByteArray(c.document));
        EXPECT_EQ(check.Major(), c.major);
        EXPECT_EQ(check.Minor(), c.minor);
    }
}

// The first pair is compared against the second: a greater major wins whatever the minors, and
// equal versions are not newer.
TEST(VersionCheck, NewerMeansGreaterMajorOrSameMajorAndGreaterMinor)
{
    EXPECT_TRUE(IsNewerVersion(2, 1, 2, 0));
    EXPECT_TRUE(IsNewerVersion(3, 0, 2, 9));
    EXPECT_FALSE(IsNewerVersion(1, 9, 2, 0));
    EXPECT_FALSE(IsNewerVersion(2, 0, 2, 0));
}

/// Stands in for the system's browser.
class TfyOpenedUrls : public QObject
{
    Q_OBJECT

public:
    // With handlers for http, https and file, QDesktopServices::openUrl calls the open slot by
    // name instead of a browser, so even a refused file address would show up in urls.
    TfyOpenedUrls()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
    }
    ~TfyOpenedUrls() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

class CheckProgramVersionTest : public ::testing::Test
{
protected:
    // server is declared before texts, so it is already listening when its port is read here.
    CheckProgramVersionTest()
        : texts({{309, server.base() + QStringLiteral("/version.xml")},
                 {193, QStringLiteral("https://www.finnory.example/")}})
    {
    }

    void serve(const QByteArray &document) { server.answers["/version.xml"] = {document}; }

    TfyTestHttpServer server;
    TfyTestTexts texts;
    TfyOpenedUrls opened;
};

TEST_F(CheckProgramVersionTest, OffersTheDownloadPageForANewerProgram)
{
    serve("<version><major>2</major><minor>1</minor></version>");
    {
        // Answering the confirmation T307 with abort must open nothing; the block ends this
        // recorder before the next one is installed.
        TfyTestMessages messages(mrAbort);
        CheckProgramVersion(2, 0);
        EXPECT_EQ(messages.texts, QStringList{QStringLiteral("T307")});
        EXPECT_EQ(messages.kinds, std::vector<TMsgDlgType>{mtConfirmation});
        EXPECT_TRUE(opened.urls.isEmpty());
    }
    TfyTestMessages messages(mrOk);
    CheckProgramVersion(2, 0);
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl(QStringLiteral("https://www.finnory.example/"))});
}

TEST_F(CheckProgramVersionTest, SaysSoWhenTheProgramIsCurrent)
{
    serve("<version><major>1</major><minor>9</minor></version>");
    TfyTestMessages messages;
    CheckProgramVersion(2, 0);
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("T308")});
    EXPECT_EQ(messages.kinds, std::vector<TMsgDlgType>{mtInformation});
    EXPECT_TRUE(opened.urls.isEmpty());
}

TEST_F(CheckProgramVersionTest, ADocumentWithoutMinorIsAnError)
{
    serve("<version><major>3</major></version>");
    TfyTestMessages messages;
    CheckProgramVersion(2, 0);
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("T306")});
    EXPECT_EQ(messages.kinds, std::vector<TMsgDlgType>{mtError});
}

// An HTTP error status is thrown as TfyError with T306 and shows nothing, unlike the readable but
// incomplete document above, which is reported as an error message.
TEST_F(CheckProgramVersionTest, NetworkFailuresRaiseText306)
{
    for (const int status : {404, 500}) {
        server.answers["/version.xml"] = {"<version><major>3</major><minor>0</minor></version>", status};
        TfyTestMessages messages;
        try {
            CheckProgramVersion(2, 0);
            ADD_FAILURE() << "no error for status " << status;
        } catch (const TfyError &e) {
            EXPECT_EQ(e.text(), QStringLiteral("T306"));
        }
        EXPECT_TRUE(messages.texts.isEmpty());
    }
}

TEST_F(CheckProgramVersionTest, AddressesThatAreNoWebAddressesAreRefused)
{
    serve("<version><major>3</major><minor>0</minor></version>");
    // A download address that is no web address is refused with T310 after the confirmation; the
    // file handler is registered, so the empty list shows that no open was tried.
    texts.addresses()[193] = QStringLiteral("file:///etc/passwd");
    {
        TfyTestMessages messages(mrOk);
        CheckProgramVersion(2, 0);
        EXPECT_EQ(messages.texts,
                  (QStringList{QStringLiteral("T307"), QStringLiteral("T310:file:///etc/passwd")}));
        EXPECT_TRUE(opened.urls.isEmpty());
    }
    // A document address of another scheme is refused before any request reaches the server.
    texts.addresses()[309] = QStringLiteral("ftp://127.0.0.1/version.xml");
    server.requests.clear();
    TfyTestMessages messages;
    CheckProgramVersion(2, 0);
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("T310:ftp://127.0.0.1/version.xml")});
    EXPECT_TRUE(server.requests.empty());
}
} // namespace

#include "fy_VersionCheck_test.moc"
