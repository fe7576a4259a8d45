/*
 * Writes driver target records as text, so that tests can compare a whole record in one string. An
 * overload picks the layout helper that fits its record, and EG_Target is spelled out because
 * neither helper matches it. Numbers keep six significant digits, so smaller differences between
 * two records do not show.
 */
#include "tests/fitting/recordtext.h"

#include "chipcore/halcyra/halcyratarget.h"
#include "drivers/brisko/briskorecords.h"
#include "drivers/halcyra450/halcyra450records.h"
#include "drivers/tarnnr/tarnnrrecords.h"
#include "drivers/varnelleg/varnellegrecords.h"
#include "fitting/outsidetargets.h"

namespace recordtext
{

QString of(const VX_Target &record)
{
    return plain(record);
}
QString of(const VX3_Target &record)
{
    return plain(record);
}
QString of(const Brisko_Target &record)
{
    return plain(record);
}
QString of(const Halcyra450_Target &record)
{
    return plain(record);
}
QString of(const Tarn_Target &record)
{
    return plain(record);
}
QString of(const TarnNR_Target &record)
{
    return plain(record);
}
QString of(const Halcyra_Target &record)
{
    return plain(record);
}
QString of(const Cadmo_Target &record)
{
    return plain(record);
}
QString of(const Calder_Target &record)
{
    return plain(record);
}
QString of(const Cadmo_Target2 &record)
{
    return eightChannels(record);
}

// Ratios and thresholds have four channels here, but the output limit is a single value. The names
// and their order must match what the tests build for the expected text.
QString of(const EG_Target &record)
{
    // clang-format off
    return QStringList{field("sng50", record.sng50, 11), field("sng80", record.sng80, 11),
                       field("CR", record.CR, 4),         field("TK", record.TK, 4),
                       field("MPO", record.MPO),          field("SpeechTK", record.SpeechTK),
                       field("ResGain", record.ResGain),  field("Use_CR", record.Use_CR)} // clang-format on
        .join('|');
}

} // namespace recordtext
