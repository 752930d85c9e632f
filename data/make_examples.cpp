// Writes the example worlds into a folder. Each is built here from code, so that the
// repository holds no world files, and from a fixed generator state with integer geometry
// only, so that every build writes the same bytes. Usage: make_examples OUTDIR
#include "core/HeadlessWorld.h"
#include "core/Random.h"
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

namespace {

constexpr int kWall = 1;
constexpr int kFirstKind = 12;  // values 12 and 13
constexpr int kSecondKind = 14; // values 14 and 15
// The preset and user tables as the grain kind window lists them.
constexpr int kNormal = 0, kReal = 1, kDusty = 2, kUser1 = 5;

// A colour as worlds keep it: red in bits 0-7, green 8-15, blue 16-23.
constexpr uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) {
    return r | g << 8 | b << 16;
}

// One example world under construction: empty cells, no grains, the hole cycle off, the
// canvas's colours and drawing options.
class Example {
  public:
    Example(int w, int h) : width(w), height(h) {
        // Worlds built in any order come out the same.
        gryt::setRandomState(257, 1023);
        ok = world.initSize(w, h);
        core.clearCells();
        core.resetGrains();
        core.setAutoOpenHole(0);
    }

    // Walls all round. A closed world also walls its second and last-but-one rows, which
    // grains would otherwise wrap through, and the columns beside them.
    void outline(bool closed) {
        core.drawFrame(0, 0, width - 1, height - 1, kWall, 0xF0);
        if (closed) core.drawFrame(1, 1, width - 2, height - 2, kWall, 0xF0);
    }

    // A wall line that reaches both ends; a width of 2 or more keeps grains from slipping
    // through its diagonal steps.
    void wall(int x1, int y1, int x2, int y2, int lineWidth = 2) {
        core.stampLine(x1, y1, x2, y2, kWall, lineWidth, 0xF0);
        core.stamp(x2, y2, lineWidth, kWall, 0xF0);
    }

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    uint8_t& cell(int x, int y) { return core.getCells()[static_cast<size_t>(y) * width + x]; }
    void setWall(int x, int y) {
        if (inside(x, y)) cell(x, y) = static_cast<uint8_t>((cell(x, y) & 0xF0) | kWall);
    }
    void setBackground(int x, int y, int slot) {
        if (inside(x, y)) cell(x, y) = static_cast<uint8_t>((cell(x, y) & 0x0F) | slot << 4);
    }

    // Grains of a kind on every empty cell of the rectangle [x0, x1) by [y0, y1) for which
    // take(x, y) holds. A kind's two values are mixed in a fixed speckle, one in four the
    // second shade.
    void grains(int kind, int x0, int y0, int x1, int y1,
                const std::function<bool(int, int)>& take = {}) {
        for (int y = std::max(y0, 0); y < std::min(y1, height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, width); ++x) {
                if ((cell(x, y) & 15) != 0 || (take && !take(x, y))) continue;
                const uint32_t hash = (uint32_t(x) * 73856093u) ^ (uint32_t(y) * 19349663u);
                core.addGrainAt(kind + ((hash >> 7) % 4 == 0 ? 1 : 0), x, y);
            }
    }

    // The colour of a foreground value, wherever it stands (every background).
    void foreColor(int value, uint32_t color) {
        GrytAdmin::forEachForeEntry(value, [&](int entry) { core.setColor(entry, color); });
    }
    // The colour of empty cells with background slot b.
    void backColor(int slot, uint32_t color) { core.setColor(slot * 16, color); }

    // The behaviours of the two kinds, by their place in the grain kind window's list, kept
    // as the two digits that start the world's text (as that window keeps them).
    void kinds(int first, int second) {
        core.copyRules(12, first);
        core.copyRules(13, first);
        core.copyRules(14, second);
        core.copyRules(15, second);
        choice = std::to_string(first) + std::to_string(second);
    }

