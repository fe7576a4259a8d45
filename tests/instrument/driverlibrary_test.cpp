/*
 * Checks how the family wrappers find, load and let go of their driver libraries, and what they
 * report when a library cannot be used. Where the place of the library matters, a test first
 * points the program folder at it and then builds the wrapper, since building one already leaves a
 * load record. The answers of the wrapper, its load problem and the records taken from the log
 * files are compared with fixed texts. The program folder is shared state, so it has to be set
 * before the wrapper is built. The last test builds no wrapper and compares the static name lists
 * of the classes.
 */
#include "instrument/driverlibrary.h"

#include "instrument/brisko.h"
#include "instrument/cadmo.h"
#include "instrument/calder.h"
#include "instrument/halcyra.h"
#include "instrument/halcyra450.h"
#include "instrument/lumbravx3.h"
#include "instrument/tarn.h"
#include "instrument/tarnnr.h"
#include "instrument/varnelleg.h"
#include "instrument/velion4.h"
#include "instrument/velion6.h"
#include "instrument/velion8.h"
#include "instrument/vx.h"
#include "platform/programfolder.h"
#include "tests/instrument/wrapperfixture.h"

#include <QDir>
#include <QFile>

namespace
{

// The exported names that each wrapper binds, in the order of its entries.
struct BoundNames {
    // What the class reports through its static entryNames(), which can be asked without building
    // a wrapper.
    QStringList bound;
    // Written out by hand in the same order, so that a name moved within a wrapper's entries shows
    // up as well as a wrong or lacking one.
    QStringList expected;
};

// The thirteen wrappers in the order in which an instrument slot holds them.
struct FamilyWrappers {
    // Members are built in the order of their declaration, so this order is also the order of the
    // records in slotLoadRecords. Moving a member here means moving its record there.
    Cadmo cadmo;
    // The library's base name is "VXdriver", not the class name, as its record shows.
    VX vx;
    Brisko brisko;
    Halcyra halcyra;
    Tarn tarn;
    TarnNR tarnNr;
    // Recorded as "VarnellEG", without the underscore of the class name.
    Varnell_EG varnellEg;
    LumbraVX3 lumbraVx3;
    Calder calder;
    Halcyra450 halcyra450;
    Velion6 velion6;
    Velion4 velion4;
    Velion8 velion8;
};

// One record is a bar, the text and three trailing spaces, with no line break between records, so
// the pieces join into one string of thirteen records. The spaces count, since the test compares
// the whole string.
const QString slotLoadRecords
    = "|new QLibrary(Cadmo)   |new QLibrary(VXdriver)   |new QLibrary(Brisko)   "
      "|new QLibrary(Halcyra)   |new QLibrary(Tarn)   |new QLibrary(TarnNR)   "
      "|new QLibrary(VarnellEG)   |new QLibrary(LumbraVX3)   |new QLibrary(Calder)   "
      "|new QLibrary(Halcyra450)   |new QLibrary(Velion6)   |new QLibrary(Velion4)   "
      "|new QLibrary(Velion8)   ";

} // namespace

TEST_F(WrapperTest, EachWrapperWritesOneLoadRecordOfItsBaseNameWithOrWithoutItsLibrary)
{
    // The expected text is the same for both folders, because the record tells of the attempt by
    // base name and not of its outcome. A record with the path or an error in it would differ
    // between the two rounds.
    for (const char *programFolder : { FAKE_PROGRAM_DIR, NO_PROGRAM_DIR }) {
        platform::setProgramFolder(programFolder);
        {
            // The block ends the wrappers' lives before the log is read, so a record written by a
            // destructor would break the exact comparison too.
            FamilyWrappers slot;
        }
        // Taking the records has to clear them as well, or the second round would find twenty-six
        // records instead of thirteen.
        EXPECT_EQ(takeRecords("hardware_access.log"), slotLoadRecords) << programFolder;
    }
}

