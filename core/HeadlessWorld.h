#pragma once
#include "core/Grytadmin.h"
#include "core/LargeArray.h"
#include <cstdint>
#include <vector>

/// A core with cell memory of its own, for work without a window (command-line runner,
/// tests, benchmarks). It makes worlds exactly as a freshly constructed canvas would: both
/// start from GrytAdmin's new-world defaults and sizes.
class HeadlessWorld : public GrytOwner {
  public:
    HeadlessWorld();

    /// A new world as a fresh canvas's initSize makes it: of GrytAdmin::newWorldSize(w, h),
    /// with the default scene. False when the size holds more cells than a world may, or a
    /// side longer than a world file can keep.
    bool initSize(int w, int h);
    /// Loads a world file into this world (see GrytAdmin::loadWorld).
    bool load(const std::string& path) { return core.loadWorld(path); }

    uint8_t* prepareCells(int width, int height) override;
    void setSize() override;
    void discardCells() override;

    GrytAdmin core;

  private:
    gryt::LargeArray<uint8_t> cells;
    gryt::LargeArray<uint8_t> preparedCells; // a load's new cells until it succeeds
};
