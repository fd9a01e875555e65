/*
 * Holds the fixed storage settings of the three writing tools, one shared constant object per
 * tool. Each is built on first use and lives until the program ends, which lets ToolRunner keep a
 * plain reference to it.
 */
#include "toolprofile.h"

const ToolProfile &ToolProfile::business()
{
    // Filled by position: the values must stay in the order of the fields in ToolProfile.
    static const ToolProfile profile {
        QStringLiteral("business"),
        QStringLiteral("AI Business Name Generator"),
        QStringLiteral("business_generator"),
        {QStringLiteral("business_generator")},
        QStringLiteral("AIBusinessNameViewModel:73"),
        QStringLiteral("AIBusinessNameViewModel:129"),
        true,
    };
    return profile;
}

const ToolProfile &ToolProfile::documents()
{
    static const ToolProfile profile {
        QStringLiteral("AIDoc"),
        QStringLiteral("AI Doc Generator"),
        QStringLiteral("AIDoc"),
        {QStringLiteral("AIDoc")},
        QStringLiteral("AIDocGenerratorViewModel:90"),
        QStringLiteral("AIDocGenerratorViewModel:129"),
        true,
    };
    return profile;
}

const ToolProfile &ToolProfile::humanizer()
{
    // Unlike the other two, it reads back answers under a second sender type and leaves firstTitle
    // alone when a run is stored.
    static const ToolProfile profile {
        QStringLiteral("humanizer"),
        QStringLiteral("AI Humanizer"),
        QStringLiteral("humanizer"),
        {QStringLiteral("humanizer"), QStringLiteral("assistant")},
        QStringLiteral("AIHumanizerViewModel:92"),
        QStringLiteral("AIHumanizerViewModel:113"),
        false,
    };
    return profile;
}
