#include "fy_HelpTopics.h"

namespace {
// Windows that differ only in their caption share a page.
constexpr TfyHelpTopic kTopics[] = {
    {1000, "topic-1000.html"}, // an event of a user event type
    {1001, "topic-1001.html"}, // main window
    {1007, "topic-1007.html"}, // filter catalogue
    {1008, "topic-1008.html"}, // heater catalogue
    {1009, "topic-1009.html"}, // lamp catalogue
    {1010, "topic-1010.html"}, // catalogue of other devices
    {1011, "topic-1011.html"}, // tanks
    {1012, "topic-1012.html"}, // species lexicon and its entry dialogs
    {1013, "topic-1013.html"}, // synonyms
    {1014, "topic-1014.html"}, // biotopes of a species
    {1016, "topic-1016.html"}, // article editor of a species
    {1017, "topic-1017.html"}, // pictures of an article
    {1018, "topic-1018.html"}, // stock view and species selection
    {1019, "topic-1019.html"}, // stock correction
    {1020, "topic-1020.html"}, // stock increase
    {1021, "topic-1021.html"}, // stock decrease
    {1022, "topic-1022.html"}, // moving stock
    {1023, "topic-1023.html"}, // restoring stock
    {1025, "topic-1016.html"}, // article editor of a stock entry
    {1026, "topic-1017.html"}, // pictures of a stock entry
    {1027, "topic-1027.html"}, // species attributes
    {1028, "topic-1028.html"}, // diary
    {1029, "topic-1029.html"}, // filter cleaning
    {1030, "topic-1030.html"}, // water change
    {1031, "topic-1031.html"}, // water measurement
    {1032, "topic-1032.html"}, // disease outbreak
    {1033, "topic-1033.html"}, // water additive
    {1035, "topic-1035.html"}, // options
    {1036, "topic-1036.html"}, // tasks
    {1039, "topic-1039.html"}, // statistics
    {1040, "topic-1040.html"}, // water values chart
    {1041, "topic-1041.html"}, // water changes chart
    {1042, "topic-1042.html"}, // electricity
    {1043, "topic-1043.html"}, // contacts
    {1044, "topic-1044.html"}, // contact dialog
    {1045, "topic-1045.html"}, // search
    {1048, "topic-1048.html"}, // database update
    {1049, "topic-1049.html"}, // database import
    {1051, "topic-1051.html"}, // filters of a tank
    {1052, "topic-1052.html"}, // heaters of a tank
    {1053, "topic-1053.html"}, // lamps of a tank
    {1054, "topic-1054.html"}, // other devices of a tank
    {1055, "topic-1055.html"}, // expenses
    {1056, "topic-1056.html"}, // expense dialog
    {1057, "topic-1057.html"}, // user event types
};
} // namespace

std::span<const TfyHelpTopic> HelpTopics()
{
    return kTopics;
}

QString HelpPageFor(int context)
{
    for (const TfyHelpTopic &t : kTopics)
        if (t.context == context)
            return QString::fromLatin1(t.page);
    return QString::fromLatin1(kHelpIndexPage);
}
