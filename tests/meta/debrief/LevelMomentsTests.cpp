#include "meta/debrief/LevelMoments.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Zuzuvidi;
using namespace Zuzuvidi::Debrief;
using F = FactKind;

// "<kind> <second> <count>" per moment, in the order picked, so a case reads as one line.
std::string Told(const std::vector<Moment>& moments) {
    static const char* names[] = {"bonus", "left", "idle", "burnt", "trashed"};
    std::ostringstream out;
    for (const auto& m : moments) {
        out << (out.tellp() > 0 ? ", " : "") << names[static_cast<int>(m.kind)] << " " << m.time << " "
            << m.count;
    }
    return out.str();
}

// A client arrives at `from`, the kitchen is tapped at each of `taps`, and it pays at `paid`.
std::vector<LevelFact> ServedClient(float from, std::vector<float> taps, float paid) {
    std::vector<LevelFact> facts{{from, F::OrderShown}};
    for (float tap : taps) {
        facts.push_back({tap, F::KitchenTap});
    }
    facts.push_back({paid - 0.5f, F::DishServed});
    facts.push_back({paid, F::ClientPaid});
    return facts;
}

std::vector<LevelFact> Join(std::vector<std::vector<LevelFact>> parts) {
    std::vector<LevelFact> all;
    for (auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST(LevelMoments, PicksTheCostlyMomentsOfASequence) {
    struct Case {
        const char* what;
        std::vector<LevelFact> facts;
        LevelBonusGoals bonus;
        float end;
        std::string told;
    };
    const std::vector<Case> cases{
        {"a level played without a slip tells nothing", ServedClient(1, {2, 3}, 6), LevelBonusGoals::None, 8,
         ""},
        {"leaves close together are one moment, a lone one later is not added to it",
         {{30, F::ClientLeft}, {36, F::ClientLeft}, {44, F::ClientLeft}, {60, F::ClientLeft}},
         LevelBonusGoals::None,
         61,
         "left 30 3"},
        {"a client waiting with no tap for 12 s is an idle moment from its arrival",
         Join({ServedClient(1, {2}, 4),
               {{10, F::OrderShown}, {22, F::KitchenTap}, {24, F::DishServed}, {24.5f, F::ClientPaid}}}),
         LevelBonusGoals::None, 30, "idle 10 12"},
        {"no one waiting is no idle time, however long",
         Join({ServedClient(1, {2}, 4), ServedClient(40, {41}, 43)}), LevelBonusGoals::None, 45, ""},
        {"the idle stretch runs to the end of the level when nothing closes it",
         {{50, F::OrderShown}, {51, F::KitchenTap}},
         LevelBonusGoals::None,
         60,
         "idle 51 9"},
        {"the clock running out ends an idle stretch",
         {{50, F::OrderShown}, {53, F::ClockOver}},
         LevelBonusGoals::None,
         60,
         ""},
        {"a broken bonus goal leads; what broke it is not told again and what came after is dropped",
         Join({ServedClient(1, {2}, 4),
               {{20, F::OrderShown},
                {21, F::KitchenTap},
                {41, F::Burnt},
                {42, F::Burnt},
                {43, F::ClientLeft}}}),
         LevelBonusGoals::NoBurntFood, 45, "idle 21 20, bonus 41 1"},
        {"a burnt dish breaks nothing under another bonus goal",
         {{5, F::OrderShown},
          {6, F::KitchenTap},
          {8, F::Burnt},
          {9, F::KitchenTap},
          {11, F::Trashed},
          {12, F::DishServed},
          {12.5f, F::ClientPaid}},
         LevelBonusGoals::NoUnservicedClient,
         20,
         "burnt 8 1, trashed 11 1"},
        {"a client gone breaks its bonus goal",
         {{5, F::OrderShown}, {6, F::KitchenTap}, {9, F::ClientLeft}},
         LevelBonusGoals::NoUnservicedClient,
         20,
         "bonus 9 1"},
        {"only the three heaviest are kept, told in the order they happened",
         Join({{{1, F::OrderShown},
                {2, F::KitchenTap},
                {3, F::Trashed},
                {10, F::KitchenTap},
                {20, F::Burnt},
                {21, F::Burnt},
                {25, F::KitchenTap}},
               {{30, F::OrderShown}, {31, F::OrderShown}, {32, F::KitchenTap}},
               {{40, F::ClientLeft}, {41, F::ClientLeft}, {50, F::KitchenTap}, {66, F::ClientLeft}}}),
         LevelBonusGoals::None, 70, "burnt 20 2, idle 32 18, left 40 2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Told(PickMoments(c.facts, c.bonus, c.end)), c.told) << c.what;
    }
}

TEST(LevelMoments, KeepsNoMoreThanAsked) {
    const std::vector<LevelFact> facts{{3, F::Burnt}, {30, F::Trashed}, {40, F::ClientLeft}};
    EXPECT_EQ(Told(PickMoments(facts, LevelBonusGoals::None, 50, 1)), "left 40 1");
    EXPECT_EQ(Told(PickMoments(facts, LevelBonusGoals::None, 50, 0)), "");
}

}  // namespace
