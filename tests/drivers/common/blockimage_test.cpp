/*
 * Tests the word image behind block loads: its 16-bit checksum, its bit fields and the comparison
 * of two images by four-word blocks.
 */
#include <gtest/gtest.h>

#include "drivers/common/blockimage.h"

using drivercommon::BlockImage;

TEST(BlockImage, ChecksumWrapsAndLeavesTheSumWordZero)
{
    BlockImage image;
    for (int w : { 0, 6, 12, 18, 24 })
        image.setWord(w, 0x7000);
    image.setWord(47, 0x1234);
    // 5 x 0x7000 is 0x23000, cut to 0x3000. The old 0x1234 is not counted.
    EXPECT_EQ(image.checksum(47), 0x3000);
    EXPECT_EQ(image.word(47), 0);
}

TEST(BlockImage, FieldsStayInTheirBits)
{
    BlockImage image;
    image.setWord(4, 0xFFFF);
    image.setField(4, 3, 3, -1);
    EXPECT_EQ(image.word(4), 0xFFFF);
    image.setField(4, 3, 3, 0);
    // Clearing bits 3 to 5 removes 0x38 from 0xFFFF.
    EXPECT_EQ(image.word(4), 0xFFC7);
    EXPECT_EQ(image.field(4, 6, 3), 7);
    image.setField(5, 6, 2, 4);
    EXPECT_EQ(image.word(5), 0) << "a value too wide for its field leaves the neighbours alone";
}

TEST(BlockImage, ChangedBlocksInAscendingOrder)
{
    BlockImage image;
    BlockImage shadow;
    image.setWord(47, 1);
    image.setWord(13, 1);
    image.setWord(0, 1);
    int list[BlockImage::maxBlocks] = {};
    // Words 47, 13 and 0 lie in blocks 11, 3 and 0.
    ASSERT_EQ(image.changedBlocks(shadow, 13, list), 3);
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(list[1], 3);
    EXPECT_EQ(list[2], 11);
    shadow.copyBlock(image, 3);
    EXPECT_EQ(image.changedBlocks(shadow, 13, list), 2);
}
