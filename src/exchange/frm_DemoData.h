#pragma once

class QWidget;
class TdmDataPump;

/// Loads the demonstration inventory on a database's first start, with a progress bar while it
/// runs. A failure is shown and leaves the database as it was, so the next start tries again;
/// true when the data were loaded now.
bool LoadDemoDataWithProgress(TdmDataPump &pump, QWidget *parent);
