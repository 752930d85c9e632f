#pragma once
#include <cstdint>
#include <string>
#include <vector>

/// A fresh temporary folder, removed with everything in it when the object goes.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return dir; }
    /// path() joined with name.
    std::string file(const std::string& name) const { return dir + "/" + name; }

  private:
    std::string dir;
};

/// Whole-file helpers for tests.
std::vector<uint8_t> readFileBytes(const std::string& path);
void writeFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
bool fileExists(const std::string& path);
