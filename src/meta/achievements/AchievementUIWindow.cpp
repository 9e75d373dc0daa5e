/*
 * Maps a small, fixed set of row widgets onto the book's longer list: slot i of the page shows
 * list row page * slots + i. Construct builds the book from the progress, the wallet and the bound
 * list, so it has to run before anything that reads _book. Opening goes back to the first page,
 * has the book list its rows again and draws them. Page turns and successful claims go to Draw,
 * which repaints the slots, the page text and both page buttons from _page and the book's rows.
 */
#include "meta/achievements/AchievementUIWindow.h"

#include <algorithm>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/DailyWindowLook.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi::Achievements {

void AchievementUI::Init(const AchievementRow& row, const Nixa::Localization::LocalizationManager& texts) {
    const Achievement& config = *row.achievement;
    if (image) {
        image->SetSprite(config.Icon);
    }
    if (title) {
        title->SetText(texts.GetString(config.TitleLocaleKey));
    }
    if (description) {
        description->SetText(DailyLook::WithCount(texts.GetString(config.DescriptionLocaleKey),
                                                  std::to_string(config.Goal.goalAmount)));
    }
    // Rewards beyond the row's slots are not shown.
    for (std::size_t i = 0; i < rewardsUI.size(); ++i) {
        // Tested before config.Rewards[i] is read: with three slots and two rewards the third slot
        // is hidden and its old sprite and text stay untouched.
        const bool shown = i < config.Rewards.size();
        DailyLook::Show(rewardsUI[i].image ? &rewardsUI[i].image->GetGameObject() : nullptr, shown);
        if (shown && rewardsUI[i].image) {
            rewardsUI[i].image->SetSprite(config.Rewards[i].RewardIcon);
        }
        if (shown && rewardsUI[i].text) {
            rewardsUI[i].text->SetText(std::to_string(config.Rewards[i].RewardAmount));
        }
    }
    const bool isDone = row.state == AchievementUIStateEnum::done;
    if (progressText) {
        progressText->SetText(std::to_string(row.progress) + "/" + std::to_string(config.Goal.goalAmount));
        progressText->GetGameObject().SetActive(!isDone);
    }
    // In a state that is neither active nor done, the claim mark, the button and the done mark are
    // all hidden and only the progress text remains.
    DailyLook::Show(claimable, row.state == AchievementUIStateEnum::active);
    DailyLook::Show(claimButton ? &claimButton->GetGameObject() : nullptr,
                    row.state == AchievementUIStateEnum::active);
    DailyLook::Show(done, isDone);
}

void AchievementUIWindow::Construct(Engine::Container& container) {
    UI::BaseWindow::Construct(container);
    _texts = &container.Get<Nixa::Localization::LocalizationManager>();
    // The bound list's pointer is dereferenced here, so it must be set before the window is
    // constructed.
    _book.emplace(container.Get<ProgressManager>(), container.Get<ResourceStorage>(),
                  *container.Get<const AchievementList>().achievements);
}

void AchievementUIWindow::Awake() {
    UI::BaseWindow::Awake();
    _clicks.Clear();
    for (std::size_t i = 0; i < achievementsUI.size(); ++i) {
        if (auto* button = achievementsUI[i].claimButton) {
            // The slot's index is captured, not an achievement: pages turn under the same button,
            // and OnClaimClick works out the list row at the time of the click.
            _clicks += button->AddListener([this, i] { OnClaimClick(i); });
        }
    }
    if (previousPage) {
        _clicks += previousPage->AddListener([this] { ShowPage(_page - 1); });
    }
    if (nextPage) {
        _clicks += nextPage->AddListener([this] { ShowPage(_page + 1); });
    }
}

void AchievementUIWindow::OnDestroy() {
    _clicks.Clear();
    UI::BaseWindow::OnDestroy();
}

void AchievementUIWindow::Show() {
    // Set before the update because Draw reads it; the page is drawn before the base class shows
    // the window.
    _page = 0;
    UpdateAchievements();
    UI::BaseWindow::Show();
}

void AchievementUIWindow::UpdateAchievements() {
    _book->UpdateAchievements();
    Draw();
}

int AchievementUIWindow::PageCount() const {
    // Rounds up: 11 rows on 5 slots give (11 + 4) / 5 = 3 pages. At least one slot is assumed,
    // which avoids dividing by zero, and an empty list still counts as one page, so the clamp in
    // ShowPage keeps a valid range.
    const std::size_t perPage = std::max<std::size_t>(achievementsUI.size(), 1);
    return std::max(1, static_cast<int>((_book->Rows().size() + perPage - 1) / perPage));
}

void AchievementUIWindow::ShowPage(int page) {
    // The page buttons pass _page - 1 or _page + 1 unchecked; a step past either end stays on that
    // end.
    _page = std::clamp(page, 0, PageCount() - 1);
    Draw();
}

void AchievementUIWindow::OnClaimClick(std::size_t rowOnPage) {
    // With 5 slots, slot 1 of page index 2 is list row 2 * 5 + 1 = 11. A refused claim leaves the
    // drawn page as it is.
    const std::size_t row = static_cast<std::size_t>(_page) * achievementsUI.size() + rowOnPage;
    if (_book->Claim(row)) {
        Draw();
    }
}

void AchievementUIWindow::Draw() {
    const auto& rows = _book->Rows();
    for (std::size_t i = 0; i < achievementsUI.size(); ++i) {
        const std::size_t row = static_cast<std::size_t>(_page) * achievementsUI.size() + i;
        // On a last page that is not full, the slots past the end of the list are hidden and not
        // filled, since there is no row to read.
        DailyLook::Show(achievementsUI[i].root, row < rows.size());
        if (row < rows.size()) {
            achievementsUI[i].Init(rows[row], *_texts);
        }
    }
    if (pageText) {
        pageText->SetText(std::to_string(_page + 1) + "/" + std::to_string(PageCount()));
    }
    if (previousPage != nullptr) {
        previousPage->SetInteractable(_page > 0);
    }
    if (nextPage != nullptr) {
        nextPage->SetInteractable(_page + 1 < PageCount());
    }
}

}  // namespace Zuzuvidi::Achievements
