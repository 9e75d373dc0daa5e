#pragma once
// Dresses a dish's skeleton in the skins of the dish's components at the player's grades (see DishSkins.h).
// The world switcher finds its skeleton among its children when it starts; it can start from the skins of
// upgrade-driven parts (a station's body) and add the upgrade skin of its own object to every dish. The UI
// switcher does the same for a UI skeleton (the copy of a dish flying on the overlay), without those extras.

#include <vector>

#include "engine/Component.h"

namespace Engine {
class Skeleton;
class SkeletonAnimation;
class SkeletonGraphic;
}  // namespace Engine

namespace Zuzuvidi {

class Dish;
class Level;
class ProgressManager;
class SkeletonSkinByUpgrade;

class SkeletonSkinSwitcher : public Engine::Component {
public:
    // Authored settings.
    std::vector<SkeletonSkinByUpgrade*> _initialSkins;
    bool _addSkinFromUpgrade = false;

    void Construct(Engine::Container& container) override;
    void Start() override;

    void Show(const Dish& dish);

private:
    // Finds the skeleton (and the upgrade skin) again; false, with an error, when there is none.
    bool LookUp();

    ProgressManager* _progressManager = nullptr;
    Level* _level = nullptr;
    Engine::SkeletonAnimation* _skeleton = nullptr;
    SkeletonSkinByUpgrade* _skinByUpgrade = nullptr;
};

class SkeletonSkinUISwitcher : public Engine::Component {
public:
    void Construct(Engine::Container& container) override;
    void Awake() override;

    void Show(const Dish& dish);

private:
    ProgressManager* _progressManager = nullptr;
    Level* _level = nullptr;
    Engine::SkeletonGraphic* _skeleton = nullptr;
};

}  // namespace Zuzuvidi