// A real library cut short in the test's own folder is refused without a crash,
// every call answers -2, and the reason is recorded after the open.
TEST_F(WrapperTest, ACutLibraryIsRefusedWithItsReasonRecorded)
{
    // Starting from a real library gives the cut file a valid ELF header, so the refusal must come
    // from the segments and not from the first bytes.
    QFile whole(FAKE_PROGRAM_DIR "/libVelion4.so");
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QString path = folder + "/libVelion4.so";
    QFile cut(path);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // The header in these 4096 bytes still describes the whole library, so a loadable segment
    // reaches past the end of the file, which is the reason expected below.
    cut.write(whole.read(4096));
    // Closing flushes what QFile still holds in its buffer. Without it the file on disk could be
    // shorter than intended when the library is opened.
    cut.close();
    // From here on a wrapper looks in the test's own folder and meets the cut file instead of the
    // whole one of the same name.
    platform::setProgramFolder(folder.toStdString());

    Velion4 velion4;
    // With the library refused there is no driver to hand the null argument to, so the -2 comes
    // from the wrapper itself.
    EXPECT_EQ(velion4.Detect(nullptr), -2);
    EXPECT_EQ(velion4.InitializeDriver(), -2);
    // The path stands in the record twice, once for the load and once at the head of the reason.
    // Only the beginning is compared, which leaves the details after the word "segment" free.
    const QString records = takeRecords("driver_load.log");
    EXPECT_TRUE(records.startsWith(
        "|load(" + path + ")   ERROR:  " + path + ": cut short: a loadable segment"))
        << records.toStdString();
}

// What the family is told of the library file in its place: another family's
// library, a file that is no library, no file, and its own library.
TEST_F(WrapperTest, TheLoadProblemNamesTheLibraryAndWhyTheFamilyCannotUseIt)
{
    struct Case {
        const char *name;
        QString source; // the file copied into the place
        QByteArray bytes; // or the bytes written there; neither: no file
        // Only the part after the path, because the folder changes with each case and the loop
        // puts the path in front. Empty means that the library is usable and no problem is
        // expected.
        QString problem;
    };
    // The failures come at different stages: a library that loads but lacks the entries, a file
    // that cannot be loaded, and a file that is not there. The last case shows that a usable
    // library gives no text at all.
    const Case cases[] = {
        { "another family's library", FAKE_PROGRAM_DIR "/libCadmo.so", {},
            ": a shared library that exports none of the entries of Velion4" },
        { "no library", {}, "Velion4 driver\n", ": not an ELF file" },
        { "no file", {}, {}, ": No such file or directory" },
        { "its own library", FAKE_PROGRAM_DIR "/libVelion4.so", {}, QString() },
    };
    // A folder per case: a library file once loaded is known by its path.
    int n = 0;
    for (const Case &c : cases) {
        // Makes the folders "1" to "4" under the test's folder. A new folder also gives
        // QFile::copy a free place, as it refuses to overwrite an existing file.
        const QString place = folder + "/" + QString::number(++n);
        ASSERT_TRUE(QDir().mkpath(place));
        // The file bears the name of Velion4's library even where its contents are Cadmo's,
        // because the wrapper goes by the name.
        const QString path = place + "/libVelion4.so";
        if (!c.source.isEmpty()) {
            ASSERT_TRUE(QFile::copy(c.source, path)) << c.name;
        }
        // Naming the path creates nothing; the file appears when it is opened for writing. In the
        // "no file" case neither branch runs and the place stays vacant.
        QFile written(path);
        if (!c.bytes.isEmpty()) {
            // write() returns the number of bytes it accepted, so a short write stops the test
            // here and is not mistaken for a finding about the library.
            ASSERT_TRUE(
                written.open(QIODevice::WriteOnly) && written.write(c.bytes) == c.bytes.size())
                << c.name;
        }
        // Flushes the written bytes before the wrapper opens the file. If nothing was opened here,
        // closing has no effect.
        written.close();
        platform::setProgramFolder(place.toStdString());
        Velion4 velion4;
        // In the second folder, for example, the whole text is the path ending in
        // "2/libVelion4.so" followed by ": not an ELF file". For the usable library it is empty,
        // without the path.
        const QString problem = c.problem.isEmpty() ? QString() : path + c.problem;
        // The path is told in each case, even when there is no file at it.
        EXPECT_EQ(velion4.path(), path);
        EXPECT_EQ(velion4.loadProblem(), problem) << c.name;
        // Asking must not use up the reason: the wrapper has to keep it or be able to find it
        // again.
        EXPECT_EQ(velion4.loadProblem(), problem) << c.name << ", asked again";
        if (!problem.isEmpty()) {
            // Left out for the usable library, where the call would reach real driver code with a
            // null argument.
            EXPECT_EQ(velion4.Detect(nullptr), -2) << c.name;
        }
    }
}

TEST_F(WrapperTest, ADefaultDriverLibraryWritesNothingAndUnloadsNothing)
{
    // Without a base name there is no library to look for, so no record is written. unload() then
    // has nothing to release and still answers 0.
    DriverLibrary library;
    EXPECT_EQ(library.unload(), 0);
    EXPECT_EQ(library.unload(), 0);
    EXPECT_EQ(takeRecords("hardware_access.log"), "");
}

