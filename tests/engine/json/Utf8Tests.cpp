/*
 * Runs one table of valid and malformed texts through UTF-8 validation, escaped quoting and a hex
 * round trip.
 */
#include "engine/json/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, MalformedSequencesAreEscapedByteByByte) {
    // One text is split into two literals because \x takes every hex digit that follows: in
    // "a\x80b" the b would join the number.
    const struct {
        const char* name;
        std::string text;
        bool valid;
        const char* quoted;
    } cases[] = {
        {"ascii with escapes", "a\"b\\c\n\x01", true, "\"a\\\"b\\\\c\\n\\u0001\""},
        {"two to four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8D\x94", true,
         "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8D\x94\""},
        {"stray continuation",
         "a\x80"
         "b",
         false, "\"a\\x80b\""},
        {"overlong slash", "\xC0\xAF", false, "\"\\xC0\\xAF\""},
        {"surrogate", "\xED\xA0\x80", false, "\"\\xED\\xA0\\x80\""},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false, "\"\\xF4\\x90\\x80\\x80\""},
        {"cut short", "ok\xE2\x82", false, "\"ok\\xE2\\x82\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Engine::IsValidUtf8(c.text), c.valid);
        EXPECT_EQ(Engine::QuoteEscaped(c.text), c.quoted);
        std::string back;
        ASSERT_TRUE(Engine::FromHex(Engine::ToHex(c.text), back));
        EXPECT_EQ(back, c.text);
    }
    std::string ignored;
    // "abc" has an odd number of digits, and "zz" has none that are hexadecimal.
    EXPECT_FALSE(Engine::FromHex("abc", ignored));
    EXPECT_FALSE(Engine::FromHex("zz", ignored));
}

}  // namespace
