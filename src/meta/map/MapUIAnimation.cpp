/*
 * Slides the map's panels in at the start and out when the briefing's play is pressed. AnimateIn
 * and AnimateOut each build a list of slides with start and end points and give it to Run, which
 * moves them all with a single tween owned by this component. The buttons and the settings button
 * open only when the slide in completes, but hide before the slide out begins.
 */
#include "meta/map/MapUIAnimation.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "meta/map/MapWindows.h"

namespace Zuzuvidi {

void MapButtonAnimator::Play(const char* state) {
    _lastState = state;
    // Compares pointers, not text, so callers must pass the class's own Open or Hide constant.
    GetGameObject().SetActive(state == Open);
}

void MapUIAnimation::Construct(Engine::Container& container) {
    _briefing = &container.Get<IBriefingWindow>();
}

void MapUIAnimation::Start() {
    // Subscribed before the first slide, so play is answered from then on; OnDestroy drops the
    // subscription because the handler captures this.
    _clickPlay = _briefing->ClickPlayHandler().Subscribe([this] { AnimateOut(); });
    AnimateIn();
}

void MapUIAnimation::Run(std::vector<Slide> slides, const AnimationCurveConfig& config,
                         std::function<void()> done) {
    _duration = config.Duration();
    // A slide still running would write the same panel positions as the new one.
    GetWorld().Tweens().KillOwner(this);
    auto handle = GetWorld()
                      .Tweens()
                      .Progress(
                          [slides](float t) {
                              for (const auto& slide : slides) {
                                  // The panel moves in proportion to t: from y = 325 to y = -50, t
                                  // = 0.5 puts it at 137.5.
                                  slide.panel->SetAnchoredPosition(slide.from + (slide.to - slide.from) * t);
                              }
                          },
                          _duration)
                      .SetOwner(this);
    config.ShapeTween(handle);
    if (done) {
        handle.OnComplete(std::move(done));
    }
}

void MapUIAnimation::AnimateIn() {
    std::vector<Slide> slides;
    for (auto* panel : {_topPanel, _moneyPanel, _bottomPanel}) {
        if (panel == nullptr) {
            continue;
        }
        // The panel's current position is taken as its final place, so the panels must be at rest
        // in their layout when this runs.
        const Engine::Vector2 end = panel->AnchoredPosition();
        const float offset = panel == _bottomPanel ? -SlideDistance : SlideDistance;
        const Engine::Vector2 start = end + Engine::Vector2{0.0f, offset};
        // Moved out at once, so the panel does not depend on the tween's first step to leave its
        // place. With a distance of 375, a top panel at y = -50 starts at 325 and a bottom panel
        // at y = 60 starts at -315.
        panel->SetAnchoredPosition(start);
        slides.push_back({panel, start, end});
    }
    Run(std::move(slides), _animationInCurveConfig, [this] {
        for (auto* animator : _buttonsAnimators) {
            animator->Play(MapButtonAnimator::Open);
        }
        if (_settingsButton != nullptr) {
            _settingsButton->SetActive(true);
        }
    });
}

void MapUIAnimation::AnimateOut() {
    // The entries are used without a check, so the list must not hold null.
    for (auto* animator : _buttonsAnimators) {
        animator->Play(MapButtonAnimator::Hide);
    }
    if (_settingsButton != nullptr) {
        _settingsButton->SetActive(false);
    }
    std::vector<Slide> slides;
    for (auto* panel : {_topPanel, _moneyPanel, _bottomPanel}) {
        if (panel == nullptr) {
            continue;
        }
        // Starts from where the panel is now, so leaving during the slide in causes no jump.
        const Engine::Vector2 start = panel->AnchoredPosition();
        const float offset = panel == _bottomPanel ? -SlideDistance : SlideDistance;
        slides.push_back({panel, start, start + Engine::Vector2{0.0f, offset}});
    }
    Run(std::move(slides), _animationCurveConfig, {});
}

}  // namespace Zuzuvidi
