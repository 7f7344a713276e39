#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

/// An error whose text is meant for the user as it stands (a program text or a server message).
class TfyError : public std::exception
{
public:
    explicit TfyError(QString text);

    const QString &text() const { return m_text; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_text;
    QByteArray m_utf8;
};
