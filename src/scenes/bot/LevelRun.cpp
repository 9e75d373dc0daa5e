#include "scenes/bot/LevelRun.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "level/Level.h"
#include "level/LevelEvents.h"
#include "level/clients/Client.h"
#include "level/clients/ClientsGroup.h"
#include "level/outcome/WinLose.h"
#include "meta/windows/BaseWindow.h"
#include "meta/windows/WindowQueries.h"
#include "scenes/GameSession.h"
#include "scenes/bot/Bot.h"
#include "scenes/bot/MapRun.h"
#include "scenes/bot/ScreenPoints.h"
#include "services/scenes/SceneLoader.h"

namespace Zuzuvidi::Bot {
namespace {

// Real seconds the harness waits for a screen (a scene to load, a window to open) before giving up.
constexpr double ScreenWait = 10.0;
// Real seconds a player looks at a window before pressing its button.
constexpr double ResultReadingTime = 0.5;

bool TapObject(GameSession& session, const Engine::GameObject& object) {
    const auto point = ScreenPointOf(session.World(), object);
    return point && session.Input().InjectTap(*point);
}

}  // namespace

Level* CurrentLevel(GameSession& session) {
    auto* level = session.World().ActiveScene().FindObjectOfType<Level>(true);
    return level != nullptr && level->HasConfig() ? level : nullptr;
}

bool TickUntil(GameSession& session, double seconds, const std::function<bool()>& ready) {
    const long long frames = static_cast<long long>(seconds / session.Options().frameStep) + 1;
    for (long long i = 0; i < frames; ++i) {
        if (ready()) {
            return true;
        }
        session.Tick();
    }
    return ready();
}

Level* TapToPlay(GameSession& session, std::string& error) {
    Engine::GameObject* start = nullptr;
    bool pressedPlay = false;
    const bool shown = TickUntil(session, ScreenWait, [&] {
        start = FindSceneObject(session.World(), "StartScreen");
        if (CurrentLevel(session) != nullptr && start != nullptr && start->ActiveInHierarchy()) {
            return true;
        }
        // On the map the briefing comes first: its play loads the level. An offer over it is closed.
        if (!pressedPlay) {
            CloseTimedOffers(session);
            if (auto* briefing = UI::OpenWindowNamed(session.World().ActiveScene(), "BriefingWindow")) {
                if (auto* play = UI::WindowButton(*briefing, "Play");
                    play != nullptr && play->IsInteractable()) {
                    pressedPlay = TapObject(session, play->GetGameObject());
                }
            }
        }
        return false;
    });
    Level* level = CurrentLevel(session);
    if (!shown || level == nullptr) {
        error = "the level's start screen did not open";
        return nullptr;
    }
    if (!TapObject(session, *start) ||
        !TickUntil(session, 1.0, [&] { return level->State() == LevelState::Playing; })) {
        error = "a tap on the start screen did not start the level";
        return nullptr;
    }
    return level;
}

const char* OutcomeName(RunOutcome outcome) {
    switch (outcome) {
        case RunOutcome::Win:
            return "win";
        case RunOutcome::Lose:
            return "lose";
        case RunOutcome::Timeout:
            return "timeout";
        case RunOutcome::Error:
            return "error";
    }
    return "?";
}

const char* LossCauseName(LossCause cause) {
    switch (cause) {
        case LossCause::None:
            return "-";
        case LossCause::Clock:
            return "clock";
        case LossCause::Clients:
            return "clients";
        case LossCause::BonusGoal:
            return "bonus goal";
    }
    return "?";
}

RunResult PlayLevel(GameSession& session, LevelBot& bot, const RunLimits& limits) {
    RunResult result;
    result.restaurant = session.Options().restaurant;
    Level* level = TapToPlay(session, result.error);
    if (level == nullptr) {
        return result;
    }
    result.level = level->LevelNum() + 1;
    const auto& config = level->Config();
    result.goal = config.LevelGoal();
    result.target = config.LevelTarget();
    result.clients = config.ClientNum();
    result.dishesTotal = static_cast<int>(config.Dishes().size());

    bool decided = false;
    bool won = false;
    auto& events = level->GetScene().GetContainer().Get<LevelEvents>();
    Engine::Subscription judged = events.WinLoseHandler.Subscribe([&](bool isWin) {
        if (!decided) {
            decided = true;
            won = isWin;
        }
    });
    auto* group = session.World().ActiveScene().FindObjectOfType<ClientsGroup>(true);
    Engine::Subscription served;
    Engine::Subscription clientsLeft;
    // What had run out when the level finished: the judge finishes a level 2 s after the clock or the
    // clients run out, and at once when the bonus goal breaks.
    bool clientsOut = false;
    bool clockFirst = false;
    LossCause causeAtFinish = LossCause::None;
    if (group != nullptr) {
        served = group->ClientServicedHandler.Subscribe(
            [&](Client& client) { result.likes += client.HasLike() ? 1 : 0; });
        clientsLeft = group->AllClientsLeftHandler.Subscribe([&] {
            clockFirst = level->TimeIsOver();
            clientsOut = true;
        });
    }
    auto noteFinish = [&] {
        if (causeAtFinish != LossCause::None || level->State() != LevelState::Finished) {
            return;
        }
        if (level->TimeIsOver() && (!clientsOut || clockFirst)) {
            causeAtFinish = LossCause::Clock;
        } else if (clientsOut) {
            causeAtFinish = LossCause::Clients;
        } else {
            causeAtFinish = LossCause::BonusGoal;
        }
    };

    bot.Attach(session.World());
    auto& time = session.World().GetTime();
    const double startedAt = time.TimeSinceStart();
    const long long startFrame = time.FrameCount();
    // Real time bounds the run too, in case game time stood still.
    const double giveUpAt = time.RealtimeSinceStartup() + limits.gameSeconds * 2.0;
    while (!decided && time.TimeSinceStart() - startedAt < limits.gameSeconds &&
           time.RealtimeSinceStartup() < giveUpAt) {
        bot.Step(session.Input(), time.RealtimeSinceStartup());
        if (!bot.Error().empty()) {
            result.error = bot.Error();
            break;
        }
        session.Tick();
        noteFinish();
    }
    result.seconds = time.TimeSinceStart() - startedAt;
    result.frames = time.FrameCount() - startFrame;
    result.taps = bot.Taps();
    result.outcome = !decided ? RunOutcome::Timeout : won ? RunOutcome::Win : RunOutcome::Lose;
    if (!result.error.empty()) {
        result.outcome = RunOutcome::Error;
    } else if (result.outcome == RunOutcome::Lose) {
        result.lossCause = causeAtFinish != LossCause::None ? causeAtFinish : LossCause::BonusGoal;
    }
    result.money = level->Money();
    if (const auto* judge = session.World().ActiveScene().FindObjectOfType<WinLose>(true)) {
        result.goalCount = judge->CurrentGoalCount();
    }
    if (group != nullptr) {
        result.clientsServed = group->ClientsServiced();
        result.dishes = group->DishesReceived();
    }

    if (decided && limits.pressResultButton) {
        // Next after a win, try again after a loss, as a player would; the adventure's lose window has no
        // retry, only the way back to the map.
        const char* windowName = won ? "WinWindow" : "LoseWindow";
        UI::BaseWindow* window = nullptr;
        const bool open = TickUntil(session, ScreenWait, [&] {
            window = UI::OpenWindowNamed(session.World().ActiveScene(), windowName);
            return window != nullptr;
        });
        // A player reads the window before pressing (it fades in meanwhile).
        session.Advance(ResultReadingTime);
        const char* buttonName =
            won || (open && UI::WindowButton(*window, "Retry") == nullptr) ? "Continue" : "Retry";
        Engine::Button* button = open ? UI::WindowButton(*window, buttonName) : nullptr;
        if (button == nullptr || !TapObject(session, button->GetGameObject())) {
            result.error =
                std::string("the ") + windowName + " did not open with its " + buttonName + " button";
            return result;
        }
        // The button leaves the level scene for the map, after a win and after a loss (a restart goes through
        // the map, which opens the level again); the player goes on from there. In the adventure a popup may
        // come first (the final prize, or no lives left), whose button then leads to the map.
        UI::BaseWindow* popup = nullptr;
        const auto onMap = [&] { return session.World().ActiveScene().Name() == SceneLoader::MapScene; };
        TickUntil(session, ScreenWait, [&] {
            for (const char* name : {"WinAdventurePopup", "LoseAdventurePopup"}) {
                popup = onMap() ? nullptr : UI::OpenWindowNamed(session.World().ActiveScene(), name);
                if (popup != nullptr) {
                    return true;
                }
            }
            return onMap();
        });
        if (popup != nullptr) {
            session.Advance(ResultReadingTime);
            Engine::Button* next = UI::WindowButton(*popup, "Continue");
            if (next == nullptr || !TapObject(session, next->GetGameObject())) {
                result.error = popup->WindowName() + "'s Continue button could not be tapped";
                return result;
            }
        }
        if (!TickUntil(session, ScreenWait, onMap)) {
            result.error =
                std::string("the ") + windowName + "'s " + buttonName + " button did not lead to the map";
        }
    }
    return result;
}

}  // namespace Zuzuvidi::Bot
