/*
 * Reads a Velion8 instrument's program image into the selected ear, keeps parameters and
 * configuration within their maxima, and reads the identity of instruments of other families. A
 * program read is accepted only if its checksum matches; then the shadow is taken and the fields
 * are clamped. The identity read builds its own frames from a table of families, since command
 * width and frame length differ, and sends them element by element through the selected interface.
 * With simulation selected both reads succeed without any transfer.
 */
#include "drivers/velion8/velion8read.h"

#include <algorithm>
#include <iterator>

#include "chipcore/shared/bitfields.h"
#include "drivers/common/areaframes.h"
#include "drivers/common/elementexchange.h"
#include "drivers/common/identityreplies.h"
#include "drivers/common/platformtable.h"
#include "drivers/velion8/velion8frames.h"
#include "drivers/velion8/velion8image.h"
#include "drivers/velion8/velion8interfaces.h"
#include "drivers/velion8/velion8state.h"

using namespace drivercommon;

namespace velion8
{

namespace
{

using ProgramValues = int16_t (Velion8_Params::*)[programCount];

// One maximum that holds for a parameter in all programs. The size check below the table stops the
// build if a parameter is added without its row.
struct ParamMaximum {
    ProgramValues values;
    int16_t maximum;
};

// clang-format off
constexpr ParamMaximum paramMaxima[] = {
    {&Velion8_Params::input_mux, 15},      {&Velion8_Params::preamp_gain0, 7},
    {&Velion8_Params::preamp_gain1, 7},    {&Velion8_Params::C1_Ratio, 15},
    {&Velion8_Params::C2_Ratio, 15},       {&Velion8_Params::C3_Ratio, 15},
    {&Velion8_Params::C4_Ratio, 15},       {&Velion8_Params::C5_Ratio, 15},
    {&Velion8_Params::C6_Ratio, 15},       {&Velion8_Params::C7_Ratio, 15},
    {&Velion8_Params::C8_Ratio, 15},       {&Velion8_Params::C1_TK, 7},
    {&Velion8_Params::C2_TK, 7},           {&Velion8_Params::C3_TK, 7},
    {&Velion8_Params::C4_TK, 7},           {&Velion8_Params::C5_TK, 7},
    {&Velion8_Params::C6_TK, 7},           {&Velion8_Params::C7_TK, 7},
    {&Velion8_Params::C8_TK, 7},           {&Velion8_Params::C1_MPO, 15},
    {&Velion8_Params::C2_MPO, 15},         {&Velion8_Params::C3_MPO, 15},
    {&Velion8_Params::C4_MPO, 15},         {&Velion8_Params::C5_MPO, 15},
    {&Velion8_Params::C6_MPO, 15},         {&Velion8_Params::C7_MPO, 15},
    {&Velion8_Params::C8_MPO, 15},         {&Velion8_Params::BEQ1_gain, 20},
    {&Velion8_Params::BEQ2_gain, 20},      {&Velion8_Params::BEQ3_gain, 20},
    {&Velion8_Params::BEQ4_gain, 20},      {&Velion8_Params::BEQ5_gain, 20},
    {&Velion8_Params::BEQ6_gain, 20},      {&Velion8_Params::BEQ7_gain, 20},
    {&Velion8_Params::BEQ8_gain, 20},      {&Velion8_Params::BEQ9_gain, 20},
    {&Velion8_Params::BEQ10_gain, 20},     {&Velion8_Params::BEQ11_gain, 20},
    {&Velion8_Params::BEQ12_gain, 20},     {&Velion8_Params::matrix_gain, 47},
    {&Velion8_Params::Noise_Reduction, 4}, {&Velion8_Params::FBC_Enable, 1},
    {&Velion8_Params::TimeConstants, 8},
};
// clang-format on
static_assert(std::size(paramMaxima) * sizeof(int16_t) * programCount == sizeof(Velion8_Params),
    "every parameter has its maximum");

// Configuration fields are single values, so unlike the parameters they need no loop over
// programs.
struct ConfigMaximum {
    int16_t Velion8_Config::*field;
    uint16_t maximum;
};

// The fields with a maximum, in record order; the versions, the platform
// identifier, reserved2 and test have none.
constexpr ConfigMaximum configMaxima[] = {
    { &Velion8_Config::AutoSave_Enable, 1 },
    { &Velion8_Config::ATC, 1 },
    { &Velion8_Config::EnableHPmode, 1 },
    { &Velion8_Config::Noise_Level, 7 },
    { &Velion8_Config::POL, 3 },
    { &Velion8_Config::POD, 3 },
    { &Velion8_Config::AD_Sens, 3 },
    { &Velion8_Config::Cal_Input, 1 },
    { &Velion8_Config::Dir_Spacing, 7 },
    { &Velion8_Config::Mic_Cal, 31 },
    // Two bits in the image: a fifth program would be written as the first alone.
    { &Velion8_Config::number_of_programs, 3 },
    { &Velion8_Config::PGM_Startup, 4 },
    { &Velion8_Config::Switch_Mode, 2 },
    { &Velion8_Config::Program_Prompt_Mode, 2 },
    { &Velion8_Config::Warning_Prompt_Mode, 2 },
    { &Velion8_Config::Tone_Frequency, 3 },
    { &Velion8_Config::Tone_Level, 6 },
    { &Velion8_Config::VC_Enable, 1 },
    { &Velion8_Config::VC_Analog_Range, 4 },
    { &Velion8_Config::VC_Digital_Numsteps, 5 },
    { &Velion8_Config::VC_Digital_Startup, 100 },
    { &Velion8_Config::VC_Digital_Stepsize, 5 },
    { &Velion8_Config::VC_Mode, 3 },
    { &Velion8_Config::VC_pos, 31 },
    { &Velion8_Config::VC_Prompt_Mode, 4 },
    { &Velion8_Config::MANF_ID, 255 },
    { &Velion8_Config::reserved1, 65535 },
};
constexpr uint16_t manfReserveMaximum = 65535;

// Whether value lies above maximum; with clamp it is lowered to it.
template <typename Value> bool aboveMaximum(Value &value, uint16_t maximum, bool clamp)
{
    // Only the upper side is tested: a negative value passes unchanged. Both sides are widened to
    // 32 bits, so a maximum of 65535 stays positive; a 16-bit signed field such as reserved1 can
    // never exceed it.
    if (static_cast<int32_t>(value) <= static_cast<int32_t>(maximum))
        return false;
    if (clamp)
        value = static_cast<Value>(maximum);
    return true;
}

// How the detect frames of a family look: where its command field ends and its
// frame length; the code byte is the platform table's, and the replies are laid
// out as the identity layouts give them.
struct OtherFamily {
    int16_t platform;
    // Also shifts what follows: the frame index and the code start later when the command field is
    // wider.
    int commandBits;
    int frameBits;
};

constexpr OtherFamily otherFamilies[] = {
    { 1, 4, frameBits },
    { 5, 4, frameBits },
    { 6, 4, frameBits },
    { 7, 4, frameBits },
    { 8, 4, frameBits },
    { 9, 4, frameBits },
    { 10, 4, frameBits },
    { 16, 4, frameBits },
    { 18, 4, frameBits },
    { 19, 4, frameBits },
    { 20, 5, longDetectBits },
    { 21, 4, longDetectBits },
};

// buildDetectFrame uses the platform row without testing for its absence, so a family listed
// without a row has to fail here, at build time.
static_assert(
    [] {
        for (const OtherFamily &f : otherFamilies) {
            if (!hasPlatformRow(f.platform))
                return false;
        }
        return true;
    }(),
    "every family read has a row in the platform table");

const OtherFamily *otherFamily(int16_t platform)
{
    const auto *found = std::find_if(std::begin(otherFamilies), std::end(otherFamilies),
        [platform](const OtherFamily &f) { return f.platform == platform; });
    // Null for a platform that is not listed; the caller has to test for it.
    return found == std::end(otherFamilies) ? nullptr : found;
}

// The command field, then the frame index in four elements and the code up to
// element 15.
void buildDetectFrame(const OtherFamily &family, int frame, uint8_t *elements)
{
    // The buffer still holds the previous reply when the next frame is built, so it is cleared
    // before the header is written.
    std::fill_n(elements, family.frameBits, 0);
    const int indexEnd = family.commandBits + 4;
    bitfields::putBits(elements, cmdDETECT, family.commandBits);
    bitfields::putBits(elements + family.commandBits, static_cast<uint32_t>(frame), 4);
    // The code takes what is left of the first 16 elements: with a 4-bit command the index ends at
    // 8 and the code has 8 bits; with a 5-bit command it ends at 9 and the code has 7.
    bitfields::putBits(elements + indexEnd, platformRow(family.platform)->codeByte, 16 - indexEnd);
}

// The reply's data words from element 16 on, each least significant bit first,
// into the fields of the detect record that the frame carries.
void decodeOtherFrame(const OtherFamily &family, int frame, const uint8_t *elements)
{
    constexpr int headerElements = 16;
    constexpr int wordElements = 16;
    uint16_t words[ownIdentityWords] = {};
    // A frame of 80 elements would carry (80 - 16) / 16 = 4 words. The count must not exceed
    // ownIdentityWords; words beyond it stay 0.
    const int wordCount = (family.frameBits - headerElements) / wordElements;
    for (int w = 0; w < wordCount; ++w)
        words[w] = static_cast<uint16_t>(
            bitfields::getBits(elements + headerElements + wordElements * w, wordElements));
    IdentityFields fields;
    const uint32_t carried
        = decodeDetectReply(identityLayoutOf(family.platform), frame, words, fields);
    storeIdentity(state().currentEar().detect, fields, carried);
}

} // namespace

int16_t readInstrument()
{
    if (state().selectedInterface == typeSimulation)
        return vxOK;
    const int16_t transferred = transferCommand(cmdREAD, readAll);
    if (transferred != vxOK)
        return transferred;
    EarState &ear = state().currentEar();
    // The received sum is compared through reserved2, because programImageChecksum sets word 71 of
    // the image to 0 while it adds up.
    if (programImageChecksum() != static_cast<uint16_t>(ear.config.reserved2))
        return vxChecksumError;
    // Taken only after the sum agrees and before clamping. The range checks change the fields but
    // not the image, so the shadow keeps the values as the instrument sent them.
    copyToShadow();
    // The response model looks at this copy to decide whether the directional modes apply.
    ear.platformId = ear.config.PlatformID;
    // The results can be ignored here: with clamp set, both checks lower what is too high and
    // return vxOK.
    checkConfigRange(ear.config, true);
    checkParamsRange(ear.params, true);
    return vxOK;
}

int16_t checkParamsRange(Velion8_Params &params, bool clamp)
{
    bool above = false;
    for (const ParamMaximum &m : paramMaxima) {
        // The call stands before the "or" on purpose: the other way round, the first value found
        // too high would end the clamping of all later ones.
        for (int16_t &value : params.*m.values)
            above = aboveMaximum(value, static_cast<uint16_t>(m.maximum), clamp) || above;
    }
    // Without clamp nothing is changed and one value too high is enough for vxBadArgument.
    return above && !clamp ? vxBadArgument : vxOK;
}

int16_t checkConfigRange(Velion8_Config &config, bool clamp)
{
    bool above = false;
    for (const ConfigMaximum &m : configMaxima)
        above = aboveMaximum(config.*m.field, m.maximum, clamp) || above;
    // The reserves are reached by index through manfReserve rather than by a member pointer, so
    // they are checked apart from the table.
    for (int k = 0; k < manfReserveCount; ++k)
        above = aboveMaximum(manfReserve(config, k), manfReserveMaximum, clamp) || above;
    return above && !clamp ? vxBadArgument : vxOK;
}

void clearDetectRecord()
{
    Generic_Detect_data &d = state().currentEar().detect;
    // These two survive the clearing, so they are saved before the whole record is zeroed.
    const int16_t layoutVersion = d.LayoutVersion;
    const int16_t modelId = d.ModelID;
    d = Generic_Detect_data {};
    d.LayoutVersion = layoutVersion;
    d.ModelID = modelId;
}

int16_t detectOtherFamily(int16_t platform)
{
    // Comes before every return below, so simulation, a failed check or an unknown platform leaves
    // no identity from an earlier detection.
    clearDetectRecord();
    if (state().selectedInterface == typeSimulation)
        return vxOK;
    // Proxel needs its transfer prepared for the selected ear first; a failure there ends the
    // detection before any frame is sent.
    if (state().selectedInterface == typeProxel) {
        const int16_t checked = proxelCheckChannel();
        if (checked != vxOK)
            return checked;
    }
    const OtherFamily *family = otherFamily(platform);
    // A platform without a row is reported as no instrument, with no frame exchanged.
    if (!family)
        return vxNoInstrument;
    // Has to hold the longest frame in otherFamilies. It serves as request and reply alike.
    uint8_t elements[longDetectBits];
    return readEveryFrame(
        identityReplyCount(identityLayoutOf(platform)),
        [&](int frame) {
            // Built anew for each frame, as a successful exchange overwrites the request with the
            // reply. Request and reply can share the buffer because exchangeElements packs the
            // request into bytes of its own before it writes any reply element.
            buildDetectFrame(*family, frame, elements);
            return exchangeElements(cmdDETECT, family->frameBits, elements, elements);
        },
        [&](int frame) { decodeOtherFrame(*family, frame, elements); });
}

} // namespace velion8
