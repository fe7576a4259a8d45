#ifndef FITTING_SLOTFITTING_H
#define FITTING_SLOTFITTING_H

#include <QVector>

#include "fitting/mqztarget.h"

class FittingSlot;

// The gains in dB at the eleven target points of the prescription that the
// fits hand the driver, for 50 and 80 dB SPL input, in the slot's records.
struct FitTargetGains {
    const float *at50;
    const float *at80;
};

// The targets and the automatic fit of one instrument slot: the refresh turns the
// slot's audiogram into targets for 50 and 80 dB SPL input, by NAL-NL2 or the
// suite's own method, and the fit hands them to the family driver.
class SlotFitting
{
public:
    // What a fit answers when the slot's audiogram was refused by the last
    // refresh: the targets would be another audiogram's.
    static constexpr int rejectedAudiogramResult = 3;

    explicit SlotFitting(FittingSlot &slot);

    void refreshTargets();
    bool IsAmpNL2Supported(int ampType);
    // The NAL-NL2 targets of one level into the NAL-NL2 records.
    [[nodiscard]] short GetNL2Target(int level);
    [[nodiscard]] int AutoFit(short program);
    // Whether this slot is prescribed and fitted with NAL-NL2 now.
    bool usesNl2();
    // Validates the own method's audiogram for this slot and keeps the verdict:
    // while the last one refused its audiogram, AutoFit fits nothing. Every
    // refresh of the slot's targets (this one's or a quick fit's) goes through it.
    [[nodiscard]] bool acceptAudiogram(const MQZAud &audiogram);
    // Whether the last validation refused the slot's audiogram.
    bool audiogramRejected() const { return rejected; }
    // Whether the last refresh found no air-conduction threshold on the slot's
    // side; it then leaves no target curves to show.
    bool thresholdsMissing() const { return withoutThresholds; }
    // The own method's targets of the audiogram last accepted for this slot,
    // into the slot's target record.
    void computeOwnTargets();
    // The targets of the prescription in use as the last computation left them:
    // the own method's, or the NAL-NL2 record of the family's channel count.
    FitTargetGains fitTargetGains();

    // The slot's target gains for display, 11 points each; empty while the
    // audiogram is refused.
    QVector<float> targetCurve50;
    QVector<float> targetCurve80;

private:
    [[nodiscard]] bool validateSlotAudiogram();

    FittingSlot &slot;
    bool rejected = false;
    bool withoutThresholds = false;
    MQZAud acceptedAudiogram {};
};

#endif
