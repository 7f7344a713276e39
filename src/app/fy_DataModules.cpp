/*
 * Builds every data module of the program from the application paths and tears them down again.
 * The connection module is created second, and its database and transaction objects are handed to
 * most of the modules built after it. The alerts module takes the tasks and tanks modules, and the
 * update module takes the connection module itself, so the order of construction follows these
 * dependencies and destruction runs it backwards.
 */
#include "fy_DataModules.h"

#include "app/fy_AppPaths.h"

TfyDataModules::TfyDataModules(const TfyAppPaths &paths)
{
    dmMessages = std::make_unique<TdmMessages>();
    TfyConnectionParams params;
    params.database = paths.databaseFile;
    dmFinnDB = std::make_unique<TdmFinnDB>(params);
    dmAttr = std::make_unique<TdmAttr>(dmFinnDB->dbFinn, dmFinnDB->trFinn);
    dmEvent = std::make_unique<TdmEvent>(dmFinnDB->dbFinn);
    dmMarket = std::make_unique<TdmMarket>(dmFinnDB->dbFinn);
    dmService = std::make_unique<TdmService>(dmFinnDB->dbFinn);
    dmSpecies = std::make_unique<TdmSpecies>(dmFinnDB->dbFinn, dmFinnDB->trFinn);
    dmStock = std::make_unique<TdmStock>(dmFinnDB->dbFinn);
    dmStatistic = std::make_unique<TdmStatistic>(dmFinnDB->dbFinn);
    dmTanks = std::make_unique<TdmTanks>(dmFinnDB->dbFinn);
    dmTasks = std::make_unique<TdmTasks>(dmFinnDB->dbFinn);
    // Must come after dmTasks and dmTanks, which it receives by reference.
    dmAlerts = std::make_unique<TdmAlerts>(*dmTasks, *dmTanks);
    dmDataPump = std::make_unique<TdmDataPump>(dmFinnDB->dbFinn);
    dmUpdate = std::make_unique<TdmUpdate>(*dmFinnDB);
}

TfyDataModules::~TfyDataModules()
{
    // The connection goes last: every other module borrows it.
    dmUpdate.reset();
    dmDataPump.reset();
    // Goes before dmTasks and dmTanks, whose objects it was given, so it never outlives them.
    dmAlerts.reset();
    dmTasks.reset();
    dmTanks.reset();
    dmStatistic.reset();
    dmStock.reset();
    dmSpecies.reset();
    dmService.reset();
    dmMarket.reset();
    dmEvent.reset();
    dmAttr.reset();
    dmFinnDB.reset();
    dmMessages.reset();
}
