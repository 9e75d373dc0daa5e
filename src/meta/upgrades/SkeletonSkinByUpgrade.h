#pragma once
// Dresses a skeleton (a truck, a station) in the skin of an upgrade level: "Grade" + (level + 1), under
// "<prefix>/" when a prefix is set (levels 0, 1, 2 give Grade1, Grade2, Grade3, or Truck/Grade3 with the
// prefix Truck). Init() uses the station's level when a station is set, else the food component's; GetSkin()
// asks the other way round (the food component first), as the skin switcher expects.

#include <string>

#include "common/Enums.h"
#include "common/Optional.h"
#include "engine/Component.h"

namespace Engine {
class Skin;
class SkeletonAnimation;
}  // namespace Engine

namespace Zuzuvidi {

class Level;
class ProgressManager;

class SkeletonSkinByUpgrade : public Engine::Component {
public:
    bool _updateOnStart = true;
    std::string _skinPrefix;
    Optional<FoodComponentEnum> _foodComponent;
    Optional<UpgradeEnum> _upgradeItem;
    std::string _defaultAnimation;

    // "Grade1", "Van/Grade3".
    static std::string SkinName(const std::string& prefix, int number);

    void Construct(Engine::Container& container) override;
    void Start() override;

    void Init();
    // The skin for the current level, or null (no skeleton, neither field set, or no such skin).
    const Engine::Skin* GetSkin();
    const Engine::Skin* GetSkin(int skinNum);
    const Engine::Skin* CurrentSkin() const { return _currentSkin; }
    int Grade() const { return _grade; }

private:
    Engine::SkeletonAnimation* FindSkeleton();

    ProgressManager* _progressManager = nullptr;
    Level* _level = nullptr;
    Engine::SkeletonAnimation* _skeletonAnimation = nullptr;
    const Engine::Skin* _currentSkin = nullptr;
    int _grade = 0;
};

}  // namespace Zuzuvidi
