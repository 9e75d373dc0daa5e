#include "services/localization/LocaleTableCache.h"

#include <gtest/gtest.h>

namespace {

using Nixa::Localization::LocaleTableCache;

TEST(LocaleTableCache, ParsesATextOnceAndAgainWhenItChanges) {
    LocaleTableCache cache;
    const auto first = cache.Parsed("locales/English.txt", "play;Play\n");
    EXPECT_EQ(cache.Parsed("locales/English.txt", "play;Play\n"), first);

    // An edited file is read afresh, never answered from the old table.
    const auto edited = cache.Parsed("locales/English.txt", "play;Go\n");
    ASSERT_NE(edited, first);
    EXPECT_EQ(*edited->Find("play"), "Go");
    EXPECT_EQ(*first->Find("play"), "Play");

    // The same text at another address is a table of its own.
    const auto german = cache.Parsed("locales/German.txt", "play;Go\n");
    EXPECT_NE(german, edited);
    EXPECT_EQ(*german->Find("play"), "Go");
}

}  // namespace
