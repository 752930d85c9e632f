#pragma once
#include "core/CellArea.h"
#include "core/Timeline.h"
#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class GrytAdmin;

/// What the timeline needs of the world it keeps: the world itself, and the two bits of the
/// canvas's state that a step depends on besides the core.
class TimelineHost {
  public:
    virtual ~TimelineHost() = default;
    virtual GrytAdmin& timelineWorld() = 0;
    /// Grains were added since the last shuffle: the next step shuffles first.
    virtual bool shufflePending() const = 0;
    /// A kept position was put back into the world: pause, take over the shuffle state, end
    /// what a tool is in the middle of, repaint.
    virtual void positionShown(bool shufflePending) = 0;
};

/// The world's recent past on the canvas (World › Step back, World › Timeline, World › Save
/// replay): the canvas reports its steps, shuffles and edits here, and the commands show a
/// kept position through it. The byte budget comes from TimelineMegabytes; 0 switches it off.
class WorldTimeline : public QObject {
    Q_OBJECT
  public:
    WorldTimeline(TimelineHost& host, size_t budgetBytes, QObject* parent = nullptr);
    ~WorldTimeline() override;

    const gryt::Timeline& core() const { return *timeline; }
    /// A new budget; the past kept so far is forgotten and a new timeline starts.
    void setBudget(size_t bytes);
    bool isOn() const { return timeline->isOn(); }

    // --- What the canvas reports ---------------------------------------------------------------

    /// The world was replaced (new, opened, dropped, resized): a new timeline starts.
    void restart();
    /// The world is about to change (a step, a shuffle, an edit): rule tables or the hole
    /// option changed since the last record become a position of their own first.
    void aboutToChange();
    /// A rule table or the hole option changed; many changes in a row make one position.
    void settingsChanged() { settingsDirty = true; }
    /// A step is about to run (aboutToChange, and its time starts) and has just run: it is
    /// kept with the time it took, which spaces the keyframes.
    void stepStarts();
    void stepped();
    void shuffled();
    /// An edit that changed cells at once (anything but a freehand drag) has just ended.
    void edited();
    /// A freehand drag's press: its first write starts a position.
    void strokeBegins();
    /// A freehand drag has just written cells within area, appending grains when it removed
    /// none (grainsKept = the grain count before), else rewriting the list (grainsKept 0).
    void strokeWrote(const CellArea& area, int grainsKept);

    // --- Going back -----------------------------------------------------------------------------

    /// Shows position (pausing the world). False outside the kept span.
    bool show(int64_t position);
    /// Shows the position before the shown one. False at the oldest.
    bool stepBack();
    /// Shows the position after the shown one. False at the newest.
    bool stepForward();
    /// The world runs on from the shown position: the positions after it go.
    void runsOn();
    /// Positions first..last for a replay on another thread.
    gryt::TimelineExcerpt excerpt(int64_t first, int64_t last) const;

  signals:
    /// The kept span or the shown position changed.
    void changed();

  private:
    void record(const std::function<void(gryt::Timeline&, GrytAdmin&)>& what);

    TimelineHost& host;
    std::unique_ptr<gryt::Timeline> timeline;
    bool strokeStartPending = false;
    bool settingsDirty = false;
    std::chrono::steady_clock::time_point stepStart; // of the step being run
};
