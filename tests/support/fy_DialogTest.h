#pragma once

#include "core/fy_ProgramMessage.h"
#include "fy_FormTestSupport.h"
#include "fy_NumberedTexts.h"
#include "fy_TestDatabase.h"

#include <QStringList>

#include <deque>
#include <vector>

/// A database copy for windows and dialogs: the language they translate into, the settings that
/// keep their placement, texts read as numbers, and every message recorded and answered from
/// answers (then from unqueuedAnswer).
class DialogTest : public DatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// The answer to a message once answers is empty.
    virtual int unqueuedAnswer(const QString &text) const;

    TfyNumberedTexts texts;
    QStringList shown;
    std::vector<TfyMsgDlgBtn> defaults; // each shown message's default button
    std::deque<int> answers;

private:
    TfyMessageHandler m_previous;
};
