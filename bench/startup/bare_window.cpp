// The floor of the start-up benchmark: a bare Qt program that attaches the same database file through
// the same layer, shows one main window and ends as soon as it is shown, as finnory does with
// --quit-after-start. Built as bench_startup_html, its window holds one HTML view, as finnory's info
// pages do: the floor of any program that shows HTML through Qt WebEngine.

#include "db/fy_Connection.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#ifdef FY_BENCH_HTML
#include <QWebEngineView>
#endif

#include <cstdio>
#include <exception>
#include <unistd.h>

int main(int argc, char *argv[])
{
    // As finnory starts: Chromium refuses its sandbox to root, and WebEngine wants shared contexts.
    if (::getuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_startup_bare DATABASE\n");
        return 2;
    }
    try {
        TfyConnectionParams params;
        params.database = QString::fromLocal8Bit(argv[1]);
        TfyConnection connection(params);
        connection.connect();
        QMainWindow window;
#ifdef FY_BENCH_HTML
        auto *view = new QWebEngineView(&window);
        view->setHtml(QStringLiteral("<html><body>Finnory</body></html>"));
        window.setCentralWidget(view);
#else
        window.setCentralWidget(new QLabel(QStringLiteral("Finnory"), &window));
#endif
        window.resize(1100, 720);
        window.show();
        QTimer::singleShot(0, &window, &QWidget::close);
        return QApplication::exec();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_startup_bare: %s\n", e.what());
        return 1;
    }
}
