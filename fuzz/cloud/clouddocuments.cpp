// One reader of the cloud component over the fuzzer's bytes, taken as the text
// the transfer library or the queue hands it. CLOUD_READER picks the reader:
// 1 program result, 2 adjustments, 3 version file, 4 queued document,
// 5 program text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <QString>

#include "cloud/clouddocumentreader.h"
#include "cloud/tidewell.h"
#include "files/programkeyindex.h"
#include "fuzz/common/replystream.h"

namespace
{

// Only the chosen reader's seeds are compiled in, and the last branch takes every CLOUD_READER
// value other than 1 to 4, as the one in read does. The seeds are not all well-formed documents:
// some are a plain error text, one has junk before its XML declaration, and one holds the number
// 99999999999, which does not fit a 32-bit int.
const char *const seeds[] = {
#if CLOUD_READER == 1
    "<?xml version='1.0' encoding='UTF-8'?><HearingProgramResult><ProgramResult><ProgramDetail "
    "ear=\"left\" >"
    "<Serial>12AB345678</Serial><ProgramData>TW000001</ProgramData></ProgramDetail></ProgramResult>"
    "</HearingProgramResult>",
    "ErrorOnGet",
#elif CLOUD_READER == 2
    "junk<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><adjustments "
    "count=\"1\"><adjustment id=\"0\">"
    "<path>adjustment0</path></adjustment><adjustment "
    "id=\"1\"><path>adjustment1</path></adjustment></adjustments>",
    "Error: No history found.",
#elif CLOUD_READER == 3
    "<?xml version=\"1.0\" encoding=\"UTF-8\" "
    "standalone=\"yes\"?><TQMVersionFile><InitialProgramDate>"
    "2014-03-05T14:07:09 "
    "+1:00</InitialProgramDate><TQMVersion>2.3.6375</TQMVersion><ConfigurationVersion>A17"
    "</ConfigurationVersion><Devices><Left><SerialNumber>1</SerialNumber><TubeType>BTE "
    "Earhook</TubeType><TipType>"
    "2mm "
    "vent</TipType></Left><Right><SerialNumber>2</SerialNumber><TubeType>ITE</"
    "TubeType><TipType>Tight"
    "</TipType></Right></Devices></TQMVersionFile>",
    "<?xml version=\"1.0\"?><TQMVersionFile><CORFIG>Thin tube open tip</CORFIG></TQMVersionFile>\n",
#elif CLOUD_READER == 4
    "<?xml version='1.0' encoding='UTF-8'?><HearingProgramResult><ProgramResult><ProgramDetail "
    "ear=\"left\" >"
    "<Serial>1</Serial><ProgramData>TW1</ProgramData></ProgramDetail><ProgramDetail ear=\"right\" "
    "><Serial>2"
    "</Serial><ProgramData>TW2</ProgramData></ProgramDetail></ProgramResult></"
    "HearingProgramResult>",
#else
    "\"Cadmo Parameters\"\r\n\"FileFormatVersion = \",1\r\n\"VC_MAP = "
    "\",3\r\n\r\n\"Program_1\"\r\n\"BEQ1 = \",-2\r\n",
    "\"VarnellEG Parameters\"\r\n\"Auto T-Coil = \",1\r\n\"Program listing = \",1\r\n\"Channel 1 "
    "Ratio = \",99999999999\r\n",
#endif
};

// Does not return, because seedsWritten ends the process. The seeds are named by their place in
// the array, "0", "1" and so on.
void writeSeeds()
{
    int n = 0;
    for (const char *seed : seeds) {
        const std::string text = seed;
        krtfuzz::writeSeed(
            std::to_string(n++).c_str(), std::vector<uint8_t>(text.begin(), text.end()));
    }
    krtfuzz::seedsWritten();
}

// Both this switch and the seeds above go by CLOUD_READER, so a new reader needs a branch in each.
void read(const QString &text)
{
#if CLOUD_READER == 1
    CloudDocumentReader::programResult(text);
#elif CLOUD_READER == 2
    CloudDocumentReader::adjustmentsCount(text);
#elif CLOUD_READER == 3
    // Both queries get the same text, so one input exercises the date and the devices.
    CloudDocumentReader::versionDate(text);
    CloudDocumentReader::versionDevices(text);
#elif CLOUD_READER == 4
    CloudDocumentReader::queuedDetails(text);
#else
    // pgmTokenize takes its text by pointer to non-const, so it is given a copy of the const
    // argument.
    QString copy = text;
    QStringList keys;
    QList<int> values;
    QStringList missing;
    // The target looks for crashes and undefined behaviour, not at the answer.
    static_cast<void>(Tidewell::pgmTokenize(&copy, &keys, &values));
    // Built only after pgmTokenize has had the chance to fill keys; an index made earlier would be
    // made from an empty list.
    const ProgramKeyIndex index(keys);
    // The first program text seed has a single BEQ1 line, so at least two of these three lookups
    // ask for an occurrence it does not have.
    for (int occurrence = 0; occurrence < 3; ++occurrence)
        Tidewell::pgmValueAt("BEQ1", occurrence, index, values, &missing);
    Tidewell::pgmValue("VC_MAP", index, values, &missing);
#endif
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // When seeds are asked for, the process ends inside writeSeeds and no input is run.
    if (krtfuzz::seedAsked())
        writeSeeds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The explicit size lets zero bytes inside the input reach the reader instead of ending the
    // text, and it is needed because the fuzzer's data has no terminator.
    read(QString::fromUtf8(reinterpret_cast<const char *>(data), int(size)));
    return 0;
}
