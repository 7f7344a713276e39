#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

/// What a benchmark that shows HTML sets before its QApplication: the engine's lock files in a
/// folder of its own (unless a parent process chose one, which its children share), the offscreen
/// platform unless another is asked for, and Qt WebEngine as the program starts it (Chromium
/// refuses its sandbox to root; shared OpenGL contexts).
inline void PrepareHtmlBenchProcess(const QTemporaryDir &lockDir)
{
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        qputenv("FIREBIRD_LOCK", QFile::encodeName(lockDir.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (::getuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}
