#pragma once

#include "../tanks/fy_TanksTestSupport.h"
#include "tasks/dm_Tasks.h"

/// The tank fixture with the task module and a tank to hold tasks.
class TasksTest : public TanksTest
{
protected:
    void SetUp() override
    {
        TanksTest::SetUp();
        tasks = std::make_unique<TdmTasks>(*connection);
        tankId = newTank(QStringLiteral("Wohnzimmer"));
    }
    void TearDown() override
    {
        tasks.reset();
        TanksTest::TearDown();
    }

    /// A committed task; finished ones are written open first, as the program does.
    int
    addTask(const QString &title, const QDate &due, bool finished = false, int recurrenceId = 0, int tank = 0)
    {
        const int owner = tank > 0 ? tank : tankId;
        const int id = tasks->NewTask(owner, title, QString(), due, recurrenceId, tasks->trTask, true);
        if (finished)
            tasks->UpdateTask(owner, id, title, QString(), due, recurrenceId, true, tasks->trTask, true);
        return id;
    }

    /// A committed rule.
    int addRule(int typeId, int rithm, int dayOfWeek = 0, int dayOfMonth = 0)
    {
        const int id = tasks->NewRecurrence(typeId, rithm, dayOfWeek, dayOfMonth, tasks->trTask);
        tasks->trTask.commit();
        return id;
    }

    static QDate today() { return QDate::currentDate(); }

    std::unique_ptr<TdmTasks> tasks;
    int tankId = 0;
};
