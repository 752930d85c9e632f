// libFuzzer entry for the world-file reader: see WorldFileCheck.
#include "tests/fuzz/WorldFileCheck.h"
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static WorldFileCheck check;
    const std::string fault = check.check(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "world file fault: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
