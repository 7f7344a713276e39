#pragma once

#include <QObject>

class QHeaderView;
class QWidget;

/// Keeps the sections of a horizontal grid header at least as wide as their captions, also after
/// columns come, captions are translated or the keeper drags a border: a cut caption reads as
/// another word ("/erbrauch" for "Verbrauch").
class TfyHeaderFit : public QObject
{
    Q_OBJECT

public:
    /// Watches the header from now on; a second call for the same header does nothing.
    static void Install(QHeaderView *header);
    /// Every horizontal header below the widget.
    static void InstallAll(QWidget &root);
    /// Widens each section that is narrower than its caption; stretched, fitted and hidden ones stay.
    static void Fit(QHeaderView *header);

private:
    explicit TfyHeaderFit(QHeaderView *header);
    void sectionResized(int logical, int newSize);

    QHeaderView *m_header;
};
