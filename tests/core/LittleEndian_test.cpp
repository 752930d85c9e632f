// The little-endian helpers and the bounded cursor that file readers parse with.
#include "core/LittleEndian.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

TEST(LittleEndianTest, FieldsReadBackAsWritten) {
    std::vector<uint8_t> bytes(1 + 2 + 2 + 4 + 4);
    uint8_t* p = bytes.data();
    *p++ = 0xAB;
    gryt::putU16(p, 0x12345678); // the low 16 bits only
    gryt::putU16(p, 0xFFFE);
    gryt::putU32(p, 0x89ABCDEF);
    gryt::putU32(p, 0xFFFFFFFF);
    EXPECT_EQ(p, bytes.data() + bytes.size());
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0xAB, 0x78, 0x56, 0xFE, 0xFF, 0xEF, 0xCD, 0xAB, 0x89,
                                           0xFF, 0xFF, 0xFF, 0xFF}));

    gryt::ByteCursor c(bytes);
    EXPECT_EQ(c.u8(), 0xAB);
    EXPECT_EQ(c.u16(), 0x5678);
    EXPECT_EQ(c.i16(), -2);
    EXPECT_EQ(c.u32(), 0x89ABCDEFu);
    EXPECT_EQ(c.i32(), -1);
    EXPECT_TRUE(c.ok());
    EXPECT_EQ(c.left(), 0u);
    EXPECT_EQ(gryt::readI16(bytes.data() + 3), -2);
    EXPECT_EQ(gryt::readU32(bytes.data() + 5), 0x89ABCDEFu);
}

// A field that does not fit reads as 0 and fails the cursor for good, so a parser may read a
// group of fields and check once.
TEST(LittleEndianTest, ACursorNeverReadsPastItsBytes) {
    const std::vector<uint8_t> bytes{1, 2, 3, 4, 5};
    gryt::ByteCursor c(bytes);
    c.skip(2);
    EXPECT_EQ(c.left(), 3u);
    EXPECT_EQ(c.u32(), 0u) << "only 3 bytes left";
    EXPECT_FALSE(c.ok());
    EXPECT_EQ(c.u8(), 0) << "a failed cursor stays failed";
    EXPECT_EQ(c.take(0), nullptr);
    EXPECT_EQ(c.left(), 0u);

    gryt::ByteCursor whole(bytes);
    EXPECT_NE(whole.take(5), nullptr);
    EXPECT_TRUE(whole.ok());
    EXPECT_EQ(whole.take(1), nullptr);
    gryt::ByteCursor huge(bytes);
    EXPECT_EQ(huge.take(SIZE_MAX), nullptr) << "no overflow in the bound";
    EXPECT_FALSE(huge.ok());
}
