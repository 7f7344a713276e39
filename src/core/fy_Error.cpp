/*
 * Keeps the text with a UTF-8 copy, so what() returns a pointer valid while the error lives.
 */
#include "fy_Error.h"

TfyError::TfyError(QString text)
    : m_text(std::move(text))
    , m_utf8(m_text.toUtf8())
{
}
