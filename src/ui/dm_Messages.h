#pragma once

#include "core/fy_ProgramMessage.h"

#include <QIcon>
#include <QList>
#include <QObject>

#include <array>

/// Number of values of TfyMsgDlgBtn, NotInList included.
inline constexpr int kMsgDlgBtnCount = NotInList + 1;

/// One row of the button table: how the message dialog builds the button of one TfyMsgDlgBtn value.
struct TRecBtnInfo
{
    const char *name; ///< object name of the button
    int captionText;  ///< program text of the caption; 0 for none
    int hintText;     ///< program text of the tool tip; 0 for none
    int imageIndex;   ///< index into TdmMessages::images(); -1 for none
    int modalResult;  ///< TModalResult the button closes with; mrNone keeps the dialog open
};

/// The button table of the message dialog and the images of its buttons.
///
/// The table is used by position: row i belongs to TfyMsgDlgBtn value i. The images need a
/// QApplication, since they come from the icon theme or the style.
class TdmMessages : public QObject
{
    Q_OBJECT

public:
    explicit TdmMessages(QObject *parent = nullptr);
    ~TdmMessages() override;

    /// The whole table, one row per TfyMsgDlgBtn value.
    static const std::array<TRecBtnInfo, kMsgDlgBtnCount> &buttonTable();
    /// The row of one button.
    static const TRecBtnInfo &buttonInfo(TfyMsgDlgBtn button);

    /// The 23 button images, by image index.
    const QList<QIcon> &images() const;
    /// One button image; a null icon for an index outside the list.
    QIcon image(int index) const;

private:
    // Looked up on the first message, not while the program starts.
    mutable QList<QIcon> imlButtons;
};
