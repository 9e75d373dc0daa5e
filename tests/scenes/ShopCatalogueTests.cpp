// The shop catalogue in the shared content: each run gets its own products, so one run's services never
// reach another's.

#include <gtest/gtest.h>

#include "meta/shop/ProductList.h"
#include "scenes/GameContent.h"

using namespace Zuzuvidi;

TEST(ShopCatalogue, EachRunGetsItsOwnProductsFromTheSharedContent) {
    Engine::ContentErrors errors;
    const auto content = GameContent::LoadShared({}, errors);
    ASSERT_TRUE(content) << errors.ToString();
    auto first = content->NewProductList();
    auto second = content->NewProductList();
    ASSERT_FALSE(first.Products.empty());
    ASSERT_EQ(first.Products.size(), second.Products.size());
    EXPECT_NE(first.Products[0].get(), second.Products[0].get());
    EXPECT_EQ(first.Products[0]->Name(), second.Products[0]->Name());
}
