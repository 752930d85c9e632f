// A world file loaded and saved by gryt-cli (`gryt-cli run IN 0 OUT`) against the plainest
// program that moves the same bytes the way a naive loader and saver would: read the file,
// copy it twice, write it to a temporary file, flush it and rename it over the target. Both
// run as processes, alternately in one run, on a 4096 x 4096 world (about 1.7 million
// grains); the medians and their ratio are printed.
//
// Usage: worldfile_bench [ROUNDS [GRYT_CLI]]  (by default the gryt-cli of this build)
//        worldfile_bench --plain IN OUT  (the plain program itself)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

int plain(const char* in, const char* out) {
    const int fd = ::open(in, O_RDONLY);
    struct stat st = {};
    if (fd < 0 || ::fstat(fd, &st) != 0) return 1;
    std::vector<char> file(static_cast<size_t>(st.st_size));
    for (size_t done = 0; done < file.size();) {
        const ssize_t n = ::read(fd, file.data() + done, file.size() - done);
        if (n <= 0) return 1;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    // The two copies a loader and saver that assemble buffers would make.
    std::vector<char> world(file);
    std::vector<char> encoded(world);
    const std::string temp = std::string(out) + ".plain";
    const int wfd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (wfd < 0) return 1;
    for (size_t done = 0; done < encoded.size();) {
        const ssize_t n = ::write(wfd, encoded.data() + done, encoded.size() - done);
        if (n <= 0) return 1;
        done += static_cast<size_t>(n);
    }
    if (::fsync(wfd) != 0 || ::close(wfd) != 0) return 1;
    return ::rename(temp.c_str(), out) == 0 ? 0 : 1;
}

double runSeconds(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", argv[0]);
        std::exit(1);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--plain") == 0) return plain(argv[2], argv[3]);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const std::string gryt = argc > 2 ? argv[2] : GRYT_CLI_PATH;

    char folderTemplate[] = "/tmp/gryt-worldfile-bench-XXXXXX";
    // Both programs write to the same folder, so the ratio compares like with like.
    const char* folder = ::mkdtemp(folderTemplate);
    if (!folder) return 1;
    const std::string in = std::string(folder) + "/in.gryt";
    const std::string outCli = std::string(folder) + "/cli.gryt";
    const std::string outPlain = std::string(folder) + "/plain.gryt";
    runSeconds({gryt, "new", "4096", "4096", in});

    std::vector<double> cli, base;
    runSeconds({gryt, "run", in, "0", outCli}); // warm the page cache
    for (int r = 0; r < rounds; ++r) {
        cli.push_back(runSeconds({gryt, "run", in, "0", outCli}));
        base.push_back(runSeconds({argv[0], "--plain", in, outPlain}));
    }
    const double c = median(cli), b = median(base);
    std::printf("4096 x 4096 world file, median of %d runs each:\n", rounds);
    std::printf("  gryt-cli run IN 0 OUT  %7.1f ms\n", c * 1000);
    std::printf("  plain read, 2 copies, write, fsync, rename  %7.1f ms\n", b * 1000);
    std::printf("  ratio  %.2f\n", c / b);
    for (const std::string& f : {in, outCli, outPlain})
        ::unlink(f.c_str());
    ::rmdir(folder);
    return 0;
}
