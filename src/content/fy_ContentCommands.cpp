/*
 * Opens the content windows for an article: a viewer for one stored picture, the article's HTML
 * editor and its picture dialog. The editor and dialog are created over parent, get a help context
 * when one is given and a title bound to a program text, then run modally; the picture viewer
 * takes its caption from the picture's own title.
 */
#include "content/fy_ContentCommands.h"

#include "content/dm_Content.h"
#include "content/frm_HtmlEditor.h"
#include "content/frm_SelectPicture.h"
#include "core/fy_Error.h"
#include "core/fy_ProgramMessage.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_ShowJPEGImage.h"

void ShowArticleImage(TdmContent &dm, int imageId, const QString &defaultTitle, QWidget *parent, bool pending)
{
    // Null when no picture has the id, and then nothing is shown.
    const auto image = dm.GetImage(imageId, pending);
    if (!image)
        return;
    TShowJPEGImage window;
    window.Caption = QLatin1Char(' ') + (image->Info.Title.isEmpty() ? defaultTitle : image->Info.Title);
    try {
        // A TfyError while showing is reported as program text 1006 with an OK button and does not
        // leave this function.
        window.Show(image->Jpeg, parent);
    } catch (const TfyError &) {
        ShowProgramMessage(GetProgramText(1006), mtError, {mbOK}, mbOK, 0);
    }
}

bool OpenArticleEditor(
    TdmContent &dm, int articleId, const TContentCaption &caption, int helpContext, QWidget *parent)
{
    // Ids of zero or below open nothing and answer false.
    if (articleId <= 0)
        return false;
    TfrmHtmlEditor *editor = TfyForm::Create<TfrmHtmlEditor>(dm, parent);
    if (helpContext > 0)
        editor->setProperty("helpContext", helpContext);
    BindFormattedProgramText(editor, "windowTitle", caption.text, {caption.name}, QStringLiteral(" "));
    editor->SetArticle(articleId);
    // The editor's modal result is not looked at, so every opened article counts as possibly
    // changed.
    editor->exec();
    return true;
}

int OpenPictureDialog(TdmContent &dm,
                      int articleId,
                      const TContentCaption &caption,
                      int helpContext,
                      const TPictureOptions &options,
                      QWidget *parent)
{
    // A non-positive id opens nothing and reads to callers as a cancelled dialog.
    if (articleId <= 0)
        return mrCancel;
    TfrmSelectPicture *dialog = TfyForm::Create<TfrmSelectPicture>(dm, parent);
    if (helpContext > 0)
        dialog->setProperty("helpContext", helpContext);
    BindFormattedProgramText(dialog, "windowTitle", caption.text, {caption.name}, QStringLiteral(" "));
    dialog->SetPictureOptions(options);
    dialog->SetArticle(articleId);
    return dialog->exec();
}
