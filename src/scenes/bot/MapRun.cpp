#include "scenes/bot/MapRun.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "level/Level.h"
#include "meta/windows/BaseWindow.h"
#include "meta/windows/WindowQueries.h"
#include "scenes/GameSession.h"
#include "scenes/OfferWindowsBuilder.h"
#include "scenes/bot/LevelRun.h"
#include "scenes/bot/ScreenPoints.h"
#include "scenes/bot/TutorialGuide.h"
#include "scenes/map/MapSceneBuilder.h"
#include "services/scenes/SceneLoader.h"

namespace Zuzuvidi::Bot {
namespace {

// Real seconds the harness waits for a scene or an answer to a tap before giving up.
constexpr double MapScreenWait = 10.0;
// Real seconds a player looks at the map or a window before tapping (panels and windows move in meanwhile).
constexpr double LookingTime = 0.6;
constexpr const char* Briefing = "BriefingWindow";
constexpr const char* Refill = "RefillLivesPopup";

bool OnMap(GameSession& session) {
    return session.World().ActiveScene().Name() == SceneLoader::MapScene;
}

UI::BaseWindow* OpenWindow(GameSession& session, const char* name) {
    return OnMap(session) ? UI::OpenWindowNamed(session.World().ActiveScene(), name) : nullptr;
}

bool Tap(GameSession& session, const Engine::GameObject& object) {
    const auto point = ScreenPointOf(session.World(), object);
    return point && session.Input().InjectTap(*point);
}

// The adventure's way to its briefing: the story window's start, then the path map's. A player who sees it
// locked and has the berries unlocks it first, as the window offers.
bool OpenAdventureBriefing(GameSession& session, std::string& error) {
    Engine::GameObject* unlock = nullptr;
    TickUntil(session, MapScreenWait, [&] {
        unlock = FindSceneObject(session.World(), "MapUI/TheStoryPopup/Panel/Locked/Unlock");
        auto* start = FindSceneObject(session.World(), "MapUI/TheStoryPopup/Panel/Unlocked/Start");
        return (unlock != nullptr && unlock->ActiveInHierarchy()) ||
               (start != nullptr && start->ActiveInHierarchy());
    });
    if (unlock != nullptr && unlock->ActiveInHierarchy()) {
        session.Advance(LookingTime);
        Tap(session, *unlock);
        session.Advance(LookingTime);
    }
    for (const char* path :
         {"MapUI/TheStoryPopup/Panel/Unlocked/Start", "MapUI/AdventureMapPopup/Panel/Start"}) {
        Engine::GameObject* button = nullptr;
        TickUntil(session, MapScreenWait, [&] {
            button = FindSceneObject(session.World(), path);
            return button != nullptr && button->ActiveInHierarchy();
        });
        session.Advance(LookingTime);
        if (button == nullptr || !button->ActiveInHierarchy() || !Tap(session, *button)) {
            error =
                std::string("the adventure's ") + path + " could not be tapped (is the adventure unlocked?)";
            return false;
        }
    }
    return true;
}

// Follows a map tutorial's prompts as a player would; true when one was followed.
bool FollowMapTutorial(GameSession& session, std::string& error) {
    constexpr int MaxPrompts = 20;  // more than any map tutorial has steps
    bool followed = false;
    for (int i = 0; i < MaxPrompts && OnMap(session); ++i) {
        const TutorialPrompt prompt = ReadTutorialPrompt(session.World());
        if (prompt.kind != TutorialPrompt::Kind::Tap) {
            break;
        }
        if (!session.Input().InjectTap(prompt.point)) {
            error = "the bot could not tap " + prompt.target;
            return followed;
        }
        followed = true;
        session.Advance(LookingTime);
    }
    return followed;
}

}  // namespace

void CloseTimedOffers(GameSession& session) {
    for (std::size_t pressed = 0; pressed < TimedOfferWindows.size() && OnMap(session); ++pressed) {
        const std::string top = UI::TopWindowName(session.World().ActiveScene());
        if (std::find(TimedOfferWindows.begin(), TimedOfferWindows.end(), top) == TimedOfferWindows.end()) {
            return;
        }
        session.Input().InjectKeyDown(Engine::Key::Escape);
        session.Advance(LookingTime);
    }
}

MapVisit OpenNextLevel(GameSession& session, int restNum, std::string& error) {
    const bool adventure = restNum == Level::AdventureRestaurant;
    const std::string playPath = adventure ? "MapUI/AdventureButton" : MapTruckPlayObject(restNum);
    Engine::GameObject* play = nullptr;
    TickUntil(session, MapScreenWait, [&] {
        if (CurrentLevel(session) != nullptr) {
            return true;
        }
        play = OnMap(session) ? FindSceneObject(session.World(), playPath) : nullptr;
        return play != nullptr;
    });
    if (CurrentLevel(session) != nullptr) {
        return MapVisit::LevelOpened;
    }
    if (play == nullptr) {
        error = "the map did not open";
        return MapVisit::Error;
    }
    session.Advance(LookingTime);
    CloseTimedOffers(session);
    const bool followed = FollowMapTutorial(session, error);
    if (followed && TickUntil(session, LookingTime * 2,
                              [&] { return !OnMap(session) || CurrentLevel(session) != nullptr; })) {
        // The tutorial led to the level (its last step is the briefing's play).
        if (!TickUntil(session, MapScreenWait, [&] { return CurrentLevel(session) != nullptr; })) {
            error = "the level did not open from the map's tutorial";
            return MapVisit::Error;
        }
        return MapVisit::LevelOpened;
    }
    if (!error.empty()) {
        return MapVisit::Error;
    }
    if (followed) {
        // An offer that waited for the tutorial's windows to close shows now: close it as a player would.
        session.Advance(LookingTime);
        CloseTimedOffers(session);
    }
    // After a restart the map opens the briefing (or, at no lives, the refill popup) by itself.
    if (OpenWindow(session, Briefing) == nullptr && OpenWindow(session, Refill) == nullptr) {
        if (!play->ActiveInHierarchy()) {
            error = "the truck of restaurant " + std::to_string(restNum) + " is locked on the map";
            return MapVisit::Error;
        }
        if (!Tap(session, *play)) {
            error = "the truck's play button could not be tapped";
            return MapVisit::Error;
        }
        if (adventure && !OpenAdventureBriefing(session, error)) {
            return MapVisit::Error;
        }
        TickUntil(session, MapScreenWait, [&] {
            return CurrentLevel(session) != nullptr || OpenWindow(session, Briefing) != nullptr ||
                   OpenWindow(session, Refill) != nullptr;
        });
    }
    if (OpenWindow(session, Refill) != nullptr) {
        return MapVisit::NoLives;
    }
    if (UI::BaseWindow* briefing = OpenWindow(session, Briefing)) {
        session.Advance(LookingTime);
        CloseTimedOffers(session);
        Engine::Button* button = UI::WindowButton(*briefing, "Play");
        TickUntil(session, MapScreenWait, [&] { return button == nullptr || button->IsInteractable(); });
        if (button == nullptr || !Tap(session, button->GetGameObject())) {
            error = "the briefing's play button could not be tapped";
            return MapVisit::Error;
        }
    }
    if (!TickUntil(session, MapScreenWait, [&] { return CurrentLevel(session) != nullptr; })) {
        error = "the level did not open from the map";
        return MapVisit::Error;
    }
    return MapVisit::LevelOpened;
}

}  // namespace Zuzuvidi::Bot
