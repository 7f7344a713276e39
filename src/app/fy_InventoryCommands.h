#pragma once

#include <QDate>
#include <QString>

class QWidget;
class TdmDataPump;

/// "Besatz exportieren" and "Besatz importieren": the stock of one tank or of all tanks as a
/// stock inventory file, and such a file taken over into the open database.
namespace inventory {

/// "Besatz-<Becken>-<Datum>.xml"; characters a file name cannot carry become "-".
QString SuggestedFileName(const QString &tankTitle, const QDate &date);

/// Asks for the file and writes the stock of the tank (-1: of every tank), suggesting a name with
/// tankTitle. Says where it went; a failure names the file and the reason and leaves no
/// partial file. True when the file was written.
bool ExportStock(QWidget *parent, TdmDataPump &pump, int tankId, const QString &tankTitle);

/// Writes the file without asking, with the same messages as ExportStock.
bool WriteStockFile(TdmDataPump &pump, int tankId, const QString &file);

/// Asks for a stock inventory file and takes it over whole; a bad file is refused with its
/// reason and changes nothing. True when something was taken over.
bool ImportStock(QWidget *parent, TdmDataPump &pump);

/// Takes the file over without asking, with the same messages as ImportStock.
bool ReadStockFile(TdmDataPump &pump, const QString &file);

} // namespace inventory
