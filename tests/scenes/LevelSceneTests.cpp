#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/EnumTraits.h"
#include "engine/Container.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/skeleton/SkeletonComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/Level.h"
#include "level/LevelEvents.h"
#include "level/clients/Client.h"
#include "level/clients/ClientsGroup.h"
#include "level/clients/Glimble.h"
#include "level/cooking/FoodSlot.h"
#include "level/outcome/ComboHandler.h"
#include "meta/windows/BaseWindow.h"
#include "meta/windows/WindowQueries.h"
#include "progress/ProgressManager.h"
#include "scenes/GameSession.h"
#include "scenes/bot/Bot.h"
#include "scenes/bot/LevelRun.h"
#include "scenes/bot/ScreenPoints.h"
#include "scenes/map/MapSceneBuilder.h"
#include "scenes/views/UiViews.h"

namespace {

using namespace Zuzuvidi;

std::unique_ptr<GameSession> NewSession(SessionOptions options = {}) {
    Engine::ContentErrors errors;
    auto session = GameSession::Create(options, errors);
    EXPECT_TRUE(errors.Empty()) << errors.ToString();
    return session;
}

// Opens the player's next level and taps its start screen.
void StartPlaying(GameSession& session) {
    session.Start();
    session.Advance(0.2);
    session.Input().InjectTap({640, 360});
    session.Advance(0.5);
}

TEST(LevelScene, StartOpensTheFirstLevelOfTheFirstTruckWithItsStartScreen) {
    auto session = NewSession();
    ASSERT_TRUE(session);
    session->Start();
    session->Advance(0.2);
    auto& scene = session->World().ActiveScene();
    EXPECT_EQ(scene.Name(), "Restaurant1");
    auto* level = scene.FindObjectOfType<Level>();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->HasConfig());
    EXPECT_EQ(level->LevelNum(), 0);
    EXPECT_EQ(level->State(), LevelState::Paused);
    auto* start = scene.FindObject("StartScreen");
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->ActiveInHierarchy());
    // Locked sources of level 1 are hidden; the patty and the bun are there.
    EXPECT_TRUE(scene.FindObject("SourceRawMainDish")->ActiveSelf());
    EXPECT_TRUE(scene.FindObject("SourceMainDish")->ActiveSelf());
    EXPECT_FALSE(scene.FindObject("SourceMainUp1")->ActiveSelf());
}

TEST(LevelScene, TheDrinkMachineRunsOnlyInLevelsThatOrderDrinks) {
    // Level 1 orders burgers only; level 3 brings the first drinks. Slots past a fresh player's upgrade stay
    // hidden either way.
    for (const int levelNum : {1, 3}) {
        const bool drinks = levelNum == 3;
        auto session = NewSession();
        session->Store().SetInt("LevelNum1", levelNum - 1);
        StartPlaying(*session);
        session->Advance(6.0);  // long enough for the machine to have poured one
        auto& scene = session->World().ActiveScene();
        EXPECT_EQ(scene.FindObject("DrinkMachine")->ActiveSelf(), drinks) << "level " << levelNum;
        auto* slot = scene.FindObject("DrinkMachineSlot1");
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->ActiveSelf(), drinks) << "level " << levelNum;
        EXPECT_EQ(slot->GetComponent<FoodSlot>()->isEmpty(), !drinks) << "level " << levelNum;
        EXPECT_FALSE(scene.FindObject("DrinkMachineSlot3")->ActiveSelf()) << "level " << levelNum;
    }
}

TEST(LevelScene, ATapOnTheStartScreenStartsTheLevelAndClientsCome) {
    auto session = NewSession();
    StartPlaying(*session);
    auto& scene = session->World().ActiveScene();
    auto* level = scene.FindObjectOfType<Level>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->State(), LevelState::Playing);
    EXPECT_EQ(session->World().GetTime().TimeScale(), 1.0f);
    session->Advance(6.0);  // walkers come in from the edges
    auto* group = scene.FindObjectOfType<ClientsGroup>();
    ASSERT_NE(group, nullptr);
    int waiting = 0;
    for (auto* client : group->Clients()) {
        waiting += client->IsWaiting() ? 1 : 0;
    }
    EXPECT_GE(waiting, 1);
}

}  // namespace

