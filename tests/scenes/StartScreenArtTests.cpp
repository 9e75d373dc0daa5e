// The art the window build makes while it opens, from the layouts alone, against what the map's first frame
// really draws for a player who has just started.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/World.h"
#include "engine/display/DrawList.h"
#include "engine/render/SceneDrawing.h"
#include "scenes/GameSession.h"
#include "scenes/StartScreenArt.h"
#include "scenes/offers/OffersSeenToday.h"
#include "services/consent/GDPRInit.h"
#include "services/scenes/SceneLoader.h"

namespace {

using namespace Zuzuvidi;

std::string Describe(const StartScreenImage& image) {
    return image.sprite + " " + std::to_string(image.width) + "x" + std::to_string(image.height);
}

// The map as a returning player's start first shows it: through the consent scene and the splash, with the
// loading screen still fading out over it, on the first frame after the map's own components started.
void StartAsReturningPlayer(GameSession& session) {
    session.Store().SetInt(std::string(GDPRInit::PrivacyPolicyKey), 1);
    session.Launch();
    for (int frame = 0; frame < 600 && session.World().ActiveScene().Name() != SceneLoader::MapScene;
         ++frame) {
        session.Advance(1.0 / 60.0);
    }
    session.Advance(1.0 / 60.0);
}

void OpenMapAWhile(GameSession& session) {
    session.LoadMap();
    session.Advance(0.5);
}

TEST(StartScreenArt, CoversEveryImageOfTheMapsFirstFrame) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        for (void (*open)(GameSession&) : {&StartAsReturningPlayer, &OpenMapAWhile}) {
            SessionOptions options;
            options.screenWidth = width;
            options.screenHeight = height;
            Engine::ContentErrors errors;
            auto session = GameSession::Create(options, errors);
            ASSERT_TRUE(session) << errors.ToString();
            OffersTest::OffersSeenToday(*session);
            open(*session);
            ASSERT_EQ(session->World().ActiveScene().Name(), SceneLoader::MapScene);

            const Engine::Vector2 screen{static_cast<float>(width), static_cast<float>(height)};
            const std::vector<StartScreenImage> predicted = StartScreenArt(session->Content(), screen);
            Engine::DrawList list;
            Engine::CollectDrawList(session->World(), screen, list);
            std::vector<std::string> missed;
            for (const Engine::DrawCommand& command : list.Commands()) {
                const auto* image = std::get_if<Engine::DrawImage>(&command);
                if (image == nullptr || image->sprite.empty() || image->color.a <= 0.0f) {
                    continue;
                }
                const StartScreenImage drawn{
                    image->sprite, std::max(1, static_cast<int>(std::ceil(std::fabs(image->rect.width)))),
                    std::max(1, static_cast<int>(std::ceil(std::fabs(image->rect.height))))};
                const bool found =
                    std::any_of(predicted.begin(), predicted.end(), [&](const StartScreenImage& p) {
                        return p.sprite == drawn.sprite && p.width == drawn.width && p.height == drawn.height;
                    });
                if (!found) {
                    missed.push_back(Describe(drawn));
                }
            }
            EXPECT_TRUE(missed.empty()) << width << "x" << height << (open == &OpenMapAWhile ? ", later" : "")
                                        << ": not made ahead: " << ::testing::PrintToString(missed);
        }
    }
}

}  // namespace