    bool save(const std::string& folder, const std::string& name, const std::string& title,
              const std::string& text, uint32_t moveInterval) {
        core.setTitleText(title);
        core.setExtraText(choice + "\n" + text);
        core.setMoveInterval(moveInterval);
        // Grains added row by row would step in that order; the canvas shuffles new grains
        // before they move, and so do we.
        core.shuffleGrains();
        const std::string path = folder + "/" + name;
        if (ok && core.saveWorld(path)) return true;
        std::fprintf(stderr, "make_examples: cannot write %s: %s\n", path.c_str(),
                     ok ? core.errorString().c_str() : "no memory for the world");
        return false;
    }

    HeadlessWorld world;
    GrytAdmin& core = world.core;
    const int width, height;

  private:
    std::string choice = "03";
    bool ok = false;
};

// Sand in an hourglass: the bulbs' walls are parabolas, upright at the ends and at 45
// degrees at the neck, so the sand runs through a neck seven cells wide.
bool hourglass(const std::string& folder) {
    Example e(320, 300);
    e.outline(true);
    e.backColor(0, rgb(12, 10, 18));
    e.backColor(1, rgb(28, 36, 52)); // the glass
    e.foreColor(kWall, rgb(150, 190, 215));
    e.foreColor(12, rgb(236, 200, 130));
    e.foreColor(13, rgb(205, 160, 95));
    e.kinds(kNormal, 3);

    const int cx = e.width / 2, top = 20, neck = 150, bottom = 280, widest = 80, narrowest = 3;
    // Half the inner width of row y: a parabola from the neck to each end.
    const auto half = [&](int y) {
        const int64_t span = y <= neck ? neck - top : bottom - neck;
        const int64_t d = y <= neck ? neck - y : y - neck;
        return narrowest +
               static_cast<int>((widest - narrowest) * (span * span - (span - d) * (span - d)) /
                                (span * span));
    };
    for (int y = top; y <= bottom; ++y) {
        // Each row's wall reaches the next row's, so the walls have no diagonal gaps.
        const int here = half(y), next = y < bottom ? half(y + 1) : here;
        for (int x = std::min(here, next) + 1; x <= std::max(here, next) + 2; ++x) {
            e.setWall(cx - x, y);
            e.setWall(cx + x, y);
        }
        for (int x = -here; x <= here; ++x)
            e.setBackground(cx + x, y, 1);
    }
    for (int x = -widest - 2; x <= widest + 2; ++x)
        for (int t = 1; t <= 3; ++t) {
            e.setWall(cx + x, top - t);
            e.setWall(cx + x, bottom + t);
        }
    // The upper bulb two thirds full.
    e.grains(kFirstKind, 0, 45, e.width, neck - 30,
             [&](int x, int y) { return x > cx - half(y) && x < cx + half(y); });
    return e.save(folder, "Hourglass.gryt", "Hourglass",
                  "Sand runs from the upper bulb through the narrow neck and piles up in the "
                  "lower one. The walls are steep at the top and lean to 45 degrees at the neck: "
                  "Normal gryt slides down any slope that steep. Open the file again to turn the "
                  "glass over.",
                  30);
}

