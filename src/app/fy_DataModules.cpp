#include "fy_DataModules.h"

#include "app/fy_AppPaths.h"

TfyDataModules::TfyDataModules(const TfyAppPaths &paths)
{
    dmMessages = std::make_unique<TdmMessages>();
    TfyConnectionParams params;
    params.database = paths.databaseFile;
    dmFinnDB = std::make_unique<TdmFinnDB>(params);
    dmService = std::make_unique<TdmService>(dmFinnDB->dbFinn);
    dmUpdate = std::make_unique<TdmUpdate>(*dmFinnDB);
}

TfyDataModules::~TfyDataModules()
{
    // The connection goes last: every other module borrows it.
    dmUpdate.reset();
    dmService.reset();
    dmFinnDB.reset();
    dmMessages.reset();
}
