// The shop's products: payment by currency, by adverts and (not available) by real money, what each kind of
// pack grants, and the catalogue loader's checks.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/Log.h"
#include "meta/shop/ProductList.h"
#include "meta/support/MetaFixture.h"
#include "services/localization/LocalizationManager.h"

using namespace Zuzuvidi;
using namespace Zuzuvidi::Shop;

namespace {

const std::string BerryTag = "<sprite=\"Glimbleberry\" index=0>";
const std::string SugarTag = "<sprite=\"Sugar\" index=0>";

// Sells packs against a real wallet and profile, while the popups, the click report and the switch
// for adverts are replaced by counters and a list. A test can so check both what a purchase
// changed and which of these calls it made.
class ShopModelTests : public Testing::MetaFixture {
protected:
    ShopModelTests() {
        services.progress = &progress;
        services.storage = &wallet;
        services.texts = &texts;
        services.showNotEnough = [this] { ++notEnoughShown; };
        services.showNotAvailable = [this] { ++notAvailableShown; };
        services.logUiElementClicked = [this](const std::string& element, const std::string& detail) {
            clicks.push_back(element + "/" + detail);
        };
        services.disableAds = [this] { ++adsDisabled; };
    }

    // Builds a product of any kind from a buyer and a processor. It is injected here because
    // paying and granting need the wallet, the profile and the callbacks in the services.
    template <typename P>
    std::unique_ptr<P> Make(std::unique_ptr<Buyer> buyer, std::unique_ptr<ProductProcessor> processor) {
        auto product = std::make_unique<P>("pack", std::move(buyer), std::move(processor));
        product->Inject(services);
        return product;
    }
    std::unique_ptr<BoosterProduct> AutoDeliveryPack(int sugarPrice) {
        // The buyer takes berries first and sugar second, so this pack costs sugar only.
        auto pack = Make<BoosterProduct>(std::make_unique<GameResourceBuyer>(0, sugarPrice),
                                         std::make_unique<BoosterProductProcessor>());
        pack->Booster = Boosters::AutoDelivery;
        pack->Count = 3;
        return pack;
    }
    std::unique_ptr<MegaPackProduct> MegaPack(bool disableAds) {
        // Costs nothing, so that the tests look at what is granted without having to fill the
        // wallet.
        auto pack = Make<MegaPackProduct>(std::make_unique<GameResourceBuyer>(0, 0),
                                          std::make_unique<MegapackProcessor>());
        pack->Boosters.SetValue(Boosters::Cake, 2);
        pack->Resources.SetValue(Resource::Glimbleberry, 500);
        pack->disableAds = disableAds;
        return pack;
    }

