#pragma once
// Applies the player's frame-rate setting (preference "TargetFrameRate", 60 when never stored) to the game
// when it starts; a new setting takes effect at the next start.

#include <string_view>

#include "engine/Component.h"

namespace Engine {
class PreferenceStore;
}

namespace Zuzuvidi {

class TargetFrameRate : public Engine::Component {
public:
    static constexpr std::string_view FrameRateKey = "TargetFrameRate";
    static constexpr int DefaultFrameRate = 60;
    static constexpr int MinFrameRate = 10;
    static constexpr int MaxFrameRate = 240;

    void Construct(Engine::Container& container) override;
    void Start() override;

    static int StoredFrameRate(const Engine::PreferenceStore& store);
    static void SetFrameRate(Engine::PreferenceStore& store, int fps);

private:
    Engine::PreferenceStore* _store = nullptr;
};

}  // namespace Zuzuvidi
