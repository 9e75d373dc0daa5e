/*
 * Feeds short level timelines to PickMoments and compares the moments it picks with one line of
 * text. A timeline is a list of timed facts, written out in a case or put together from
 * ServedClient and Join, and handed over with the bonus goal and the second at which the level
 * ended. Told turns the result into text without sorting it, so the order of the picked moments is
 * tested as well. The facts of each timeline are listed in time order.
 */
#include "meta/debrief/LevelMoments.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Zuzuvidi;
using namespace Zuzuvidi::Debrief;

// "<kind> <second> <count>" per moment, in the order picked, so a case reads as one line.
std::string Told(const std::vector<Moment>& moments) {
    // Indexed by the numeric value of the moment's kind, so the names must stay in the order of
    // that enum.
    static const char* names[] = {"bonus", "left", "idle", "burnt", "trashed"};
    std::ostringstream out;
    for (const auto& m : moments) {
        // The write position of an empty stream is 0, which keeps the comma away from the first
        // moment.
        out << (out.tellp() > 0 ? ", " : "") << names[static_cast<int>(m.kind)] << " " << m.time << " "
            << m.count;
    }
    return out.str();
}

// A client arrives at `from`, the kitchen is tapped at each of `taps`, and it pays at `paid`.
std::vector<LevelFact> ServedClient(float from, std::vector<float> taps, float paid) {
    std::vector<LevelFact> facts{{from, FactKind::OrderShown}};
    for (float tap : taps) {
        facts.push_back({tap, FactKind::KitchenTap});
    }
    // The dish is served half a second before payment, so a last tap has to come earlier than that
    // to keep the facts in time order.
    facts.push_back({paid - 0.5f, FactKind::DishServed});
    facts.push_back({paid, FactKind::ClientPaid});
    return facts;
}

// Parts are appended as given and not sorted; the caller lists them from early to late.
std::vector<LevelFact> Join(std::vector<std::vector<LevelFact>> parts) {
    std::vector<LevelFact> all;
    for (auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// A moment's number depends on its kind: seconds for an idle stretch, how many happened for the
// others. Leaves at 30, 36 and 44 give "left 30 3", while the one at 60, sixteen seconds after the
// last, is not told at all.
TEST(LevelMoments, PicksTheCostlyMomentsOfASequence) {
    struct Case {
        const char* what;
        std::vector<LevelFact> facts;
        LevelBonusGoals bonus;
        float end;
        std::string told;
    };
    // Idle time needs a waiting client and is measured from the arrival or the last tap, whichever
    // is later: arrival 10 and tap 22 give 12, tap 51 and the end at 60 give 9. With the clock
    // over at 53, only 3 of the 10 seconds after the arrival at 50 remain, too few to tell. In the
    // broken goal case the goal falls at 41, so the idle stretch from 21 is 20 long and the facts
    // at 42 and 43 vanish.
    const std::vector<Case> cases{
        {"a level played without a slip tells nothing", ServedClient(1, {2, 3}, 6), LevelBonusGoals::None, 8,
         ""},
        {"leaves close together are one moment, a lone one later is not added to it",
         {{30, FactKind::ClientLeft},
          {36, FactKind::ClientLeft},
          {44, FactKind::ClientLeft},
          {60, FactKind::ClientLeft}},
         LevelBonusGoals::None,
         61,
         "left 30 3"},
        {"a client waiting with no tap for 12 s is an idle moment from its arrival",
         Join({ServedClient(1, {2}, 4),
               {{10, FactKind::OrderShown},
                {22, FactKind::KitchenTap},
                {24, FactKind::DishServed},
                {24.5f, FactKind::ClientPaid}}}),
         LevelBonusGoals::None, 30, "idle 10 12"},
        {"no one waiting is no idle time, however long",
         Join({ServedClient(1, {2}, 4), ServedClient(40, {41}, 43)}), LevelBonusGoals::None, 45, ""},
        {"the idle stretch runs to the end of the level when nothing closes it",
         {{50, FactKind::OrderShown}, {51, FactKind::KitchenTap}},
         LevelBonusGoals::None,
         60,
         "idle 51 9"},
        {"the clock running out ends an idle stretch",
         {{50, FactKind::OrderShown}, {53, FactKind::ClockOver}},
         LevelBonusGoals::None,
         60,
         ""},
        {"a broken bonus goal leads; what broke it is not told again and what came after is dropped",
         Join({ServedClient(1, {2}, 4),
               {{20, FactKind::OrderShown},
                {21, FactKind::KitchenTap},
                {41, FactKind::Burnt},
                {42, FactKind::Burnt},
                {43, FactKind::ClientLeft}}}),
         LevelBonusGoals::NoBurntFood, 45, "idle 21 20, bonus 41 1"},
        {"a burnt dish breaks nothing under another bonus goal",
         {{5, FactKind::OrderShown},
          {6, FactKind::KitchenTap},
          {8, FactKind::Burnt},
          {9, FactKind::KitchenTap},
          {11, FactKind::Trashed},
          {12, FactKind::DishServed},
          {12.5f, FactKind::ClientPaid}},
         LevelBonusGoals::NoUnservicedClient,
         20,
         "burnt 8 1, trashed 11 1"},
        {"a client gone breaks its bonus goal",
         {{5, FactKind::OrderShown}, {6, FactKind::KitchenTap}, {9, FactKind::ClientLeft}},
         LevelBonusGoals::NoUnservicedClient,
         20,
         "bonus 9 1"},
        {"only the three heaviest are kept, told in the order they happened",
         Join({{{1, FactKind::OrderShown},
                {2, FactKind::KitchenTap},
                {3, FactKind::Trashed},
                {10, FactKind::KitchenTap},
                {20, FactKind::Burnt},
                {21, FactKind::Burnt},
                {25, FactKind::KitchenTap}},
               {{30, FactKind::OrderShown}, {31, FactKind::OrderShown}, {32, FactKind::KitchenTap}},
               {{40, FactKind::ClientLeft},
                {41, FactKind::ClientLeft},
                {50, FactKind::KitchenTap},
                {66, FactKind::ClientLeft}}}),
         LevelBonusGoals::None, 70, "burnt 20 2, idle 32 18, left 40 2"},
    };
    for (const auto& c : cases) {
        // The case's description is printed on failure, since every row fails on this same line.
        EXPECT_EQ(Told(PickMoments(c.facts, c.bonus, c.end)), c.told) << c.what;
    }
}

// Weight decides what stays, not time: with room for one moment the client who left at 40 beats
// the earlier burnt and trashed dishes. A limit of 0 is valid and gives an empty list.
TEST(LevelMoments, KeepsNoMoreThanAsked) {
    const std::vector<LevelFact> facts{
        {3, FactKind::Burnt}, {30, FactKind::Trashed}, {40, FactKind::ClientLeft}};
    EXPECT_EQ(Told(PickMoments(facts, LevelBonusGoals::None, 50, 1)), "left 40 1");
    EXPECT_EQ(Told(PickMoments(facts, LevelBonusGoals::None, 50, 0)), "");
}

}  // namespace
