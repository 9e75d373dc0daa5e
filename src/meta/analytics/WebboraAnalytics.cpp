/*
 * Turns level events and rewarded adverts into text events for the portal page. Start subscribes
 * to the sources in the project container; each level start then stores the level's label in
 * _lastLevelNum and moves _winLose to that level's scene. The outcome handler reads the stored
 * label, so a level's start and outcome carry the same one.
 */
#include "meta/analytics/WebboraAnalytics.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "level/Level.h"
#include "level/LevelEvents.h"
#include "level/LevelFlowEvents.h"
#include "services/ads/Webbora.h"
#include "services/analytics/PortalAnalyticsPage.h"

namespace Zuzuvidi {

void WebboraAnalytics::Construct(Engine::Container& container) {
    _projectContainer = &container;
    _page = &container.Get<Analytics::PortalAnalyticsPage>();
}

void WebboraAnalytics::Start() {
    _levelStart = _projectContainer->Get<LevelFlowEvents>().LevelStartHandler.Subscribe(
        [this](Level& level) { OnLevelStart(level); });
    _rewarded = _projectContainer->Get<Webbora>().OnRewardGame.Subscribe([this] { RewardedAdWatched(); });
}

void WebboraAnalytics::OnDestroy() {
    // The handlers capture this, so they must be dropped before the component is gone.
    _levelStart.Reset();
    _rewarded.Reset();
    _winLose.Reset();
}

void WebboraAnalytics::OnLevelStart(Level& level) {
    _lastLevelNum = std::to_string(level.Restaraunt()) + "_" + std::to_string(level.LevelNum() + 1);
    Send("level_" + _lastLevelNum + "_start");
    // The outcome is the level scene's own event: follow the scene that started.
    auto* events = level.GetGameObject().GetScene().GetContainer().TryGet<LevelEvents>();
    // The assignment replaces the subscription to the previous level. A scene without LevelEvents
    // gets an empty one, so its outcome is not reported.
    _winLose = events ? events->WinLoseHandler.Subscribe([this](bool isWin) {
        Send("level_" + _lastLevelNum + (isWin ? "_complete" : "_fail"));
    })
                      : Engine::Subscription();
}

void WebboraAnalytics::Send(const std::string& text) {
    _page->SendAnalyticsEvent(text);
}

}  // namespace Zuzuvidi
