#pragma once

// The memory of a process and of every process it started, as proportional set size: shared pages count
// once over all processes sharing them, so that the HTML engine's processes do not count the same
// libraries again and again.

#include <QDir>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

struct TreeMemory
{
    long programKb = 0; ///< the program's own proportional share
    long startedKb = 0; ///< that of every process below it
    double totalMb() const { return double(programKb + startedKb) / 1024; }
    QString text() const
    {
        return QStringLiteral("%1 MB (program %2 MB, its processes %3 MB)")
            .arg(totalMb(), 0, 'f', 1)
            .arg(double(programKb) / 1024, 0, 'f', 1)
            .arg(double(startedKb) / 1024, 0, 'f', 1);
    }
};

/// Proportional set size of one process in kB, 0 when it is gone.
inline long PssKb(long pid)
{
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string field;
    while (std::getline(rollup, field))
        if (field.rfind("Pss:", 0) == 0)
            return std::stol(field.substr(4));
    return 0;
}

/// Memory of pid and of every process below it.
inline TreeMemory ProcessTreeMemory(long pid)
{
    std::map<long, long> parents;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool number = false;
        const long child = entry.toLong(&number);
        if (!number)
            continue;
        std::ifstream stat("/proc/" + entry.toStdString() + "/stat");
        std::string line;
        std::getline(stat, line);
        const auto close = line.rfind(')');
        if (close == std::string::npos)
            continue;
        long parent = 0;
        char state = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %ld", &state, &parent) == 2)
            parents[child] = parent;
    }
    TreeMemory memory;
    memory.programKb = PssKb(pid);
    for (const auto &[child, parent] : parents) {
        long up = parent;
        while (up != pid && up > 1 && parents.count(up))
            up = parents[up];
        if (up == pid)
            memory.startedKb += PssKb(child);
    }
    return memory;
}