    Nixa::Localization::LocalizationManager texts;  // no table: a key reads as itself
    ShopServices services;
    int notEnoughShown = 0;
    int notAvailableShown = 0;
    int adsDisabled = 0;
    std::vector<std::string> clicks;
};

// The wallet is empty and still both purchases succeed. A price of zero must neither take anything
// nor raise the popup.
TEST_F(ShopModelTests, AResourceBuyerWithNoPriceIsFreeAndAlwaysBuys) {
    GameResourceBuyer buyer(0, 0);
    buyer.Inject(services);
    EXPECT_TRUE(buyer.IsFree());
    EXPECT_EQ(buyer.GetPriceString(), "ui_free");
    EXPECT_TRUE(buyer.TryBuy());
    EXPECT_TRUE(buyer.TryBuy());
    EXPECT_EQ(Berries(), 0);
    EXPECT_EQ(notEnoughShown, 0);
}

// Berries come first, then a line break and sugar. A currency with a price of zero is left out
// together with its tag and the break, and with both at zero the text is the key for "free".
TEST_F(ShopModelTests, PriceStringsShowEachCurrencyPaid) {
    struct Case {
        int berries, sugar;
        std::string expected;
    };
    for (const auto& c : {Case{15, 30, BerryTag + "15<BR>" + SugarTag + "30"}, Case{0, 30, SugarTag + "30"},
                          Case{15, 0, BerryTag + "15"}, Case{0, 0, "ui_free"}}) {
        GameResourceBuyer buyer(c.berries, c.sugar);
        buyer.Inject(services);
        EXPECT_EQ(buyer.GetPriceString(), c.expected) << c.berries << "/" << c.sugar;
        EXPECT_EQ(buyer.IsFree(), c.berries == 0 && c.sugar == 0);
    }
}

TEST_F(ShopModelTests, ABoosterPackTooDearShowsThePopupAndChangesNothing) {
    // One short of the price of 50, the closest case that must still fail.
    wallet.AddResource(Resource::Sugar, 49);
    // The profile may start with boosters, so the tests compare with the count before the
    // purchase.
    const int before = progress.GetBoosterCount(Boosters::AutoDelivery);
    // Has to exist before Buy, since it collects the messages written while it is alive.
    Engine::CapturingLogSink log;
    auto pack = AutoDeliveryPack(50);
    EXPECT_FALSE(pack->Buy());
    EXPECT_EQ(Sugar(), 49);
    EXPECT_EQ(progress.GetBoosterCount(Boosters::AutoDelivery), before);
    EXPECT_EQ(notEnoughShown, 1);
    // A click is reported for a purchase that went through, not for an attempt.
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(log.Contains("pack not bought"));
}

TEST_F(ShopModelTests, ABoosterPackPaidForAddsItsBoostersAndReportsTheClick) {
    wallet.AddResource(Resource::Sugar, 60);
    const int before = progress.GetBoosterCount(Boosters::AutoDelivery);
    Engine::CapturingLogSink log;
    int called = 0;
    auto pack = AutoDeliveryPack(50);
    // The callback runs once after a successful purchase. The price of 50 leaves 10 of the 60
    // sugar.
    EXPECT_TRUE(pack->Buy([&] { ++called; }));
    EXPECT_EQ(Sugar(), 10);
    EXPECT_EQ(progress.GetBoosterCount(Boosters::AutoDelivery), before + 3);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(notEnoughShown, 0);
    // The element's name is made with the booster's name, so each kind of pack can be told apart.
    // The slash is added by the fixture when it joins the two parts.
    EXPECT_EQ(clicks, std::vector<std::string>{"boosterShop_AutoDelivery/ingameCurrency"});
    EXPECT_TRUE(log.Contains("pack bought"));
}

TEST_F(ShopModelTests, AMegaPackGrantsAllAndTurnsAdvertsOffOnlyWhenItSaysSo) {
    for (const bool disableAds : {true, false}) {
        // Counters, boosters and berries carry over between the two rounds, so the counter is
        // cleared and the others are measured afresh.
        adsDisabled = 0;
        const int cakes = progress.GetBoosterCount(Boosters::Cake);
        const int berries = Berries();
        EXPECT_TRUE(MegaPack(disableAds)->Buy());
        EXPECT_EQ(progress.GetBoosterCount(Boosters::Cake), cakes + 2);
        EXPECT_EQ(Berries(), berries + 500);
        EXPECT_EQ(adsDisabled, disableAds ? 1 : 0) << "disableAds " << disableAds;
    }
}

TEST_F(ShopModelTests, AMegaPackBuysWithoutAnAdvertisingController) {
    // Cleared before the pack is made and injected. The pack does ask for adverts to be turned
    // off, so it must check the callback first: calling an empty std::function throws.
    services.disableAds = nullptr;
    EXPECT_TRUE(MegaPack(true)->Buy());
    EXPECT_EQ(Berries(), 500);
}

TEST_F(ShopModelTests, ACurrencyPackAddsItsCurrencies) {
    auto pack = Make<ResourcesProduct>(std::make_unique<GameResourceBuyer>(0, 20),
                                       std::make_unique<ResourceProductProcessor>());
    pack->_resources.SetValue(Resource::Glimbleberry, 500);
    // 25 sugar less the price of 20 leaves the 5 checked below.
    wallet.AddResource(Resource::Sugar, 25);
    EXPECT_TRUE(pack->Buy());
    EXPECT_EQ(Berries(), 500);
    EXPECT_EQ(Sugar(), 5);
}

// This buyer doesn't count adverts itself: it agrees at once, with none watched. Its price is a
// number of adverts and not an amount of currency, so it still reads as free.
TEST_F(ShopModelTests, AnAdvertBuyerIsFreeAndAlwaysPays) {
    RewardVideoBuyer buyer(3, 600);
    buyer.Inject(services);
    EXPECT_TRUE(buyer.IsFree());
    EXPECT_TRUE(buyer.TryBuy());
    EXPECT_EQ(buyer.GetPriceString(), "ui_free");
    EXPECT_EQ(buyer.Price(), 3);
    EXPECT_EQ(buyer.SecondsInterval, 600);
}

// Without a table the price key reads as itself. The purchase ends in the "not available" popup
// and not in the one for too little currency, since no amount in the wallet would help.
TEST_F(ShopModelTests, ARealMoneyProductShowsItsPriceButIsNeverGranted) {
    auto pack = Make<ResourcesProduct>(std::make_unique<StoreBuyer>("shop_price_sugar_small"),
                                       std::make_unique<ResourceProductProcessor>());
    pack->_resources.SetValue(Resource::Sugar, 100);
    EXPECT_EQ(pack->GetBuyer().GetPriceString(), "shop_price_sugar_small");
    EXPECT_FALSE(pack->GetBuyer().IsFree());
    EXPECT_FALSE(pack->Buy());
    EXPECT_EQ(Sugar(), 0);
    EXPECT_EQ(notAvailableShown, 1);
    EXPECT_EQ(notEnoughShown, 0);
}

TEST_F(ShopModelTests, APlainBuyerHasNoPriceAndAMismatchedProcessorIsRefused) {
    Buyer plain;
    EXPECT_FALSE(plain.TryBuy());
    // Being marked free lets IsFree answer true but gives the plain buyer no price text, so asking
    // for one still throws.
    plain.SetIsFree(true);
    EXPECT_TRUE(plain.IsFree());
    EXPECT_THROW((void)plain.GetPriceString(), std::logic_error);
    // The buyer is free, so payment can't be what fails: the refusal comes from a booster
    // processor being given a currency pack.
    auto wrong = Make<ResourcesProduct>(std::make_unique<GameResourceBuyer>(0, 0),
                                        std::make_unique<BoosterProductProcessor>());
    EXPECT_THROW(wrong->Buy(), std::logic_error);
}

// Reads the real content file from the source tree. If it can't be opened the text is empty, and
// the failure shows up as a load error in the test that uses it.
std::string ShippedCatalogue() {
    std::ifstream file(std::string(ZZ_SOURCE_DIR) + "/content/shop/products.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(ShopModelTests, TheShippedCatalogueReadsAndItsProductsWork) {
    Engine::ContentErrors errors;
    auto list = LoadProductList(ShippedCatalogue(), "shop/products.json", errors);
    ASSERT_TRUE(list) << errors.ToString();
    list->Inject(services);
    // The cast gives null both for a missing name and for a product of another kind, so the check
    // below covers the two.
    auto* pack = dynamic_cast<BoosterProduct*>(list->Find("booster_autodelivery_3"));
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetBuyer().GetPriceString(), SugarTag + "50");
    for (const auto& product : list->Products) {
        // Real-money products exist only behind a StoreBuyer, which never pays.
        if (dynamic_cast<StoreBuyer*>(&product->GetBuyer()) == nullptr) {
            EXPECT_NO_THROW((void)product->GetBuyer().GetPriceString()) << product->Name();
        }
    }
    // An unknown name gives null and doesn't throw, so callers have to check the result.
    EXPECT_EQ(list->Find("nothing"), nullptr);
}

// Each text has one fault in an otherwise complete catalogue. Loading has to fail, and the message
// must name the field by its path, with the product's index counted from 0: a repeated name is
// reported at the second product, products[1].
TEST(ProductListLoad, EachFaultIsNamedWithItsField) {
    struct Case {
        std::string json, expected;
    };
    // The parts are put together as text. The booster part ends with a comma and the other two
    // don't, so the cases add those commas themselves.
    const std::string buyer = R"("buyer": {"type": "GameResourceBuyer", "sugarPrice": 5})";
    const std::string booster = R"("type": "BoosterProduct", "booster": "Cake", "count": 1, )";
    const std::string processor = R"("processor": {"type": "BoosterProductProcessor"})";
    const auto one = [](const std::string& body) { return R"({"products": [{"name": "a", )" + body + "}]}"; };
    for (const auto& c : {
             Case{R"({"products": []})", "products: expected a list of at least one product"},
             Case{one(booster + R"("buyer": {"type": "CashBuyer"}, )" + processor),
                  "products[0].buyer.type: unknown buyer 'CashBuyer'"},
             Case{one(booster + buyer + R"(, "processor": {"type": "MegapackProcessor"})"),
                  "products[0].processor.type: MegapackProcessor grants a MegaPackProduct, not a "
                  "BoosterProduct"},
             Case{one(booster + R"("buyer": {"type": "GameResourceBuyer", "sugarPrice": -1}, )" + processor),
                  "products[0].buyer.sugarPrice"},
             Case{one(R"("type": "BoosterProduct", "booster": "Cake", "count": 0, )" + buyer + ", " +
                      processor),
                  "products[0].count"},
             Case{one(R"("type": "ResourcesProduct", "resources": {"Sugar": 0}, )" + buyer +
                      R"(, "processor": {"type": "ResourceProductProcessor"})"),
                  "a currency pack needs some currency"},
             Case{one(booster + buyer), "products[0].processor: required field is missing"},
             Case{one(R"("type": "Bundle", )" + buyer + ", " + processor), "unknown product 'Bundle'"},
             Case{R"({"products": [{"name": "a", )" + booster + buyer + ", " + processor +
                      R"(}, {"name": "a", )" + booster + buyer + ", " + processor + "}]}",
                  "products[1].name: the name 'a' is used twice"},
             Case{one(booster + R"("buyer": {"type": "StoreBuyer"}, )" + processor),
                  "products[0].buyer.priceKey"},
         }) {
        // New for each case, so a message from an earlier case can't satisfy a later one.
        Engine::ContentErrors errors;
        EXPECT_FALSE(LoadProductList(c.json, "shop/products.json", errors)) << c.json;
        // Looks for the expected words within the collected messages, so a case needs to give only
        // the part that matters.
        EXPECT_TRUE(errors.Contains(c.expected)) << c.expected << "\n got: " << errors.ToString();
    }
}

}  // namespace
