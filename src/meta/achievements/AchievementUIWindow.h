#pragma once
// The achievements window: a page of rows at a time, each row an achievement drawn as claimable, done or
// locked with its icon, title, description, rewards and progress, and its claim button. The rows are listed
// again each time the window opens and after every claim (AchievementBook keeps their order and pays the
// claims). The scene builder hands over the widgets.

#include <optional>
#include <vector>

#include "engine/Event.h"
#include "meta/achievements/AchievementBook.h"
#include "meta/windows/BaseWindow.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi::Achievements {

// The achievements the window lists, bound in the container.
struct AchievementList {
    const std::vector<Achievement>* achievements = nullptr;
};

struct RewardUI {
    Engine::Image* image = nullptr;
    Engine::Text* text = nullptr;
};

// One row of a page.
struct AchievementUI {
    Engine::GameObject* root = nullptr;
    Engine::GameObject* claimable = nullptr;
    Engine::Image* image = nullptr;
    Engine::Text* title = nullptr;
    Engine::Text* description = nullptr;
    std::vector<RewardUI> rewardsUI;
    Engine::Text* progressText = nullptr;
    Engine::Button* claimButton = nullptr;
    Engine::GameObject* done = nullptr;

    void Init(const AchievementRow& row, const Nixa::Localization::LocalizationManager& texts);
};

class AchievementUIWindow : public UI::BaseWindow {
public:
    std::vector<AchievementUI> achievementsUI;
    Engine::Button* previousPage = nullptr;
    Engine::Button* nextPage = nullptr;
    Engine::Text* pageText = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override;
    void Show() override;

    // Lists the rows again and draws the page.
    void UpdateAchievements();
    // The claim button of the row at this place of the page.
    void OnClaimClick(std::size_t rowOnPage);
    int Page() const { return _page; }
    int PageCount() const;
    void ShowPage(int page);
    const AchievementBook& Book() const { return *_book; }

private:
    void Draw();

    std::optional<AchievementBook> _book;
    const Nixa::Localization::LocalizationManager* _texts = nullptr;
    int _page = 0;
    Engine::Subscriptions _clicks;
};

}  // namespace Zuzuvidi::Achievements
