#pragma once

/// While it lives, program texts read "T<n>" and formatted ones "T<n>:<arg>|<arg>" (or
/// "T<n>(<arg>|<arg>)"), so a test sees which text was used with which arguments without the
/// German pack. Afterwards every text is empty again, as without a language.
class TfyNumberedTexts
{
public:
    enum Form
    {
        AfterColon,
        InBrackets
    };
    explicit TfyNumberedTexts(Form form = AfterColon);
    ~TfyNumberedTexts();
    TfyNumberedTexts(const TfyNumberedTexts &) = delete;
    TfyNumberedTexts &operator=(const TfyNumberedTexts &) = delete;
};
