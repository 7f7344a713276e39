#pragma once

#include <QString>

#include <span>

/// One help context and the page of the help folder that explains it.
struct TfyHelpTopic
{
    int context;
    const char *page;
};

/// The page that opens when no context is given or a context has no page of its own.
inline constexpr char kHelpIndexPage[] = "index.html";

/// Every help context the program uses, with its page: the one place that ties windows to pages.
std::span<const TfyHelpTopic> HelpTopics();

/// The page of a context; the index for 0, a negative or an unknown context.
QString HelpPageFor(int context);
