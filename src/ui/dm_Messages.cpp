#include "dm_Messages.h"

#include <QApplication>
#include <QStyle>

namespace {
// Positions 16 and 18 keep the open button at mbSave and the save button at mbOpen; no dialog
// uses either, and the names of the rows are what translations and callers see.
constexpr std::array<TRecBtnInfo, kMsgDlgBtnCount> kButtonTable{{
    {"btnYes", 10, 21, 0, mrYes},
    {"btnNo", 11, 22, 1, mrNo},
    {"btnOk", 12, 23, 2, mrOk},
    {"btnCancel", 13, 24, 3, mrCancel},
    {"btnAbort", 14, 25, 4, mrAbort},
    {"btnRetry", 15, 26, 5, mrRetry},
    {"btnIgnore", 16, 27, 6, mrIgnore},
    {"btnAll", 17, 28, 7, mrAll},
    {"btnNoToAll", 18, 29, 8, mrNoToAll},
    {"btnYesToAll", 19, 30, 9, mrYesToAll},
    {"btnHelp", 20, 31, 10, mrNone},
    {"btnPrint", 32, 33, 11, mrNone},
    {"btnMail", 34, 35, 12, mrNone},
    {"btnApply", 36, 37, 13, mrNone},
    {"btnColor", 43, 44, 14, mrNone},
    {"btnImage", 45, 46, 15, mrNone},
    {"btnOpen", 47, 48, 18, mrNone},
    {"btnDelete", 49, 50, 16, mrNone},
    {"btnSave", 51, 52, 17, mrNone},
    {"btnAddAll", 84, 84, 20, mrNone},
    {"btnDelAll", 85, 85, 19, mrNone},
    {"btnNextStep", 146, 146, 22, mrNone},
    {"btnPrevStep", 147, 147, 21, mrNone},
    {"NoButton", 0, 0, -1, mrNone},
}};

struct ImageSource
{
    const char *themeName;
    QStyle::StandardPixmap fallback;
};

// By image index. The theme gives the desktop's look where one is set; the style always has a
// picture for each of these, so no button is ever left without one.
constexpr std::array<ImageSource, 23> kImageSources{{
    {"dialog-ok", QStyle::SP_DialogYesButton},              // 0 yes
    {"dialog-cancel", QStyle::SP_DialogNoButton},           // 1 no
    {"dialog-ok-apply", QStyle::SP_DialogOkButton},         // 2 OK
    {"process-stop", QStyle::SP_DialogCancelButton},        // 3 cancel
    {"dialog-close", QStyle::SP_BrowserStop},               // 4 abort
    {"view-refresh", QStyle::SP_BrowserReload},             // 5 retry
    {"go-jump", QStyle::SP_MediaSkipForward},               // 6 ignore
    {"edit-select-all", QStyle::SP_FileDialogListView},     // 7 all
    {"dialog-no", QStyle::SP_DialogDiscardButton},          // 8 no to all
    {"dialog-yes", QStyle::SP_DialogYesButton},             // 9 yes to all
    {"help-contents", QStyle::SP_DialogHelpButton},         // 10 help
    {"document-print", QStyle::SP_FileIcon},                // 11 print
    {"mail-send", QStyle::SP_FileLinkIcon},                 // 12 mail
    {"dialog-apply", QStyle::SP_DialogApplyButton},         // 13 apply
    {"preferences-desktop-color", QStyle::SP_DesktopIcon},  // 14 colour
    {"image-x-generic", QStyle::SP_FileDialogContentsView}, // 15 image
    {"edit-delete", QStyle::SP_TrashIcon},                  // 16 delete
    {"document-save", QStyle::SP_DialogSaveButton},         // 17 save
    {"document-open", QStyle::SP_DialogOpenButton},         // 18 open
    {"edit-clear-all", QStyle::SP_LineEditClearButton},     // 19 delete all
    {"list-add", QStyle::SP_FileDialogNewFolder},           // 20 add all
    {"go-previous", QStyle::SP_ArrowBack},                  // 21 previous step
    {"go-next", QStyle::SP_ArrowForward},                   // 22 next step
}};
} // namespace

TdmMessages::TdmMessages(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("dmMessages"));
}

const QList<QIcon> &TdmMessages::images() const
{
    if (imlButtons.isEmpty()) {
        QStyle *style = QApplication::style();
        imlButtons.reserve(qsizetype(kImageSources.size()));
        for (const ImageSource &source : kImageSources)
            imlButtons.append(
                QIcon::fromTheme(QLatin1String(source.themeName), style->standardIcon(source.fallback)));
    }
    return imlButtons;
}

TdmMessages::~TdmMessages() = default;

const std::array<TRecBtnInfo, kMsgDlgBtnCount> &TdmMessages::buttonTable()
{
    return kButtonTable;
}

const TRecBtnInfo &TdmMessages::buttonInfo(TfyMsgDlgBtn button)
{
    return kButtonTable.at(std::size_t(button));
}

QIcon TdmMessages::image(int index) const
{
    const QList<QIcon> &list = images();
    if (index < 0 || index >= list.size())
        return {};
    return list.at(index);
}
