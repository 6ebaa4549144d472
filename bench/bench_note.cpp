// The calculation note of one run, from the completed run to the bytes of the file:
// the content built by the core, then set as HTML (target: under 20 ms) and as a
// paginated PDF with the diagram drawn in (target: under 200 ms), and as ODT.
#include "common/completedrun.h"
#include "document/calcnotedocument.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace tervox;

// The window's default run of the engine type of the benchmark's argument (1 for
// gasoline, 0 for diesel).
calc::CompletedRun DefaultRun(const benchmark::State& st) {
    return test::Run(st.range(0) != 0 ? calc::EngineType::Gasoline : calc::EngineType::Diesel);
}

void NoteAs(benchmark::State& st, tervox::plot::FileFormat format) {
    const calc::CompletedRun run = DefaultRun(st);
    for (auto _ : st) {
        // The whole way from the run: the core's content, then the document.
        const auto parts =
            tervox::document::NoteOfRun(run, tervox::text::Language::Russian, ",", "05.03.2026");
        const QByteArray bytes = tervox::document::CalculationNoteBytes(parts, format);
        benchmark::DoNotOptimize(bytes.data());
    }
}

void BM_NoteContent(benchmark::State& st) {
    const calc::CompletedRun run = DefaultRun(st);
    for (auto _ : st) {
        const auto parts =
            tervox::document::NoteOfRun(run, tervox::text::Language::Russian, ",", "05.03.2026");
        benchmark::DoNotOptimize(parts.note.sections.data());
    }
}
BENCHMARK(BM_NoteContent)->Arg(0)->Arg(1)->ArgName("gasoline")->Unit(benchmark::kMillisecond);

void BM_NoteHtml(benchmark::State& st) {
    NoteAs(st, tervox::plot::FileFormat::Html);
}
BENCHMARK(BM_NoteHtml)->Arg(0)->Arg(1)->ArgName("gasoline")->Unit(benchmark::kMillisecond);

void BM_NotePdf(benchmark::State& st) {
    NoteAs(st, tervox::plot::FileFormat::Pdf);
}
BENCHMARK(BM_NotePdf)->Arg(0)->Arg(1)->ArgName("gasoline")->Unit(benchmark::kMillisecond);

// The same PDF without the course sections: the difference is what they add (target:
// under 100 ms).
void BM_NotePdfWithoutCourse(benchmark::State& st) {
    const calc::CompletedRun run = DefaultRun(st);
    auto parts =
        tervox::document::NoteOfRun(run, tervox::text::Language::Russian, ",", "05.03.2026");
    parts.speed.reset();
    parts.heat.reset();
    parts.kinematics.reset();
    parts.cycle.reset();
    for (auto _ : st) {
        const QByteArray bytes =
            tervox::document::CalculationNoteBytes(parts, tervox::plot::FileFormat::Pdf);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_NotePdfWithoutCourse)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("gasoline")
    ->Unit(benchmark::kMillisecond);

void BM_NotePdfOnly(benchmark::State& st) {
    const calc::CompletedRun run = DefaultRun(st);
    const auto parts =
        tervox::document::NoteOfRun(run, tervox::text::Language::Russian, ",", "05.03.2026");
    for (auto _ : st) {
        const QByteArray bytes =
            tervox::document::CalculationNoteBytes(parts, tervox::plot::FileFormat::Pdf);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_NotePdfOnly)->Arg(0)->Arg(1)->ArgName("gasoline")->Unit(benchmark::kMillisecond);

void BM_NoteOdt(benchmark::State& st) {
    NoteAs(st, tervox::plot::FileFormat::Odt);
}
BENCHMARK(BM_NoteOdt)->Arg(0)->Arg(1)->ArgName("gasoline")->Unit(benchmark::kMillisecond);

void BM_NoteDocx(benchmark::State& st) {
    NoteAs(st, tervox::plot::FileFormat::Docx);
}
BENCHMARK(BM_NoteDocx)->Arg(0)->Arg(1)->ArgName("gasoline")->Unit(benchmark::kMillisecond);

} // namespace

// The documents need fonts, and fonts a GUI application: off screen, as the command
// line draws them.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
