#pragma once
// A food source the player taps: it puts its component into its station (or its single slot), plays its tap
// animation and its sound.

#include <string>

#include "common/Enums.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class AudioSource;
class SkeletonAnimation;
}  // namespace Engine

namespace Zuzuvidi {
struct LevelEvents;

class FoodSlot;
class SlotsGroup;

class ComponentSource final : public Engine::Component {
public:
    // Authored settings: a target station, or a single target slot.
    FoodSlot* _foodSlot = nullptr;
    SlotsGroup* _slotsGroup = nullptr;
    FoodComponentEnum _foodComponent = FoodComponentEnum::RawMainDish;
    // Animation played once on a tap.
    std::string _clickState;
    // Played on a tap; found on the same object when not set.
    Engine::AudioSource* _audioSource = nullptr;

    // Finds the source's skeleton among its children.
    void Construct(Engine::Container& container) override;
    void Start() override;

    // The tap: true when a slot took the component.
    bool AddToSlot();

    // The last tap animation and how many times the tap sound played.
    const std::string& PlayedAnimation() const { return _playedAnimation; }
    int SoundsPlayed() const { return _soundsPlayed; }

private:
    LevelEvents* _events = nullptr;
    Engine::SkeletonAnimation* _animation = nullptr;
    std::string _playedAnimation;
    int _soundsPlayed = 0;
};

}  // namespace Zuzuvidi
