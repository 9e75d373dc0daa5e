/*
 * Picks a skin from the player's upgrade progress and puts it on a skeleton found among the
 * object's children. Init does the whole job and records the grade and skin, on Start or when
 * called later; the GetSkin overloads only look a skin up and leave the skeleton as it is.
 */
#include "meta/upgrades/SkeletonSkinByUpgrade.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonComponents.h"
#include "level/Level.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi {

std::string SkeletonSkinByUpgrade::SkinName(const std::string& prefix, int number) {
    return prefix + (prefix.empty() ? "" : "/") + "Grade" + std::to_string(number);
}

void SkeletonSkinByUpgrade::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
    _level = &container.Get<Level>();
}

void SkeletonSkinByUpgrade::Start() {
    if (_updateOnStart) {
        Init();
    }
}

// The component is cached, but whether it has a skeleton is asked on every call, so a null result
// now can become a valid one later.
Engine::SkeletonAnimation* SkeletonSkinByUpgrade::FindSkeleton() {
    if (_skeletonAnimation == nullptr) {
        _skeletonAnimation = GetGameObject().GetComponentInChildren<Engine::SkeletonAnimation>(true);
    }
    return _skeletonAnimation != nullptr && _skeletonAnimation->HasSkeleton() ? _skeletonAnimation : nullptr;
}

const Engine::Skin* SkeletonSkinByUpgrade::GetSkin(int skinNum) {
    Engine::SkeletonAnimation* animation = FindSkeleton();
    if (animation == nullptr) {
        return nullptr;
    }
    return animation->GetSkeleton().Data().FindSkin(SkinName(_skinPrefix, skinNum));
}

void SkeletonSkinByUpgrade::Init() {
    const int restNum = _level->Restaraunt();
    _grade = 0;
    if (_foodComponent.Enabled()) {
        _grade = _progressManager->GetFoodLevel(restNum, _foodComponent.Value()) + 1;
    }
    // This check comes second, so it overwrites the food grade when both are set: food level 0 and
    // upgrade level 2 end as grade 3. With neither set the grade stays 0.
    if (_upgradeItem.Enabled()) {
        _grade = _progressManager->GetUpgradeLevel(restNum, _upgradeItem.Value()) + 1;
    }
    _currentSkin = GetSkin(_grade);
    Engine::SkeletonAnimation* animation = FindSkeleton();
    if (animation == nullptr) {
        return;
    }
    Engine::Skeleton& skeleton = animation->GetSkeleton();
    if (_currentSkin != nullptr) {
        skeleton.SetSkin(*_currentSkin);
        // The slots are reset after the skin change so that they show the new skin's attachments.
        skeleton.SetSlotsToSetupPose();
    }
    if (!_defaultAnimation.empty()) {
        skeleton.SetAnimation(0, _defaultAnimation, false);
    }
    // Advancing by zero applies the skin and animation now, without moving time on.
    animation->Advance(0.0f);
}

const Engine::Skin* SkeletonSkinByUpgrade::GetSkin() {
    const int restNum = _level->Restaraunt();
    if (_foodComponent.Enabled()) {
        return GetSkin(_progressManager->GetFoodLevel(restNum, _foodComponent.Value()) + 1);
    }
    if (_upgradeItem.Enabled()) {
        return GetSkin(_progressManager->GetUpgradeLevel(restNum, _upgradeItem.Value()) + 1);
    }
    return nullptr;
}

}  // namespace Zuzuvidi
