/*
 * Checks the account a lost level gives of what went wrong. A case starts a level in a language,
 * writes facts straight into the scene's moment log, forces the loss and compares the window's
 * three debrief lines with the expected text. The order matters: the log is looked up in the scene
 * that Play brings up, and the facts have to be in it before Lose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "meta/debrief/LevelMomentLog.h"
#include "scenes/windows/LevelWindowsFixture.h"

namespace {

using namespace Zuzuvidi;
using Debrief::FactKind;
using WindowsTest::LevelWindowsFixture;

// The debrief's lines as shown, a hidden line as "-".
std::vector<std::string> DebriefLines(LevelWindowsFixture& f) {
    std::vector<std::string> shown;
    for (const char* line : {"Line1", "Line2", "Line3"}) {
        auto* object = f.session->World().ActiveScene().FindObject(
            std::string("GameUI/LoseWindow/Panel/Debrief/") + line);
        // A missing line turns into text instead of stopping the helper, so a changed path shows
        // as a mismatch in the list comparison.
        if (object == nullptr) {
            shown.push_back("(none)");
        } else {
            shown.push_back(object->ActiveSelf() ? object->GetComponent<Engine::Text>()->GetText() : "-");
        }
    }
    return shown;
}

TEST(LoseDebrief, TheLoseWindowTellsWhatCostTheLevelInThePlayersLanguage) {
    struct Case {
        Engine::SystemLanguage language;
        int level;
        std::vector<FactKind> facts;
        std::vector<std::string> lines;
    };
    using L = Engine::SystemLanguage;
    // Four facts make two lines: the three ClientLeft are counted together as 3, and the Trashed
    // one follows as 1. The test advances no time between the adds, and both lines read 0 s.
    const std::vector<FactKind> slips{FactKind::ClientLeft, FactKind::ClientLeft, FactKind::ClientLeft,
                                      FactKind::Trashed};
    const std::vector<Case> cases{
        {L::English,
         3,
         slips,
         {"0 s: 3 clients left without their orders", "0 s: 1 dish went in the bin", "-"}},
        {L::Russian, 3, slips, {"0 с: 3 клиента ушли без заказа", "0 с: 1 блюдо ушло в мусор", "-"}},
        {L::English, 3, {}, {"No single slip stood out: serve a little faster next time", "-", "-"}},
        // Level 10 may burn nothing: the first burnt dish is the loss.
        {L::German, 10, {FactKind::Burnt}, {"0 s: Bonusziel verfehlt: ein Gericht ist verbrannt", "-", "-"}},
    };
    for (const auto& c : cases) {
        LevelWindowsFixture f(c.level, 1, c.language);
        f.Play();
        auto* log = f.session->World().ActiveScene().FindObjectOfType<Debrief::LevelMomentLog>();
        ASSERT_NE(log, nullptr);
        for (auto fact : c.facts) {
            log->Add(fact);
        }
        f.Lose();
        ASSERT_EQ(f.Top(), "LoseWindow");
        EXPECT_EQ(DebriefLines(f), c.lines) << c.level << " " << static_cast<int>(c.language);
    }
}

}  // namespace
