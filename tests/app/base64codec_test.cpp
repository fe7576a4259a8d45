#include "app/base64codec.h"

#include <gtest/gtest.h>

namespace
{

TEST(Base64Codec, RoundTripsLatin1Text)
{
    const Base64Codec codec;
    // Encoding takes Latin-1 bytes and decoding reads UTF-8, so ASCII texts such as
    // passcodes come back unchanged.
    for (const QString &text : { QString("4711"), QString(""), QString("a\tb ~Z") })
        EXPECT_EQ(codec.decode(codec.encode(text)), text) << text.toStdString();
    EXPECT_EQ(codec.encode("4711"), "NDcxMQ==");
}

TEST(Base64Codec, DecodeStopsAtZeroAndSkipsForeignCharacters)
{
    const Base64Codec codec;
    EXPECT_EQ(codec.decode("MTIAMzQ="), "12"); // "12\0" "34"
    EXPECT_EQ(codec.decode(""), "");
    EXPECT_EQ(codec.decode("ND\ncx*MQ=="), "4711");
}

} // namespace
