#pragma once

#include <QString>

/// The template folders below the work folder, one per page class.
inline constexpr const char *kStockPages = "Stock";
inline constexpr const char *kEventPages = "Event";
inline constexpr const char *kSpeciesPages = "Species";

/// The path of a page template in workFolder/subFolder. The built-in default of the template,
/// and of the folder's "standard.css", is written only where the file is missing, so a keeper's
/// edited template stays in force. Raises TfyError when the folder cannot be written.
QString EnsurePageTemplate(const QString &workFolder, const QString &subFolder, const QString &fileName);

/// The built-in default of a template or style sheet; empty for an unknown name.
QString DefaultPageTemplate(const QString &fileName);

/// The text of a template file: at most maxBytes, read as UTF-8; empty when unreadable.
QString ReadPageTemplate(const QString &path, qint64 maxBytes = 4 * 1024 * 1024);
