/*
 * Supplies page templates from the bundled resources and copies them into a subfolder of the work
 * folder when they are missing. EnsurePageTemplate creates the folder, then writes the template
 * and standard.css, and returns the template's path; an existing file is left as it is.
 * ReadPageTemplate reads at most maxBytes of a template as UTF-8. Failures to create a folder or
 * write a file throw TfyError.
 */
#include "pages/fy_PageTemplates.h"

#include "core/fy_Error.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

void writeDefault(const QString &path, const QString &fileName)
{
    if (QFileInfo::exists(path))
        return;
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed write
    // leaves no partial template behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(DefaultPageTemplate(fileName).toUtf8()) < 0
        || !file.commit())
        throw TfyError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
}

} // namespace

QString DefaultPageTemplate(const QString &fileName)
{
    QFile file(QStringLiteral(":/pages/templates/") + fileName);
    // A name containing "/" is refused, so it cannot reach a resource outside the templates
    // folder.
    if (fileName.contains(QLatin1Char('/')) || !file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString EnsurePageTemplate(const QString &workFolder, const QString &subFolder, const QString &fileName)
{
    const QString folder = QDir(workFolder).filePath(subFolder);
    if (!QDir().mkpath(folder))
        throw TfyError(QStringLiteral("%1: cannot create").arg(QDir::toNativeSeparators(folder)));
    const QString path = QDir(folder).filePath(fileName);
    writeDefault(path, fileName);
    writeDefault(QDir(folder).filePath(QStringLiteral("standard.css")), QStringLiteral("standard.css"));
    return path;
}

QString ReadPageTemplate(const QString &path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(maxBytes));
}
