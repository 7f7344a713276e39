#pragma once

// Places a test writes to that a keeper meets too: a file chosen in the program's file dialog,
// and a file system that is full.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QString>
#include <QTimer>

/// Types file into the dialog's name field. selectFile() leaves that field alone while it has the
/// focus, which it gets whenever the window manager happens to activate the dialog first.
inline void TypeFileName(QFileDialog *dialog, const QString &file)
{
    if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->setText(file);
    else
        dialog->selectFile(file);
}

/// Chooses file in the next file dialog, as a keeper types the name and presses the button. Waits
/// up to a minute for the dialog: on a loaded machine it may come late.
inline void ChooseInFileDialog(const QString &file, int triesLeft = 6000)
{
    QTimer::singleShot(10, qApp, [file, triesLeft] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (triesLeft > 0)
                ChooseInFileDialog(file, triesLeft - 1);
            return;
        }
        TypeFileName(dialog, file);
        // An existing file is confirmed once more, as the keeper would: Yes.
        QTimer::singleShot(50, qApp, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click() : box->accept();
        });
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog's own accept is protected
    });
}

/// A small file system (tmpfs) mounted on a folder for the length of a test, so that writing
/// more than it holds fails as on a full disk. Mounting needs root; mounted() says whether it worked.
class TfySmallFileSystem
{
public:
    TfySmallFileSystem(const QString &folder, const QString &size)
        : m_folder(folder)
    {
        QDir().mkpath(folder);
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"),
                     QStringLiteral("tmpfs"),
                     QStringLiteral("-o"),
                     QStringLiteral("size=") + size + QStringLiteral(",mode=0700"),
                     QStringLiteral("tmpfs"),
                     folder});
        m_mounted = mount.waitForFinished(20000) && mount.exitStatus() == QProcess::NormalExit
                    && mount.exitCode() == 0;
        if (!m_mounted)
            m_why = QString::fromLocal8Bit(mount.readAllStandardError()).trimmed() + mount.errorString();
    }
    ~TfySmallFileSystem()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder});
    }
    TfySmallFileSystem(const TfySmallFileSystem &) = delete;
    TfySmallFileSystem &operator=(const TfySmallFileSystem &) = delete;

    bool mounted() const { return m_mounted; }
    QString why() const
    {
        return QStringLiteral("cannot mount a small file system on %1: %2").arg(m_folder, m_why);
    }

private:
    QString m_folder;
    bool m_mounted = false;
    QString m_why;
};
