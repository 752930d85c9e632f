// File names are bytes: every name the system can give comes back as the same bytes, and the
// text of a name that is UTF-8 is its text.
#include "platform/LocalPath.h"
#include <gtest/gtest.h>

namespace {

TEST(LocalPath, EveryNameComesBackAsItsBytes) {
    const std::string names[] = {
        "/tmp/plain.gryt",
        "caf\xc3\xa9",               // UTF-8
        "\xf0\x9f\x8c\xb1 grain",    // UTF-8 beyond 16 bits
        "r\xe9.png",                 // Latin-1
        "\xff\xfe",                  // never UTF-8
        "a\x80",                     // a lone continuation byte
        "cut\xc3",                   // a sequence cut short
        "cut\xe2\x82",               // a longer one cut short
        "overlong\xc0\xaf",          // "/" in two bytes
        "overlong\xe0\x80\xaf",      // "/" in three bytes
        "surrogate\xed\xa0\x80",     // U+D800
        "escaped\xed\xb2\x80",       // U+DC80, where other bytes are kept
        "beyond\xf4\x90\x80\x80",    // past U+10FFFF
        "mixed\xe9\xc3\xa9\xff\xc3", // good and bad in turns
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(platform::localPath(platform::fromLocalPath(name)), name);
    }
}

TEST(LocalPath, UTF8ReadsAsTextAndOtherBytesDoNotMergeIntoIt) {
    EXPECT_EQ(platform::fromLocalPath("caf\xc3\xa9"), QString::fromUtf8("caf\xc3\xa9"));
    EXPECT_EQ(platform::localPath(QString::fromUtf8("caf\xc3\xa9")), "caf\xc3\xa9");
    // Two names that differ in their bytes stay two names.
    EXPECT_NE(platform::fromLocalPath("r\xe9"), platform::fromLocalPath("r\xef\xbf\xbd"));
    EXPECT_NE(platform::fromLocalPath("\xe9"), platform::fromLocalPath("\xe8"));
    EXPECT_EQ(platform::fromLocalPath("r\xe9").size(), 2);
}

} // namespace
