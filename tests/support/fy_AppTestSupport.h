#pragma once

#include "core/fy_ProgramMessage.h"

#include <QString>

#include <vector>

/// Points the program at a small language pack of the tests (program texts and window
/// translations) before anything translates; the translation store reads it once per process.
QString UseTestLanguagePack();

/// Answers every message with a fixed result and remembers what was shown.
class TfyMessageRecorder
{
public:
    explicit TfyMessageRecorder(int answer = mrOk);
    ~TfyMessageRecorder();

    struct Message
    {
        QString text;
        TMsgDlgType kind;
    };
    std::vector<Message> shown;

private:
    TfyMessageHandler m_previous;
};
