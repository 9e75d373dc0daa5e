#include "meta/effects/AnimatedScale.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/Transform.h"

namespace Zuzuvidi {

void AnimatedScale::Play() {
    _time = 0.0f;
    _isPlaying = true;
}

void AnimatedScale::OnEnable() {
    if (_playOnEnable) {
        Play();
    }
}

void AnimatedScale::Update() {
    if (!_isPlaying) {
        return;
    }
    // The last frame lands exactly on the curve's end, so the pulse always settles where it was authored.
    const float progress = _duration > 0.0f ? std::min(_time / _duration, 1.0f) : 1.0f;
    const float scale = _scaleFactor * _curve.Evaluate(progress) + _scaleAdditive;
    GetTransform().SetLocalScale({scale, scale});
    _time += GetTime().UnscaledDeltaTime();
    if (progress >= 1.0f) {
        _isPlaying = false;
    }
}

}  // namespace Zuzuvidi
