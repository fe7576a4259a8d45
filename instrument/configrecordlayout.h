#ifndef INSTRUMENT_CONFIGRECORDLAYOUT_H
#define INSTRUMENT_CONFIGRECORDLAYOUT_H

#include <QString>
#include <QVector>

// The sizes of the family drivers' configuration records.
namespace configrecordbytes
{
constexpr int velion4 = 68;
constexpr int velion6 = 40;
constexpr int velion8 = 104;
constexpr int halcyra450 = 108;
constexpr int brisko = 88;
constexpr int varnellEG = 30;
constexpr int halcyra = 100;
constexpr int tarnNR = 100;
constexpr int tarn = 100;
constexpr int cadmo = 92;
constexpr int vo1 = 82;
constexpr int do2 = 48;
constexpr int vx3 = 80;
constexpr int calder = 62;
} // namespace configrecordbytes

// How the configuration write treats a field.
enum class ConfigWrite {
    Kept, // the driver's value goes back (identity, calibration, reserved words)
    Always, // from the map
    Simulated, // from the map only without a connected instrument
    Trailing, // from the map, after the model id and the tubing word
    Skipped, // neither read nor written
};

// One field of a configuration record: its map key, byte offset, width in
// bits (16 or 32, both signed) and how it is written. A field read under one
// key may be written from another (writeKey).
struct ConfigRecordField {
    QString key;
    int offset;
    int width;
    ConfigWrite write;
    QString writeKey;

    const QString &keyForWrite() const { return writeKey.isEmpty() ? key : writeKey; }
};

// What a configuration record's tubing and tip/vent word does to the changed flags.
enum class TubingRow { None, ClearsFlags, ClearsFlagsWhenSimulated };

// The layout of a family's configuration record, the fields in record order.
struct ConfigRecordLayout {
    int bytes;
    QVector<ConfigRecordField> fields;
    QString modelIdField; // empty: the record carries no model id
    TubingRow tubing;
    QString stepCountKey; // the volume-control step count, stored clamped
    bool startupQuery; // "VC_Startup" from the library's start-up position

    // The layout of the family's record; null for a type without a record.
    static const ConfigRecordLayout *forAmpType(int ampType);
    const ConfigRecordField *field(const QString &key) const;
};

// The layouts of the family records, which the family rows point at. Tarn's
// record is TarnNR's; DO2 and its special form share one, as do Cadmo and
// Cadmo4.
namespace configrecordlayouts
{
const ConfigRecordLayout &vo1();
const ConfigRecordLayout &do2();
const ConfigRecordLayout &vx3();
const ConfigRecordLayout &brisko();
const ConfigRecordLayout &halcyra450();
const ConfigRecordLayout &tarn();
const ConfigRecordLayout &tarnNR();
const ConfigRecordLayout &halcyra();
const ConfigRecordLayout &cadmo();
const ConfigRecordLayout &varnellEG();
const ConfigRecordLayout &velion4();
const ConfigRecordLayout &velion6();
const ConfigRecordLayout &velion8();
const ConfigRecordLayout &calder();
} // namespace configrecordlayouts

#endif
