// The private fitting document that NOAH hands back, through the program's
// reader with the family name lists as the only known names.
#include <cstddef>
#include <cstdint>
#include <string>

#include <QString>

#include "fuzz/common/replystream.h"
#include "noah/privatefittingreader.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (krtfuzz::seedAsked()) {
        const std::string document
            = "<VarnellFitting><EarSide>1</EarSide><AudiogramRef>3</"
              "AudiogramRef><Device><AmpID>18</AmpID>"
              "<SerialNo>0H1</SerialNo><ModelID>4</ModelID><TubeType>2</TubeType><TipType>7</"
              "TipType>"
              "<ReserveGain>6</ReserveGain></Device><FittingData><Config><number_of_programs>2</"
              "number_of_programs>"
              "<ATC>1</ATC></Config><Params><Program0><CRL>3</CRL><EnvMod>-1</EnvMod></"
              "Program0><Program1><CRH>2"
              "</CRH></Program1></Params></FittingData></VarnellFitting>";
        krtfuzz::writeSeed("halcyra", std::vector<uint8_t>(document.begin(), document.end()));
        krtfuzz::seedsWritten();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<int>(size));
    LaunchedSession sessions[2];
    PrivateFittingReader::read(text, 0, sessions, &PrivateFittingReader::listedKey);
    // A second read of one launch: the other ear, or refused for the same one.
    PrivateFittingReader::read(text, 1, sessions, &PrivateFittingReader::listedKey);
    return 0;
}
