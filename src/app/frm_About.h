#pragma once

#include "ui/fy_FormBase.h"

class QLabel;

/// The about box: the program's logo with its version and rights; a click or any key closes it,
/// the address below the logo opens the program's web page.
class TfrmAbout : public TfyForm
{
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget *parent = nullptr);

    /// Opens an address of the program texts in the system's browser; only http and https.
    static bool OpenWebAddress(const QString &address);

    QLabel *lblVersion;
    QLabel *lblRights;
    QLabel *lblLink;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void RestorePlacement() override;
};

/// The program file's version as "major.minor".
QString ProgramVersionText();
