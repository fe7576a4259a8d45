/*
 * Reads, edits and writes the MDA pages of the instrument, and locks them. readMda takes each page
 * through unpackMDA into storedMda_, and loadMda sends the map back through packMDA, which needs
 * the passcode and the unnamed bits that the read kept aside. For that reason loadMda refuses to
 * run before a complete readMda. getMda and setMda work on the map alone and ask for the passcode
 * taken from the last page.
 */
#include "chipcore/velion16/velion16.h"

#include <string>
#include <utility>

#include "chipcore/errorcode.h"
#include "platform/clock.h"

namespace
{

constexpr int halfBits = 16;
constexpr int lastMdaPage = 3;
constexpr int passcodeWord = 14;
// Words 0 to 2 of MDA page 0 hold the identity; the words after them the MDA words.
constexpr int firstPage0MdaWord = 3;
constexpr int reserveWordsInDetection = 10;
constexpr int firstProtectedWord = 10;
constexpr int lockPauseMs = 100;
constexpr uint16_t lockCommand = 2;
constexpr uint16_t lockFrameBits = 96;
// The lock command's one argument, carried twice like every single argument.
constexpr uint32_t lockArgument = 6;

struct IdentityField {
    const char *name;
    int word;
    int bit;
    int width;
};

const IdentityField identityFields[] = {
    { "Platform_ID", 0, 0, 16 },
    { "AlgVer_Build", 1, 0, 8 },
    { "AlgVer_Minor", 1, 8, 8 },
    { "AlgVer_Major", 1, 16, 8 },
    { "MANF_ID", 2, 0, 12 },
    { "LayoutVersion", 2, 12, 4 },
    { "ModelID", 2, 16, 16 },
};

// setMda keeps what the instrument says it is.
const char *const keptIdentity[]
    = { "Platform_ID", "AlgVer_Major", "AlgVer_Minor", "AlgVer_Build" };

} // namespace

// Numbers the 16-bit halves in one run across pages. Page 0, word 3, lower half is MDA_0; page 0,
// word 14, upper half is MDA_23, and page 1 goes on with MDA_24. Words 0 to 2 of page 0 would give
// negative numbers, so callers skip them.
std::string Velion16::mdaWordName(int page, int word, int half)
{
    return "MDA_" + std::to_string(30 * page + 2 * word - 6 + half);
}

void Velion16::unpackMDA(int page)
{
    const int firstWord = page == 0 ? firstPage0MdaWord : 0;
    for (int w = firstWord; w < mdaPageWords; ++w) {
        storedMda_[mdaWordName(page, w, 0)] = static_cast<int32_t>(unpackValue(w, 0, halfBits));
        // The upper half of this word is the passcode; it goes to its own member and is not put in
        // the map here.
        if (page == lastMdaPage && w == passcodeWord)
            mdaPasscode_ = static_cast<int32_t>(unpackValue(w, halfBits, halfBits));
        else
            storedMda_[mdaWordName(page, w, 1)]
                = static_cast<int32_t>(unpackValue(w, halfBits, halfBits));
    }
    if (page != 0)
        return;
    for (const IdentityField &f : identityFields) {
        storedMda_[f.name] = static_cast<int32_t>(unpackValue(f.word, f.bit, f.width));
        detectionInfo_[f.name] = storedMda_[f.name];
    }
    // Must follow the loop above, which has just filled MDA_0 to MDA_9. The copies count from 1,
    // so MANF_reserve_1 is MDA_0.
    for (int k = 0; k < reserveWordsInDetection; ++k)
        detectionInfo_["MANF_reserve_" + std::to_string(k + 1)]
            = storedMda_["MDA_" + std::to_string(k)];
    // No name covers these bits, so they are kept as read for packMDA to write back unchanged.
    mdaPage0Word0High_ = unpackValue(0, 16, 16);
    mdaPage0Word1Top_ = unpackValue(1, 24, 8);
}

