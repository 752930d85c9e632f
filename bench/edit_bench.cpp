// The Fill tool and region placement on the largest world (4096 x 4096, 16,777,216 cells),
// next to one step of the default scene of that size. Every fill starts from the same world:
// putting it back is left out of the timing.
#include "core/FloodFill.h"
#include "core/HeadlessWorld.h"
#include "core/Random.h"
#include "core/Region.h"
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kSide = 4096;

// The default scene, as a freshly started program makes it: 1,748,328 grains in the store.
std::unique_ptr<HeadlessWorld> defaultWorld() {
    gryt::setRandomState(257, 1023);
    auto world = std::make_unique<HeadlessWorld>();
    world->initSize(kSide, kSide);
    return world;
}

// Nothing but the wall around the world: an empty inside of 4094 x 4094 cells.
std::unique_ptr<HeadlessWorld> emptyWorld() {
    auto world = defaultWorld();
    world->core.resetGrains();
    world->core.clearCells();
    world->core.drawFrame(0, 0, kSide - 1, kSide - 1, 1, 0xF0);
    return world;
}

void BM_Step_DefaultScene(benchmark::State& state) {
    const auto world = defaultWorld();
    for (auto _ : state) {
        world->core.step();
        benchmark::ClobberMemory();
    }
    state.counters["grains"] = world->core.getGrainCount();
}

// The inside filled with grains first: 16,760,836 grains, every one walled in.
void BM_Step_FilledWithGrains(benchmark::State& state) {
    const auto world = emptyWorld();
    FloodFill().fill(world->core, 1, 1, {DrawGryt, 0xDC});
    for (auto _ : state) {
        world->core.step();
        benchmark::ClobberMemory();
    }
    state.counters["grains"] = world->core.getGrainCount();
}

// Fills from (x, y) with the pen, each time on the world as it was before the first fill.
// With listHasRoom the grain list keeps the length it grew to (its entries are dropped, not
// the memory), so that a fill that adds grains pays nothing for the list's growth.
void fillBench(benchmark::State& state, std::unique_ptr<HeadlessWorld> world, int x, int y,
               CellPen pen, bool listHasRoom = false) {
    GrytAdmin& core = world->core;
    const size_t cellCount = size_t{kSide} * kSide;
    const std::vector<uint8_t> cells(core.getCells(), core.getCells() + cellCount);
    const Region grains = copyRegion(core, {0, 0, kSide, kSide}); // for putting grains back
    const bool hadGrains = core.getGrainCount() > 0;
    const auto restore = [&] {
        if (listHasRoom)
            core.deleteGrains(0, 0, kSide, kSide);
        else
            core.resetGrains();
        if (hadGrains)
            placeRegion(core, grains, 0, 0);
        else
            std::memcpy(core.getCells(), cells.data(), cellCount);
    };
    if (listHasRoom) {
        FloodFill().fill(core, x, y, pen);
        restore();
    }
    int64_t filled = 0;
    for (auto _ : state) {
        filled = FloodFill().fill(core, x, y, pen).cells;
        benchmark::ClobberMemory();
        state.PauseTiming();
        restore();
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(filled);
}

void BM_Fill_EmptyInside_Walls(benchmark::State& state) {
    fillBench(state, emptyWorld(), 1, 1, {DrawForeground, 1});
}
void BM_Fill_EmptyInside_Background(benchmark::State& state) {
    fillBench(state, emptyWorld(), 1, 1, {DrawBackground, 3});
}
void BM_Fill_EmptyInside_Grains(benchmark::State& state) {
    fillBench(state, emptyWorld(), 1, 1, {DrawGryt, 0xDC});
}
// The same with the list long enough already: what the fill costs beyond the list's growth.
void BM_Fill_EmptyInside_Grains_ListHasRoom(benchmark::State& state) {
    fillBench(state, emptyWorld(), 1, 1, {DrawGryt, 0xDC}, true);
}
void BM_Fill_EmptyInside_EraseGrains(benchmark::State& state) {
    auto world = emptyWorld();
    FloodFill().fill(world->core, 1, 1, {DrawGryt, 0xDC});
    fillBench(state, std::move(world), 1, 1, {DrawGryt, 0});
}
// The open space under the barrier of the default scene, around its slopes and box.
void BM_Fill_DefaultScene_Walls(benchmark::State& state) {
    fillBench(state, defaultWorld(), 10, 600, {DrawForeground, 1});
}

// A region as large as the world placed over all of it: every grain under it leaves the list
// and every grain cell it brings joins it.
void placeBench(benchmark::State& state, const Region& region) {
    const auto world = defaultWorld();
    int64_t added = 0;
    for (auto _ : state) {
        added = placeRegion(world->core, region, 0, 0).grainsAdded;
        benchmark::ClobberMemory();
    }
    state.counters["grains_added"] = static_cast<double>(added);
}

void BM_Place_WholeWorld_DefaultScene(benchmark::State& state) {
    placeBench(state, copyRegion(defaultWorld()->core, {0, 0, kSide, kSide}));
}
void BM_Place_WholeWorld_AllGrains(benchmark::State& state) {
    const auto source = emptyWorld();
    FloodFill().fill(source->core, 1, 1, {DrawGryt, 0xDC});
    placeBench(state, copyRegion(source->core, {0, 0, kSide, kSide}));
}

void BM_Rotate_WholeWorld(benchmark::State& state) {
    Region region = copyRegion(defaultWorld()->core, {0, 0, kSide, kSide});
    for (auto _ : state) {
        rotate90(region);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_Step_DefaultScene)->Iterations(30)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Step_FilledWithGrains)->Iterations(10)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fill_EmptyInside_Walls)->Iterations(10)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fill_EmptyInside_Background)
    ->Iterations(10)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fill_EmptyInside_Grains)->Iterations(5)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fill_EmptyInside_Grains_ListHasRoom)
    ->Iterations(5)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fill_EmptyInside_EraseGrains)
    ->Iterations(5)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fill_DefaultScene_Walls)
    ->Iterations(10)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Place_WholeWorld_DefaultScene)
    ->Iterations(10)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Place_WholeWorld_AllGrains)
    ->Iterations(5)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rotate_WholeWorld)->Iterations(10)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