TEST_F(WrapperTest, UnloadLetsGoOfTheLibraryOnceAndAnswersZeroEveryTime)
{
    // Building the object with a name writes the first of the two expected records.
    DriverLibrary library("TarnNR");
    EXPECT_EQ(library.unload(), 0);
    // The library is already let go by now, and the answer is still 0, so a caller need not keep
    // track of whether it has unloaded before.
    EXPECT_EQ(library.unload(), 0);
    // Loading again after an unload is allowed and writes the second record. The two unloads leave
    // nothing in the log, or the exact comparison would fail.
    library.load();
    EXPECT_EQ(
        takeRecords("hardware_access.log"), "|new QLibrary(TarnNR)   |new QLibrary(TarnNR)   ");
}

TEST_F(WrapperTest, EveryWrapperBindsTheExportedNamesInItsEntryOrder)
{
    // These lists fix what the wrappers ask for, not what a library exports. Halcyra, Tarn and
    // TarnNR expect the same names in the same order, and Varnell_EG adds Get_MDA and Set_MDA at
    // the end. Other lists carry a prefix, and VX mixes VX_ with DO2_ names, so each string is
    // compared as it stands.
    const BoundNames classes[] = {
        { Cadmo::entryNames(),
            { "Cadmo_Initialize", "Cadmo_Close", "Cadmo_Read", "Cadmo_Load", "Cadmo_Lock",
                "Cadmo_Detect", "Cadmo_Connected", "Cadmo_Audio_on",
                "Cadmo_Get_last_interface_error", "Cadmo_Get_params", "Cadmo_Set_params",
                "Cadmo_Get_config", "Cadmo_Set_config", "Cadmo_Get_active_program",
                "Cadmo_Set_active_program", "Cadmo_Set_RL_channel", "Cadmo_Get_RL_channel",
                "Cadmo_Set_interface_type", "Cadmo_Get_interface_type", "Cadmo_Get_FR_array",
                "Cadmo_Set_mic_response", "Cadmo_Set_mic_response_Int", "Cadmo_Set_rec_response",
                "Cadmo_Set_rec_response_Int", "Cadmo_AutoFit", "Cadmo_AutoFit2", "Cadmo_SetToTest",
                "Cadmo_Set_platform_id", "Cadmo_Get_IntFR_array", "Cadmo_Mute", "Cadmo_TestTone",
                "Cadmo_GetEEPROMData", "Cadmo_SetValidationMode", "Cadmo_PlayTone",
                "Cadmo_SetVC_Start", "Cadmo_GetVC_Start", "Cadmo_Get_DataLog",
                "Cadmo_Reset_DataLog", "Cadmo_SetProgram", "Cadmo_SetRec_Saturation" } },
        { VX::entryNames(),
            { "VX_initialize", "VX_close", "VX_detect", "VX_read", "VX_connected", "VX_load",
                "VX_lock", "VX_audio_on", "VX_get_last_interface_error", "VX_get_params",
                "VX_set_params", "VX_get_config", "VX_set_config", "VX_get_active_program",
                "VX_set_active_program", "VX_get_RL_channel", "VX_set_RL_channel",
                "VX_get_interface_type", "VX_set_interface_type", "VX_get_FR_array",
                "VX_set_mic_response", "VX_set_mic_response_Int", "VX_set_rec_response",
                "VX_set_rec_response_Int", "VX_AutoFit", "VX_SetToTest", "VX_set_platform_id",
                "VX_get_IntFR_array", "VX_mute", "VX_ResetBootStatus", "DO2_get_params",
                "DO2_set_params", "DO2_get_config", "DO2_set_config", "VX_SetProgram" } },
        { Brisko::entryNames(),
            { "Brisko_Initialize", "Brisko_Close", "Brisko_Detect", "Brisko_Read",
                "Brisko_Connected", "Brisko_Load", "Brisko_Lock", "Brisko_Audio_on",
                "Brisko_Get_last_interface_error", "Brisko_Get_params", "Brisko_Set_params",
                "Brisko_Get_config", "Brisko_Set_config", "Brisko_Get_active_program",
                "Brisko_Set_active_program", "Brisko_Get_RL_channel", "Brisko_Set_RL_channel",
                "Brisko_Get_interface_type", "Brisko_Set_interface_type", "Brisko_Get_FR_array",
                "Brisko_Set_mic_response", "Brisko_Set_mic_response_Int", "Brisko_Set_rec_response",
                "Brisko_Set_rec_response_Int", "Brisko_AutoFit", "Brisko_SetToTest",
                "Brisko_Set_platform_id", "Brisko_Get_IntFR_array", "Brisko_Mute",
                "Brisko_ResetBootStatus", "Brisko_TestTone", "Brisko_GetEEPROMData",
                "Brisko_SetValidationMode", "Brisko_LoadVCTable", "Brisko_PlayTone",
                "Brisko_SetVC_Start", "Brisko_GetVC_Start", "Brisko_SetProgram" } },
        { Halcyra::entryNames(),
            { "Initialize", "Close", "Read", "Load", "Lock", "Detect", "Connected", "Audio_on",
                "Get_last_interface_error", "Get_params", "Set_params", "Get_config", "Set_config",
                "Get_active_program", "Set_active_program", "Set_RL_channel", "Get_RL_channel",
                "Set_interface_type", "Get_interface_type", "Get_FR_array", "Set_mic_response",
                "Set_mic_response_Int", "Set_rec_response", "Set_rec_response_Int", "AutoFit",
                "SetToTest", "Set_platform_id", "Get_IntFR_array", "Mute", "ResetBootStatus",
                "TestTone", "GetEEPROMData", "SetProgram" } },
        { Tarn::entryNames(),
            { "Initialize", "Close", "Read", "Load", "Lock", "Detect", "Connected", "Audio_on",
                "Get_last_interface_error", "Get_params", "Set_params", "Get_config", "Set_config",
                "Get_active_program", "Set_active_program", "Set_RL_channel", "Get_RL_channel",
                "Set_interface_type", "Get_interface_type", "Get_FR_array", "Set_mic_response",
                "Set_mic_response_Int", "Set_rec_response", "Set_rec_response_Int", "AutoFit",
                "SetToTest", "Set_platform_id", "Get_IntFR_array", "Mute", "ResetBootStatus",
                "TestTone", "GetEEPROMData", "SetProgram" } },
        { TarnNR::entryNames(),
            { "Initialize", "Close", "Read", "Load", "Lock", "Detect", "Connected", "Audio_on",
                "Get_last_interface_error", "Get_params", "Set_params", "Get_config", "Set_config",
                "Get_active_program", "Set_active_program", "Set_RL_channel", "Get_RL_channel",
                "Set_interface_type", "Get_interface_type", "Get_FR_array", "Set_mic_response",
                "Set_mic_response_Int", "Set_rec_response", "Set_rec_response_Int", "AutoFit",
                "SetToTest", "Set_platform_id", "Get_IntFR_array", "Mute", "ResetBootStatus",
                "TestTone", "GetEEPROMData", "SetProgram" } },
        { Varnell_EG::entryNames(),
            { "Initialize", "Close", "Read", "Load", "Lock", "Detect", "Connected", "Audio_on",
                "Get_last_interface_error", "Get_params", "Set_params", "Get_config", "Set_config",
                "Get_active_program", "Set_active_program", "Set_RL_channel", "Get_RL_channel",
                "Set_interface_type", "Get_interface_type", "Get_FR_array", "Set_mic_response",
                "Set_mic_response_Int", "Set_rec_response", "Set_rec_response_Int", "AutoFit",
                "SetToTest", "Set_platform_id", "Get_IntFR_array", "Mute", "ResetBootStatus",
                "TestTone", "GetEEPROMData", "SetProgram", "Get_MDA", "Set_MDA" } },
        { LumbraVX3::entryNames(),
            { "VX3_initialize", "VX3_close", "VX3_detect", "VX3_read", "VX3_connected", "VX3_load",
                "VX3_lock", "VX3_audio_on", "VX3_get_last_interface_error", "VX3_get_params",
                "VX3_set_params", "VX3_get_config", "VX3_set_config", "VX3_get_active_program",
                "VX3_set_active_program", "VX3_get_RL_channel", "VX3_set_RL_channel",
                "VX3_get_interface_type", "VX3_set_interface_type", "VX3_get_FR_array",
                "VX3_set_mic_response", "VX3_set_mic_response_Int", "VX3_set_rec_response",
                "VX3_set_rec_response_Int", "VX3_AutoFit", "VX3_SetToTest", "VX3_set_platform_id",
                "VX3_MicCal", "VX3_get_IntFR_array", "VX3_mute", "VX3_ResetBootStatus",
                "VX3_TestTone", "VX3_GetEEPROMData", "VX3_SetProgram" } },
        { Calder::entryNames(),
            { "Calder_Set_interface_type", "Calder_Get_interface_type", "Calder_Set_RL_channel",
                "Calder_Get_RL_channel", "Calder_Initialize", "Calder_Connect", "Calder_Close",
                "Calder_Detect", "Calder_Read", "Calder_Load", "Calder_Lock", "Calder_Activate",
                "Calder_Mute", "Calder_Set_Active_Program", "Calder_Get_Active_Program",
                "Calder_Get_Params", "Calder_Set_Params", "Calder_Get_Config", "Calder_Set_Config",
                "Calder_Get_DataLog", "Calder_Reset_DataLog", "Calder_Get_MDA", "Calder_Set_MDA",
                "Calder_Get_FR_Array", "Calder_Autofit", "Calder_Get_Alg_Version",
                "Calder_PlayTone", "Calder_Set_Calibration", "Calder_GetLastErrorString",
                "Calder_Get_VC_Position" } },
        { Halcyra450::entryNames(),
            { "InitializeDriver", "Detect", "Close", "Connected", "Read", "Load", "Lock", "Mute",
                "Audio_on", "Get_params", "Set_params", "Get_config", "Set_config",
                "Get_active_program", "Set_active_program", "SetProgram", "Get_RL_channel",
                "Set_RL_channel", "Set_interface_type", "Get_interface_type", "Set_platform_id",
                "Get_FR_array", "Set_mic_response", "Set_rec_response",
                "Get_Autofit_Matrix_gain_ceiling", "Set_Autofit_Matrix_gain_ceiling", "AutoFit" } },
        { Velion6::entryNames(),
            { "InitializeDriver", "Audio_on", "AutoFit", "AutoFit2", "Close", "Load", "Read",
                "Lock", "Connected", "Detect", "Get_active_program",
                "Get_Autofit_Matrix_gain_ceiling", "Get_config", "GetEEPROMData", "Get_FR_array",
                "Get_interface_type", "Get_last_interface_error", "Get_MDA", "Get_paramsClassic",
                "Get_RL_channel", "LoadConfig", "LoadMDA", "LoadParams", "LockConfig", "LockMDA",
                "LockParams", "Mute", "PlayValidationTone", "ReadConfig", "ReadMDA", "ReadParams",
                "Set_Autofit_Matrix_gain_ceiling", "Set_active_program", "Set_Active_VC_Position",
                "Set_config", "Set_interface_type", "Set_MDA", "Set_mic_response",
                "Set_paramsClassic", "Set_PassCode", "Set_rec_response", "Set_RL_channel",
                "SetToTest", "Set_platform_id", "SetProgram", "SetValidationMode", "TestTone" } },
        { Velion4::entryNames(),
            { "Audio_on", "AutoFit", "Close", "Connected", "Detect", "Get_active_program",
                "Get_Autofit_Matrix_gain_ceiling", "Get_config", "GetEEPROMData", "Get_FR_array",
                "Get_interface_type", "Get_last_interface_error", "Get_MDA", "GetNextParamError",
                "Get_params", "Get_RL_channel", "haveAnyParamErrors", "InitializeDriver", "Load",
                "Lock", "Mute", "Read", "Set_active_program", "Set_Active_VC_Position",
                "Set_Autofit_Matrix_gain_ceiling", "Set_config", "Set_interface_type", "Set_MDA",
                "Set_mic_response", "Set_params", "Set_PassCode", "Set_platform_id", "SetProgram",
                "Set_rec_response", "SetRec_Saturation", "Set_RL_channel", "SetToTest",
                "TestTone" } },
        { Velion8::entryNames(),
            { "InitializeDriver", "Close", "Read", "Load", "Lock", "Detect", "Connected",
                "Audio_on", "Get_last_interface_error", "Get_params", "Set_params", "Get_config",
                "Set_config", "Get_active_program", "Set_active_program", "Set_RL_channel",
                "Get_RL_channel", "Set_interface_type", "Get_interface_type", "Get_FR_array",
                "Set_mic_response", "Set_rec_response", "AutoFit", "AutoFit2", "SetToTest",
                "Set_platform_id", "Mute", "TestTone", "GetEEPROMData", "Set_extension",
                "SetValidationMode", "PlayTone", "SetActive_VCPos", "Get_DataLog", "Reset_DataLog",
                "SetProgram", "SetRec_Saturation", "TestPrompt", "isConnectedStealth" } },
    };
    // QStringList compares by length, position and case, so a swapped pair fails although the set
    // of names is the same. The message gives the first expected name as a hint at the class, but
    // "Initialize" heads four of the lists, so the printed lists have to tell those apart. first()
    // needs a list that is not empty.
    for (const BoundNames &names : classes)
        EXPECT_EQ(names.bound, names.expected) << names.expected.first().toStdString();
}
