#pragma once
// The example worlds as the build makes them into GRYT_EXAMPLE_DIR (gryt_example_list).
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

/// The examples' file names, sorted.
inline std::vector<std::string> exampleNames() {
    std::vector<std::string> names;
    std::stringstream list(GRYT_EXAMPLE_NAMES);
    for (std::string name; std::getline(list, name, ',');)
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

/// The path of the example called name.
inline std::string examplePath(const std::string& name) {
    return std::string(GRYT_EXAMPLE_DIR) + "/" + name;
}
