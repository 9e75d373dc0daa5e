// The adventure guide over four visits: the sequence of panels on the first, the closing panel once on the
// visit after the sequence was finished, nothing later; leaving the first visit half-way shows the sequence
// again from its start.

#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "level/support/ProgressFixture.h"
#include "meta/adventure/TravelAid.h"

namespace Zuzuvidi {
namespace {

struct Guide {
    TravelAid* aid = nullptr;
    std::vector<Engine::GameObject*> steps;
    Engine::GameObject* last = nullptr;

    // Which panels show: "012L" style, a digit per sequence panel and L for the closing one.
    std::string Shown() const {
        std::string shown;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i]->ActiveSelf()) {
                shown += std::to_string(i);
            }
        }
        return last->ActiveSelf() ? shown + "L" : shown;
    }
};

// One visit: the guide is built with every panel active, as authored, and starts on the next frame.
Guide Visit(ProgressFixture& f) {
    f.world.Scene().DestroyAll();
    f.world.Frames(1);
    Guide guide;
    auto& object = f.world.Create("TravelAid");
    guide.aid = &object.AddComponent<TravelAid>();
    for (int i = 0; i < 3; ++i) {
        auto& step = f.world.Create("Step" + std::to_string(i), &object);
        guide.aid->steps.push_back(&step.AddComponent<TravelAidStep>());
        guide.steps.push_back(&step);
    }
    auto& last = f.world.Create("LastStep", &object);
    guide.aid->lastStep = &last.AddComponent<TravelAidStep>();
    guide.last = &last;
    f.world.Frames(1);
    return guide;
}

TEST(TravelAid, EachFormOfTheGuideIsShownOnce) {
    ProgressFixture f;
    Guide first = Visit(f);
    EXPECT_EQ(first.Shown(), "0");
    first.aid->NextStep();
    EXPECT_EQ(first.Shown(), "1");

    // Left half-way: the sequence is not done, so it starts again.
    Guide again = Visit(f);
    EXPECT_EQ(again.Shown(), "0");
    again.aid->NextStep();
    again.aid->NextStep();
    EXPECT_EQ(again.Shown(), "2");
    EXPECT_EQ(f.progress->IsAdventureTutorCompleted(TravelAid::SequenceGuide), 0);
    again.aid->NextStep();
    EXPECT_EQ(again.Shown(), "");
    EXPECT_EQ(f.progress->IsAdventureTutorCompleted(TravelAid::SequenceGuide), 1);
    again.aid->NextStep();  // the button pressed once more does nothing
    EXPECT_EQ(again.Shown(), "");

    Guide closing = Visit(f);
    EXPECT_EQ(closing.Shown(), "L");
    EXPECT_EQ(f.progress->IsAdventureTutorCompleted(TravelAid::LastStepGuide), 1);

    Guide later = Visit(f);
    EXPECT_EQ(later.Shown(), "");
}

}  // namespace
}  // namespace Zuzuvidi
