// Which parameter of a family holds which entry of which tuning array.
#include "instrument/tuningarraylinks.h"

#include "app/tuningarrays.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"

namespace
{

using Array = QVector<int> TuningArrays::*;

// Collects links in the order of the calls, and that order is the one in which the arrays are
// transferred. Each family's fill function starts with an empty one and hands its list on through
// linksOf.
class Mapping
{
public:
    // Checks neither the entry nor the name: the entry has to exist in the array, and a second
    // call for the same entry adds a second link.
    void add(Array array, int slot, const QString &name) { links.append({ array, slot, name }); }
    // The number goes into the name and the slot into the link, so the two may count from
    // different bases: slot 2 with "C%1_TK" and 3 links threshold 2 to "C3_TK".
    void addNumbered(Array array, int slot, const QString &pattern, int number)
    {
        add(array, slot, pattern.arg(number));
    }
    // Bands first to last, band b in slot b - 1.
    void addBands(const QString &pattern, int first, int last)
    {
        // Both ends are included: 3 to 4 links "BEQ3_gain" to gain 2 and "BEQ4_gain" to gain 3.
        for (int band = first; band <= last; ++band)
            addNumbered(&TuningArrays::bandGain, band - 1, pattern, band);
    }
    // A marker rather than a parameter. Its array pointer is null and its name empty, so a reader
    // has to test the array before using either.
    void mirrorThreshold() { links.append({ nullptr, 1, QString() }); }

    QVector<TuningArrayLink> links;
};

void addRatios(Mapping &mapping, const QStringList &names)
{
    // The position in the list is the entry: { "CRL", "CRH" } fills ratio 0 and ratio 1.
    for (int slot = 0; slot < names.size(); ++slot)
        mapping.add(&TuningArrays::ratio, slot, names[slot]);
}

// One limit, several ratios, one threshold mirrored, twelve bands.
void singleThresholdFamily(Mapping &mapping, const QStringList &ratios)
{
    mapping.add(&TuningArrays::mpo, 0, "MPO_level");
    addRatios(mapping, ratios);
    mapping.add(&TuningArrays::threshold, 0, "threshold");
    // Follows threshold 0 because the links are worked through in order and the mirror needs that
    // value.
    mapping.mirrorThreshold();
    mapping.addBands("BEQ%1_gain", 1, 12);
}

void vo1(Mapping &mapping)
{
    // The steps are uneven at the end, so the names cannot be computed from the slot: slot 8 is
    // "EQ5000_gain", slot 9 "EQ6500_gain". The loop below has to match the table's length.
    static const int bandHz[] = { 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000, 6500 };
    mapping.add(&TuningArrays::mpo, 0, "MPO_level");
    addRatios(mapping, { "LC_ratio", "HC_ratio" });
    mapping.add(&TuningArrays::threshold, 0, "LC_threshold");
    mapping.add(&TuningArrays::threshold, 1, "HC_threshold");
    for (int slot = 0; slot < 10; ++slot)
        mapping.addNumbered(&TuningArrays::bandGain, slot, "EQ%1_gain", bandHz[slot]);
}

// Channel c carries bands 1-2, 3-4, 5-8 and 9-12.
void fourChannelFamily(Mapping &mapping, const GenericAmp &amp)
{
    static const int firstBand[] = { 1, 3, 5, 9 };
    static const int lastBand[] = { 2, 4, 8, 12 };
    mapping.add(&TuningArrays::mpo, 0, "MPO_level");
    addRatios(mapping, { "CA_ratio", "CB_ratio", "CC_ratio", "CD_ratio" });
    const QStringList thresholds
        = { "CA_threshold", "CB_threshold", "CC_threshold", "CD_threshold" };
    for (int slot = 0; slot < thresholds.size(); ++slot)
        mapping.add(&TuningArrays::threshold, slot, thresholds[slot]);
    // Only the gains depend on the channel count; the four ratios and thresholds above are linked
    // in any case. Two channels give bands 1 to 4. The second bound keeps the index inside the
    // tables.
    for (int channel = 0; channel < amp.numberOfChannels() && channel < 4; ++channel)
        mapping.addBands("BEQ%1_gain", firstBand[channel], lastBand[channel]);
}

// Takes a 0-based channel, while the names count from 1: channel 2 gives "C3_MPO", "C3_Ratio" and
// "C3_TK", each for entry 2.
void channelLimits(Mapping &mapping, int channel)
{
    mapping.addNumbered(&TuningArrays::mpo, channel, "C%1_MPO", channel + 1);
    mapping.addNumbered(&TuningArrays::ratio, channel, "C%1_Ratio", channel + 1);
    mapping.addNumbered(&TuningArrays::threshold, channel, "C%1_TK", channel + 1);
}

// Channels 1 to 4 carry one band each, channels 5 to 8 two.
void cadmo(Mapping &mapping, const GenericAmp &amp)
{
    static const int firstBand[] = { 1, 2, 3, 4, 5, 7, 9, 11 };
    static const int lastBand[] = { 1, 2, 3, 4, 6, 8, 10, 12 };
    for (int channel = 0; channel < amp.numberOfChannels(); ++channel) {
        channelLimits(mapping, channel);
        // The band tables have eight entries, so a further channel gets its limits but no bands.
        if (channel < 8)
            mapping.addBands("BEQ%1_gain", firstBand[channel], lastBand[channel]);
    }
}

// Limits of all channels come first, then the twelve bands whatever the channel count, unlike
// cadmo, which puts a channel's bands right after its limits.
void channelsThenBands(Mapping &mapping, int channels)
{
    for (int channel = 0; channel < channels; ++channel)
        channelLimits(mapping, channel);
    mapping.addBands("BEQ%1_gain", 1, 12);
}

void velion16(Mapping &mapping)
{
    for (int i = 1; i <= 16; ++i) {
        mapping.addNumbered(&TuningArrays::bandGain, i - 1, "BEQ_Gain_%1", i);
        mapping.addNumbered(&TuningArrays::mpo, i - 1, "MPO_Threshold_%1", i);
        mapping.addNumbered(&TuningArrays::ratio, i - 1, "Comp_Ratio_%1", i);
        mapping.addNumbered(&TuningArrays::threshold, i - 1, "Comp_Threshold_%1", i);
    }
}

// Calder names carry the 0-based slot.
void calder(Mapping &mapping)
{
    // Gains have 32 entries but the limits 8, hence two loops.
    for (int k = 0; k < 32; ++k)
        mapping.addNumbered(&TuningArrays::bandGain, k, "BEQ[%1]", k);
    for (int k = 0; k < 8; ++k) {
        mapping.addNumbered(&TuningArrays::mpo, k, "MPO_Level[%1]", k);
        mapping.addNumbered(&TuningArrays::ratio, k, "CR2[%1]", k);
        mapping.addNumbered(&TuningArrays::threshold, k, "CT2[%1]", k);
    }
}

// Two overloads share one name. The signature of the fill function given as template argument
// decides which one applies, so callers need not know whether a family looks at the slot.
template <void (*fill)(Mapping &)> QVector<TuningArrayLink> linksOf(const GenericAmp &)
{
    Mapping mapping;
    fill(mapping);
    return mapping.links;
}

template <void (*fill)(Mapping &, const GenericAmp &)>
QVector<TuningArrayLink> linksOf(const GenericAmp &amp)
{
    Mapping mapping;
    fill(mapping, amp);
    return mapping.links;
}

void halcyra450(Mapping &mapping)
{
    singleThresholdFamily(mapping, { "CA_ratio", "CB_ratio", "CC_ratio", "CD_ratio" });
}

void velion4(Mapping &mapping)
{
    singleThresholdFamily(mapping, { "C1_ratio", "C2_ratio", "C3_ratio", "C4_ratio" });
}

void varnellEg(Mapping &mapping)
{
    singleThresholdFamily(mapping, { "CR1", "CR2", "CR3", "CR4" });
}

void twoRatios(Mapping &mapping)
{
    singleThresholdFamily(mapping, { "CRL", "CRH" });
}

void velion8(Mapping &mapping, const GenericAmp &amp)
{
    channelsThenBands(mapping, amp.numberOfChannels());
}

void velion6(Mapping &mapping)
{
    channelsThenBands(mapping, 6);
}

} // namespace

