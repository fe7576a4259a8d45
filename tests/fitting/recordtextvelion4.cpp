/*
 * Writes the Velion4 record as text: four ratios but a single threshold, followed by the two flags
 * that tell a NAL-NL2 fit from an own-method one.
 */
#include "drivers/velion4/velion4records.h"
#include "tests/fitting/recordtext.h"

QString recordtext::of(const Velion4_Target &record)
{
    // clang-format off
    return QStringList{field("sng50", record.sng50, 11), field("sng80", record.sng80, 11),
                       field("CR", record.CR, 4),         field("TK", record.TK),
                       field("MPO", record.MPO),          field("ResGain", record.ResGain),
                       field("useCR", record.useCR),      field("isNL2", record.isNL2)} // clang-format on
        .join('|');
}
