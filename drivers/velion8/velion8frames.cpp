/*
 * Turns a command into one or more frames, exchanges them with the instrument and interprets the
 * replies. transferCommand gets the block list of the command and hands each block to sendBlock,
 * which builds the frame, exchanges it, checks the reply header and runs the command's post-step.
 * The frame in the shared state is both the outgoing and the reply buffer, so after an exchange
 * the checks and decoders read the reply from it. Image words come from the selected ear and must
 * be up to date before a load, because nothing here encodes parameters.
 */
#include "drivers/velion8/velion8frames.h"

#include <iterator>

#include "drivers/common/detection.h"
#include "drivers/common/elementexchange.h"
#include "drivers/common/platformtable.h"
#include "drivers/velion8/velion8image.h"
#include "drivers/velion8/velion8interfaces.h"
#include "drivers/velion8/velion8manufacturing.h"
#include "drivers/velion8/velion8state.h"

using namespace drivercommon;

namespace velion8
{

namespace
{

constexpr int connectedNoahlinkBits = 16;
// Width of the command field as well as of the argument's low part, which is why the family code
// starts at twice this value.
constexpr int argumentLowBits = 4;
constexpr int codeWidth = 7;
constexpr int highArgumentElement = 15;
constexpr uint32_t lockPayload = 0b110;
// Three blocks of four words make up the 12 words of one program.
constexpr int programBlocks = 3;
// Covers words 68 to 71, the last block before the state words.
constexpr int checksumBlock = 17;
constexpr int readBlocks = imageBlocks;
constexpr int detectBlocks = 4;

// Codes that pass the first check of a reply. checkReplySignature is narrower and takes the
// signature of ownCode alone, so a reply can pass the one and fail the other.
constexpr uint8_t acceptedCodes[] = { 93, 84, 86, 88, 90, 85, 89 };

// Leaves element 15 out of the signature comparison; in an outgoing frame that element holds the
// argument's fifth bit.
constexpr uint16_t withoutElement15 = firstElements(15);
// The platforms as this library takes them.
constexpr FamilySignature signatures[] = {
    signatureOf(100, DetectAction::otherFamily),
    signatureOf(200, DetectAction::otherFamily),
    signatureOf(300, DetectAction::otherFamily),
    signatureOf(400, DetectAction::otherFamily),
    signatureOf(500, DetectAction::otherFamily),
    signatureOf(600, DetectAction::otherFamily),
    signatureOf(700, DetectAction::otherFamily),
    signatureOf(800, DetectAction::otherFamily),
    signatureOf(900, DetectAction::otherFamily),
    signatureOf(1000, DetectAction::otherFamily),
    signatureOf(1100, DetectAction::otherFamily),
    signatureOf(1200, DetectAction::otherFamily),
    signatureOf(ownFamilyCode, DetectAction::ownFamily),
};

const FamilyTables &signatureTables()
{
    static const FamilyTables tables { 0, nullptr, 0, 0, 0, 0, 0, signatures,
        static_cast<int>(std::size(signatures)), nullptr, nullptr, 0 };
    return tables;
}

// Read and detect frames also go out with the ear's present image words. The exchange replaces
// them in the frame, and the image itself changes only when a reply is decoded.
bool carriesImageBlock(int command)
{
    switch (command) {
    case cmdREAD:
    case cmdLOAD:
    case cmdDETECT:
    case cmdSetActive_VCPos:
    case cmdSetValidationMode:
        return true;
    default:
        return false;
    }
}

void setHeader(ElementFrame &frame, int command, int argument)
{
    frame.setField(0, argumentLowBits, static_cast<uint32_t>(command));
    frame.setField(argumentLowBits, argumentLowBits, static_cast<uint32_t>(argument));
    frame.setField(2 * argumentLowBits, codeWidth, ownCode);
    // Arguments above 15 need the extra element: 17 is sent as 1 in the low four bits and 1 here.
    frame.setField(highArgumentElement, 1, argument > 15 ? 1 : 0);
}

// Blocks 19 and up, which only volume-control positions reach, carry no words.
void setImageBlock(ElementFrame &frame, int block)
{
    if (block < 0 || block >= imageBlocks)
        return;
    const EarState &ear = state().currentEar();
    for (int j = 0; j < blockWords; ++j)
        frame.setPayloadWord(j, ear.image[blockWords * block + j]);
}

int listFrom(int first, int count, int *list)
{
    for (int k = 0; k < count; ++k)
        list[k] = first + k;
    return count;
}

// Commands without image data get the single block 0, so the loop in transferCommand sends one
// frame for them. For the volume position and validation commands the argument itself serves as
// the block number. A negative count marks a command or page that is not known.
int commandBlocks(int command, int argument, int *list)
{
    switch (command) {
    case cmdREAD:
        return listFrom(0, readBlocks, list);
    case cmdLOAD:
        return loadBlocks(static_cast<int16_t>(argument), list);
    case cmdDETECT:
        return listFrom(0, detectBlocks, list);
    case cmdSetActive_VCPos:
    case cmdSetValidationMode:
        return listFrom(argument, 1, list);
    case cmdLOCK:
    case cmdAUDIO_ON:
    case cmdConnected:
    case cmdGetEEPROMData:
    case cmdResetDataLog:
    case cmdMute:
        return listFrom(0, 1, list);
    default:
        return -1;
    }
}

int16_t checkMatchBits()
{
    return state().frame.confirmed() ? vxOK : vxChecksumError;
}

int16_t postStep(int command, int block)
{
    switch (command) {
    case cmdLOCK:
    case cmdAUDIO_ON: {
        // The signature is tested first, so a reply from another family is reported as no
        // instrument and not as a checksum error.
        const int16_t signature = checkReplySignature();
        return signature != vxOK ? signature : checkMatchBits();
    }
    case cmdREAD: {
        const int16_t signature = checkReplySignature();
        // Decoding waits for the signature, so a reply of another family does not overwrite the
        // ear's image and parameters.
        if (signature == vxOK)
            decodeReadBlock(block);
        return signature;
    }
    case cmdMute:
    case cmdGetEEPROMData:
    case cmdSetActive_VCPos:
    case cmdSetValidationMode:
        return checkReplySignature();
    case cmdDETECT:
        decodeDetectReply(block);
        return vxOK;
    default:
        return vxOK;
    }
}

// The status of one frame; a failed exchange or a rejected reply ends the
// command, while a failed post-step gives way to the next block.
struct BlockResult {
    int16_t status;
    bool ends;
};

BlockResult sendBlock(int command, int block)
{
    buildCommandFrame(command, block);
    const bool connected = command == cmdConnected;
    const int bits = connected && state().selectedInterface == typeNoahlink ? connectedNoahlinkBits
                                                                            : frameBits;
    uint8_t *elements = state().frame.elements();
    const int16_t exchanged = exchangeElements(command, bits, elements, elements);
    if (exchanged != vxOK)
        return { exchanged, true };
    // For cmdConnected the status is the result of the signature match, a family code when one is
    // found. It is returned at once, because the header check and post-step of the other commands
    // do not apply to it.
    const int16_t checked = connected ? familySignature() : checkReplyFrame();
    if (connected || checked != vxOK)
        return { checked, true };
    return { postStep(command, block), false };
}

} // namespace

void buildCommandFrame(int command, int argument)
{
    ElementFrame &frame = state().frame;
    // The frame still holds the last reply, whose elements would otherwise be sent along. For
    // cmdConnected the cleared frame is the whole message.
    frame.clear();
    switch (command) {
    case cmdConnected:
        return;
    // Mute returns before setHeader, so its argument does not enter the frame. The code field is 8
    // wide here and takes in element 15, which stays 0 because 93 fits in seven bits.
    case cmdMute:
        frame.setField(0, argumentLowBits, cmdMute);
        frame.setField(2 * argumentLowBits, 8, ownCode);
        return;
    case cmdLOCK:
        frame.setField(16, 3, lockPayload);
        break;
    case cmdAUDIO_ON:
        // Programs count from 0 in the state and from 1 in the frame, so programs 0 to 4 go out as
        // 1 to 5.
        frame.setField(16, 4, static_cast<uint32_t>(state().currentEar().activeProgram + 1));
        break;
    default:
        if (carriesImageBlock(command))
            setImageBlock(frame, argument);
        break;
    }
    setHeader(frame, command, argument);
}

int16_t checkReplyFrame()
{
    const bool accepted = replyAccepted(
        state().frame.header(), acceptedCodes, static_cast<int>(std::size(acceptedCodes)));
    return accepted ? vxOK : vxNoInstrument;
}

int16_t checkReplySignature()
{
    const bool own
        = (state().frame.header() & withoutElement15) == drivercommon::familySignature(ownCode);
    return own ? vxOK : vxNoInstrument;
}

int16_t familySignature()
{
    return matchFamilySignature(signatureTables(), state().frame.header());
}

int16_t platformOfFamily(int16_t familyCode)
{
    const FamilySignature *s = familySignatureOf(signatures, familyCode);
    return s ? s->platformId : 0;
}

int loadBlocks(int16_t page, int *list)
{
    // Page 2 gives blocks 6, 7 and 8, then block 17. The checksum block goes with each single
    // program because the sum covers the whole written image, not one program.
    if (page >= 0 && page < programCount) {
        listFrom(programBlocks * page, programBlocks, list);
        list[programBlocks] = checksumBlock;
        return programBlocks + 1;
    }
    if (page == loadAll)
        return listFrom(0, writtenBlocks, list);
    if (page == loadUpdates)
        return changedBlocks(list);
    return -1;
}

int16_t transferCommand(int command, int argument)
{
    const int32_t type = state().selectedInterface;
    if (type == typeSimulation)
        return vxOK;
    if (type == typeProxel) {
        const int16_t checked = proxelCheckChannel();
        if (checked != vxOK)
            return checked;
    }
    int blocks[maxBlocks];
    const int count = commandBlocks(command, argument, blocks);
    if (count < 0)
        return vxBadArgument;
    int16_t status = vxOK;
    // A list of no blocks, as when loadUpdates finds nothing changed, sends nothing and returns
    // vxOK. Otherwise, unless a frame ends the command early, the status returned is that of the
    // last block.
    for (int k = 0; k < count; ++k) {
        const BlockResult sent = sendBlock(command, blocks[k]);
        if (sent.ends)
            return sent.status;
        status = sent.status;
    }
    return status;
}

} // namespace velion8
