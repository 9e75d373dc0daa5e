/*
 * Moves the frame-rate preference from the store to the world's clock. Start reads it once through
 * StoredFrameRate, which does the range check, so SetFrameRate alone leaves the running game
 * unchanged.
 */
#include "services/scenes/TargetFrameRate.h"

#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/store/PreferenceStore.h"

namespace Zuzuvidi {

void TargetFrameRate::Construct(Engine::Container& container) {
    _store = &container.Get<Engine::PreferenceStore>();
}

void TargetFrameRate::Start() {
    GetWorld().GetTime().SetTargetFrameRate(StoredFrameRate(*_store));
}

int TargetFrameRate::StoredFrameRate(const Engine::PreferenceStore& store) {
    // A missing key gives 60, which passes the check without a log entry.
    const int stored = store.GetInt(FrameRateKey, DefaultFrameRate);
    // 0 or less would let the window loop spin without sleeping; a damaged value plays at the default.
    if (stored < MinFrameRate || stored > MaxFrameRate) {
        Engine::Log::Error(Engine::Log::Cat("TargetFrameRate: stored \"TargetFrameRate\" ", stored,
                                            " is outside ", MinFrameRate, "..", MaxFrameRate, "; using ",
                                            DefaultFrameRate));
        return DefaultFrameRate;
    }
    return stored;
}

void TargetFrameRate::SetFrameRate(Engine::PreferenceStore& store, int fps) {
    // Stored as given: 300 is written, but the next start logs it and uses 60.
    store.SetInt(FrameRateKey, fps);
}

}  // namespace Zuzuvidi
