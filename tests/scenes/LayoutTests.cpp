#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/input/TouchArea.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "scenes/GameSession.h"
#include "scenes/views/ReplayMarker.h"

namespace {

using namespace Zuzuvidi;

struct ScreenArea {
    std::string name;
    Engine::Rect rect;
};

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A restaurant's level scene at its last regular level (which shows every source) at a screen size, with
// the start screen gone.
std::unique_ptr<GameSession> LevelAt(int width, int height, int restaurant = 1) {
    SessionOptions options;
    options.screenWidth = width;
    options.screenHeight = height;
    options.startScreen = false;
    options.restaurant = restaurant;
    Engine::ContentErrors errors;
    auto session = GameSession::Create(options, errors);
    EXPECT_TRUE(session) << errors.ToString();
    const auto& levels = session->Content().Restaurant(restaurant)->config.Levels();
    session->Store().SetInt("LevelNum" + std::to_string(restaurant), static_cast<int>(levels.size()) - 1);
    session->Start();
    session->Advance(0.3);
    return session;
}

std::vector<ScreenArea> TouchAreas(GameSession& session) {
    std::vector<ScreenArea> areas;
    auto* camera = Engine::Camera::Main(session.World());
    const Engine::Vector2 screen{static_cast<float>(session.Screen().Width()),
                                 static_cast<float>(session.Screen().Height())};
    const float ppu = camera->PixelsPerUnit(screen);
    for (auto* area : session.World().ActiveScene().FindObjectsOfType<Engine::TouchArea>()) {
        const auto center = camera->WorldToScreenPoint(area->GetTransform().Position(), screen);
        const auto size = area->Size() * ppu;
        areas.push_back({area->Name(), {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y}});
    }
    return areas;
}

// Every restaurant's kitchen: 1 the burger truck, 2 the hot-dog truck, 3 the ice-cream truck.
constexpr int Restaurants[] = {1, 2, 3};

TEST(LevelLayout, EveryTouchAreaIsAtLeast48PixelsAt1280x720) {
    for (int restaurant : Restaurants) {
        auto session = LevelAt(1280, 720, restaurant);
        const auto areas = TouchAreas(*session);
        ASSERT_GT(areas.size(), 10u) << restaurant;
        for (const auto& area : areas) {
            EXPECT_GE(area.rect.width, 48.0f) << restaurant << " " << area.name;
            EXPECT_GE(area.rect.height, 48.0f) << restaurant << " " << area.name;
        }
    }
}

class LevelLayoutAt : public ::testing::TestWithParam<std::tuple<int, std::pair<int, int>>> {};

TEST_P(LevelLayoutAt, TouchAreasAreOnScreenApartAndClearOfTheHud) {
    const auto [restaurant, size] = GetParam();
    const auto [width, height] = size;
    auto session = LevelAt(width, height, restaurant);
    const auto areas = TouchAreas(*session);
    const Engine::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const auto& a = areas[i].rect;
        EXPECT_TRUE(a.x >= screen.x && a.y >= screen.y && a.x + a.width <= screen.width &&
                    a.y + a.height <= screen.height)
            << areas[i].name << " leaves the screen";
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            EXPECT_FALSE(Overlap(a, areas[j].rect)) << areas[i].name << " overlaps " << areas[j].name;
        }
    }
    // The HUD's panels (everything on the UI canvas that is shown during play, the tutorials' skip
    // button too) cover no touch area.
    for (const char* hud : {"GoalPanel", "BonusGoal", "TimePanel", "MoneyPanel", "ComboPanel", "CakeButton",
                            "TutorialUI/Tutorial/Skip"}) {
        auto* object = session->World().ActiveScene().FindObject(hud);
        ASSERT_NE(object, nullptr) << hud;
        const auto rect = object->GetComponent<Engine::RectTransform>()->ScreenRect();
        for (const auto& area : areas) {
            EXPECT_FALSE(Overlap(rect, area.rect)) << hud << " covers " << area.name;
        }
    }
}

// The "Replay" mark over a replayed moment of a lost level stays on screen and off every touch area (where
// the kitchen's dishes are) and every HUD panel, on each screen shape the game lays out for.
TEST(LevelLayout, TheReplayMarkCoversNoTouchAreaAndNoHudPanel) {
    for (int restaurant : Restaurants) {
        for (const auto& [width, height] :
             {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1080, 2400}}) {
            SCOPED_TRACE(std::to_string(restaurant) + " at " + std::to_string(width) + "x" +
                         std::to_string(height));
            auto session = LevelAt(width, height, restaurant);
            Views::BuildReplayMarker(session->World().ProjectScene(), session->Content());
            session->Advance(0.1);
            auto* marker = session->World().ProjectScene().FindObject("ReplayMarker");
            ASSERT_NE(marker, nullptr);
            const auto rect = marker->GetComponent<Engine::RectTransform>()->ScreenRect();
            EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= static_cast<float>(width) &&
                        rect.y + rect.height <= static_cast<float>(height))
                << "the mark leaves the screen";
            for (const auto& area : TouchAreas(*session)) {
                EXPECT_FALSE(Overlap(rect, area.rect)) << "the mark covers " << area.name;
            }
            for (const char* hud : {"GoalPanel", "BonusGoal", "TimePanel", "MoneyPanel", "ComboPanel",
                                    "CakeButton", "PauseButton"}) {
                auto* object = session->World().ActiveScene().FindObject(hud);
                if (object == nullptr || !object->ActiveInHierarchy()) {
                    continue;
                }
                const auto panel = object->GetComponent<Engine::RectTransform>()->ScreenRect();
                EXPECT_FALSE(Overlap(rect, panel)) << "the mark covers " << hud;
            }
        }
    }
}