namespace tuningarraylinks
{
QVector<TuningArrayLink> vo1(const GenericAmp &amp)
{
    // The leading :: picks the fill function in the unnamed namespace; a plain vo1 would find this
    // function itself.
    return linksOf<::vo1>(amp);
}
QVector<TuningArrayLink> fourChannels(const GenericAmp &amp)
{
    return linksOf<fourChannelFamily>(amp);
}
QVector<TuningArrayLink> halcyra450(const GenericAmp &amp)
{
    return linksOf<::halcyra450>(amp);
}
QVector<TuningArrayLink> velion4(const GenericAmp &amp)
{
    return linksOf<::velion4>(amp);
}
QVector<TuningArrayLink> varnellEg(const GenericAmp &amp)
{
    return linksOf<::varnellEg>(amp);
}
QVector<TuningArrayLink> twoRatios(const GenericAmp &amp)
{
    return linksOf<::twoRatios>(amp);
}
QVector<TuningArrayLink> cadmo(const GenericAmp &amp)
{
    return linksOf<::cadmo>(amp);
}
QVector<TuningArrayLink> velion8(const GenericAmp &amp)
{
    return linksOf<::velion8>(amp);
}
QVector<TuningArrayLink> velion6(const GenericAmp &amp)
{
    return linksOf<::velion6>(amp);
}
QVector<TuningArrayLink> velion16(const GenericAmp &amp)
{
    return linksOf<::velion16>(amp);
}
QVector<TuningArrayLink> calder(const GenericAmp &amp)
{
    return linksOf<::calder>(amp);
}
} // namespace tuningarraylinks

QVector<TuningArrayLink> tuningArrayLinks(const GenericAmp &amp)
{
    const Family *family = familyOf(amp);
    // An unknown family and a family without tuning links both give an empty list, not an error.
    return family && family->tuningLinks ? family->tuningLinks(amp) : QVector<TuningArrayLink>();
}
