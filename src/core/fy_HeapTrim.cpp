#include "fy_HeapTrim.h"

#include <QCoreApplication>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
constexpr int kIdleMs = 300;
const QString kTimerName = QStringLiteral("fyHeapTrim");
} // namespace

void RequestHeapTrim()
{
#ifdef __GLIBC__
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // The timer belongs to the application, so it lives exactly as long as there is one to trim for.
    auto *timer = app->findChild<QTimer *>(kTimerName, Qt::FindDirectChildrenOnly);
    if (!timer) {
        timer = new QTimer(app);
        timer->setObjectName(kTimerName);
        timer->setSingleShot(true);
        timer->setInterval(kIdleMs);
        QObject::connect(timer, &QTimer::timeout, [] {
            malloc_trim(0);
        });
    }
    timer->start(); // a later request moves the trim after it
#endif
}
