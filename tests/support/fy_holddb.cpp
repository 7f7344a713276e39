// Holds a database open from a second process until its standard input closes; tests use it to
// see how the program meets a database that another process has open.

#include "db/fy_Connection.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    TfyConnectionParams params;
    params.database = QString::fromLocal8Bit(argv[1]);
    TfyConnection connection(params);
    try {
        connection.connect();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::puts("open");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
