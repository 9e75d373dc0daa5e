/*
 * Simple versions of the level briefing, the lives view and the no-lives popup: one loads the
 * level at once, one writes the lives to a label, and one writes to the log.
 */
#include "scenes/map/MapStandIns.h"

#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "level/config/RestarauntConfig.h"
#include "progress/ProgressManager.h"
#include "services/scenes/SceneLoader.h"

namespace Zuzuvidi {

void StartLevelBriefing::Construct(Engine::Container& container) {
    _loader = &container.Get<SceneLoader>();
}

// Just the scene's name is kept; the level and the other arguments are not used. Call this before
// Show, which does nothing while the name is empty.
void StartLevelBriefing::SetInfo(const RestarauntConfig& restaurant, int, const LevelConfig&, bool) {
    _sceneName = restaurant.SceneName();
}

void StartLevelBriefing::Show() {
    if (_sceneName.empty()) {
        return;
    }
    // Listeners hear the play click before the load is requested, so they can still prepare for
    // the level.
    _clickPlay.Invoke();
    _loader->Load(_sceneName, 0.0f, SceneLoader::FadeType::FadeIn);
}

void ProgressLivesView::Construct(Engine::Container& container) {
    _progress = &container.Get<ProgressManager>();
}

int ProgressLivesView::LivesCount() const {
    return _progress->GetLives();
}

void ProgressLivesView::Update() {
    // A life comes back every half hour: look again a few times a second, not every frame.
    if (GetWorld().GetTime().FrameCount() % 30 == 0) {
        Show();
    }
}

void ProgressLivesView::Show() {
    const int lives = LivesCount();
    // The label is rewritten when the count has changed, so repeated calls are cheap.
    if (lives != _shown && _livesText != nullptr) {
        _livesText->SetText(std::to_string(lives));
    }
    _shown = lives;
}

void NoLivesNotice::Show(ILivesView& livesView) {
    ++_shown;
    Engine::Log::Info("Map: no lives (" + std::to_string(livesView.LivesCount()) +
                      "); a life comes back every 30 minutes");
}

}  // namespace Zuzuvidi
