#pragma once

#include <QSize>
#include <QString>

/// Items joined by a separator, with none before the first: "a, b, c" or "a or b".
class TStrSequence
{
public:
    explicit TStrSequence(QString separator);

    void Add(const QString &item);
    QString Text() const { return m_text; }
    bool IsEmpty() const { return m_empty; }

private:
    QString m_separator;
    QString m_text;
    bool m_empty = true;
};

/// The size at which a picture of the given size is shown in an area of at most `largest`: its own
/// size when it fits, else scaled to the area keeping its proportions. Empty sizes give empty
/// results instead of a division by zero.
QSize FitPictureSize(QSize picture, QSize largest);