// An endless cascade: sand drops through two funnels, meets again in a third, is split by a
// roof into two bins and leaves them through slots in their floors. The world has no floor or
// ceiling of its own, so what falls out of the bottom comes back in at the top.
bool funnels(const std::string& folder) {
    Example e(320, 320);
    e.outline(false);
    e.backColor(0, rgb(14, 18, 30));
    e.foreColor(kWall, rgb(120, 130, 150));
    e.foreColor(12, rgb(245, 215, 120));
    e.foreColor(13, rgb(220, 170, 70));
    e.kinds(kNormal, 3);

    const int w = e.width;
    // Two funnels side by side across the whole width, arms at 45 degrees, outlets four
    // cells wide.
    for (const int cx : {w / 4, 3 * w / 4}) {
        e.wall(cx - 60, 60, cx - 3, 117);
        e.wall(cx + 60, 60, cx + 3, 117);
    }
    // One funnel below both, outlet six cells wide.
    e.wall(w / 4 - 25, 130, w / 2 - 4, 181);
    e.wall(3 * w / 4 + 25, 130, w / 2 + 4, 181);
    // A roof that splits the stream, and two bins with slots in their floors.
    e.wall(w / 2, 205, w / 2 - 30, 235);
    e.wall(w / 2, 205, w / 2 + 30, 235);
    for (const int bin : {w / 2 - 60, w / 2 + 20}) {
        e.wall(bin, 250, bin, 300);
        e.wall(bin + 40, 250, bin + 40, 300);
        e.wall(bin, 300, bin + 18, 300);
        e.wall(bin + 22, 300, bin + 40, 300);
    }
    e.grains(kFirstKind, 1, 4, w - 1, 40);
    return e.save(folder, "Funnels.gryt", "Funnels",
                  "Sand drops through two funnels, joins in a third, is split by a roof into two "
                  "bins and trickles out of slots in their floors. The world wraps from bottom to "
                  "top, so the same sand falls again and again. A funnel passes only so much: "
                  "watch the piles above the outlets grow and shrink.",
                  30);
}

// The two grain kinds poured together: each hopper holds one kind, both empty onto the same
// zigzag of shelves and end in one bin.
bool mixing(const std::string& folder) {
    Example e(320, 260);
    e.outline(true);
    e.backColor(0, rgb(16, 16, 22));
    e.foreColor(kWall, rgb(140, 140, 150));
    e.foreColor(12, rgb(90, 150, 240));
    e.foreColor(13, rgb(50, 100, 210));
    e.foreColor(14, rgb(250, 170, 60));
    e.foreColor(15, rgb(225, 110, 40));
    e.kinds(kNormal, kDusty);

    const int w = e.width;
    // Two hoppers with floors sloping to outlets beside the wall between them.
    const auto floor = [](int x) { return 30 + x / 2; }; // from the world's side inward
    e.wall(2, floor(2), 108, floor(108));
    e.wall(w - 3, floor(2), w - 109, floor(108));
    e.wall(w / 2 - 1, 3, w / 2 - 1, 100);
    // Shelves that turn the falling streams from side to side.
    e.wall(75, 125, 135, 155);
    e.wall(165, 170, 105, 200);
    // The bin.
    e.wall(30, 205, 30, 257);
    e.wall(210, 205, 210, 257);

    e.grains(kFirstKind, 2, 3, w / 2 - 1, 40, [&](int x, int y) { return y < floor(x) - 2; });
    e.grains(kSecondKind, w / 2 + 1, 3, w - 2, 40,
             [&](int x, int y) { return y < floor(w - 1 - x) - 2; });
    return e.save(folder, "Mixing.gryt", "Two kinds",
                  "Blue Normal gryt pours from the left hopper, orange Dusty gryt from the right. "
                  "Both streams fall over the same shelves into one bin. Dusty grains drift as "
                  "they fall and now and then hop up, so the two kinds end up mixed.",
                  40);
}

