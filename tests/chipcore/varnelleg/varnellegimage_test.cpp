/*
 * Checks where the driver puts program and configuration fields in its packed image, and that
 * unpacking finds them again. The tests fill the stored maps directly through ProbeVarnellEG, call
 * the packers, then read raw bits at the positions in the two tables; no driver is connected to an
 * instrument. Programs take 96-bit slots one after another, and the configuration begins in the
 * last bit of program 9's slot.
 */
#include <string>

#include "varnellegfixture.h"

namespace
{

struct Field {
    const char *key;
    int offset;
    int width;
};

// Program fields, in bits from the start of the program's 96-bit slot.
// clang-format off
const Field programFields[] = {
    {"input_mux", 0, 3},  {"preamp_gain0", 3, 3}, {"preamp_gain1", 6, 3}, {"FBC_Enable", 15, 1},
    {"BEQ1_gain", 16, 4}, {"BEQ12_gain", 60, 4},  {"CR1", 64, 3},         {"CR2", 67, 3},
    {"CR3", 70, 3},       {"CR4", 73, 3},         {"threshold", 76, 3},   {"Low_Cut", 80, 3},
    {"High_Cut", 83, 3},  {"MPO_level", 86, 3},   {"Noise_Reduction", 89, 2},
    {"Time_Constants", 91, 4},
};
// clang-format on

// Configuration fields, at their image bits.
// clang-format off
const Field configFields[] = {
    {"ATC", 959, 1},          {"VC_Mode", 960, 3},    {"VC_NumSteps", 963, 3},
    {"VC_Stepsize", 966, 3},  {"Tone_Level", 969, 2}, {"Tone_Frequency", 971, 2},
    {"SW_Mode", 973, 2},      {"VC_MAP", 975, 1},     {"number_of_programs", 976, 4},
    {"CoilPGM", 980, 3},      {"Low_Batt_Warning", 983, 1}, {"Switch_Tone", 984, 1},
    {"TKCal", 985, 5},        {"OpMode", 990, 2},
};
// clang-format on

// A value that fills the field's width with a recognisable pattern.
int32_t pattern(const Field &f, int salt)
{
    // The salt makes neighbouring fields differ, and fields wider than one bit are forced odd so
    // they never come out as zero. Width 4 with salt 9 gives 14, then 15; width 3 with salt 4
    // gives 9 & 7 = 1. A one-bit field may be 0.
    return ((0x5 + salt) & ((1 << f.width) - 1)) | (f.width > 1 ? 1 : 0);
}

TEST_F(VarnellEGTest, ProgramFieldsLieInTheirSlots)
{
    ProbeVarnellEG driver;
    for (int p : { 0, 4, 9 }) {
        for (const Field &f : programFields)
            driver.programs()[p][f.key] = pattern(f, p);
        // The packers take a position 16 bits into the slot, where BEQ1_gain lies, while the table
        // counts from the slot's start: program 4 has its slot at 384 and is packed with 400.
        const int32_t start = 16 + 96 * p;
        driver.packContiguousBEQs(start, p);
        driver.packAmpSpecificParams(start, p);
        for (const Field &f : programFields)
            EXPECT_EQ(driver.unpackValue(96 * p + f.offset, f.width),
                static_cast<uint32_t>(pattern(f, p)))
                << "program " << p << " " << f.key;
    }
}

TEST_F(VarnellEGTest, EveryMatrixGainSurvivesPackAndUnpack)
{
    ProbeVarnellEG driver;
    for (int32_t gain = 0; gain <= 47; ++gain) {
        driver.programs()[3]["matrix_gain"] = gain;
        driver.packAmpSpecificParams(16 + 96 * 3, 3);
        // The gain is split into a remainder by 6 and an inverted count of sixes: 20 is stored as
        // 2 and 7 - 3 = 4, and 47 as 5 and 0.
        EXPECT_EQ(driver.unpackValue(96 * 3 + 9, 3), static_cast<uint32_t>(gain % 6)) << gain;
        EXPECT_EQ(driver.unpackValue(96 * 3 + 12, 3), static_cast<uint32_t>(7 - gain / 6)) << gain;
        // Overwritten so that the gain compared below can only have come from the image bits.
        driver.programs()[3]["matrix_gain"] = -1;
        driver.unpackAmpSpecificParams(16 + 96 * 3, 3);
        EXPECT_EQ(driver.programs()[3]["matrix_gain"], gain);
    }
}

TEST_F(VarnellEGTest, ProgramPackingLeavesTheSpareBitsAlone)
{
    ProbeVarnellEG driver;
    for (int p = 0; p < 9; ++p) {
        // Bits 79 and 95 of a slot belong to no program field. They are set before packing, so a
        // packer that writes too wide would clear them.
        driver.packValue(1, 96 * p + 79, 1);
        driver.packValue(1, 96 * p + 95, 1);
    }
    driver.packValue(1, 959, 1);
    driver.programs()[9]["Time_Constants"] = 8;
    for (int p = 0; p < 10; ++p)
        driver.packAmpSpecificParams(16 + 96 * p, p);
    for (int p = 0; p < 9; ++p) {
        EXPECT_EQ(driver.unpackValue(96 * p + 79, 1), 1u) << p;
        EXPECT_EQ(driver.unpackValue(96 * p + 95, 1), 1u) << p;
    }
    EXPECT_EQ(driver.unpackValue(955, 4), 8u); // program 9's Time_Constants ends at bit 958
    EXPECT_EQ(driver.unpackValue(959, 1), 1u); // ATC belongs to the configuration
}

TEST_F(VarnellEGTest, ConfigurationFieldsAndTheReadOnlyVolumePosition)
{
    ProbeVarnellEG driver;
    int salt = 0;
    for (const Field &f : configFields)
        driver.config()[f.key] = pattern(f, salt++);
    driver.config()["VC_pos"] = 21;
    // Filled with ones first, so the zeros expected below show that packConfigs clears these bits
    // and does not write the stored VC_pos of 21.
    driver.packValue(0xFFFFFFFFu, 992, 32);
    driver.packConfigs();
    // The salts must restart and follow the table's order again to give the same patterns.
    salt = 0;
    for (const Field &f : configFields)
        EXPECT_EQ(driver.unpackValue(f.offset, f.width), static_cast<uint32_t>(pattern(f, salt++)))
            << f.key;
    EXPECT_EQ(driver.unpackValue(992, 32), 0u);

    // The instrument's own position comes back, beyond the limit of setConfig.
    driver.packValue(1000, 992, 15);
    driver.packValue(0, 959, 1);
    driver.unpackConfigs();
    EXPECT_EQ(driver.config()["VC_pos"], 1000);
    EXPECT_EQ(driver.config()["ATC"], 0);
    // Entry 12 of the table was packed with salt 12, giving 17; moving a row means changing both
    // numbers.
    EXPECT_EQ(driver.config()["TKCal"], pattern(configFields[12], 12));
}

} // namespace
