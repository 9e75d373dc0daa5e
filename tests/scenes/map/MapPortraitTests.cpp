// The map on phones held upright and sideways: its picture covers the whole screen, and on an upright phone
// its panels, buttons and trucks are about the size they have on the same phone held sideways, each on the
// screen and none over another.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/MapHandOff.h"
#include "scenes/GameSession.h"
#include "scenes/bot/Bot.h"
#include "scenes/offers/OffersSeenToday.h"

namespace {

using namespace Zuzuvidi;
using ScreenShape = std::pair<int, int>;

// A player at the map's start who has seen today's offers, on a screen of that shape.
std::unique_ptr<GameSession> OpenMapOn(ScreenShape shape, int levelsWon = 0) {
    SessionOptions options;
    options.screenWidth = shape.first;
    options.screenHeight = shape.second;
    Engine::ContentErrors errors;
    auto session = GameSession::Create(options, errors);
    EXPECT_TRUE(session) << errors.ToString();
    if (!session) {
        return session;
    }
    session->Store().SetInt("LevelNum1", levelsWon);
    OffersTest::OffersSeenToday(*session);
    session->LoadMap();
    session->Advance(1.0);  // the panels have slid in
    return session;
}

std::optional<Engine::Rect> ScreenRectOf(GameSession& session, const std::string& path) {
    auto* object = Bot::FindSceneObject(session.World(), path);
    const auto* rect = object != nullptr ? object->GetComponent<Engine::RectTransform>() : nullptr;
    if (rect == nullptr || !object->ActiveInHierarchy()) {
        return std::nullopt;
    }
    return rect->ScreenRect();
}

std::string Describe(ScreenShape shape) {
    return std::to_string(shape.first) + "x" + std::to_string(shape.second);
}

const ScreenShape Shapes[] = {{1080, 2400}, {1080, 1920}, {1280, 720}, {2400, 1080}, {1024, 768}};

TEST(MapOnEveryScreen, ThePictureCoversTheWholeScreen) {
    for (const ScreenShape& shape : Shapes) {
        auto session = OpenMapOn(shape);
        ASSERT_TRUE(session);
        const auto picture = ScreenRectOf(*session, "MapUI/Map/Background");
        ASSERT_TRUE(picture) << Describe(shape);
        const auto [width, height] = shape;
        EXPECT_TRUE(picture->x <= 0 && picture->y <= 0 && picture->x + picture->width >= width &&
                    picture->y + picture->height >= height)
            << Describe(shape) << ": the picture spans " << picture->x << ", " << picture->y << ", "
            << picture->width << " x " << picture->height;
    }
}

// The same phone upright and sideways: what the player reads and taps keeps its size within a quarter.
TEST(MapOnAnUprightPhone, PanelsButtonsAndTrucksKeepTheirSizeFromTheSidewaysPhone) {
    const char* parts[] = {"MapUI/Map/TopPanel/Lives",
                           "MapUI/Map/MoneyPanel/Berries",
                           "MapUI/Map/Trucks/Truck1/Play",
                           "MapUI/Map/BottomPanel/Hint",
                           "MapUI/ShopButton",
                           "AssistUI/AssistsButton",
                           "DailyUI/DailyButtons/AchievementsButton",
                           "OffersUI/BurgerEntry",
                           "MapUI/AdventureButton"};
    for (const ScreenShape& upright : {ScreenShape{1080, 2400}, ScreenShape{1080, 1920}}) {
        const ScreenShape sideways{upright.second, upright.first};
        auto tall = OpenMapOn(upright, 10);
        auto wide = OpenMapOn(sideways, 10);
        ASSERT_TRUE(tall && wide);
        for (const char* part : parts) {
            const auto a = ScreenRectOf(*tall, part);
            const auto b = ScreenRectOf(*wide, part);
            ASSERT_TRUE(a && b) << part << " is not shown";
            const float ratio = a->height / b->height;
            EXPECT_TRUE(ratio > 0.8f && ratio < 1.25f)
                << part << " on " << Describe(upright) << " is " << ratio << " times its height on "
                << Describe(sideways);
        }
    }
}

// After a win the reward icons fly from the truck to the counters at the size the counters show them.
TEST(MapOnAnUprightPhone, TheRewardIconsFlyAtTheirSidewaysSize) {
    const auto flyingBerry = [](ScreenShape shape) -> std::optional<float> {
        SessionOptions options;
        options.screenWidth = shape.first;
        options.screenHeight = shape.second;
        Engine::ContentErrors errors;
        auto session = GameSession::Create(options, errors);
        if (!session) {
            ADD_FAILURE() << errors.ToString();
            return std::nullopt;
        }
        session->Store().SetInt("LevelNum1", 5);
        OffersTest::OffersSeenToday(*session);
        auto& handOff = session->World().ProjectContainer().Get<MapHandOff>();
        handOff.LastRest = 1;
        handOff.IsWin = true;
        session->LoadMap();
        session->Advance(1.0);  // the shower has started: the icons are in the air
        for (auto* image : session->World().ActiveScene().FindObjectsOfType<Engine::Image>()) {
            const auto& object = image->GetGameObject();
            if (object.Name() == "Berry" && object.ActiveInHierarchy()) {
                return object.GetComponent<Engine::RectTransform>()->ScreenRect().height;
            }
        }
        return std::nullopt;
    };
    for (const ScreenShape& upright : {ScreenShape{1080, 2400}, ScreenShape{1080, 1920}}) {
        const auto tall = flyingBerry(upright);
        const auto wide = flyingBerry({upright.second, upright.first});
        ASSERT_TRUE(tall && wide) << "no berry in the air on " << Describe(upright);
        const float ratio = *tall / *wide;
        EXPECT_TRUE(ratio > 0.8f && ratio < 1.25f) << Describe(upright) << ": " << ratio;
    }
}

// Every button the map shows, and its hint, lies on the screen apart from the others, for a fresh player
// and for one who has unlocked the map's buttons.
TEST(MapOnEveryScreen, EveryButtonAndTheHintAreOnTheScreenAndApartFromTheOthers) {
    for (const int levelsWon : {0, 10}) {
        for (const ScreenShape& shape : Shapes) {
            auto session = OpenMapOn(shape, levelsWon);
            ASSERT_TRUE(session);
            struct Shown {
                std::string name;
                Engine::Rect rect;
                const Engine::GameObject* parent;
                bool truck;
            };
            std::vector<Shown> buttons;
            for (auto* button : session->World().ActiveScene().FindObjectsOfType<Engine::Button>()) {
                const auto& object = button->GetGameObject();
                const auto* rect = object.GetComponent<Engine::RectTransform>();
                if (object.ActiveInHierarchy() && rect != nullptr) {
                    const auto* parent = object.Parent();
                    buttons.push_back({parent->Name() + "/" + object.Name(), rect->ScreenRect(), parent,
                                       parent->Name().starts_with("Truck")});
                }
            }
            ASSERT_GE(buttons.size(), 3u) << Describe(shape);
            // The hint between the bottom corners' buttons stands clear of them as well.
            const auto hint = ScreenRectOf(*session, "MapUI/Map/BottomPanel/Hint");
            ASSERT_TRUE(hint) << Describe(shape);
            buttons.push_back({"BottomPanel/Hint", *hint, nullptr, false});
            const auto [width, height] = shape;
            const std::string where = Describe(shape) + ", " + std::to_string(levelsWon) + " levels won: ";
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                const Engine::Rect& r = buttons[i].rect;
                EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= width && r.y + r.height <= height)
                    << where << buttons[i].name << " reaches past the screen";
                for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                    if (buttons[i].truck && buttons[i].parent == buttons[j].parent) {
                        continue;  // a truck's upgrade arrow stands on its corner by design
                    }
                    const Engine::Rect& o = buttons[j].rect;
                    const bool apart = r.x + r.width <= o.x || o.x + o.width <= r.x ||
                                       r.y + r.height <= o.y || o.y + o.height <= r.y;
                    EXPECT_TRUE(apart) << where << buttons[i].name << " covers " << buttons[j].name;
                }
            }
        }
    }
}

}  // namespace
