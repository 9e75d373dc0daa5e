#pragma once
// Tells the portal page what the player does, for the portal's own analytics: a level's start
// ("level_1_3_start", restaurant and level from 1), its outcome ("level_1_3_complete" or "_fail"), a rewarded
// advert watched and the shop screens opened. It lives for the run on a project object; the level scene's
// outcome is followed from each level's start.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Zuzuvidi {

class Level;

namespace Analytics {
class PortalAnalyticsPage;
}

class WebboraAnalytics : public Engine::Component {
public:
    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override;

    // The portal's rewarded advert (followed on the bridge) and the screens, whose windows call these when
    // they open.
    void RewardedAdWatched() { Send("watch_rewarded_ad"); }
    void UpgradesOpened() { Send("open_upgrades"); }
    void ShopOpened() { Send("open_shop"); }
    void IconsScreenOpened() { Send("open_icons_screen"); }
    void AssistantScreenOpened() { Send("open_assistant_screen"); }

    const std::string& LastLevelNum() const { return _lastLevelNum; }

private:
    void OnLevelStart(Level& level);
    void Send(const std::string& text);

    Engine::Container* _projectContainer = nullptr;
    Analytics::PortalAnalyticsPage* _page = nullptr;
    std::string _lastLevelNum;
    Engine::Subscription _levelStart;
    Engine::Subscription _winLose;
    Engine::Subscription _rewarded;
};

}  // namespace Zuzuvidi
