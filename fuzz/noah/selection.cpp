// The public instrument-selection document through the NOAH module stand-in's
// format-500 check, which every save passes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/common/replystream.h"
#include "platform/noah/selectiondocument.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // A seed run ends inside this branch, at seedsWritten(). The type name holds an escaped
    // ampersand, so inputs grown from the seed start with an entity in them.
    if (krtfuzz::seedAsked()) {
        const std::string document
            = "<?xml version=\"1.0\" encoding=\"utf-8\"?><HearingInstrumentSelection "
              "Version=\"500\" "
              "xmlns=\"http://www.himsa.com/Measurement/"
              "HearingInstrumentSelection\"><InstrumentTypeName>HX &amp; 2"
              "</InstrumentTypeName><SerialNumber>0H1</SerialNumber></HearingInstrumentSelection>";
        krtfuzz::writeSeed("selection", std::vector<uint8_t>(document.begin(), document.end()));
        krtfuzz::seedsWritten();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Built with an explicit length, so zero bytes inside the input are kept instead of ending the
    // text. The answer is dropped: either verdict is fine for arbitrary bytes.
    zerlin::isFormat500Selection(std::string(reinterpret_cast<const char *>(data), size));
    return 0;
}
