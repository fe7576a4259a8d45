#ifndef DRIVERS_VELION8_VELION8FRAMES_H
#define DRIVERS_VELION8_VELION8FRAMES_H

#include <cstdint>

// The 80-element command frame of the Velion8 instruments: command in elements 0
// to 3, the argument's low four bits in 4 to 7 and its fifth bit in 15, the
// 7-bit family code 93 in 8 to 14, four payload words from element 16.
namespace velion8
{

constexpr uint8_t ownCode = 93;
constexpr int16_t ownFamilyCode = 1300;
// Enough room for every block list of a command.
constexpr int maxBlocks = 20;

// Fills the frame of command and argument from the selected ear's state.
void buildCommandFrame(int command, int argument);
// The reply in the frame: 0 when it is acknowledged under one of the codes the
// library accepts, else 2.
int16_t checkReplyFrame();
// 0 when the reply carries this family's signature, else 2.
int16_t checkReplySignature();
// The family code of the signature a connected reply carries, else 2.
int16_t familySignature();
// The platform identifier of a family code, 0 for none.
int16_t platformOfFamily(int16_t familyCode);

// The image blocks a load of page (0 to 4, loadAll or loadUpdates) sends, in
// order; their number, or -1 for an unknown page.
int loadBlocks(int16_t page, int *list);
// Runs a command over its blocks: 0, the interface's failure, 2 for a rejected
// reply, 6 for unset check-match bits, 3 for a command or page it does not
// know, or for cmdConnected the family code that answered.
int16_t transferCommand(int command, int argument);

} // namespace velion8

#endif
