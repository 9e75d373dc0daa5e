// One engine frame of 1,000 objects with one updating component each, against a plain loop making the same
// 1,000 virtual calls: the overhead of the frame passes (starts, fixed steps, update, routines, tweens, late
// update, destroys) over the bare work.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/World.h"

namespace {

class Counter : public Engine::Component {
public:
    void Update() override { benchmark::DoNotOptimize(++_count); }

private:
    long _count = 0;
};

void BM_EngineFrame1000Objects(benchmark::State& state) {
    Engine::World world;
    for (int i = 0; i < 1000; ++i) {
        world.ActiveScene().CreateObject("Object").AddComponent<Counter>();
    }
    world.Tick(1.0 / 60.0);
    for (auto _ : state) {
        world.Tick(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_EngineFrame1000Objects);

void BM_PlainLoop1000VirtualCalls(benchmark::State& state) {
    // The same component type called through the same base, from a plain vector: the bare cost of the work.
    std::vector<std::unique_ptr<Engine::Component>> objects;
    for (int i = 0; i < 1000; ++i) {
        objects.push_back(std::make_unique<Counter>());
    }
    for (auto _ : state) {
        for (auto& object : objects) {
            benchmark::DoNotOptimize(object.get());
            object->Update();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PlainLoop1000VirtualCalls);

}  // namespace

namespace {
// The Update pass alone, to tell its cost from the rest of the frame.
void BM_UpdatePassOnly1000Objects(benchmark::State& state) {
    Engine::World world;
    for (int i = 0; i < 1000; ++i) {
        world.ActiveScene().CreateObject("Object").AddComponent<Counter>();
    }
    world.Tick(1.0 / 60.0);
    for (auto _ : state) {
        world.ActiveScene().RunUpdate();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_UpdatePassOnly1000Objects);
}  // namespace
