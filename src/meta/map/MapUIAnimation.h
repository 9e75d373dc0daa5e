#pragma once
// The map's panels slide: in from outside the screen when the map opens (top and money panels from above,
// the bottom panel from below), then the buttons open and the settings button shows; out again when the
// player presses play in the briefing.

#include <functional>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Easing.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "meta/effects/AnimationCurveConfig.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Zuzuvidi {

class IBriefingWindow;
class MapLockBadge;

// A button that opens after the slide in and hides when the map slides out.
class MapButtonAnimator : public Engine::Component {
public:
    static constexpr const char* Open = "Open";
    static constexpr const char* Hide = "Hide";
    void Play(const char* state);
    const char* LastState() const { return _lastState; }

private:
    const char* _lastState = nullptr;
};

class MapUIAnimation : public Engine::Component {
public:
    // How far outside their places the panels start (and end).
    static constexpr float SlideDistance = 375.0f;

    AnimationCurveConfig _animationCurveConfig;    // out
    AnimationCurveConfig _animationInCurveConfig;  // in
    Engine::RectTransform* _topPanel = nullptr;
    Engine::RectTransform* _moneyPanel = nullptr;
    Engine::RectTransform* _bottomPanel = nullptr;
    Engine::GameObject* _settingsButton = nullptr;
    std::vector<MapButtonAnimator*> _buttonsAnimators;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override { _clickPlay = {}; }

    void AnimateIn();
    void AnimateOut();

private:
    struct Slide {
        Engine::RectTransform* panel = nullptr;
        Engine::Vector2 from;
        Engine::Vector2 to;
    };
    void Run(std::vector<Slide> slides, const AnimationCurveConfig& config, std::function<void()> done);

    IBriefingWindow* _briefing = nullptr;
    float _duration = 0.0f;
    Engine::Subscription _clickPlay;
};

}  // namespace Zuzuvidi
