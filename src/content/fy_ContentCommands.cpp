#include "content/fy_ContentCommands.h"

#include "content/dm_Content.h"
#include "content/frm_HtmlEditor.h"
#include "content/frm_SelectPicture.h"
#include "core/fy_Error.h"
#include "core/fy_ProgramMessage.h"
#include "texts/fy_ProgramTexts.h"
#include "ui/fy_ShowJPEGImage.h"

void ShowArticleImage(TdmContent &dm, int imageId, const QString &defaultTitle, QWidget *parent, bool pending)
{
    const auto image = dm.GetImage(imageId, pending);
    if (!image)
        return;
    TShowJPEGImage window;
    window.Caption = QLatin1Char(' ') + (image->Info.Title.isEmpty() ? defaultTitle : image->Info.Title);
    try {
        window.Show(image->Jpeg, parent);
    } catch (const TfyError &) {
        ShowProgramMessage(GetProgramText(1006), mtError, {mbOK}, mbOK, 0);
    }
}

bool OpenArticleEditor(
    TdmContent &dm, int articleId, const QString &caption, int helpContext, QWidget *parent)
{
    if (articleId <= 0)
        return false;
    TfrmHtmlEditor *editor = TfyForm::Create<TfrmHtmlEditor>(dm, parent);
    if (helpContext > 0)
        editor->setProperty("helpContext", helpContext);
    editor->setWindowTitle(caption);
    editor->SetArticle(articleId);
    editor->exec();
    return true;
}

int OpenPictureDialog(TdmContent &dm,
                      int articleId,
                      const QString &caption,
                      int helpContext,
                      const TPictureOptions &options,
                      QWidget *parent)
{
    if (articleId <= 0)
        return mrCancel;
    TfrmSelectPicture *dialog = TfyForm::Create<TfrmSelectPicture>(dm, parent);
    if (helpContext > 0)
        dialog->setProperty("helpContext", helpContext);
    dialog->setWindowTitle(caption);
    dialog->SetPictureOptions(options);
    dialog->SetArticle(articleId);
    return dialog->exec();
}