namespace {

TEST(LevelScene, LosingOnTheClockFreezesTimeAndAContinueAddsNoClientsWhileSomeAreLeft) {
    auto session = NewSession();
    session->Store().SetInt("LevelNum1", 21);  // level 22: a 120-second clock, more clients than it can serve
    StartPlaying(*session);
    auto& scene = session->World().ActiveScene();
    auto* level = scene.FindObjectOfType<Level>();
    auto* group = scene.FindObjectOfType<ClientsGroup>();
    ASSERT_TRUE(level && group);
    ASSERT_GT(level->Config().LevelTime(), 0.0f);
    session->Advance(level->Config().LevelTime() +
                     3.0);  // nobody is served; the judge waits 2 s of real time
    EXPECT_TRUE(level->TimeIsOver());
    EXPECT_EQ(level->State(), LevelState::Finished);
    EXPECT_EQ(session->World().GetTime().TimeScale(), 0.0f);
    EXPECT_NE(UI::OpenWindowNamed(scene, "LoseWindow"), nullptr);
    const int clientsLeft = group->ClientsLeft();
    ASSERT_GT(clientsLeft, 0);
    level->Continue();
    EXPECT_EQ(group->ClientsLeft(), clientsLeft);
    EXPECT_EQ(level->State(), LevelState::Playing);
    EXPECT_EQ(session->World().GetTime().TimeScale(), 1.0f);
    EXPECT_FALSE(level->TimeIsOver());
}

}  // namespace

#include "engine/camera/Camera.h"

