// Where the map's labels stand on screens of several shapes: every label a fresh player sees lies inside
// the screen, and the settings window's labels keep apart (a label's text is fitted into its rectangle, so
// the rectangle is where its letters can reach).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progress/ProgressManager.h"
#include "scenes/GameSession.h"
#include "scenes/bot/Bot.h"
#include "scenes/bot/ScreenPoints.h"
#include "scenes/offers/OffersSeenToday.h"

namespace {

using namespace Zuzuvidi;

struct Label {
    std::string path;
    Engine::Rect rect;
};

std::string PathOf(const Engine::GameObject& object) {
    std::string path = object.Name();
    for (const auto* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
        path = parent->Name() + "/" + path;
    }
    return path;
}

// The labels on the screen now whose path starts with the prefix.
std::vector<Label> ShownLabels(GameSession& session, const std::string& prefix = "") {
    std::vector<Label> labels;
    for (auto* text : session.World().ActiveScene().FindObjectsOfType<Engine::Text>()) {
        const std::string path = PathOf(text->GetGameObject());
        const auto* rect = text->GetGameObject().GetComponent<Engine::RectTransform>();
        if (text->GetText().empty() || rect == nullptr || path.rfind(prefix, 0) != 0) {
            continue;
        }
        labels.push_back({path, rect->ScreenRect()});
    }
    return labels;
}

class MapLabelsAt : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    // A player at the map's start with nothing won: the helpers and the burger offer show their locks.
    void SetUp() override {
        SessionOptions options;
        options.screenWidth = GetParam().first;
        options.screenHeight = GetParam().second;
        Engine::ContentErrors errors;
        session = GameSession::Create(options, errors);
        ASSERT_TRUE(session) << errors.ToString();
        OffersTest::OffersSeenToday(*session);
        session->LoadMap();
        session->Advance(1.0);  // the panels have slid in
    }
    std::unique_ptr<GameSession> session;
};

TEST_P(MapLabelsAt, EveryLabelIsInsideTheScreen) {
    const auto [width, height] = GetParam();
    const auto labels = ShownLabels(*session);
    ASSERT_FALSE(labels.empty());
    for (const auto& label : labels) {
        const auto& r = label.rect;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= static_cast<float>(width) &&
                    r.y + r.height <= static_cast<float>(height))
            << label.path << " reaches past the screen: " << r.x << ", " << r.y << ", " << r.width << " x "
            << r.height;
    }
}

// Every two labels lie apart by at least a hundredth of the screen's shorter side.
void ExpectApart(const std::vector<Label>& labels, std::pair<int, int> screen) {
    const float gap = static_cast<float>(std::min(screen.first, screen.second)) / 100.0f;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const auto& a = labels[i].rect;
            const auto& b = labels[j].rect;
            const bool apart = a.x + a.width + gap <= b.x || b.x + b.width + gap <= a.x ||
                               a.y + a.height + gap <= b.y || b.y + b.height + gap <= a.y;
            EXPECT_TRUE(apart) << labels[i].path << " touches " << labels[j].path;
        }
    }
}

// The labels under the map's corner buttons (helpers, shop, daily windows) read as separate words.
TEST_P(MapLabelsAt, TheButtonLabelsKeepApart) {
    std::vector<Label> labels;
    for (const auto& label : ShownLabels(*session)) {
        if (label.path.ends_with("Button/Label")) {
            labels.push_back(label);
        }
    }
    ASSERT_GE(labels.size(), 2u);
    ExpectApart(labels, GetParam());
}

TEST_P(MapLabelsAt, TheSettingsLabelsKeepApart) {
    auto* gear = Bot::FindSceneObject(session->World(), "MapUI/Map/TopPanel/Settings");
    const auto point = gear != nullptr ? Bot::ScreenPointOf(session->World(), *gear) : std::nullopt;
    ASSERT_TRUE(point);
    session->Input().InjectTap(*point);
    session->Advance(0.3);
    const auto labels = ShownLabels(*session, "MapUI/SettingsPopup/Panel/");
    ASSERT_GE(labels.size(), 5u);
    ExpectApart(labels, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, MapLabelsAt,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1080, 2400},
                                           std::pair{2400, 1080}));

}  // namespace
