/*
 * Runs one level start twice over the same data folder and fake clock, so that a delivery begun in
 * the first session has ended by the time the second one starts. The first session records the
 * grill's slots and width, stores a delivery note and saves; the second has to find the grill
 * upgraded and the note used up. The fixture owns the folder and the clock and hands each session
 * only the path and a pointer, so both outlive the sessions.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/TempFolder.h"
#include "level/cooking/SlotsGroup.h"
#include "progress/ProgressManager.h"
#include "progress/upgrades/UpgradePurchase.h"
#include "scenes/GameSession.h"

namespace {

using namespace Zuzuvidi;
using Engine::TimeSpan;

// Sessions on one data folder, one after the other: the game closed and opened again.
class UpgradeLevels : public ::testing::Test {
protected:
    std::unique_ptr<GameSession> NewSession() {
        SessionOptions options;
        options.dataDir = folder.Path();
        options.clock = &clock;
        Engine::ContentErrors errors;
        auto session = GameSession::Create(options, errors);
        EXPECT_TRUE(errors.Empty()) << errors.ToString();
        return session;
    }
    static SlotsGroup& Grill(GameSession& session) {
        auto* object = session.World().ActiveScene().FindObject("Grill");
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<SlotsGroup>();
    }
    static const UpgradeShopItem& GrillItem(GameSession& session) {
        return *FindUpgradeShopItem(session.Content().Restaurant(1)->upgrades, "Grill");
    }

    Engine::Testing::TempFolder folder;
    Engine::FakeWallClock clock;
};

TEST_F(UpgradeLevels, ADeliveryThatArrivedWhileTheGameWasClosedShapesTheNextLevel) {
    // Kept outside the block because the first session and its scene are destroyed at the closing
    // brace.
    float smallWidth = 0.0f;
    {
        auto session = NewSession();
        ASSERT_TRUE(session);
        session->Start();
        session->Advance(0.2);
        EXPECT_EQ(Grill(*session).MaxSlots(), 2);
        smallWidth = session->World()
                         .ActiveScene()
                         .FindObject("Grill")
                         ->GetComponent<Engine::SpriteRenderer>()
                         ->Size()
                         .x;
        auto& progress = session->Progress();
        progress.AddDeliveryNote(
            std::make_shared<Profile::DeliveryNote>(GrillItem(*session).NoteName(), clock.Now(), 600));
        // The save must come before the block ends: the next session shares only the folder and
        // the clock with this one.
        progress.SaveProfile();
    }
    // One second past the note's 600, so the delivery is over before the second session exists.
    clock.SetLocalNow(clock.Now() + TimeSpan::FromSeconds(601));
    auto session = NewSession();
    ASSERT_TRUE(session);
    session->Start();
    session->Advance(0.2);
    EXPECT_EQ(Grill(*session).MaxSlots(), 3) << "the bigger grill is in use at once";
    EXPECT_EQ(session->Progress().GetUpgradeLevel(1, UpgradeEnum::MainDishStove), 1);
    EXPECT_TRUE(session->Progress().GetDeliveryNotes().empty());
    const float width =
        session->World().ActiveScene().FindObject("Grill")->GetComponent<Engine::SpriteRenderer>()->Size().x;
    EXPECT_GT(width, smallWidth) << "and it looks bigger";
}

}  // namespace
