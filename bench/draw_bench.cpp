// Speed of one Draw, of its parts, and of the arc tangents and square roots
// that bound it from below. Run: build/bench/hsv_bench
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "transcendental_arguments.h"
#include "extended/extended.h"
#include "colour/hls.h"
#include "colour/hsv.h"
#include "gui/t_application.h"
#include "gui/t_bitmap.h"
#include "render/plan_view.h"
#include "render/side_view.h"
#include "render/solid.h"
#include "render/pixel_buffer.h"
#include "ui/hsv_form.h"
#include "picture/colour_place.h"
#include "picture/diagrams.h"
#include "picture/readout.h"

namespace {

TBitmap Surface() {
    TBitmap bitmap;
    bitmap.SetWidth(537);
    bitmap.SetHeight(300);
    return bitmap;
}

// The whole Draw command through the window; the repaint that follows it
// is left out of the timing.
void BM_Draw(benchmark::State& state) {
    auto form = std::make_unique<THSV>();
    form->DoCreate();
    for (auto _ : state) {
        form->Button1Click(form->Button1);
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Draw)->Unit(benchmark::kMillisecond);


void BM_TranscendentalFloor(benchmark::State& state) {
    const bench::Arguments a = bench::DrawArguments();
    for (auto _ : state) {
        long double sum = 0;
        for (std::size_t k = 0; k < a.atanY.size(); ++k) sum += std::atan2(a.atanY[k], a.atanX[k]);
        for (const long double x : a.roots) sum += std::sqrt(x);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["atan2"] = static_cast<double>(a.atanY.size());
    state.counters["sqrt"] = static_cast<double>(a.roots.size());
}
BENCHMARK(BM_TranscendentalFloor)->Unit(benchmark::kMillisecond);

// The program's own arc tangent (the x87's on the native path, the
// correctly rounded one on the portable path) over the distinct pairs that
// one Draw takes.
void BM_ArcTangent(benchmark::State& state) {
    std::vector<std::pair<extended::Extended, extended::Extended>> pairs;
    for (int i = 0; i <= 100; ++i)
        for (int j = -115; j <= 115; ++j)
            if (j != 0 && std::abs(j) * 200 + i * 115 < 115 * 200) pairs.emplace_back(i, j);
    for (int l = 1; l <= 58; ++l)
        for (int j = 0; j < l; ++j) pairs.emplace_back(j, static_cast<long long>(extended::Round(l * (extended::Extended(1732) / 1000))));
    for (auto _ : state)
        for (const auto& [y, x] : pairs) benchmark::DoNotOptimize(extended::Atan2(y, x));
    state.counters["atan2"] = static_cast<double>(pairs.size());
}
BENCHMARK(BM_ArcTangent)->Unit(benchmark::kMillisecond);

void BM_PlanView(benchmark::State& state) {
    TBitmap bitmap = Surface();
    for (auto _ : state) render::DrawPlanView(bitmap.Canvas(), 305);
}
BENCHMARK(BM_PlanView)->Unit(benchmark::kMillisecond);

void BM_SideView(benchmark::State& state) {
    TBitmap bitmap = Surface();
    const std::int32_t face = 30;
    for (auto _ : state) render::DrawSideView(bitmap.Canvas(), face);
}
BENCHMARK(BM_SideView)->Unit(benchmark::kMillisecond);

// One readout under the pointer, text included: a plan-view pixel, the
// side view's widest row at its far left (the longest search for the last
// write) and a background pixel on that row (the search finds nothing).
void BM_Readout(benchmark::State& state) {
    const auto x = static_cast<int>(state.range(0));
    const auto y = static_cast<int>(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(picture::ReadoutAt(x, y, 305, 30, picture::Language::English));
}
BENCHMARK(BM_Readout)->Args({150, 100})->Args({288, 152})->Args({5, 152})->Unit(benchmark::kMicrosecond);

// Finding a colour as typed: read, placed in both diagrams (the side
// view's search for its offset included) and put into words, as the page's
// field and the desktop's dialog do it: a name, a colour on the far side,
// a colour on the front face.
void BM_FindColour(benchmark::State& state) {
    const char* const typed[] = {"orange", "#4080C0", "238 128 18"};
    const char* const text = typed[state.range(0)];
    const picture::Diagrams diagrams;
    for (auto _ : state) {
        benchmark::DoNotOptimize(diagrams.Find(*picture::ParseColour(text)));
    }
}
BENCHMARK(BM_FindColour)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_HsvToRgb(benchmark::State& state) {
    double H = 0;
    for (auto _ : state) {
        std::uint8_t R, G, B;
        colour::HsvToRgb(H, 0.87, 1, R, G, B);
        benchmark::DoNotOptimize(R + G + B);
        H = H < 359 ? H + 0.7 : 0;
    }
}
BENCHMARK(BM_HsvToRgb);

void BM_HlsToRgb(benchmark::State& state) {
    double H = 0;
    for (auto _ : state) {
        colour::TColor c;
        colour::HlsToRgb(H, 0.43, 0.87, c);
        benchmark::DoNotOptimize(c);
        H = H < 359 ? H + 0.7 : 0;
    }
}
BENCHMARK(BM_HlsToRgb);

// One view of a solid on an in-memory bitmap: each solid from the default
// oblique view, uncut (0) and cut at a level and along a hue (1), and
// turned a little each time, as a drag turns it.
void BM_Solid(benchmark::State& state) {
    const auto solid = static_cast<render::Solid>(state.range(0));
    render::PixelBuffer buffer(render::kSolidPictureSize, render::kSolidPictureSize);
    render::SolidView view{solid, 20, 30, std::nullopt, std::nullopt, std::nullopt};
    if (state.range(1)) {
        view.cut = 0.7;
        view.hueSection = 30;
    }
    for (auto _ : state) {
        render::DrawSolid(buffer, view);
        view.azimuth += 1.5;
        benchmark::DoNotOptimize(buffer.Words().data());
    }
}
BENCHMARK(BM_Solid)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application("hsv_bench");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
