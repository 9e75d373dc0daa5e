#pragma once
// The flash that marks a station upgraded since the last level: in the first level played after an upgrade
// arrived (its level differs from the snapshot taken when the previous level scene ended), the station's
// sprite is lit up along a curve ("_FillPhase" of the renderer), once. The phase belongs to that one
// renderer (no material is shared), so nothing needs resetting when the scene goes.

#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Zuzuvidi {

class Level;
class ProgressManager;
class UpgradeShopItem;

// A curve over 0..1 (straight lines between keys, held past the ends) and how long it plays.
struct UpgradeFlashCurve {
    std::vector<std::pair<float, float>> keys;  // (time 0..1, value), in time order
    float duration = 1.0f;

    float Evaluate(float t) const;
    // Up from 0 to a full flash by a quarter, then back to 0.
    static UpgradeFlashCurve Flash(float duration);
};

class UpgradeEffect : public Engine::Component {
public:
    std::shared_ptr<const UpgradeShopItem> _upgradeItem;
    UpgradeFlashCurve _animationCurveConfig = UpgradeFlashCurve::Flash(1.2f);
    Engine::SpriteRenderer* _renderer = nullptr;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void Update() override;

    bool IsUpgraded() const { return _isUpgraded; }
    // True once the flash passed three quarters (where a skin change would hide best).
    bool SkinChanged() const { return _skinChaged; }

private:
    ProgressManager* _progressManager = nullptr;
    Level* _level = nullptr;
    int _grade = 0;
    int _lastGrade = 0;
    bool _isUpgraded = false;
    float _timer = 0.0f;
    float _time = 1.0f;
    bool _skinChaged = false;
};

}  // namespace Zuzuvidi
