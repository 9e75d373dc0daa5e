#pragma once
// The look of a slot's dish: raw while cooking, cooked (per dish), burnt, empty, and the send look when it
// leaves. The looks are animation names played once on track 0 of the dish's skeleton; the view also keeps
// the one playing and the skin in use (a view without a skeleton still keeps them).

#include <functional>
#include <string>
#include <vector>

#include "common/Enums.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "level/config/Dish.h"
#include "level/cooking/DishLook.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Zuzuvidi {

class DishSound;
class FlyComponent;

// The cooked look of one dish.
struct DishAnimations {
    DishEnum DishType = DishEnum::RawMainDish;
    std::string Animation;
};

class DishView : public Engine::Component, public IDishLook {
public:
    // Authored settings.
    std::string _rawState;
    std::string _cookedState;
    std::string _burntState;
    std::string _emptyState;
    std::string _sendState;
    // Skin set before the send look plays (the slots reset to the setup pose); empty: none.
    std::string _sendSkin;
    std::vector<DishAnimations> _animations;
    // Switches the skeleton's skin to the dish's own when it is cooked.
    bool _skinSwitcher = false;
    DishSound* _dishSound = nullptr;
    // The flight of a sent dish; found on the same object when not set.
    FlyComponent* _flyComponent = nullptr;
    // The dish's skeleton; found on the same object or its children when not set.
    Engine::SkeletonAnimation* _skeletonAnimation = nullptr;

    // Fired once when a sent dish has landed (or at once when it is not flown); then its listeners are
    // dropped.
    Engine::Event<> OnAnimationEndedEvent;
    // Fired with the animation name whenever a look starts playing.
    Engine::Event<const std::string&> AnimationPlayed;

    void Start() override;

    void ShowRaw(const Dish& dish) override;
    void ShowCooked(const Dish& dish, DishEnum dishType) override;
    void ShowBurnt(const Dish& dish) override;
    void Hide() override;
    // Sends the dish to `target`. The flight (when the dish goes to a client, or without instant cooking)
    // runs `callback` when it lands; otherwise it runs at once.
    void Send(Engine::Vector3 target, std::function<void()> callback, bool isAutoDelivery,
              bool isInstantCooking, bool toClient) override;

    const std::string& CurrentAnimation() const { return _currentAnimation; }
    bool CurrentAnimationLoops() const { return _loop; }
    // Empty until a skin is set.
    const std::string& CurrentSkin() const { return _currentSkin; }
    // How many times the slots were reset to the setup pose (a send skin was applied).
    int SetupPoseResets() const { return _setupPoseResets; }

private:
    void Play(const std::string& animation, bool loop);
    void SetSkin(const std::string& skin, bool resetSlots);
    Engine::SkeletonAnimation* SkeletonView();
    void OnAnimationEnded();
    FlyComponent* Fly();

    std::string _currentAnimation;
    std::string _currentSkin;
    bool _loop = false;
    int _setupPoseResets = 0;
};

}  // namespace Zuzuvidi
