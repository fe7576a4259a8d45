#ifndef INSTRUMENT_TUNINGARRAYLINKS_H
#define INSTRUMENT_TUNINGARRAYLINKS_H

#include <QString>
#include <QVector>

class GenericAmp;
struct TuningArrays;

// One entry of one tuning array and the parameter of the current program that
// holds it; a link without an array makes threshold 1 equal to threshold 0
// (families with a single threshold).
struct TuningArrayLink {
    QVector<int> TuningArrays::*array;
    int entry;
    QString name;
};

// The links of the slot's family, in the order the arrays are transferred.
QVector<TuningArrayLink> tuningArrayLinks(const GenericAmp &amp);

// The links of each family, which the family rows point at: VO1's, DO2's, VX3's
// and Brisko's four channels, one threshold with four ratios (Halcyra450,
// Velion4, VarnellEG) or two (Tarn, TarnNR, Halcyra), the channel limits of
// Cadmo and Cadmo4, Velion8, Velion6, Velion16 and Calder.
namespace tuningarraylinks
{
QVector<TuningArrayLink> vo1(const GenericAmp &amp);
QVector<TuningArrayLink> fourChannels(const GenericAmp &amp);
QVector<TuningArrayLink> halcyra450(const GenericAmp &amp);
QVector<TuningArrayLink> velion4(const GenericAmp &amp);
QVector<TuningArrayLink> varnellEg(const GenericAmp &amp);
QVector<TuningArrayLink> twoRatios(const GenericAmp &amp);
QVector<TuningArrayLink> cadmo(const GenericAmp &amp);
QVector<TuningArrayLink> velion8(const GenericAmp &amp);
QVector<TuningArrayLink> velion6(const GenericAmp &amp);
QVector<TuningArrayLink> velion16(const GenericAmp &amp);
QVector<TuningArrayLink> calder(const GenericAmp &amp);
} // namespace tuningarraylinks

#endif
