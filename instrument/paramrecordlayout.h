#ifndef INSTRUMENT_PARAMRECORDLAYOUT_H
#define INSTRUMENT_PARAMRECORDLAYOUT_H

#include <QString>
#include <QVector>

// The layout of a family driver's parameter record: gap-free signed 16-bit
// fields in record order. A field holds programSlots elements per value, one
// per program; a field of several values per program (Calder's channel arrays)
// holds them program by program and is keyed "name[j]"; a field of one word
// for the whole record holds a value that every program shares, or, without a
// name, a word that the maps do not keep.
struct ParamRecordField {
    QString name;
    int valuesPerProgram; // 0: one word for the whole record
};

class ParamRecordLayout
{
public:
    ParamRecordLayout(int programSlots, QVector<ParamRecordField> fields);

    // The layout of the family's record; null for a type without a record
    // (Velion16 hands over dictionaries).
    static const ParamRecordLayout *forAmpType(int ampType);

    int programSlots() const { return slotCount; }
    const QVector<ParamRecordField> &fields() const { return recordFields; }
    // The word of the field's value j of the program.
    int wordOf(int field, int program, int j = 0) const;
    int wordCount() const;
    // The key under which the field's value j is kept.
    QString keyOf(int field, int j) const;

private:
    int slotCount;
    QVector<ParamRecordField> recordFields;
    QVector<int> firstWords;
};

// The layouts of the family records, which the family rows point at. DO2 and
// its special form share one; Cadmo, Cadmo4 and Velion8 the eight-channel one.
namespace paramrecordlayouts
{
const ParamRecordLayout &vo1();
const ParamRecordLayout &do2();
const ParamRecordLayout &vx3();
const ParamRecordLayout &brisko();
const ParamRecordLayout &halcyra450();
const ParamRecordLayout &tarn();
const ParamRecordLayout &tarnNR();
const ParamRecordLayout &halcyra();
const ParamRecordLayout &eightChannels();
const ParamRecordLayout &varnellEG();
const ParamRecordLayout &velion4();
const ParamRecordLayout &velion6();
const ParamRecordLayout &calder();
} // namespace paramrecordlayouts

#endif