// A world sprite's screen rectangle.
Engine::Rect SpriteRect(GameSession& session, const Engine::SpriteRenderer& sprite) {
    auto* camera = Engine::Camera::Main(session.World());
    const Engine::Vector2 screen{static_cast<float>(session.Screen().Width()),
                                 static_cast<float>(session.Screen().Height())};
    const auto center = camera->WorldToScreenPoint(sprite.GetTransform().Position(), screen);
    const auto size = sprite.Size() * camera->PixelsPerUnit(screen);
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

// On an upright phone the truck's roof fills the band above the kitchen and its body the band below, and
// neither reaches anything the player taps or reads: every station, slot, source, client order and HUD panel
// stays on screen and clear of both.
TEST(LevelLayout, OnAnUprightPhoneTheTrucksRoofAndBodyFillTheBandsAndCoverNothing) {
    for (int restaurant : Restaurants) {
        for (const auto& [width, height] : {std::pair{1080, 2400}, std::pair{1080, 1920}}) {
            SCOPED_TRACE(std::to_string(restaurant) + " at " + std::to_string(width) + "x" +
                         std::to_string(height));
            auto session = LevelAt(width, height, restaurant);
            auto& scene = session->World().ActiveScene();
            const Engine::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
            std::vector<ScreenArea> art;
            for (const char* name : {"TruckRoof", "TruckBody"}) {
                auto* object = scene.FindObject(name);
                ASSERT_NE(object, nullptr) << name;
                const auto* sprite = object->GetComponent<Engine::SpriteRenderer>();
                const auto rect = SpriteRect(*session, *sprite);
                EXPECT_TRUE(Overlap(rect, screen)) << name << " is not on screen";
                EXPECT_TRUE(sprite->IsActiveAndEnabled()) << name << " is not drawn";
                art.push_back({name, rect});
            }
            // The roof stands on the kitchen and the body hangs under it: together they leave no band of
            // plain sky above the awning and no plain ground right under the counter.
            const auto& roof = art[0].rect;
            const auto& body = art[1].rect;
            EXPECT_GT(roof.height, screen.height * 0.15f);
            EXPECT_GT(body.height, screen.height * 0.15f);
            EXPECT_LT(roof.y + roof.height, body.y);

            // What the player taps in the world (stations' slots, sources, the trash can) and the clients'
            // orders: on screen, clear of the new art and of every HUD panel. The HUD itself is drawn over
            // the world, so the art cannot hide it; it only has to be on screen.
            std::vector<ScreenArea> world = TouchAreas(*session);
            ASSERT_GT(world.size(), 10u);
            auto* camera = Engine::Camera::Main(session->World());
            const float ppu = camera->PixelsPerUnit({screen.width, screen.height});
            const auto& clientPoints = session->Content().Restaurant(restaurant)->layout.clientPoints;
            for (std::size_t i = 0; i < clientPoints.size(); ++i) {
                const std::string name = "Client" + std::to_string(i + 1) + "/Order";
                auto* order = scene.FindObject(name);
                ASSERT_NE(order, nullptr) << name;
                const auto center = camera->WorldToScreenPoint(order->GetTransform().Position(),
                                                               {screen.width, screen.height});
                const float side = 0.6f * ppu;
                world.push_back({name, {center.x - side / 2, center.y - side / 2, side, side}});
            }
            std::vector<ScreenArea> hud;
            for (const char* name : {"GoalPanel", "TimePanel", "MoneyPanel", "CakeButton", "PauseButton"}) {
                auto* object = scene.FindObject(name);
                if (object != nullptr && object->ActiveInHierarchy()) {
                    hud.push_back({name, object->GetComponent<Engine::RectTransform>()->ScreenRect()});
                }
            }
            ASSERT_FALSE(hud.empty());
            const auto onScreen = [&](const Engine::Rect& r) {
                return r.x >= 0 && r.y >= 0 && r.x + r.width <= screen.width &&
                       r.y + r.height <= screen.height;
            };
            for (const auto& panel : hud) {
                EXPECT_TRUE(onScreen(panel.rect)) << panel.name << " leaves the screen";
            }
            for (const auto& item : world) {
                EXPECT_TRUE(onScreen(item.rect)) << item.name << " leaves the screen";
                for (const auto& covers : {art, hud}) {
                    for (const auto& piece : covers) {
                        EXPECT_FALSE(Overlap(item.rect, piece.rect)) << piece.name << " covers " << item.name;
                    }
                }
            }
        }
    }
}

// A landscape screen shows the kitchen only: the truck's outside and the ground are left out of the drawing.
TEST(LevelLayout, OnALandscapeScreenTheTrucksOutsideIsNotDrawn) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1024, 768}}) {
        auto session = LevelAt(width, height, 1);
        for (const char* name : {"TruckRoof", "TruckBody", "Ground"}) {
            auto* object = session->World().ActiveScene().FindObject(name);
            ASSERT_NE(object, nullptr) << name;
            EXPECT_FALSE(object->GetComponent<Engine::SpriteRenderer>()->IsActiveAndEnabled())
                << name << " at " << width << "x" << height;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Aspects, LevelLayoutAt,
                         ::testing::Combine(::testing::ValuesIn(Restaurants),
                                            ::testing::Values(std::pair{1024, 768}, std::pair{1280, 720},
                                                              std::pair{2400, 1080})));

}  // namespace
