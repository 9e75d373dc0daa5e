/*
 * Plays a one-time sprite flash when an item's grade differs from its last recorded grade. Start
 * compares the two and arms the effect, then Update advances a timer, feeds the curve's value to
 * the renderer and switches itself off at the end. Later frames find the effect disarmed and put
 * the update hook to rest.
 */
#include "meta/upgrades/UpgradeEffect.h"

#include <algorithm>

#include "engine/Container.h"
#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "level/Level.h"
#include "progress/ProgressManager.h"
#include "progress/upgrades/UpgradeShopItem.h"

namespace Zuzuvidi {

float UpgradeFlashCurve::Evaluate(float t) const {
    if (keys.empty()) {
        return 0.0f;
    }
    if (t <= keys.front().first) {
        return keys.front().second;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const auto& [t1, v1] = keys[i];
        if (t <= t1) {
            const auto& [t0, v0] = keys[i - 1];
            const float span = t1 - t0;
            return span <= 0.0f ? v1 : v0 + (v1 - v0) * (t - t0) / span;
        }
    }
    return keys.back().second;
}

UpgradeFlashCurve UpgradeFlashCurve::Flash(float duration) {
    return UpgradeFlashCurve{{{0.0f, 0.0f}, {0.25f, 1.0f}, {0.5f, 0.4f}, {0.75f, 0.8f}, {1.0f, 0.0f}},
                             duration};
}

void UpgradeEffect::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
    _level = &container.Get<Level>();
}

void UpgradeEffect::Start() {
    // The floor keeps Update from dividing by zero.
    _time = std::max(_animationCurveConfig.duration, 0.01f);
    if (!_upgradeItem) {
        return;
    }
    const int restNum = _level->Restaraunt();
    _grade = _progressManager->GetItemUpgradeLevel(restNum, *_upgradeItem);
    _lastGrade = _progressManager->GetLastItemUpgradeLevel(restNum, *_upgradeItem);
    if (_grade != _lastGrade) {
        _timer = 0.0f;
        // Armed only with a renderer, so Update can use it unchecked.
        _isUpgraded = _renderer != nullptr;
    }
}

void UpgradeEffect::Update() {
    if (!_isUpgraded) {
        SetHookResting(kUpdate, true);  // the flash has played or was never due
        return;
    }
    _timer += GetTime().DeltaTime();
    const float phase = _timer / _time;
    _renderer->SetFillPhase(_animationCurveConfig.Evaluate(phase));
    // For a 1.2 s flash this is passed after 0.9 s.
    if (phase > 0.75f) {
        _skinChaged = true;
    }
    if (_timer > _time) {
        _isUpgraded = false;
        // The last frame may overshoot the end, so the fill is cleared explicitly.
        _renderer->SetFillPhase(0.0f);
    }
}

}  // namespace Zuzuvidi