namespace {

// Taps an object of the level scene where the player sees it.
void TapObject(GameSession& session, const std::string& name) {
    auto* object = session.World().ActiveScene().FindObject(name);
    ASSERT_NE(object, nullptr) << name;
    auto* camera = Engine::Camera::Main(session.World());
    ASSERT_NE(camera, nullptr);
    session.Input().InjectTap(camera->WorldToScreenPoint(object->GetTransform().Position()));
    session.Advance(0.1);
}

// A kitchen's way from the raw part on its stove to the dish on its table.
struct KitchenLine {
    int restaurant;
    const char* rawSource;  // the source that puts the raw part on the stove
    const char* stoveSlot;
    const char* tableSlot;
    const char* baseSource;  // the source that turns the cooked part into the dish
    DishEnum raw;
    DishEnum dish;
};

const KitchenLine Burgers{1,
                          "SourceRawMainDish",
                          "GrillSlot1",
                          "TableSlot1",
                          "SourceMainDish",
                          DishEnum::RawMainDish,
                          DishEnum::MainDish};
const KitchenLine HotDogs{2,
                          "SourceRawSecondDish",
                          "RollerSlot1",
                          "BunTableSlot1",
                          "SourceSecondDish",
                          DishEnum::RawSecondDish,
                          DishEnum::SecondDish};
const KitchenLine Cones{3,
                        "SourceRawMainDish",
                        "ConeIronSlot1",
                        "ScoopCounterSlot1",
                        "SourceMainDish",
                        DishEnum::RawMainDish,
                        DishEnum::MainDish};

// Cooks a dish by taps (the raw part on the stove, onto the table, its base) and serves it from the first
// table slot.
void ServeADish(GameSession& session, const KitchenLine& line) {
    auto& scene = session.World().ActiveScene();
    TapObject(session, line.rawSource);
    auto* stove = scene.FindObject(line.stoveSlot)->GetComponent<FoodSlot>();
    EXPECT_TRUE(stove->IsCooking());
    session.Advance(5.5);
    EXPECT_TRUE(stove->IsReady());
    TapObject(session, line.stoveSlot);  // the cooked part flies to the table
    session.Advance(1.0);
    EXPECT_TRUE(stove->isEmpty());
    auto* table = scene.FindObject(line.tableSlot)->GetComponent<FoodSlot>();
    EXPECT_EQ(table->DishType(), line.raw);
    TapObject(session, line.baseSource);
    EXPECT_EQ(table->DishType(), line.dish);
    session.Advance(2.0);  // the clients have walked in by now
    TapObject(session, line.tableSlot);
    session.Advance(0.2);
    EXPECT_TRUE(table->isEmpty());
}

void ServeABurger(GameSession& session) {
    ServeADish(session, Burgers);
}

// The first level of each kitchen orders its plain dish: a burger in the first truck, a hot dog (the second
// dish family, cooked on its own stove and finished on its own table) in the second, a cone in the third.
// The clients wear their own kitchen's looks.
TEST(LevelScene, ADishMadeByTapsReachesTheClientWhoOrderedIt) {
    for (const KitchenLine& line : {Burgers, HotDogs, Cones}) {
        SessionOptions options;
        options.restaurant = line.restaurant;
        auto session = NewSession(options);
        StartPlaying(*session);
        auto* group = session->World().ActiveScene().FindObjectOfType<ClientsGroup>();
        const int before = group->DishesReceived();
        ServeADish(*session, line);
        session->Advance(0.8);
        EXPECT_EQ(group->DishesReceived(), before + 1) << line.restaurant;
        const std::string folder = "r" + std::to_string(line.restaurant) + "/walker/";
        int walkers = 0;
        for (auto* walker : session->World().ActiveScene().FindObjectsOfType<Glimble>()) {
            auto* body = walker->GetGameObject().GetComponent<Engine::SkeletonAnimation>();
            ASSERT_NE(body, nullptr);
            const Engine::Skin* skin = body->GetSkeleton().CurrentSkin();
            ASSERT_NE(skin, nullptr);
            const auto* stand = skin->GetAttachment(0, "stand");
            ASSERT_NE(stand, nullptr);
            EXPECT_EQ(stand->sprite.rfind(folder, 0), 0u) << stand->sprite;
            ++walkers;
        }
        EXPECT_GT(walkers, 0) << line.restaurant;
    }
}

TEST(LevelScene, AComboOfOneRunsOutAfterItsTimeSoTheNextLateDeliveryStartsAgainAtOne) {
    auto session = NewSession();
    StartPlaying(*session);
    auto& scene = session->World().ActiveScene();
    auto* combo = scene.FindObjectOfType<ComboHandler>(true);
    ASSERT_NE(combo, nullptr);
    ServeABurger(*session);
    session->Advance(0.8);
    ASSERT_EQ(combo->ComboCount(), 1);
    EXPECT_FALSE(scene.FindObject("ComboPanel")->ActiveSelf()) << "the HUD shows a combo from 2";
    session->Advance(combo->_comboTime + 0.5);
    EXPECT_EQ(combo->ComboCount(), 0);
    EXPECT_FALSE(combo->IsActive());
    ServeABurger(*session);
    session->Advance(0.8);
    EXPECT_EQ(combo->ComboCount(), 1) << "a late delivery is not a combo";
}

// The text a HUD label shows: "MoneyPanel", "Text".
std::string HudText(GameSession& session, const std::string& panel, const std::string& label) {
    auto* object = session.World().ActiveScene().FindObject(panel);
    auto* child = object ? object->FindChild(label) : nullptr;
    auto* text = child ? child->GetComponent<Engine::Text>() : nullptr;
    return text ? text->GetText() : "no label " + panel + "/" + label;
}

TEST(LevelScene, TheHudFollowsTheCountersAsTheyChange) {
    auto session = NewSession();
    StartPlaying(*session);
    auto& scene = session->World().ActiveScene();
    auto* level = scene.FindObjectOfType<Level>();
    auto* group = scene.FindObjectOfType<ClientsGroup>();
    ASSERT_TRUE(level && group);
    EXPECT_EQ(HudText(*session, "MoneyPanel", "Text"), "0");
    EXPECT_EQ(HudText(*session, "GoalPanel", "Count"), "0/" + std::to_string(level->Config().LevelTarget()));
    const std::string clientsBefore = HudText(*session, "TimePanel", "Text");
    ServeABurger(*session);
    session->Advance(3.0);  // the client leaves served
    ASSERT_GT(level->Money(), 0);
    EXPECT_EQ(HudText(*session, "MoneyPanel", "Text"), std::to_string(level->Money()));
    EXPECT_EQ(HudText(*session, "GoalPanel", "Count"), "1/" + std::to_string(level->Config().LevelTarget()));
    EXPECT_NE(HudText(*session, "TimePanel", "Text"), clientsBefore);
}

}  // namespace

#include "level/outcome/WinLose.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"

