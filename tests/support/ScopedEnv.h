#pragma once
#include <optional>
#include <stdlib.h>
#include <string>
#include <utility>

/// Sets (or with std::nullopt removes) an environment variable while it lives; then puts back
/// the old value, or its absence.
class ScopedEnv {
  public:
    ScopedEnv(std::string name, const std::optional<std::string>& value) : name(std::move(name)) {
        if (const char* old = getenv(this->name.c_str())) saved = old;
        set(value);
    }
    ~ScopedEnv() { set(saved); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    void set(const std::optional<std::string>& value) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }

    std::string name;
    std::optional<std::string> saved;
};
