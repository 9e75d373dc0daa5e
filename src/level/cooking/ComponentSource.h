#pragma once
// A food source the player taps: it puts its component into its station (or its single slot), plays its tap
// animation and its sound.

#include <string>

#include "common/Enums.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Zuzuvidi {

class FoodSlot;
class SlotsGroup;

class ComponentSource : public Engine::Component {
public:
    // Fired on every tap, whether or not a slot took the component.
    static inline Engine::Event<FoodComponentEnum> AddComponentHandler;

    // Authored settings: a target station, or a single target slot.
    FoodSlot* _foodSlot = nullptr;
    SlotsGroup* _slotsGroup = nullptr;
    FoodComponentEnum _foodComponent = FoodComponentEnum::RawMainDish;
    // Animation played once on a tap.
    std::string _clickState;
    // Sound played on a tap (a clip name).
    std::string _audioClip;

    // The tap: true when a slot took the component.
    bool AddToSlot();

    // The last animation played on track 0 and how many times the tap sound played (the views follow these).
    const std::string& PlayedAnimation() const { return _playedAnimation; }
    int SoundsPlayed() const { return _soundsPlayed; }
    // Fired with the animation name when the tap animation starts and with the clip when the sound plays.
    Engine::Event<const std::string&> AnimationPlayed;
    Engine::Event<const std::string&> SoundPlayed;

private:
    std::string _playedAnimation;
    int _soundsPlayed = 0;
};

}  // namespace Zuzuvidi