namespace {

TEST(LevelScene, AWinPaysTheMoneyAndTheRewardAndTheMapOffersTheNextLevel) {
    auto session = NewSession();
    StartPlaying(*session);
    auto& scene = session->World().ActiveScene();
    auto* level = scene.FindObjectOfType<Level>();
    auto* storage = session->World().ProjectContainer().TryGet<ResourceStorage>();
    ASSERT_TRUE(level && storage);
    const int before = storage->GetResource(Resource::Glimbleberry);
    const int reward = level->Config().Reward().GetValue(Resource::Glimbleberry);
    scene.FindObjectOfType<WinLose>()->WinByCheat();
    session->Advance(2.5);
    EXPECT_EQ(storage->GetResource(Resource::Glimbleberry), before + level->Money() + reward);
    EXPECT_EQ(session->Progress().GetLevelNum(1), 1);
    auto* win = UI::OpenWindowNamed(scene, "WinWindow");
    ASSERT_NE(win, nullptr);
    const auto continuePoint =
        Bot::ScreenPointOf(session->World(), UI::WindowButton(*win, "Continue")->GetGameObject());
    ASSERT_TRUE(continuePoint);
    session->Input().InjectTap(*continuePoint);
    session->Advance(0.5);
    EXPECT_EQ(session->World().ActiveScene().Name(), "MapScene");
    auto* play = Bot::FindSceneObject(session->World(), MapTruckPlayObject(1));
    ASSERT_NE(play, nullptr);
    const auto point = Bot::ScreenPointOf(session->World(), *play);
    ASSERT_TRUE(point);
    session->Input().InjectTap(*point);
    session->Advance(0.5);
    // The briefing offers the next level; its play opens it.
    EXPECT_EQ(UI::TopWindowName(session->World().ActiveScene()), "BriefingWindow");
    std::string error;
    auto* next = Bot::TapToPlay(*session, error);
    ASSERT_NE(next, nullptr) << error;
    EXPECT_EQ(next->LevelNum(), 1);
}

}  // namespace

namespace {

// A session whose level a bot plays, recording what the level announced (with the frame) and how it ended.
class RecordedRun {
public:
    RecordedRun(std::uint64_t seed, const char* botProfile)
        : _session(NewSession(Seeded(seed))), _bot(*Bot::ProfileNamed(botProfile), seed * 7919u + 1u) {}

    // Opens the level, taps its start screen and starts listening; false (with a test failure) otherwise.
    bool Start() {
        std::string error;
        _session->Start();
        _level = Bot::TapToPlay(*_session, error);
        if (_level == nullptr) {
            ADD_FAILURE() << error;
            return false;
        }
        auto& scene = _level->GetScene();
        auto& events = scene.GetContainer().Get<LevelEvents>();
        _group = &scene.GetContainer().Get<ClientsGroup>();
        _subscriptions +=
            events.AddNewOrderHandler.Subscribe([this](Client& c) { Note("order " + c.Name()); });
        _subscriptions += events.TakeDishHandler.Subscribe([this](Client& c, DishEnum dish) {
            Note("dish " + std::string(EnumName(dish)) + " to " + c.Name());
        });
        _subscriptions += events.GoAwayHandler.Subscribe([this](Client& c) { Note("gone " + c.Name()); });
        _subscriptions += events.BurntHandler.Subscribe([this](FoodSlot& s) { Note("burnt " + s.Name()); });
        _subscriptions +=
            events.MoveToTrashHandler.Subscribe([this](FoodSlot& s) { Note("trash " + s.Name()); });
        _subscriptions +=
            events.MoneyChangeHandler.Subscribe([this](int m) { Note("money " + std::to_string(m)); });
        _subscriptions += events.TimeIsOverHandler.Subscribe([this] { Note("time over"); });
        _subscriptions += events.WinLoseHandler.Subscribe([this](bool isWin) {
            Note(isWin ? "win" : "lose");
            _decided = true;
        });
        _bot.Attach(_session->World());
        return true;
    }
    // One frame of play, until the level is decided or has run far past any level's length.
    void Frame() {
        if (Done()) {
            return;
        }
        _bot.Step(_session->Input(), _session->World().GetTime().RealtimeSinceStartup());
        _session->Tick();
        ++_frames;
    }
    bool Done() const { return _decided || _frames >= MaxFrames; }

