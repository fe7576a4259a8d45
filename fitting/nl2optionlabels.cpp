/*
 * Keeps one shared, constant set of option texts and looks a value up in it.
 */
#include "fitting/nl2optionlabels.h"

const Nl2OptionLabels &nl2OptionLabels()
{
    // The lists are matched to the struct's fields by position alone, and they all have the same
    // type, so two swapped rows would still compile and only mislabel the log.
    static const Nl2OptionLabels labels {
        { "CIC", "ITC", "ITE", "BTE" },
        { "Libby4", "Libby3", "number 13", "thin tube", "RITC", "none" },
        { "tight", "occluded", "closed dome", "diam 1mm", "diam 2mm", "diam 3mm", "open dome" },
        { "HA1", "HA2" },
        { "standard", "deep", "shallow" },
        { "unilateral", "bilateral" },
        { "unknown", "male", "female" },
        { "adult", "child", "calculate from data of birth" },
        { "experienced hearing aid user", "new hearing aid user" },
        { "slow", "fast", "dual or intermediate or adaptive" },
        { "broad band", "narrow band" },
        { "real ear insertion gain", "real ear aided gain", "two CC coupler gain",
            "ear simulator gain" },
        { "0 degrees", "45 degrees" },
        { "undisturbed field", "head surface" },
        { "off", "wideband", "multichannel" },
        { "RESR", "SSPL" },
        { "predicted values", "measured" },
        { "REIG", "REAG" },
    };
    return labels;
}

QString Nl2OptionLabels::label(const QStringList &table, int value)
{
    // Gender 2 gives "female"; -1 or 3 gives an empty string instead of an out-of-range read.
    return value >= 0 && value < table.size() ? table.at(value) : QString();
}
