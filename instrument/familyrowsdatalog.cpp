// The families' data logs, manufacturer data and tubing and tip/vent types:
// how each reads its log into the slot's map, reads its manufacturer data and
// writes the model id into it, and where it keeps the packed word of the
// types.
#include "app/log.h"
#include "drivers/common/writeguard.h"
#include "drivers/varnelleg/varnellegrecords.h"
#include "instrument/comobjectresult.h"
#include "instrument/familyrows.h"
#include "instrument/rawrecord.h"
#include "instrument/velion16call.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"
#include "platform/com/dispatch.h"

namespace familyrows {

namespace {

// Driver results that mean a refused passcode, each for its own library: 49 from Velion4 and 3
// from Velion6 raise the slot's passcode mark, while another non-zero result counts as a plain
// failure.
constexpr short velion4WrongPasscode = 49;
constexpr short velion6WrongPasscode = 3;

// The event log of the Cadmo and Velion8 libraries: a header of four words and
// 500 event words.
constexpr int eventLogBytes = 2016;
// Four header words and 500 event words come to 4 * 504 = 2016 bytes, so this count and
// eventLogBytes have to change together.
constexpr int eventCount = 500;
// The Calder library's records: the words krt reads or writes lie within these.
constexpr int calderDataLogBytes = 180;
// The model id at offset 428 is the last word touched and fills bytes 428 to 431, so the record
// cannot be shorter than 432 bytes.
constexpr int calderMdaBytes = 432;
constexpr int calderWriteCodeOffset = 416;
constexpr int calderModelIdOffset = 428;
// The Calder library accepts a manufacturer-data write only with this word.
constexpr int32_t calderWriteCode = 0x4D444157;

using EventLog = RawRecord<eventLogBytes>;
using CalderLog = RawRecord<calderDataLogBytes>;
using CalderMda = RawRecord<calderMdaBytes>;
using Velion4Mda = RawRecord<velion4mda::bytes>;
using Velion6Mda = RawRecord<velion6mda::bytes>;

// Copies each word of the record into the map under a fixed key. An entry already there under the
// same key is replaced, and other entries stay.
void storeEventLog(QHash<QString, int> &log, const EventLog &record)
{
    const char *const header[] = {"DateCode", "Clock", "EventNum", "EventPtr"};
    for (int k = 0; k < 4; ++k)
        log.insert(header[k], record.word(4 * k));
    // The events follow the 16 header bytes: EventStatus0 lies at offset 16 and EventStatus499 at
    // 16 + 4 * 499 = 2012, the last word of the record.
    for (int event = 0; event < eventCount; ++event)
        log.insert(QString("EventStatus%1").arg(event), record.word(16 + 4 * event));
}

// Unpacks the record block by block, with the offsets running on without a gap: nine words from 0,
// the ring of 16 from 36, five battery words from 100 and three groups of five from 120, 140 and
// 160. The last word lies at 176 and ends at byte 180. A name added to or taken from one list
// moves nothing else, because each block has its own start.
void storeCalderLog(QHash<QString, int> &log, const CalderLog &record)
{
    const char *const first[] = {"usage_Logg_enabled", "total_time",   "activation_count",
                                 "time_in_mem1",       "time_in_mem2", "time_in_mem3",
                                 "time_in_mem4",       "time_in_mem5", "usage_buffer_enabled"};
    for (int k = 0; k < 9; ++k)
        log.insert(first[k], record.word(4 * k));
    // This is the same word that is stored above as activation_count. It places the ring's entries
    // below.
    const int activations = record.word(8);
    for (int i = 0; i < 16; ++i) {
        // Walks the ring backwards from the activation count, so usage_buffer0 comes from slot
        // activations - 3 and each further one from the slot before. The remainder of a negative
        // number is negative in C++, hence the added 16 and the second remainder. With 5
        // activations, i = 0 gives slot 2 at offset 44, and i = 3 gives -1, which becomes slot 15
        // at offset 96.
        const int ring = ((activations - 3 - i) % 16 + 16) % 16;
        log.insert(QString("usage_buffer%1").arg(i), record.word(36 + 4 * ring));
    }
    const char *const battery[] = {"batt_life_enabled", "new_batt_thres", "old_batt_thres",
                                   "volume_ambient_noise_enabled", "num_of_batt_change"};
    for (int k = 0; k < 5; ++k)
        log.insert(battery[k], record.word(100 + 4 * k));
    // The three groups are separate runs of five words, not interleaved triples: index 2 takes its
    // values from offsets 128, 148 and 168.
    for (int i = 0; i < 5; ++i) {
        log.insert(QString("avg_volume%1").arg(i), record.word(120 + 4 * i));
        log.insert(QString("avg_amb_noise%1").arg(i), record.word(140 + 4 * i));
        log.insert(QString("gain_noise_gradient%1").arg(i), record.word(160 + 4 * i));
    }
}

// Cadmo and Velion8 share the layout of the log but not its C++ type, so the same raw bytes are
// handed to the driver as the given Record. The map is filled whatever the driver answers, and a
// caller learns of a failed read from the result alone.
template <typename Record> short readEventLog(GenericAmp &amp, QHash<QString, int> &log)
{
    EventLog record;
    const short result = amp.Get_DataLog(record.as<Record>());
    storeEventLog(log, record);
    return result;
}

// Replaces the low six bits of the packed word: tubing goes into bits 0 to 2 and the tip or vent
// type into bits 3 to 5. Bits 6 to 15 are kept from the old word and higher ones are dropped. Old
// 0x1234 with tubing 2 and tip 5 keeps 0x1200, adds 0x28 and 2, and gives 0x122A. Types above 7
// lose their upper bits, so they cannot spill into the neighbouring field.
int packedTubeTip(int old, int tubing, int tipVent)
{
    return (old & 0xFFC0) | ((tipVent & 7) << 3) | (tubing & 7);
}

short readCalderDataLog(GenericAmp &amp, QHash<QString, int> &log)
{
    // The channel is set before the log is requested, so this order has to stay.
    amp.Set_RL_Channel(false);
    CalderLog record;
    const short result = amp.Get_DataLog(record.as<Calder_DataLog>());
    storeCalderLog(log, record);
    return result;
}

// The object's log is whatever it answers: what it could give is the log.
short readVelion16DataLog(GenericAmp &amp, QHash<QString, int> &log)
{
    // The object is told to read its log first and is then asked for the entries. The answer to
    // the first call is not looked at.
    velion16Result(amp.velion16Com, "ReadDataLog");
    const com::Ptr<com::Object> entries = comObjectResult(amp.velion16Com, "GetDataLog");
    const com::Ptr<com::Object> keys = comObjectResult(entries.get(), "Keys");
    const com::Ptr<com::Object> values = comObjectResult(entries.get(), "Values");
    // Without both lists there are no pairs to store: the map stays as it was and the result is
    // still 0.
    if (!keys || !values)
        return 0;
    const int count = com::invoke(entries.get(), "Count").value.toInt();
    // Keys and values are two parallel lists, so the same zero-based index has to be used in both
    // to keep a name with its number.
    for (int k = 0; k < count; ++k) {
        log.insert(com::invoke(keys.get(), "Item", {k}).value.toString(),
                   com::invoke(values.get(), "Item", {k}).value.toInt());
    }
    return 0;
}

// Reads into a scratch record that is dropped on return. What remains is the driver's result and,
// after a refused passcode, the mark in the slot. A successful read does not take an earlier mark
// back; lockVelion4 does that once it has shown the error.
short readVelion4Mda(GenericAmp &amp, short version)
{
    Velion4Mda scratch;
    const short result = amp.ampVelion4.Get_MDA(amp.mdaPasscodeV4, version, scratch.as<Velion4_MDA>());
    if (result == velion4WrongPasscode)
        amp.mdaPasscodeErrorV4 = true;
    return result;
}

// Works as readVelion4Mda does, but this library takes the passcode as 16 bits and has its own
// refusal code and mark, which lockVelion6 clears.
short readVelion6Mda(GenericAmp &amp, short version)
{
    Velion6Mda scratch;
    const short result = amp.ampVelion6.Get_MDA(int16_t(amp.mdaPasscodeV6), version, scratch.as<Velion6_MDA>());
    if (result == velion6WrongPasscode)
        amp.mdaPasscodeErrorV6 = true;
    return result;
}

short readVarnellEgMda(GenericAmp &amp, short version)
{
    EG_MDA scratch{};
    return amp.ampVarnellEG.Get_MDA(version, &scratch);
}

// Each writes the record back only when the read filled it: otherwise the
// read's failure is the result and nothing is written.
short setVelion4ModelId(GenericAmp &amp, short version)
{
    // The whole record is read first because the write sends all of it: the words not set below go
    // back as they were read.
    Velion4Mda mda;
    const short read = amp.ampVelion4.Get_MDA(amp.mdaPasscodeV4, version, mda.as<Velion4_MDA>());
    if (read == velion4WrongPasscode)
        amp.mdaPasscodeErrorV4 = true;
    if (read != 0)
        return read;
    mda.setWord(velion4mda::modelId, amp.modelId);
    // The record carries the passcode inside it as well, so it is filled in anew before the write.
    mda.setWord(velion4mda::passCode, amp.mdaPasscodeV4);
    return amp.ampVelion4.Set_MDA(version, mda.as<Velion4_MDA>());
}

short setVarnellEgModelId(GenericAmp &amp, short version)
{
    EG_MDA mda{};
    const short read = amp.ampVarnellEG.Get_MDA(version, &mda);
    if (read != 0)
        return read;
    mda.reserved1 = int16_t(amp.modelId);
    // The guard word belongs to each write of this record; writeVarnellEgTubeTip sets it too.
    mda.test = drivercommon::manufacturingWriteGuard;
    return amp.ampVarnellEG.Set_MDA(version, &mda);
}

// The Calder library's record has no version.
short setCalderModelId(GenericAmp &amp, short)
{
    CalderMda mda;
    const short read = amp.ampCalder.Get_MDA(mda.as<Calder_MDA>());
    if (read != 0)
        return read;
    // Set after the read, which fills the whole record and would overwrite a code put there
    // earlier.
    mda.setWord(calderWriteCodeOffset, calderWriteCode);
    mda.setWord(calderModelIdOffset, amp.modelId);
    return amp.ampCalder.Set_MDA(mda.as<Calder_MDA>());
}

short setVelion6ModelId(GenericAmp &amp, short version)
{
    Velion6Mda mda;
    const short read = amp.ampVelion6.Get_MDA(int16_t(amp.mdaPasscodeV6), version, mda.as<Velion6_MDA>());
    if (read == velion6WrongPasscode)
        amp.mdaPasscodeErrorV6 = true;
    if (read != 0)
        return read;
    // Velion6 keeps these fields as 16-bit words, so they are set with setShortWord; a full word
    // would also change the two bytes beside each field.
    mda.setShortWord(velion6mda::modelId, int16_t(amp.modelId));
    mda.setShortWord(velion6mda::passCode, int16_t(amp.mdaPasscodeV6));
    return amp.ampVelion6.Set_MDA(version, mda.as<Velion6_MDA>());
}

// Each family's manufacturer data is written back only when it was read: a
// record that the read did not fill would put unread identity and serial words
// into the instrument.
void writeVarnellEgTubeTip(GenericAmp &amp, int tubing, int tipVent)
{
    EG_MDA mda{};
    if (amp.ampVarnellEG.Get_MDA(recordVersion, &mda) != 0)
        return;
    mda.test = drivercommon::manufacturingWriteGuard;
    mda.MANF_reserve_10 = packedTubeTip(mda.MANF_reserve_10, tubing, tipVent);
    Log("GenericAmp.log", amp.earIndex) << "setManfReservedTipAndTubeInDevice(): eg_mda.MANF_reserve_10 = "
                                        << int(mda.MANF_reserve_10);
    amp.ampVarnellEG.Set_MDA(recordVersion, &mda);
}

void writeVelion4TubeTip(GenericAmp &amp, int tubing, int tipVent)
{
    // Narrowed to 16 bits and widened again with its sign, and the same value serves the read and
    // the record that is written. A passcode of 40000 would become -25536 in both places.
    const int32_t passcode = int16_t(amp.mdaPasscodeV4);
    Velion4Mda mda;
    const short read = amp.ampVelion4.Get_MDA(passcode, recordVersion, mda.as<Velion4_MDA>());
    if (read == velion4WrongPasscode)
        amp.mdaPasscodeErrorV4 = true;
    Log("GenericAmp.log", amp.earIndex) << "setManfReservedTipAndTubeInDevice(): result = " << read;
    if (read != 0)
        return;
    // Packed from the word just read, so that the bits above the two types survive the write.
    const int packed = packedTubeTip(mda.word(velion4mda::reserve(5)), tubing, tipVent);
    mda.setWord(velion4mda::passCode, passcode);
    mda.setWord(velion4mda::reserve(5), packed);
    Log("GenericAmp.log", amp.earIndex) << "setManfReservedTipAndTubeInDevice(): v4_mda.AlgVer_Major = "
                                        << mda.shortWord(velion4mda::algVerMajor)
                                        << ", v4_mda.AlgVer_Minor = " << mda.shortWord(velion4mda::algVerMinor);
    Log("GenericAmp.log", amp.earIndex) << "setManfReservedTipAndTubeInDevice(): v4_mda.MANF_reserve[0] = "
                                        << int(mda.word(velion4mda::reserve(0))) << ", v4_mda.MANF_reserve[1] = "
                                        << int(mda.word(velion4mda::reserve(1)));
    Log("GenericAmp.log", amp.earIndex) << "setManfReservedTipAndTubeInDevice(): v4_mda.MANF_reserve[5] = " << packed
                                        << ", now ampVelion4.Set_MDA()";
    amp.reportDriverResult("setV4_CouplerTypeToMDA( int value, short passcode ) just ampVelion4.Set_MDA() -> ",
                           amp.ampVelion4.Set_MDA(recordVersion, mda.as<Velion4_MDA>()));
}

void writeVelion6TubeTip(GenericAmp &amp, int tubing, int tipVent)
{
    const int16_t passcode = int16_t(amp.mdaPasscodeV6);
    Velion6Mda mda;
    const short read = amp.ampVelion6.Get_MDA(passcode, recordVersion, mda.as<Velion6_MDA>());
    if (read == velion6WrongPasscode)
        amp.mdaPasscodeErrorV6 = true;
    if (read != 0)
        return;
    // The packed word lies between 0 and 0xFFFF. Narrowing keeps its bits, though a word of 0x8000
    // or more shows as a negative number in the log line below.
    const int16_t packed = int16_t(packedTubeTip(mda.shortWord(velion6mda::reserve(5)), tubing, tipVent));
    mda.setShortWord(velion6mda::passCode, passcode);
    mda.setShortWord(velion6mda::reserve(5), packed);
    Log("GenericAmp.log", amp.earIndex) << "setManfReservedTipAndTubeInDevice(): v6_mda.MANF_reserve[5] = " << packed
                                        << ", now ampVelion6.Set_MDA()";
    amp.reportDriverResult("setV6_CouplerTypeToMDA( int value, short passcode ) just ampVelion6.Set_MDA() -> ",
                           amp.ampVelion6.Set_MDA(recordVersion, mda.as<Velion6_MDA>()));
}

// The object's detection information holds the word; there is no driver
// result to report.
short detectVelion16TubeTip(GenericAmp &amp, int &word)
{
    // The word is handed back unsplit, with the tubing in its low three bits as packedTubeTip lays
    // it out.
    word = velion16Item(amp.velion16Com, "GetDetectionInfo", "MANF_reserve_10");
    return -2;
}

int velion16Tubing(GenericAmp &amp)
{
    return velion16Item(amp.velion16Com, "GetDetectionInfo", "MANF_reserve_10") & 7;
}

} // namespace

short readCadmoDataLog(GenericAmp &amp, QHash<QString, int> &log)
{
    return readEventLog<Cadmo_DataLog>(amp, log);
}

short readVelion8DataLog(GenericAmp &amp, QHash<QString, int> &log)
{
    return readEventLog<Velion8_DataLog>(amp, log);
}

void writeTubeTipToConfig(GenericAmp &amp, int tubing, int tipVent)
{
    // Without a live instrument there is no old word to preserve, so the upper bits start at zero:
    // tubing 1 and tip 2 then give exactly 17.
    const int old = amp.noLiveInstrument ? 0 : amp.get_a_config("MANF_reserve_10");
    amp.set_a_config_short("MANF_reserve_10", short(packedTubeTip(old, tubing, tipVent)));
}

int tubingFromConfig(GenericAmp &amp)
{
    // The mask undoes the tubing part of packedTubeTip; it also works when the stored short is
    // negative, since only the low three bits count.
    return amp.get_a_config("MANF_reserve_10") & 7;
}

void addVarnellEgMda(Family &f)
{
    f.readMda = readVarnellEgMda;
    f.writeMdaModelId = setVarnellEgModelId;
    f.detectTubeTip = detectTubeTip<&GenericAmp::ampVarnellEG, &Varnell_EG::Detect, 52>;
    f.writeTubeTip = writeVarnellEgTubeTip;
    f.readTubing = [](GenericAmp &amp) { return amp.getEG_CouplerTypeFromMDA(); };
}

void addVelion4Mda(Family &f)
{
    f.readMda = readVelion4Mda;
    f.writeMdaModelId = setVelion4ModelId;
    f.detectTubeTip = detectTubeTip<&GenericAmp::ampVelion4, &Velion4::Detect, 40>;
    f.writeTubeTip = writeVelion4TubeTip;
    // The passcode is taken from the slot at the time of the call, so a passcode changed after the
    // row was built is still the one used.
    f.readTubing = [](GenericAmp &amp) { return amp.getV4_CouplerTypeFromMDA(short(amp.mdaPasscodeV4)); };
}

void addVelion6Mda(Family &f)
{
    f.readMda = readVelion6Mda;
    f.writeMdaModelId = setVelion6ModelId;
    f.detectTubeTip = detectTubeTip<&GenericAmp::ampVelion6, &Velion6::Detect, 32>;
    f.writeTubeTip = writeVelion6TubeTip;
    f.readTubing = [](GenericAmp &amp) { return amp.getV6_CouplerTypeFromMDA(short(amp.mdaPasscodeV6)); };
}

// Velion16 writes the types into its configuration and reads them from its
// detection information.
void addVelion16LogAndTypes(Family &f)
{
    f.readDataLog = readVelion16DataLog;
    f.detectTubeTip = detectVelion16TubeTip;
    f.writeTubeTip = writeTubeTipToConfig;
    f.readTubing = velion16Tubing;
}

// Calder's manufacturer data is read only to write the model id into it.
void addCalderLogAndMda(Family &f)
{
    f.readDataLog = readCalderDataLog;
    // Answers -2 without touching the instrument, the same value the Velion16 calls give when
    // there is no object.
    f.readMda = [](GenericAmp &, short) { return short(-2); };
    f.writeMdaModelId = setCalderModelId;
}

} // namespace familyrows
