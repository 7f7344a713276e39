// Builds Finnory's database file from the SQL scripts of database/.
//
//   fy_dbbuild build OUTPUT SCRIPT...   run the scripts into a new file that replaces OUTPUT
//   fy_dbbuild install TEMPLATE TARGET  copy TEMPLATE to TARGET only where no TARGET exists yet
//   fy_dbbuild demo TEMPLATE XML OUTPUT  TEMPLATE with XML as its demonstration inventory
//
// Both work on a temporary file beside the target and rename it only when complete, so a half
// built or half copied database never lies where the program would open it, and a keeper's
// database is never replaced by install.

#include "db/fy_Connection.h"
#include "db/fy_Query.h"
#include "db/fy_Script.h"
#include "db/fy_Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {
void print(FILE *to, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fputc('\n', to);
}

QString readScript(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TfyError(path + QStringLiteral(": ") + file.errorString());
    return QString::fromUtf8(file.readAll());
}

int build(const QString &output, const QStringList &scripts)
{
    QDir().mkpath(QFileInfo(output).absolutePath());
    const QString building = output + QStringLiteral(".building");
    QFile::remove(building);
    QString current;
    int line = 0;
    try {
        {
            TfyConnectionParams params;
            params.database = QFileInfo(building).absoluteFilePath();
            TfyConnection db(params);
            db.createDatabase();
            TfyTransaction tr(db);
            for (const QString &path : scripts) {
                current = path;
                line = 0;
                TfyScript script(db, tr);
                script.setText(readScript(path));
                script.execute();
                tr.commit();
            }
        }
        QFile::remove(output);
        if (!QFile::rename(building, output))
            throw TfyError(QStringLiteral("cannot rename %1 to %2").arg(building, output));
    } catch (const TfyScriptError &e) {
        QFile::remove(building);
        print(stderr, QStringLiteral("%1:%2: %3").arg(current).arg(e.line()).arg(e.serverMessage()));
        return 1;
    } catch (const std::exception &e) {
        QFile::remove(building);
        print(stderr, QStringLiteral("%1:%2: %3").arg(current).arg(line).arg(QString::fromUtf8(e.what())));
        return 1;
    }
    return 0;
}

int install(const QString &templ, const QString &target)
{
    if (QFileInfo::exists(target)) {
        print(stdout, QStringLiteral("%1 exists, left as it is").arg(target));
        return 0;
    }
    QDir().mkpath(QFileInfo(target).absolutePath());
    const QString copying = target + QStringLiteral(".copying");
    QFile::remove(copying);
    if (!QFile::copy(templ, copying) || !QFile::rename(copying, target)) {
        QFile::remove(copying);
        print(stderr, QStringLiteral("cannot install %1 as %2").arg(templ, target));
        return 1;
    }
    QFile::setPermissions(target,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                              | QFileDevice::WriteGroup);
    print(stdout, QStringLiteral("installed %1").arg(target));
    return 0;
}
// The shipped file is the template plus the inventory its first start loads; the tests' template
// stays without it, so that their databases start empty.
int demo(const QString &templ, const QString &xml, const QString &output)
{
    const QString building = output + QStringLiteral(".building");
    QFile::remove(building);
    try {
        if (!QFile::copy(templ, building))
            throw TfyError(QStringLiteral("cannot copy %1").arg(templ));
        QFile::setPermissions(building, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        {
            TfyConnectionParams params;
            params.database = QFileInfo(building).absoluteFilePath();
            TfyConnection db(params);
            db.connect();
            TfyTransaction tr(db);
            TfyQuery store(db, tr);
            store.setSql(QStringLiteral("update demo set source = :source, created = null"));
            store.setParam(QStringLiteral("source"), readScript(xml));
            store.execute();
            tr.commit();
        }
        QFile::remove(output);
        if (!QFile::rename(building, output))
            throw TfyError(QStringLiteral("cannot rename %1 to %2").arg(building, output));
    } catch (const std::exception &e) {
        QFile::remove(building);
        print(stderr, QStringLiteral("%1: %2").arg(xml, QString::fromUtf8(e.what())));
        return 1;
    }
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // The embedded engine's lock files go to a folder of this run, away from running programs.
    std::unique_ptr<QTemporaryDir> lockDir;
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) {
        lockDir = std::make_unique<QTemporaryDir>();
        qputenv("FIREBIRD_LOCK", QFile::encodeName(lockDir->path()));
    }
    if (args.size() >= 3 && args[0] == QLatin1String("build"))
        return build(args[1], args.mid(2));
    if (args.size() == 4 && args[0] == QLatin1String("demo"))
        return demo(args[1], args[2], args[3]);
    if (args.size() == 3 && args[0] == QLatin1String("install"))
        return install(args[1], args[2]);
    print(
        stderr,
        QStringLiteral(
            "usage: fy_dbbuild build OUTPUT SCRIPT... | install TEMPLATE TARGET | demo TEMPLATE XML OUTPUT"));
    return 2;
}
