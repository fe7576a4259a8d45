#ifndef DRIVERS_COMMON_EARCOMMANDHOOKS_H
#define DRIVERS_COMMON_EARCOMMANDHOOKS_H

#include <cstdint>

#include "drivers/common/commandframe.h"
#include "drivers/common/commandhooks.h"
#include "drivers/common/familyhooks.h"
#include "drivers/common/frametransfer.h"

namespace drivercommon
{

// The command hooks a family answers from its tables and the current ear of its
// library state: its block image and active program, and the frame transfer over
// the library's frame and interfaces. Every request carries the family's own code
// byte, the one its mute carries.
template <typename Library, Library &(*libraryState)()> class EarCommandHooks : public CommandHooks
{
public:
    explicit EarCommandHooks(const FamilyTables &tables)
        : tables_(tables)
    {
    }

    const FamilyTables &tables() const override { return tables_; }
    uint8_t requestCode(int16_t) const override { return tables_.muteCode; }
    BlockImage &image() override { return libraryState().currentEar().image; }
    int16_t activeProgram() const override { return libraryState().currentEar().activeProgram; }

    FrameTransfer frameTransfer()
    {
        Library &s = libraryState();
        return { *this, s.interfaces, s.frame, s.selectedInterface, s.currentChannel };
    }

protected:
    // The four words of the reply in the library's frame.
    static void replyWords(uint16_t (&words)[CommandFrame::payloadWords])
    {
        for (int j = 0; j < CommandFrame::payloadWords; ++j)
            words[j] = libraryState().frame.payloadWord(j);
    }

private:
    const FamilyTables &tables_;
};

} // namespace drivercommon

#endif
