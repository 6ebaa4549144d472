// The course sections of the default runs, each whole from the completed run
// (target: each under 1 ms; the kinematics, the rounded diagram, the dynamics and the
// flywheel at 1° steps over 720°).
#include "common/completedrun.h"
#include "course/dynamics.h"
#include "course/dynamicssection.h"
#include "course/flywheel.h"
#include "course/heatbalance.h"
#include "course/kinematics.h"
#include "course/speedcharacteristic.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tervox;

// Maps the benchmark's single argument to an engine type (0 gives Diesel, anything else Gasoline)
// and takes the rated point from that completed run, so each benchmark is timed once per engine
// type.
course::RatedPoint Rated(const benchmark::State& st) {
    return course::RatedPointOf(
        test::Run(st.range(0) != 0 ? calc::EngineType::Gasoline : calc::EngineType::Diesel));
}

void BM_SpeedCharacteristic(benchmark::State& st) {
    const course::RatedPoint rated = Rated(st);
    const auto in = course::DefaultSpeedCharacteristicInputs(rated.type, rated.n.value());
    // Only the body of this loop is timed; the rated point and the default inputs above are built
    // once, outside it.
    for (auto _ : st) {
        const auto sc = course::ComputeSpeedCharacteristic(rated, in);
        // DoNotOptimize keeps the result observable so the compiler cannot drop the computation as
        // unused.
        benchmark::DoNotOptimize(sc.points.data());
    }
}
void BM_HeatBalance(benchmark::State& st) {
    const course::RatedPoint rated = Rated(st);
    for (auto _ : st) {
        const auto h = course::ComputeHeatBalance(rated, {});
        benchmark::DoNotOptimize(h.Qrest);
    }
}
void BM_Kinematics(benchmark::State& st) {
    const course::RatedPoint rated = Rated(st);
    for (auto _ : st) {
        const auto k = course::ComputeKinematics(rated.S.value(), rated.n.value(), {});
        benchmark::DoNotOptimize(k.points.data());
    }
}
void BM_RoundedDiagram(benchmark::State& st) {
    const course::RatedPoint rated = Rated(st);
    // The kinematics is computed once before the loop, so the timing covers only the rounded
    // diagram built from it.
    const auto k = course::ComputeKinematics(rated.S.value(), rated.n.value(), {});
    const auto in = course::DefaultRoundedDiagramInputs(rated.type);
    for (auto _ : st) {
        const auto d = course::ComputeRoundedDiagram(rated, k, in);
        benchmark::DoNotOptimize(d.curve.points.data());
    }
}
// The dynamics with its pressure: the theoretical curve (the default) built each time.
void BM_Dynamics(benchmark::State& st) {
    const course::RatedPoint rated = Rated(st);
    const auto k = course::ComputeKinematics(rated.S.value(), rated.n.value(), {});
    const auto in = course::DefaultDynamicsInputs(rated.type);
    const auto rounded = course::DefaultRoundedDiagramInputs(rated.type);
    for (auto _ : st) {
        // The pressure curve is rebuilt on every iteration, so its cost is counted with the
        // dynamics rather than prepared once in setup.
        const auto d =
            course::ComputeDynamics(rated, k, course::DynamicsPressure(rated, k, in, rounded), in);
        benchmark::DoNotOptimize(d.summed.data());
    }
}
// The target case: 8 cylinders at 1° over 720°, the theoretical pressure built each time.
void BM_DynamicsEightCylinders(benchmark::State& st) {
    // The run is built with "Chislocilind" set to "8", and the rest is left as in the default run.
    const course::RatedPoint rated = course::RatedPointOf(
        test::Run(st.range(0) != 0 ? calc::EngineType::Gasoline : calc::EngineType::Diesel,
                  {{"Chislocilind", "8"}}));
    const auto k = course::ComputeKinematics(rated.S.value(), rated.n.value(), {});
    const auto in = course::DefaultDynamicsInputs(rated.type);
    for (auto _ : st) {
        const auto d =
            course::ComputeDynamics(rated, k, course::TheoreticalPressureCurve(rated, k), in);
        benchmark::DoNotOptimize(d.summed.data());
    }
}
// The section as the window, the note and the command line compute it: the rounded
// diagram, the dynamics with both pressures and the two mean-torque checks.
void BM_DynamicsSection(benchmark::State& st) {
    const course::RatedPoint rated = Rated(st);
    const auto k = course::ComputeKinematics(rated.S.value(), rated.n.value(), {});
    // Takes the whole course inputs rather than only the dynamics inputs, because the section
    // computes both pressures and the checks.
    const auto in = course::DefaultCourseInputs(rated.type, rated.n.value());
    for (auto _ : st) {
        const auto s = course::ComputeDynamicsSection(rated, k, in);
        benchmark::DoNotOptimize(s.checks.data());
    }
}
void BM_Flywheel(benchmark::State& st) {
    const course::RatedPoint rated = Rated(st);
    const auto k = course::ComputeKinematics(rated.S.value(), rated.n.value(), {});
    const auto in = course::DefaultDynamicsInputs(rated.type);
    // The dynamics is computed once outside the loop, so only the flywheel sizing from the summed
    // curve and the angular speed is measured.
    const auto d =
        course::ComputeDynamics(rated, k, course::TheoreticalPressureCurve(rated, k), in);
    for (auto _ : st) {
        const auto f = course::ComputeFlywheel(d.summed, k.omega, {});
        benchmark::DoNotOptimize(f.inertia);
    }
}
// Each benchmark is registered twice: argument 0 runs the diesel case and argument 1 the gasoline
// case. The argument is shown under the name "gasoline", and times are reported in microseconds.
BENCHMARK(BM_SpeedCharacteristic)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("gasoline")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeatBalance)->Arg(0)->Arg(1)->ArgName("gasoline")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Kinematics)->Arg(0)->Arg(1)->ArgName("gasoline")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoundedDiagram)->Arg(0)->Arg(1)->ArgName("gasoline")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Dynamics)->Arg(0)->Arg(1)->ArgName("gasoline")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DynamicsEightCylinders)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("gasoline")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DynamicsSection)->Arg(0)->Arg(1)->ArgName("gasoline")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Flywheel)->Arg(0)->Arg(1)->ArgName("gasoline")->Unit(benchmark::kMicrosecond);

} // namespace

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
