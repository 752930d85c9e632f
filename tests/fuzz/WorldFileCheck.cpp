#include "tests/fuzz/WorldFileCheck.h"
#include "core/HeadlessWorld.h"
#include "core/Random.h"
#include "core/Worldfile.h"
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The bytes as a file in memory, named through /proc so the core opens it like any path.
class MemoryFile {
  public:
    MemoryFile(const void* data, size_t size) {
        fd = ::memfd_create("world", MFD_CLOEXEC);
        if (fd < 0) return;
        const auto* p = static_cast<const uint8_t*>(data);
        for (size_t done = 0; done < size;) {
            const ssize_t n = ::write(fd, p + done, size - done);
            if (n <= 0) {
                ::close(fd);
                fd = -1;
                return;
            }
            done += static_cast<size_t>(n);
        }
    }
    ~MemoryFile() {
        if (fd >= 0) ::close(fd);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    bool ok() const { return fd >= 0; }
    std::string path() const { return "/proc/self/fd/" + std::to_string(fd); }

  private:
    int fd = -1;
};

} // namespace

std::string checkWorldFileInput(const uint8_t* data, size_t size, bool* accepted) {
    gryt::setRandomState(257, 1023);
    HeadlessWorld world;
    if (!world.initSize(64, 48)) return "cannot make the starting world";
    world.core.step();
    const auto before = encodeWorldFile(world.core);
    const int capacity = world.core.getGrainCapacity();

    MemoryFile input(data, size);
    if (!input.ok()) return "cannot make a file in memory";
    const bool loaded = world.load(input.path());
    if (accepted) *accepted = loaded;
    if (!loaded) {
        if (world.core.errorString().empty()) return "refused without a reason";
        if (encodeWorldFile(world.core) != before || world.core.getGrainCapacity() != capacity)
            return "a refused file changed the world: " + world.core.errorString();
        return {};
    }

    for (int i = 0; i < 3; ++i)
        world.core.step();
    const auto stepped = encodeWorldFile(world.core);
    MemoryFile saved(stepped.data(), stepped.size());
    if (!saved.ok()) return "cannot make a file in memory";
    HeadlessWorld again;
    if (!again.load(saved.path())) return "a saved world is refused: " + again.core.errorString();
    if (encodeWorldFile(again.core) != stepped) return "a saved world loads differently";
    return {};
}
