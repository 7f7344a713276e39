#pragma once

/// Shows the wait cursor while it lives; nests, and does nothing without a GUI application.
class TfyWaitCursor
{
public:
    TfyWaitCursor();
    ~TfyWaitCursor();
    TfyWaitCursor(const TfyWaitCursor &) = delete;
    TfyWaitCursor &operator=(const TfyWaitCursor &) = delete;

private:
    bool m_active;
};
