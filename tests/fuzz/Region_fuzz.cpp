// libFuzzer entry for the clipboard's region bytes: whatever decodes must be a well-formed
// region that writes back to exactly the same bytes, and placing it must keep a world sound.
#include "core/HeadlessWorld.h"
#include "core/RegionFormat.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void fault(const char* what) {
    std::fprintf(stderr, "region fault: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Region region;
    std::string error;
    if (!decodeRegion(data, size, region, error)) {
        if (error.empty()) fault("refused without a reason");
        return 0;
    }
    if (!region.wellFormed()) fault("decoded a region that is not well formed");
    const std::vector<uint8_t> again = encodeRegion(region);
    if (again.size() != size || std::memcmp(again.data(), data, size) != 0)
        fault("does not write back to its own bytes");
    static HeadlessWorld world;
    if (world.core.getCells() == nullptr && !world.initSize(64, 48)) fault("no world");
    const CellEdit edit = placeRegion(world.core, region, 3, -2);
    (void)edit;
    int grainCells = 0;
    const uint8_t* cells = world.core.getCells();
    for (int i = 0; i < 64 * 48; ++i)
        grainCells += isGrainCell(cells[i]) ? 1 : 0;
    if (grainCells != world.core.getGrainCount()) fault("grain list out of step with the cells");
    return 0;
}
