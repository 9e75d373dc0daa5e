#pragma once
// Keeps what happened in one level scene, each fact at the level's own second (game time while the level
// plays), for the lose window's debrief. It only listens: nothing of the level's rules reads it.

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "meta/debrief/LevelMoments.h"

namespace Zuzuvidi {
class Level;
struct LevelEvents;
}  // namespace Zuzuvidi

namespace Zuzuvidi::Debrief {

class LevelMomentLog : public Engine::Component {
public:
    void Construct(Engine::Container& container) override;
    void Update() override;
    void OnDestroy() override { _subscriptions.Clear(); }

    void Add(FactKind kind) { _facts.push_back({_seconds, kind}); }
    const std::vector<LevelFact>& Facts() const { return _facts; }
    float Seconds() const { return _seconds; }
    // The moments that cost the level so far.
    std::vector<Moment> Moments() const;

private:
    Level* _level = nullptr;
    float _seconds = 0.0f;
    std::vector<LevelFact> _facts;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi::Debrief
