#pragma once

#include <QString>

class QWidget;
class TdmContent;
struct TPictureOptions;

/// Shows a stored picture in its own modal window, captioned " " + its title (or defaultTitle
/// when it has none). An unknown id shows nothing; a picture that cannot be decoded is reported.
/// With pending, pictures not yet committed in the picture dialog are found too.
void ShowArticleImage(
    TdmContent &dm, int imageId, const QString &defaultTitle, QWidget *parent, bool pending = false);

/// A window's title: a program text filled with the name of what it shows, worded again when the
/// language changes.
struct TContentCaption
{
    int text = 0;
    QString name;
};

/// Opens the article editor for the article, modal; true when the article may have changed.
bool OpenArticleEditor(
    TdmContent &dm, int articleId, const TContentCaption &caption, int helpContext, QWidget *parent);

/// Opens the picture dialog for the article, modal; answers its modal result.
int OpenPictureDialog(TdmContent &dm,
                      int articleId,
                      const TContentCaption &caption,
                      int helpContext,
                      const TPictureOptions &options,
                      QWidget *parent);
