#pragma once
// A headless world for tests: fixed frame step, seeded random source, explicit time.
//
//   TestWorld world;
//   auto& object = world.Create("Slot");
//   auto& slot = object.AddComponent<FoodSlot>();
//   world.Advance(2.0);   // two seconds of frames at 1/60 s

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/World.h"

class TestWorld {
public:
    explicit TestWorld(std::uint64_t seed = 1, double frameStep = 1.0 / 60.0)
        : _world(Engine::WorldOptions{seed, frameStep}), _step(frameStep) {}

    Engine::World& World() { return _world; }
    Engine::Scene& Scene() { return _world.ActiveScene(); }
    Engine::Time& Time() { return _world.GetTime(); }
    Engine::Container& Container() { return _world.ActiveScene().GetContainer(); }
    double Step() const { return _step; }

    Engine::GameObject& Create(std::string name, Engine::GameObject* parent = nullptr) {
        return Scene().CreateObject(std::move(name), parent);
    }
    template <typename T>
    void Bind(T& instance) {
        Container().Bind<T>(instance);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            _world.Tick(_step);
        }
    }
    // Runs as many frames as fit in the given seconds (at least one for any positive time).
    void Advance(double seconds) {
        const auto frames = static_cast<int>(std::ceil(seconds / _step - 1e-6));
        Frames(frames);
    }

private:
    Engine::World _world;
    double _step;
};
