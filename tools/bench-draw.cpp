// Benchmark: drawing the two boxes of a progress bar against copying in
// 1000-byte chunks, the pattern of a backup job (one redraw per chunk).
//
//   bench-draw [count]   (default 200000)
//
// Prints both times (each the best of three runs, to damp the noise of a
// shared machine) and the ratio drawing / copying; the aim is at most 0.2.

#include "runtime/files/Files.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/PresSpace.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpStatic.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

double drawBars(long count) {
    using namespace rt;
    auto dlg = make<XbpDialog>(nullptr, nullptr, Point{0, 0}, Size{760, 60});
    dlg->create();
    auto bar = make<XbpStatic>(dlg->drawingArea(), nullptr, Point{8, 15}, Size{744, 30});
    bar->type = STATIC_RECESSEDBOX;
    bar->create();
    const double color = GraMakeRGBColor(8, 8, 250);
    // The job's window is on the screen long before the job starts.
    processAppEvents();
    bar->lockPS()->flush(true);
    bar->unlockPS();
    const auto t0 = Clock::now();
    for (long i = 1; i <= count; ++i) {
        // One display(n): fresh attribute array, size, lock, two boxes, unlock.
        Array attrs(5);
        const Size size = bar->currentSize();
        auto ps = bar->lockPS();
        const double w = size.w - 2, h = size.h - 2;
        const double fill = std::min(w * double(i) / double(count), w);
        attrs[0] = COLOR_GROUND;
        GraSetAttrArea(ps, attrs);
        GraBox(ps, {1 + fill, 1}, {w, h}, GRA_FILL);
        attrs[0] = color;
        GraSetAttrArea(ps, attrs);
        GraBox(ps, {2, 2}, {std::max(2.0, fill - 2), h - 1}, GRA_FILL);
        bar->unlockPS(ps);
    }
    bar->lockPS()->flush(true);
    const auto t1 = Clock::now();
    dlg->destroy();
    return seconds(t0, t1);
}

double copyChunks(long count, const std::filesystem::path& dir) {
    const auto src = dir / "source.bin";
    {
        std::ofstream out(src, std::ios::binary);
        std::vector<char> block(1000 * 1000, 'x');
        for (long left = count * 1000; left > 0; left -= static_cast<long>(block.size()))
            out.write(block.data(), std::min<long>(left, static_cast<long>(block.size())));
    }
    const std::string from = "C:" + src.string();
    const std::string to = "C:" + (dir / "copy.bin").string();
    const auto t0 = Clock::now();
    const int in = rt::FOpen(from, rt::FO_READ);
    const int out = rt::FCreate(to);
    if (in < 0 || out < 0) {
        std::fprintf(stderr, "bench-draw: cannot open the copy files in %s\n", dir.c_str());
        std::exit(1);
    }
    char buf[1000];
    for (long i = 0; i < count; ++i) {
        const long n = rt::FRead(in, buf, sizeof buf);
        if (n <= 0 || rt::FWrite(out, buf, static_cast<std::size_t>(n)) != n) {
            std::fprintf(stderr, "bench-draw: copy failed at chunk %ld\n", i);
            std::exit(1);
        }
    }
    rt::FClose(in);
    rt::FClose(out);
    const auto t1 = Clock::now();
    std::filesystem::remove(src);
    std::filesystem::remove(dir / "copy.bin");
    return seconds(t0, t1);
}

} // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::max(1L, std::atol(argv[1])) : 200000L;
    std::string tmpl = (std::filesystem::temp_directory_path() / "bench-draw-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        std::perror("bench-draw: mkdtemp");
        return 1;
    }
    const std::filesystem::path dir(tmpl);
    return rt::runGuiProgram(argc, argv, [&] {
        double draw = drawBars(count);
        double copy = copyChunks(count, dir);
        for (int run = 1; run < 3; ++run) {
            draw = std::min(draw, drawBars(count));
            copy = std::min(copy, copyChunks(count, dir));
        }
        std::filesystem::remove_all(dir);
        const double ratio = copy > 0 ? draw / copy : 0;
        std::printf("progress bar, %ld displays on 744x30: %.3f s\n", count, draw);
        std::printf("copy, %ld read+write pairs of 1000 bytes: %.3f s\n", count, copy);
        std::printf("ratio drawing/copying: %.3f (target <= 0.200) %s\n", ratio,
                    ratio <= 0.2 ? "OK" : "OVER");
        return ratio <= 0.2 ? 0 : 3;
    });
}
