#ifndef CHIPCORE_VARNELLEG_VARNELLEG_H
#define CHIPCORE_VARNELLEG_VARNELLEG_H

#include <cstdint>
#include <vector>

#include "chipcore/mda.h"
#include "chipcore/packed/genericpacked.h"
#include "chipcore/varnelleg/egtarget.h"

class VarnellEGModeller;

// The driver of the VarnellEG chip: sixteen 64-bit blocks holding ten programs
// of 96 bits and the configuration from bit 959, under the image sum in the last
// word; and a manufacturer data area of four 64-bit blocks with its own sum. The
// MDA has no passcode: the identity values never change through setMda, and
// reserved1, reserved2 and MANF_ID only with the write guard in "test".
class KRT_EXPORT VarnellEG : public GenericPacked, public MDA
{
public:
    VarnellEG();
    VarnellEG(const VarnellEG &other);
    VarnellEG &operator=(const VarnellEG &other);
    ~VarnellEG() override;

    // The modeller's response of the active program; the array belongs to the
    // modeller and is overwritten by its next computation.
    float *getFRArray(int16_t inputLevel);
    // Fits program 0 to the target on the stored maps; nothing is sent.
    int16_t autoFit(int16_t platformId, int16_t manId, const EG_Target *target);

    int16_t setMda(ParamsMap mda, int32_t passcode) override;
    int16_t setToTest(int32_t value) override;

    int16_t readMda() override;
    int16_t loadMda() override;
    int16_t lockMda() override;

    virtual uint16_t calculateMdaCheckSum();

protected:
    void initializeSimulateVariables() override;
    void packConfigs() override;
    void unpackConfigs() override;
    void fillValidationMaps() override;
    ParamsMap handlePerAmpSpecificConfigs(ParamsMap configs) override;
    void unpackAmpSpecificParams(int32_t startBit, int32_t program) override;
    void packAmpSpecificParams(int32_t startBit, int32_t program) override;
    void packMda() override;
    void unpackMda() override;

private:
    VarnellEGModeller &modeller() const;
    // Decides loadMda and lockMda before any frame goes out: true, with the
    // result, when nothing is to be sent.
    bool mdaWriteSettled(const char *where, int16_t &result);
    // Sends one MDA frame with 64 data bits and checks the answer.
    int16_t sendMdaFrame(uint16_t command, uint16_t block, const uint8_t *data,
        std::vector<uint8_t> &reply, const char *where);

    // The MDA map came from a successful detection of this instrument, so that
    // an MDA write cannot put zeros over the instrument's identity.
    bool mdaFromDetection_ = false;
};

#endif
