/*
 * Asks the update service for the newest program version and tells the user what it found.
 * TVersionCheck turns the service's XML into a major and a minor number, and sets them only when
 * the whole document is well formed. CheckProgramVersion fetches the document over HTTP from an
 * address in the program texts. It turns any failure of the fetch into TfyError and compares the
 * answer with IsNewerVersion. Then it either shows a message or, once the user agrees, opens the
 * download page through QDesktopServices.
 */
#include "fy_VersionCheck.h"

#include "core/fy_Error.h"
#include "core/fy_ProgramMessage.h"
#include "texts/fy_ProgramTexts.h"
#include "update/fy_HttpClient.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {
// The most the HTTP client accepts for the version document.
constexpr qint64 kMaxDocumentBytes = 64 * 1024;
constexpr int kDownloadPageText = 193;

int wholeNumber(const QString &text)
{
    // One to nine digits, with blanks allowed around them, so the number always fits an int. Text
    // such as "-3", "1.2" or "1234567890" gives -1, the same as a missing element.
    static const QRegularExpression digits(QStringLiteral(R"(^\s*\d{1,9}\s*$)"));
    return digits.match(text).hasMatch() ? text.trimmed().toInt() : -1;
}

/// Shows 310 for an address from the texts that is not http or https.
QUrl checkedAddress(int textNumber)
{
    const QString text = GetProgramText(textNumber);
    // An address that is not usable is reported here and still returned, so a caller only has to
    // test isValid and stop.
    const QUrl url = WebAddressFromText(text);
    if (!url.isValid())
        ShowProgramMessage(FormatProgramText(310, text), mtError, {mbOK}, NotInList, 0);
    return url;
}
} // namespace

TVersionCheck::TVersionCheck(const QByteArray &document)
{
    QXmlStreamReader xml(document);
    // A document without a root element leaves both numbers at -1.
    if (!xml.readNextStartElement())
        return;
    int major = -1;
    int minor = -1;
    bool seenMajor = false;
    bool seenMinor = false;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        // Only the first <major> and the first <minor> count; repeats and other children are
        // skipped. With ErrorOnUnexpectedElement, a child element inside either one is an error
        // that ends the constructor.
        if (name == QLatin1String("major") && !seenMajor) {
            seenMajor = true;
            major = wholeNumber(xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement));
        } else if (name == QLatin1String("minor") && !seenMinor) {
            seenMinor = true;
            minor = wholeNumber(xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement));
        } else {
            xml.skipCurrentElement();
        }
        if (xml.hasError())
            return;
    }
    // Read to the end: a document broken further on counts as no answer.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        return;
    // The members are set only here, so a document with an error anywhere keeps both at -1, even
    // when the numbers were read before the error.
    m_major = major;
    m_minor = minor;
}

bool IsNewerVersion(int serviceMajor, int serviceMinor, int programMajor, int programMinor)
{
    // The minor numbers are compared as integers: service 1.10 against program 1.9 is newer, and
    // so is 2.0 against 1.9.
    return serviceMajor > programMajor || (serviceMajor == programMajor && serviceMinor > programMinor);
}

void CheckProgramVersion()
{
    CheckProgramVersion(FY_VERSION_MAJOR, FY_VERSION_MINOR);
}

void CheckProgramVersion(int programMajor, int programMinor)
{
    std::optional<TVersionCheck> check;
    // Any std::exception on the way, including one from the HTTP client, is raised again as
    // TfyError with text 306, the same as an empty answer. An unusable address only shows its
    // message and returns.
    try {
        const QUrl address = checkedAddress(kVersionDocumentText);
        if (!address.isValid())
            return;
        TfyHttpClient http;
        TfyHttpClient::Options options;
        options.requireContentLength = false; // a plain web server may send it in chunks
        options.maxBytes = kMaxDocumentBytes;
        const std::optional<QByteArray> document = http.get(address, options);
        if (!document)
            throw TfyError(GetProgramText(306));
        check.emplace(*document);
    } catch (const std::exception &) {
        throw TfyError(GetProgramText(306));
    }
    // A document that was read but lacks either number is shown as a message rather than thrown.
    if (check->Major() == -1 || check->Minor() == -1) {
        ShowProgramMessage(GetProgramText(306), mtError, {mbOK}, NotInList, 0);
        return;
    }
    if (!IsNewerVersion(check->Major(), check->Minor(), programMajor, programMinor)) {
        ShowProgramMessage(GetProgramText(308), mtInformation, {mbOK}, NotInList, 0);
        return;
    }
    // Only the OK answer goes on to open the download page.
    if (ShowProgramMessage(GetProgramText(307), mtConfirmation, {mbOK, mbAbort}, NotInList, 0) != mrOk)
        return;
    const QUrl page = checkedAddress(kDownloadPageText);
    if (page.isValid())
        QDesktopServices::openUrl(page);
}
