/*
 * Connects the canvas to a gryt::Timeline. Every report passes through record, which does nothing
 * while the timeline is off, hands the host's world to the timeline and emits changed. Rule or
 * hole-option changes only set settingsDirty; aboutToChange turns them into one edit record, and
 * stepStarts and show call it first. strokeBegins flags a drag so that its first write starts a
 * position. show puts a kept position into the host's world and gives the shuffle state back
 * through positionShown.
 */
#include "canvas/WorldTimeline.h"
#include "core/Grytadmin.h"
#include "platform/Clock.h"

WorldTimeline::WorldTimeline(TimelineHost& host, size_t budgetBytes, QObject* parent)
    : QObject(parent), host(host), timeline(std::make_unique<gryt::Timeline>(budgetBytes)) {}

WorldTimeline::~WorldTimeline() = default;

void WorldTimeline::setBudget(size_t bytes) {
    // An unchanged budget keeps the timeline and everything it holds.
    if (bytes == timeline->budget()) return;
    // The old timeline and its past are destroyed with the old object.
    timeline = std::make_unique<gryt::Timeline>(bytes);
    restart();
}

void WorldTimeline::restart() {
    // Pending settings or a pending stroke start belong to the replaced world, so neither may
    // carry into the new timeline.
    settingsDirty = false;
    strokeStartPending = false;
    timeline->start(host.timelineWorld(), host.shufflePending(), platform::timeGetTime());
    emit changed();
}

void WorldTimeline::record(const std::function<void(gryt::Timeline&, GrytAdmin&)>& what) {
    // Off means nothing is kept and changed is not emitted.
    if (!timeline->isOn()) return;
    what(*timeline, host.timelineWorld());
    emit changed();
}

void WorldTimeline::aboutToChange() {
    // A run of settingsChanged calls produces at most one edit record here.
    if (!settingsDirty) return;
    settingsDirty = false;
    edited();
}

void WorldTimeline::stepStarts() {
    aboutToChange();
    // Taken after aboutToChange, so recording pending settings is not counted in the step's time.
    stepStart = std::chrono::steady_clock::now();
}

void WorldTimeline::stepped() {
    // Measured before record runs, so the nanoseconds cover the step alone, not the recording.
    const auto stepNanos =
        static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::steady_clock::now() - stepStart)
                                  .count());
    record([&](gryt::Timeline& t, GrytAdmin& world) {
        t.recordStep(world, platform::timeGetTime(), stepNanos);
    });
}

void WorldTimeline::shuffled() {
    record([](gryt::Timeline& t, GrytAdmin&) { t.recordShuffle(); });
}

void WorldTimeline::edited() {
    // Cleared because this edit record already holds the settings; a later aboutToChange must not
    // record them a second time.
    settingsDirty = false; // the keyframe holds them
    record([&](gryt::Timeline& t, GrytAdmin& world) {
        t.recordEdit(world, host.shufflePending(), platform::timeGetTime());
    });
}

void WorldTimeline::strokeBegins() {
    strokeStartPending = true;
}

void WorldTimeline::strokeWrote(const CellArea& area, int grainsKept) {
    record([&](gryt::Timeline& t, GrytAdmin& world) {
        t.recordStroke(world, {area}, grainsKept, host.shufflePending(), strokeStartPending,
                       platform::timeGetTime());
    });
    // Reset after the first write, so only that write of the drag starts a position. It is reset
    // even while the timeline is off.
    strokeStartPending = false;
}

bool WorldTimeline::show(int64_t position) {
    aboutToChange();
    bool shufflePending = false;
    // On false (outside the kept span) the host is not told and no signal is emitted.
    if (!timeline->show(position, host.timelineWorld(), shufflePending)) return false;
    host.positionShown(shufflePending);
    emit changed();
    return true;
}

bool WorldTimeline::stepBack() {
    // Stops at the oldest kept position, so show is never asked for one before it.
    if (timeline->empty() || timeline->shown() <= timeline->oldest()) return false;
    return show(timeline->shown() - 1);
}

bool WorldTimeline::stepForward() {
    if (timeline->empty() || timeline->showsNewest()) return false;
    return show(timeline->shown() + 1);
}

void WorldTimeline::runsOn() {
    if (timeline->empty() || timeline->showsNewest()) return;
    // Positions after the shown one are discarded, so recording continues from the shown one.
    timeline->dropFuture();
    emit changed();
}

gryt::TimelineExcerpt WorldTimeline::excerpt(int64_t first, int64_t last) const {
    return timeline->excerpt(first, last);
}
