// Discarding left-over recovery copies from the recovery dialog: every copy selected, then
// Discard, as the user clears a folder that many ended runs filled (one copy, origin file and
// lock file per run). The folder is laid out afresh, outside the timing, for each run.
//
// Usage: recovery_bench [Google Benchmark flags]
#include "app/RecoveryDialog.h"
#include "app/RecoveryFolder.h"
#include "platform/MessageBox.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// count copies as count ended runs leave them. Discarding never reads a copy, so a short one
// (listed as damaged) costs the same as a world.
void leaveCopies(const QString& folder, int count) {
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        const QString mark = QString::number(5000000 + i);
        const QString copy = folder + "/w" + QString::number(i) + "." + mark + ".gryt";
        writeBytes(copy, "GRYT4");
        writeBytes(RecoveryFolder::originFile(copy), "/home/user/w.gryt");
        writeBytes(folder + "/" + mark + ".lock", "");
    }
}

void BM_DiscardAll(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir place;
        const QString folderPath = place.path() + "/recovery";
        leaveCopies(folderPath, count);
        RecoveryFolder folder(folderPath);
        RecoveryDialog dialog(folder, folder.leftOver());
        dialog.list->selectAll();
        state.ResumeTiming();

        dialog.discardButton->click();

        state.PauseTiming();
        const int left = static_cast<int>(QDir(folderPath).entryList(QDir::Files).size());
        if (left != 0) state.SkipWithError("files were left");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DiscardAll)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setMessageHookForTests([](const QString&, const QString& text, const QString&) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
