#pragma once

#include <QByteArray>

/// The update service's answer about the newest program: an XML document whose root element holds
/// the child elements <major> and <minor>, each a whole number.
class TVersionCheck
{
public:
    explicit TVersionCheck(const QByteArray &document);

    /// The number in the root's child element of that name; -1 when the element is missing, does
    /// not hold a whole number, or the document is not well-formed XML.
    int Major() const { return m_major; }
    int Minor() const { return m_minor; }

private:
    int m_major = -1;
    int m_minor = -1;
};

/// Whether the service's version is newer than the program's: a greater major, or the same major
/// and a greater minor.
bool IsNewerVersion(int serviceMajor, int serviceMinor, int programMajor, int programMinor);

/// The options dialog's "look for a new version": reads the version document from the address of
/// the program texts, compares it with the program's own version, offers the download page or says
/// that the program is current. A failure on the way raises TfyError with program text 306.
void CheckProgramVersion();
/// The same for a given program version.
void CheckProgramVersion(int programMajor, int programMinor);

/// The program text with the address of the version document.
inline constexpr int kVersionDocumentText = 309;
