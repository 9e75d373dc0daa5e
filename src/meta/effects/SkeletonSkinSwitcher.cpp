/*
 * Both switchers build a list of skins for a dish with GradeSkins and put it on with ApplySkins,
 * which replaces the whole previous look. Construct must run first, since Show reads the level's
 * restaurant and the player's progress. The world switcher searches for its skeleton on each Start
 * and Show, while the UI one keeps what Awake found and searches again only if that was nothing.
 */
#include "meta/effects/SkeletonSkinSwitcher.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/skeleton/SkeletonComponents.h"
#include "level/Level.h"
#include "meta/effects/DishSkins.h"
#include "meta/upgrades/SkeletonSkinByUpgrade.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi {

void SkeletonSkinSwitcher::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
    _level = &container.Get<Level>();
}

bool SkeletonSkinSwitcher::LookUp() {
    _skeleton = GetGameObject().GetComponentInChildren<Engine::SkeletonAnimation>(true);
    if (_skeleton == nullptr || !_skeleton->HasSkeleton()) {
        Engine::Log::Error("SkeletonSkinSwitcher: no skeleton under " + GetGameObject().Name());
        // A component without a loaded skeleton counts as none, so the pointer is not kept.
        _skeleton = nullptr;
        return false;
    }
    if (_addSkinFromUpgrade) {
        _skinByUpgrade = GetGameObject().GetComponent<SkeletonSkinByUpgrade>();
    }
    return true;
}

void SkeletonSkinSwitcher::Start() {
    // The lookup comes first, so a missing skeleton is logged even when there are no initial
    // skins.
    if (!LookUp() || _initialSkins.empty()) {
        return;
    }
    std::vector<const Engine::Skin*> skins;
    for (SkeletonSkinByUpgrade* part : _initialSkins) {
        if (part == nullptr) {
            continue;
        }
        // Init comes before CurrentSkin is read, so this does not depend on whether the part has
        // started yet. A null skin is harmless here, as ApplySkins skips it.
        part->Init();
        skins.push_back(part->CurrentSkin());
    }
    ApplySkins(_skeleton->GetSkeleton(), skins);
}

void SkeletonSkinSwitcher::Show(const Dish& dish) {
    if (!LookUp()) {
        return;
    }
    Engine::Skeleton& skeleton = _skeleton->GetSkeleton();
    auto skins = GradeSkins(skeleton, dish, _level->Restaraunt(), *_progressManager);
    if (_addSkinFromUpgrade && _skinByUpgrade != nullptr) {
        // Added last, so the upgrade's attachment wins where a dish skin fills the same place.
        skins.push_back(_skinByUpgrade->GetSkin());
    }
    ApplySkins(skeleton, skins);
}

void SkeletonSkinUISwitcher::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
    _level = &container.Get<Level>();
}

void SkeletonSkinUISwitcher::Awake() {
    _skeleton = GetGameObject().GetComponentInChildren<Engine::SkeletonGraphic>(true);
}

void SkeletonSkinUISwitcher::Show(const Dish& dish) {
    if (_skeleton == nullptr) {
        Awake();  // a skeleton added after this component woke
    }
    if (_skeleton == nullptr || !_skeleton->HasSkeleton()) {
        Engine::Log::Error("SkeletonSkinUISwitcher: no UI skeleton under " + GetGameObject().Name());
        return;
    }
    Engine::Skeleton& skeleton = _skeleton->GetSkeleton();
    ApplySkins(skeleton, GradeSkins(skeleton, dish, _level->Restaraunt(), *_progressManager));
}

}  // namespace Zuzuvidi
