// The canvas stepping and painting in a shown window on the offscreen platform, next to the
// core's own step on the same world. Every run starts from the same fresh world and generator
// state and runs the same number of steps, so the canvas does exactly the headless work plus
// its own; "vs_headless" is the ratio of the two rates, measured back to back.
//
// Windows: "client" is the program's window after a zoom (the client area keeps the world's
// size, so a zoomed world shows in part behind scroll bars); "1920x1080" is that window
// maximised on a full HD screen, the most a zoomed world can show.
#include "canvas/Grytcanvas.h"
#include "canvas/IdleDriver.h"
#include "canvas/RegionTool.h"
#include "core/HeadlessWorld.h"
#include "core/Random.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScrollArea>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kSteps = 2000;

enum View { Client = 0, FullHd = 1 };
enum Driver { Idle = 0, Thread = 1 };

void freshGenerator() {
    gryt::setRandomState(257, 1023);
}

// The core alone: a fresh world, shuffled once as the canvas's first move1step does.
double headlessStepsPerSecond(int w, int h) {
    freshGenerator();
    HeadlessWorld world;
    world.initSize(w, h);
    world.core.shuffleGrains();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kSteps; ++i)
        world.core.step();
    return kSteps / (static_cast<double>(timer.nsecsElapsed()) * 1e-9);
}

// A window laid out as the main window lays out its canvas: in a scroll area that never
// resizes it, the world made at real size and then zoomed.
struct Window {
    Window(int w, int h, int zoom, View view) {
        freshGenerator();
        area.setWidgetResizable(false);
        area.setFrameShape(QFrame::NoFrame);
        canvas = new TGrytCanvas;
        canvas->resize(w, h);
        canvas->initSize(w, h);
        if (zoom > 1) {
            canvas->setAllowZoom(true);
            canvas->resize(w * zoom, h * zoom);
        }
        area.setWidget(canvas);
        area.resize(view == FullHd ? QSize(1920, 1080) : QSize(w, h));
        area.show();
        // Let the window appear and take its first paint.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 50)
            QCoreApplication::processEvents();
    }
    QScrollArea area;
    TGrytCanvas* canvas = nullptr;
};

void setLabel(benchmark::State& state, int w, int h, int zoom, View view) {
    state.SetLabel(std::to_string(w) + "x" + std::to_string(h) + " zoom " + std::to_string(zoom) +
                   (view == FullHd ? " window 1920x1080" : " window client"));
}

void BM_Headless(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    double rate = 0;
    for (auto _ : state) {
        rate = headlessStepsPerSecond(w, h);
        state.SetIterationTime(kSteps / rate);
    }
    state.counters["steps/s"] = rate;
    state.SetLabel(std::to_string(w) + "x" + std::to_string(h));
}

void BM_CanvasStepping(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const int zoom = static_cast<int>(state.range(2));
    const View view = static_cast<View>(state.range(3));
    const Driver driver = static_cast<Driver>(state.range(4));
    double rate = 0, headless = 0, paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        headless = headlessStepsPerSecond(w, h);
        Window window(w, h, zoom, view);
        TGrytCanvas* canvas = window.canvas;
        const int64_t target = canvas->getStepCount() + kSteps;
        const int paints0 = canvas->getPaintCount();
        QEventLoop loop;
        IdleDriver idle([&] {
            canvas->move1step();
            if (canvas->getStepCount() >= target) loop.quit();
        });
        QTimer watch; // the thread driver's steps arrive as events; look in now and then
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (canvas->getStepCount() >= target) loop.quit();
        });
        state.ResumeTiming();

        QElapsedTimer timer;
        timer.start();
        if (driver == Idle) {
            idle.start();
        } else {
            watch.start(1);
            canvas->setAutoMove(true);
        }
        loop.exec();
        idle.stop();
        canvas->setAutoMove(false);
        const double seconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
        state.SetIterationTime(seconds);
        rate = static_cast<double>(canvas->getStepCount() - (target - kSteps)) / seconds;
        paints = (canvas->getPaintCount() - paints0) / seconds;
    }
    state.counters["steps/s"] = rate;
    state.counters["headless steps/s"] = headless;
    state.counters["vs_headless"] = rate / headless;
    state.counters["paints/s"] = paints;
    state.SetLabel(std::string(driver == Idle ? "idle, " : "thread, ") + std::to_string(w) + "x" +
                   std::to_string(h) + " zoom " + std::to_string(zoom) +
                   (view == FullHd ? " window 1920x1080" : " window client"));
}

// One paint of what the window shows (a repaint as a step's frame causes it).
void BM_Paint(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const int zoom = static_cast<int>(state.range(2));
    const View view = static_cast<View>(state.range(3));
    Window window(w, h, zoom, view);
    for (auto _ : state)
        window.canvas->repaint();
    setLabel(state, w, h, zoom, view);
}

// The largest world, shown in a full HD window, with the whole world in hand as a region.
struct LargestWorldInHand {
    LargestWorldInHand() : window(4096, 4096, 1, FullHd) {
        window.canvas->setPaused(true);
        window.canvas->getRegionTool().take(copyRegion(window.canvas->world(), {0, 0, 4096, 4096}));
    }
    Window window;
};

// A click's placing through the canvas: the undo snapshot, the core's placing and the
// repaint request, all of it.
void BM_PlaceRegion_LargestWorld(benchmark::State& state) {
    LargestWorldInHand w;
    for (auto _ : state)
        w.window.canvas->getRegionTool().place();
    state.SetLabel("4096x4096 into itself, with Undo");
}

// One paint of the view with the see-through region over it, beside one without it.
void BM_Paint_LargestWorld(benchmark::State& state) {
    LargestWorldInHand w;
    if (state.range(0) == 0) w.window.canvas->getRegionTool().drop();
    for (auto _ : state)
        w.window.canvas->repaint();
    state.SetLabel(state.range(0) ? "region in hand" : "nothing in hand");
}

void worlds(benchmark::internal::Benchmark* b) {
    for (const auto& [w, h] : {std::pair{240, 260}, {336, 402}})
        b->Args({w, h});
}

void canvasCases(benchmark::internal::Benchmark* b) {
    for (const int driver : {Idle, Thread})
        for (const auto& [w, h] : {std::pair{240, 260}, {336, 402}}) {
            b->Args({w, h, 1, Client, driver});
            b->Args({w, h, 8, Client, driver});
            b->Args({w, h, 8, FullHd, driver});
        }
}

void paintCases(benchmark::internal::Benchmark* b) {
    for (const auto& [w, h] : {std::pair{240, 260}, {336, 402}}) {
        b->Args({w, h, 1, Client});
        b->Args({w, h, 8, Client});
        b->Args({w, h, 8, FullHd});
    }
}

BENCHMARK(BM_Headless)
    ->Apply(worlds)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasStepping)
    ->Apply(canvasCases)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint)->Apply(paintCases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaceRegion_LargestWorld)
    ->Iterations(10)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint_LargestWorld)->Arg(0)->Arg(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
