#include <gtest/gtest.h>

#include "level/boosters/AssistEffectIcon.h"
#include "level/boosters/AutoDeliverySlot.h"
#include "level/clients/ClientsGroup.h"
#include "level/cooking/FoodSlot.h"
#include "scenes/windows/MapWindowsFixture.h"

namespace {

using namespace Zuzuvidi;
using WindowsTest::MapWindowsFixture;

TEST(LevelScene, ShowsTheChosenAssistantOnTheStartScreenAndItsIconInTheHud) {
    for (const GlimbleAssist assist : {GlimbleAssist::None, GlimbleAssist::SpeedUp}) {
        WindowsTest::LevelWindowsFixture f(2);
        f.session->Profiles().ActiveProfile()->GlimbleAssist = assist;
        f.Play();
        auto* icon = f.session->World().ActiveScene().FindObjectOfType<AssistEffectIcon>(true);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->IconShown(), assist != GlimbleAssist::None);
        if (assist != GlimbleAssist::None) {
            EXPECT_EQ(icon->Sprite(), "ui/hud/assist_SpeedUp");
        }
        // The start screen showed it beside the goals.
        auto* picture = f.session->World().ActiveScene().FindObject("GameUI/StartScreen/Assistant/SpeedUp");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->ActiveSelf(), assist != GlimbleAssist::None);
    }
}

// Armed in the briefing, the auto-delivery booster sends a burger finished on the table to the client who
// ordered it without a tap on the table.
TEST(LevelScene, TheAutoDeliveryBoosterArmedInTheBriefingServesFromTheTableByItself) {
    MapWindowsFixture f(1);  // clients of level 1 order plain burgers
    f.Open();
    f.Booster(3)._levelNum = 1;  // unlocked here already
    f.ShowBriefing(0);
    f.Press("BriefingWindow", "Panel/Boosters/AutoDelivery");
    std::string error;
    ASSERT_NE(Bot::TapToPlay(*f.session, error), nullptr) << error;
    auto& scene = f.session->World().ActiveScene();
    ASSERT_NE(scene.FindObject("TableSlot1")->GetComponent<AutoDeliverySlot>(), nullptr);
    EXPECT_EQ(scene.FindObject("GrillSlot1")->GetComponent<AutoDeliverySlot>(), nullptr);
    EXPECT_TRUE(f.Boosts().IsAutoDelivery());

    auto* group = scene.FindObjectOfType<ClientsGroup>();
    auto* table = scene.FindObject("TableSlot1")->GetComponent<FoodSlot>();
    f.session->Advance(4.0);  // clients come
    f.Tap(*scene.FindObject("SourceRawMainDish"));
    f.session->Advance(6.0);  // the patty cooks
    f.Tap(*scene.FindObject("GrillSlot1"));
    f.session->Advance(1.0);
    f.Tap(*scene.FindObject("SourceMainDish"));
    ASSERT_FALSE(table->isEmpty());
    const int before = group->DishesReceived();
    f.session->Advance(3.0);  // no tap on the table
    EXPECT_TRUE(table->isEmpty());
    EXPECT_EQ(group->DishesReceived(), before + 1);
}

}  // namespace
