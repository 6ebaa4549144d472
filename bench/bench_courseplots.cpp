// The dynamics' pictures painted as a PNG file paints them, 1200 x 840 pixels, from the
// default runs' dynamics at 1° steps (target: each under 50 ms): the crankpin's polar
// diagram (721 points, the angles written every 30°) and the summed torque with its
// mean and Me lines.
#include "common/completedrun.h"
#include "course/dynamicssection.h"
#include "plot/crankpinplot.h"
#include "plot/torqueplot.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace tervox;

course::DynamicsSection Section(const benchmark::State& st) {
    const calc::EngineType type =
        st.range(0) != 0 ? calc::EngineType::Gasoline : calc::EngineType::Diesel;
    const course::RatedPoint rated = course::RatedPointOf(test::Run(type));
    const course::CourseInputs in = course::DefaultCourseInputs(type, rated.n.value());
    const course::Kinematics k =
        course::ComputeKinematics(rated.S.value(), rated.n.value(), in.kinematics);
    return course::ComputeDynamicsSection(rated, k, in);
}

// The plot made and painted whole on a white PNG-sized image, as a picture file is.
template <typename Plot> void Paint(benchmark::State& st) {
    const course::DynamicsSection s = Section(st);
    QImage image(1200, 840, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : st) {
        const Plot plot(s.dynamics, s.roundedPressure, QStringLiteral(","));
        QPainter painter(&image);
        plot.paint(painter, QRectF(0, 0, 1200, 840));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_CrankpinPicture(benchmark::State& st) {
    Paint<plot::CrankpinPlot>(st);
}
BENCHMARK(BM_CrankpinPicture)->Arg(0)->Arg(1)->ArgName("gasoline")->Unit(benchmark::kMillisecond);

void BM_TorquePicture(benchmark::State& st) {
    Paint<plot::TorquePlot>(st);
}
BENCHMARK(BM_TorquePicture)->Arg(0)->Arg(1)->ArgName("gasoline")->Unit(benchmark::kMillisecond);

} // namespace

// The plots need fonts, and fonts a GUI application: off screen, as the command line
// draws them.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