// Clears nothing beforehand because it writes both halves of each word: on page 0 the identity
// fields and the two kept values together fill words 0 to 2.
void Velion16::packMDA(int page)
{
    const int firstWord = page == 0 ? firstPage0MdaWord : 0;
    for (int w = firstWord; w < mdaPageWords; ++w) {
        packValue(static_cast<uint32_t>(storedMda_[mdaWordName(page, w, 0)]), w, 0, halfBits);
        const bool passcodeHere = page == lastMdaPage && w == passcodeWord;
        const int32_t high = passcodeHere ? mdaPasscode_ : storedMda_[mdaWordName(page, w, 1)];
        packValue(static_cast<uint32_t>(high), w, halfBits, halfBits);
    }
    if (page != 0)
        return;
    for (const IdentityField &f : identityFields)
        packValue(static_cast<uint32_t>(storedMda_[f.name]), f.word, f.bit, f.width);
    packValue(mdaPage0Word0High_, 0, 16, 16);
    packValue(mdaPage0Word1Top_, 1, 24, 8);
}

int16_t Velion16::readMda()
{
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, "Velion16::readMda");
    if (interfaceType_ == typeSimulation) {
        mdaRead_ = true;
        return vxOK;
    }
    for (int page = 0; page < mdaPageCount; ++page) {
        const int16_t result = readPage(firstMdaPage + page, mdaPageWords);
        if (result != vxOK)
            return result;
        // Unpacked before the next page is read, since unpackValue works on the page just read.
        unpackMDA(page);
    }
    // Set only after the last page; a failure on the way returns with the flag as it was, though
    // earlier pages have already changed the map.
    mdaRead_ = true;
    return vxOK;
}

int16_t Velion16::loadMda()
{
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, "Velion16::loadMda");
    // Checked before the simulation shortcut, so a simulated instrument needs readMda first as
    // well.
    if (!mdaRead_)
        return logError(vxNotRead, "Velion16::loadMda");
    if (interfaceType_ == typeSimulation)
        return vxOK;
    for (int page = 0; page < mdaPageCount; ++page) {
        packMDA(page);
        const int16_t result = loadPage(firstMdaPage + page, mdaPageWords);
        if (result != vxOK)
            return result;
    }
    return connected();
}

int16_t Velion16::lockMda()
{
    return logError(vxswIncompleteMethod, "Velion16::lockMda");
}

void Velion16::clearProtectedMemory()
{
    // MDA_0 to MDA_9 keep their values. Only the map changes; the instrument sees the zeros after
    // a loadMda.
    for (int n = firstProtectedWord; n < mdaWordCount; ++n)
        storedMda_["MDA_" + std::to_string(n)] = 0;
}

ParamsMap Velion16::getMda(int32_t passcode)
{
    if (passcode != mdaPasscode_) {
        logError(vxWrongPasscode, "Velion16::getMda");
        return ParamsMap();
    }
    return storedMda_;
}

int16_t Velion16::setMda(ParamsMap mda, int32_t passcode)
{
    // Saved before the base class takes the new map and put back afterwards whatever its result,
    // so a caller cannot change the platform or algorithm version. MANF_ID, LayoutVersion and
    // ModelID are not restored.
    int32_t kept[4];
    for (int i = 0; i < 4; ++i)
        kept[i] = storedMda_[keptIdentity[i]];
    if (passcode != mdaPasscode_)
        return logError(vxWrongPasscode, "Velion16::setMda");
    const int16_t result = Chipcore::setMda(std::move(mda), passcode);
    for (int i = 0; i < 4; ++i)
        storedMda_[keptIdentity[i]] = kept[i];
    storedMda_["test"] = 0;
    return result;
}

int16_t Velion16::lock()
{
    static const char where[] = "Velion16::lock";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    if (interfaceType_ == typeSimulation)
        return vxOK;
    // One element per bit: a header word and the argument twice, 96 in all. The reply is packed,
    // hence 12 bytes.
    uint8_t frame[lockFrameBits] = {};
    uint8_t reply[lockFrameBits / 8] = {};
    bitsOperations_->buildCommand(frame, lockCommand, 0);
    intToBits(frame + 32, lockArgument, 32);
    intToBits(frame + 64, lockArgument, 32);
    const int16_t checked = checkFullReply(transfer(frame, lockFrameBits, reply), reply, where);
    if (checked != vxOK)
        return checked;
    fillStatusInfoFromHeader(reply);
    // The instrument burns its memory; the Proxel programmer's own wait after
    // every transfer covers it.
    if (interfaceType_ != typeProxel)
        platform::sleepMs(lockPauseMs);
    return vxOK;
}

void Velion16::logMdaParams(std::string title, bool toFile)
{
    logStringIntParams(std::move(title), storedMda_, toFile);
}