// A user rule table: User gryt 1 is Normal gryt turned upside down, so its grains rise.
bool upsideDown(const std::string& folder) {
    Example e(320, 240);
    e.outline(true);
    e.backColor(0, rgb(8, 20, 45));
    e.foreColor(kWall, rgb(110, 120, 140));
    e.foreColor(12, rgb(200, 235, 255));
    e.foreColor(13, rgb(140, 200, 240));
    e.foreColor(14, rgb(235, 190, 90));
    e.foreColor(15, rgb(200, 140, 60));

    // Up and down swap in the moves and in the neighbour status (bits 0 and 3), as the rule
    // editor's Up<->Down does.
    const auto flip = [](int status) {
        return (status & 6) | (status & 1) << 3 | (status & 8) >> 3;
    };
    for (int s = 0; s < 16; ++s)
        for (int k = 0; k < 16; ++k) {
            const int move = e.core.getRule(kNormal, flip(s), k);
            e.core.setRule(kUser1, s, k, move == 1 ? 4 : move == 4 ? 1 : move);
        }
    e.kinds(kUser1, kNormal);

    // A slanted wall divides the box; a gap at each end lets the grains pass.
    const int x0 = 24, y0 = 40, x1 = e.width - 25, y1 = y0 + (x1 - x0);
    e.wall(x0, y0, x1, y1);
    const auto line = [&](int x) { return y0 + (x - x0); };
    e.grains(kSecondKind, 2, 2, e.width - 2, 90,
             [&](int x, int y) { return x > 50 && y < line(x) - 3; });
    e.grains(kFirstKind, 2, 170, e.width - 2, e.height - 2,
             [&](int x, int y) { return x < 150 && y > line(x) + 3; });
    return e.save(folder, "UpsideDown.gryt", "Upside down",
                  "The pale grains follow User gryt 1, a rule table of the user's own: Normal gryt "
                  "turned upside down with the rule editor's Up<->Down. They rise and pile up "
                  "under ceilings, while the sand (Normal gryt) falls. Sand slides down the "
                  "slanted wall to its lower end, the pale grains slide up beneath it to the "
                  "upper end, and the two trade places. Open the rule editor to see or change "
                  "the table.",
                  30);
}

// A big world: a store of grains on a barrier that the hole cycle opens and closes, a field
// of pegs that scatters the falling grains, and bins that drain back to the top.
bool bigWorld(const std::string& folder) {
    Example e(1600, 1200);
    e.outline(false);
    e.backColor(0, rgb(10, 12, 20));
    e.foreColor(kWall, rgb(120, 125, 140));
    e.foreColor(12, rgb(240, 225, 170));
    e.foreColor(13, rgb(200, 170, 110));
    e.foreColor(14, rgb(120, 200, 240));
    e.foreColor(15, rgb(60, 140, 210));
    e.kinds(kNormal, kReal);

    const int w = e.width, h = e.height, barrier = 150;
    e.wall(0, barrier, w, barrier, 1);
    e.grains(kFirstKind, 1, 30, w / 2, barrier);
    e.grains(kSecondKind, w / 2, 30, w - 1, barrier);
    // The world starts with the widest opening, as the cycle has just made it: it closes
    // after 700 steps, and the three openings after it are small ones.
    e.core.setHoleRow(barrier);
    e.core.openHoles(1);
    e.core.setHoleCounter(600);
    e.core.setPatternCountdown(4);
    e.core.setAutoOpenHole(1);

    // Pegs: single wall cells, every 12 columns and 8 rows, alternate rows shifted by half.
    for (int row = 0, y = 260; y < 760; ++row, y += 8)
        for (int x = 6 + (row % 2) * 6; x < w - 1; x += 12)
            e.setWall(x, y);
    // Funnels that gather the scattered grains, five across.
    for (int f = 0; f < 5; ++f) {
        const int left = 1 + f * (w - 2) / 5, right = 1 + (f + 1) * (w - 2) / 5 - 1;
        const int mid = (left + right) / 2;
        e.wall(left, 800, mid - 4, 800 + (mid - 4 - left));
        e.wall(right, 800, mid + 4, 800 + (right - mid - 4));
    }
    // Bins with a slot in each floor.
    for (int x = 1; x + 40 < w; x += 40) {
        e.wall(x, 1010, x, h - 10);
        e.wall(x, h - 10, x + 18, h - 10);
        e.wall(x + 22, h - 10, x + 40, h - 10);
    }
    return e.save(folder, "BigWorld.gryt", "A big world",
                  "1600 by 1200 cells and about 190,000 grains. The barrier near the top starts "
                  "wide open; the automatic hole cycle closes it and opens it again from time to "
                  "time. The grains rain through a field of pegs, gather in five funnels and fill "
                  "bins that drain "
                  "through slots back to the top. Zoom in to follow single grains, or watch the "
                  "steps per second in the title bar.",
                  20);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_examples OUTDIR\n");
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = true;
    for (const auto& make : {hourglass, funnels, mixing, upsideDown, bigWorld})
        ok = make(folder) && ok;
    return ok ? 0 : 1;
}
