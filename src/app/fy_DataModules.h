#pragma once

#include "db/dm_FinnDB.h"
#include "db/dm_Service.h"
#include "events/dm_Event.h"
#include "exchange/dm_DataPump.h"
#include "market/dm_Market.h"
#include "species/dm_Attr.h"
#include "species/dm_Species.h"
#include "stock/dm_Stock.h"
#include "tanks/dm_Statistic.h"
#include "tanks/dm_Tanks.h"
#include "tasks/dm_Alerts.h"
#include "tasks/dm_Tasks.h"
#include "ui/dm_Messages.h"
#include "update/dm_Update.h"

#include <memory>

struct TfyAppPaths;

/// The data modules of the program. They are created in a fixed order before the main window,
/// live until the end and are destroyed in the opposite order; none opens the database while it
/// is created.
class TfyDataModules
{
public:
    explicit TfyDataModules(const TfyAppPaths &paths);
    ~TfyDataModules();
    TfyDataModules(const TfyDataModules &) = delete;
    TfyDataModules &operator=(const TfyDataModules &) = delete;

    std::unique_ptr<TdmMessages> dmMessages;
    std::unique_ptr<TdmFinnDB> dmFinnDB;
    std::unique_ptr<TdmAttr> dmAttr;
    std::unique_ptr<TdmEvent> dmEvent;
    std::unique_ptr<TdmMarket> dmMarket;
    std::unique_ptr<TdmService> dmService;
    std::unique_ptr<TdmSpecies> dmSpecies;
    std::unique_ptr<TdmStock> dmStock;
    std::unique_ptr<TdmStatistic> dmStatistic;
    std::unique_ptr<TdmTanks> dmTanks;
    std::unique_ptr<TdmTasks> dmTasks;
    std::unique_ptr<TdmAlerts> dmAlerts;
    std::unique_ptr<TdmDataPump> dmDataPump;
    std::unique_ptr<TdmUpdate> dmUpdate;
};
