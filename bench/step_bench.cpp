// GrytAdmin::step on the default scene, hole cycle on. The world keeps advancing across
// iterations, as it does in the program, but every run starts from the same state and runs
// a fixed number of steps, so figures stay comparable before and after a change to the step.
#include "core/HeadlessWorld.h"
#include "core/Random.h"
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A new default world made as by a freshly started program, then `settle` steps.
std::unique_ptr<HeadlessWorld> makeWorld(int w, int h, int settle) {
    gryt::setRandomState(257, 1023);
    auto world = std::make_unique<HeadlessWorld>();
    world->initSize(w, h);
    for (int i = 0; i < settle; ++i)
        world->core.step();
    return world;
}

void stepWorld(benchmark::State& state, int w, int h, int settle) {
    const auto world = makeWorld(w, h, settle);
    const int grains = world->core.getGrainCount(); // a step never changes it
    for (auto _ : state) {
        world->core.step();
        benchmark::ClobberMemory();
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["grains"] = grains;
    // Seconds per grain; the report prints it with an SI prefix (n = nanoseconds).
    state.counters["per_grain"] = benchmark::Counter(
        steps * grains, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["steps/s"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
}

void BM_Step_Fresh240x260(benchmark::State& state) {
    stepWorld(state, 240, 260, 0);
}
void BM_Step_Settled240x260(benchmark::State& state) {
    stepWorld(state, 240, 260, 3000);
}
void BM_Step_Fresh4096x4096(benchmark::State& state) {
    stepWorld(state, 4096, 4096, 0);
}

// Repetitions smooth out a busy machine; each one starts again from the same world.
BENCHMARK(BM_Step_Fresh240x260)->Iterations(3000)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step_Settled240x260)->Iterations(3000)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step_Fresh4096x4096)->Iterations(60)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
