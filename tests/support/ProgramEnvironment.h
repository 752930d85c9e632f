#pragma once
#include <string>
#include <vector>

#include <unistd.h> // environ

/// The environment for the program run as a process in a test: this process's own, with the
/// per-user folders replaced by the given ones and Qt on its offscreen platform.
inline std::vector<std::string>
programEnvironment(const std::string& config, const std::string& data, const std::string& state) {
    std::vector<std::string> entries = {"XDG_CONFIG_HOME=" + config, "XDG_DATA_HOME=" + data,
                                        "XDG_STATE_HOME=" + state, "QT_QPA_PLATFORM=offscreen"};
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool ours = false;
        for (const char* name :
             {"XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "XDG_STATE_HOME=", "QT_QPA_PLATFORM="})
            ours = ours || entry.rfind(name, 0) == 0;
        if (!ours) entries.push_back(entry);
    }
    return entries;
}
