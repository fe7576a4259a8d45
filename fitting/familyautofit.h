#ifndef FITTING_FAMILYAUTOFIT_H
#define FITTING_FAMILYAUTOFIT_H

#include <cstdint>
#include <functional>

#include <QString>

class FittingSlot;
struct Calder_Target;

// The automatic fit of one program of one slot: the targets of the last refresh
// go into the family driver's own target record and the family's fitting entry
// computes the program into program 0 of the driver's image. Nothing is sent to
// the instrument.
class FamilyAutoFit
{
public:
    explicit FamilyAutoFit(FittingSlot &slot);

    // To the NAL-NL2 targets of the family's channel count.
    [[nodiscard]] int AutoFitNL2(short program);
    // To the suite's own prescription.
    [[nodiscard]] int AutoFitUQX(short program);

private:
    // The ear mould and data version handed to the entries; the manufacturer
    // argument is always 0.
    struct Prepared {
        int16_t earMold;
        int16_t Datversion;
    };

    Prepared prepare();
    void logAudiograms(const char *prefix, bool withBoneConduction);
    void logOwnTarget();
    [[nodiscard]] int nl2Branch(short program, const Prepared &p);
    [[nodiscard]] int ownBranch(short program, const Prepared &p);
    [[nodiscard]] int nl2VarnellEg(const Prepared &p);
    [[nodiscard]] int ownVarnellEg(short program, const Prepared &p);
    [[nodiscard]] int nl2Calder(short program);
    [[nodiscard]] int ownCalder(short program);
    // The Calder steps around the driver call, shared by both prescriptions.
    [[nodiscard]] int calderSequence(
        short program, const std::function<void(Calder_Target &)> &fillTarget, bool logRecord);
    void tarnPreparation();
    void moveAtcProgramLast();

    FittingSlot &slot;
    int side;
};

#endif
