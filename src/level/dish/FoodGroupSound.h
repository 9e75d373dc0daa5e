#pragma once
// The cooking loop of a group of slots: it plays while at least one of them cooks and the level is playing;
// it pauses with the level and when the level is judged, and resumes when play goes on.

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class AudioSource;
}

namespace Zuzuvidi {
struct LevelEvents;
struct LevelFlowEvents;

class FoodSlot;
class Level;

class FoodGroupSound : public Engine::Component {
public:
    // Authored settings: the loop and the slots it covers.
    Engine::AudioSource* _cookingSound = nullptr;
    std::vector<FoodSlot*> _slots;

    void Construct(Engine::Container& container) override;
    void Start() override;

    // Pauses the loop (the level was judged; also the level's pause).
    void Pause();
    // Resumes a paused loop.
    void Resume();

    bool IsPlaying() const { return _isPlaying; }
    bool IsPaused() const { return _isPaused; }
    // Heard: playing and not paused.
    bool IsAudible() const { return _isPlaying && !_isPaused; }

private:
    void OnStartCooking();
    void OnCookComplete();
    void OnLevelPause(Level& level);

    bool _isPaused = false;
    bool _isPlaying = false;
    LevelEvents* _events = nullptr;
    LevelFlowEvents* _flow = nullptr;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi
