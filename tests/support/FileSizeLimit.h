#pragma once
#include <csignal>
#include <sys/resource.h>

/// While it lives, no file of this process may grow past bytes: a write past it fails part-way
/// (EFBIG), as on a full disk, instead of raising SIGXFSZ. For tests of failed writes where
/// permissions do not bind (root) and no small file system is at hand.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        struct rlimit tiny = saved;
        tiny.rlim_cur = bytes;
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    struct rlimit saved = {};
    void (*oldHandler)(int) = SIG_DFL;
};