    bool Decided() const { return _decided; }
    int Money() const { return _level->Money(); }
    int Served() const { return _group->ClientsServiced(); }
    const std::vector<std::string>& Trace() const { return _trace; }

private:
    static constexpr long long MaxFrames = 60 * 600;
    static SessionOptions Seeded(std::uint64_t seed) {
        SessionOptions options;
        options.seed = seed;
        return options;
    }
    void Note(const std::string& what) { _trace.push_back(std::to_string(_frames) + " " + what); }

    std::unique_ptr<GameSession> _session;
    Bot::LevelBot _bot;
    Level* _level = nullptr;
    ClientsGroup* _group = nullptr;
    bool _decided = false;
    long long _frames = 0;
    std::vector<std::string> _trace;
    Engine::Subscriptions _subscriptions;
};

// Two sessions in one process, played frame by frame in turn to the end, end exactly as each does alone with
// the same seed: one that wins and one that idles until it loses, so a level clock, a departing client or a
// verdict heard across sessions would change the other's trace.
TEST(LevelScene, TwoRunsInOneProcessEachPlayTheirOwnLevel) {
    struct Setup {
        std::uint64_t seed;
        const char* bot;
    };
    const std::vector<Setup> setups = {{3, "perfect"}, {8, "idle"}};
    std::vector<std::unique_ptr<RecordedRun>> together;
    for (const auto& setup : setups) {
        together.push_back(std::make_unique<RecordedRun>(setup.seed, setup.bot));
        ASSERT_TRUE(together.back()->Start());
    }
    while (!together[0]->Done() || !together[1]->Done()) {
        for (auto& run : together) {
            run->Frame();
        }
    }
    for (std::size_t i = 0; i < setups.size(); ++i) {
        SCOPED_TRACE(setups[i].bot);
        RecordedRun alone(setups[i].seed, setups[i].bot);
        ASSERT_TRUE(alone.Start());
        while (!alone.Done()) {
            alone.Frame();
        }
        const RecordedRun& shared = *together[i];
        ASSERT_TRUE(alone.Decided());
        EXPECT_TRUE(shared.Decided());
        EXPECT_EQ(shared.Money(), alone.Money());
        EXPECT_EQ(shared.Served(), alone.Served());
        EXPECT_EQ(shared.Trace(), alone.Trace());
    }
    // The two really played differently: one verdict each, and not the same one.
    EXPECT_EQ(together[0]->Trace().back().substr(together[0]->Trace().back().rfind(' ') + 1), "win");
    EXPECT_EQ(together[1]->Trace().back().substr(together[1]->Trace().back().rfind(' ') + 1), "lose");
}

TEST(LevelScene, SessionsSharingOneContentSetNeitherReadTheFolderNorDisturbEachOther) {
    Engine::ContentErrors errors;
    const auto content = GameContent::LoadShared({}, errors);
    ASSERT_TRUE(content) << errors.ToString();
    SessionOptions options;
    options.content = content;
    options.contentRoot = "/nonexistent/content";  // never read: the content is given
    auto first = NewSession(options);
    auto second = NewSession(options);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(&first->Content(), &second->Content());
    second->Store().SetInt(ProgressManager::LevelNum + std::string("1"), 9);
    StartPlaying(*first);
    StartPlaying(*second);
    const std::vector<std::pair<GameSession*, int>> expected = {{first.get(), 0}, {second.get(), 9}};
    for (const auto& [session, levelNum] : expected) {
        session->Advance(1.0);
        auto* level = session->World().ActiveScene().FindObjectOfType<Level>();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->LevelNum(), levelNum);
        EXPECT_EQ(level->State(), LevelState::Playing);
    }
}

}  // namespace

#include "engine/animator/Animator.h"
#include "level/clients/Glimble.h"

namespace {

TEST(LevelScene, WalkersWalkInAndStandAtTheCounterThroughTheirAnimator) {
    auto session = NewSession();
    StartPlaying(*session);
    session->Advance(0.3);
    auto walkers = session->World().ActiveScene().FindObjectsOfType<Glimble>();
    ASSERT_FALSE(walkers.empty());
    auto* animator = walkers.front()->GetGameObject().GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    session->Advance(6.0);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

}  // namespace
