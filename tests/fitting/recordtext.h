#ifndef TESTS_FITTING_RECORDTEXT_H
#define TESTS_FITTING_RECORDTEXT_H

#include <QString>
#include <QStringList>

struct Brisko_Target;
struct Cadmo_Target;
struct Cadmo_Target2;
struct Calder_Target;
struct EG_Target;
struct Halcyra450_Target;
struct Halcyra_Target;
struct Tarn_Target;
struct TarnNR_Target;
struct Velion4_Target;
struct Velion6_Target;
struct Velion8_Target;
struct Velion8_Target2;
struct VX3_Target;
struct VX_Target;

// A family target record as one text, its fields in record order:
// "sng50=1 2 ...|sng80=...|MPO=118|ResGain=6". The Velion families' records
// headers cannot be included together, so each is written out in a file of its
// own, outside the test program.
namespace recordtext
{

QString of(const VX_Target &record);
QString of(const VX3_Target &record);
QString of(const Brisko_Target &record);
QString of(const Halcyra450_Target &record);
QString of(const Tarn_Target &record);
QString of(const TarnNR_Target &record);
QString of(const Halcyra_Target &record);
QString of(const EG_Target &record);
QString of(const Velion4_Target &record);
QString of(const Velion6_Target &record);
QString of(const Velion8_Target &record);
QString of(const Velion8_Target2 &record);
QString of(const Cadmo_Target &record);
QString of(const Cadmo_Target2 &record);
QString of(const Calder_Target &record);

// "name=v v v" of an array, "name=v" of one value.
template <typename T> QString field(const char *name, const T *values, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << QString::number(static_cast<double>(values[i]), 'g', 6);
    return QString::fromLatin1(name) + "=" + texts.join(' ');
}
template <typename T> QString field(const char *name, T value)
{
    return field(name, &value, 1);
}
// The plain 92-byte layout.
template <typename Record> QString plain(const Record &record)
{
    return QStringList { field("sng50", record.sng50, 11), field("sng80", record.sng80, 11),
        field("MPO", record.MPO), field("ResGain", record.ResGain) }
        .join('|');
}
// The eight-channel layout of the Cadmo and Velion8 NAL-NL2 entries.
template <typename Record> QString eightChannels(const Record &record)
{
    return QStringList { field("sng50", record.sng50, 11), field("sng80", record.sng80, 11),
        field("CR", record.CR, 8), field("SpeechTK", record.SpeechTK), field("MPO", record.MPO, 8),
        field("ResGain", record.ResGain), field("Use_CR", record.Use_CR) }
        .join('|');
}

} // namespace recordtext

#endif
