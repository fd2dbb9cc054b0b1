// How long a print of the real window takes, from the thirteen boxes to the
// finished PDF page in memory: with the initial inputs, and with a megabyte
// typed into one box and into every box (a paste, or a scanner typing into
// the box). The `ratio` counter of BM_PrintMegabyteIn is its time over the
// initial inputs' in the same run. Runs on Qt's offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPrinter>
#include <chrono>

#include "core/worksheet.h"
#include "ui/qt/form1.h"
#include "ui/qt/printing/window_printer.h"
#include "ui/window/commands/input_texts.h"

namespace widmark {
namespace {

using Clock = std::chrono::steady_clock;

constexpr PrintTime kPrintedAt{2026, 12, 20, 14, 5, 9};

double initial_seconds = 0;

// One print: read the boxes, make the worksheet, paint the page into a PDF
// of `bytes`.
double PrintSeconds(Form1& window, qsizetype& bytes) {
  const auto start = Clock::now();
  const InputTexts texts = ReadInputTexts(window.Services());
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QByteArray pdf =
      PdfDocument(printer, window.ClientArea(), MakeWorksheet(texts, kPrintedAt, "11.0"));
  benchmark::DoNotOptimize(pdf.data());
  if (!IsCompletePdf(pdf)) std::abort();
  bytes = pdf.size();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Times each print as the iteration's time; the mean over them. The
// `pdf_kb` counter is the size of the PDF made.
double MeanPrintSeconds(benchmark::State& state, Form1& window) {
  double total = 0;
  qsizetype bytes = 0;
  for (auto _ : state) {
    const double seconds = PrintSeconds(window, bytes);
    state.SetIterationTime(seconds);
    total += seconds;
  }
  state.counters["pdf_kb"] = double(bytes) / 1024;
  return total / double(state.iterations());
}

void BM_PrintInitialInputs(benchmark::State& state) {
  Form1 window;
  window.show();
  const double mean = MeanPrintSeconds(state, window);
  initial_seconds = mean;
}

// `boxes` of the thirteen boxes hold a megabyte each: their own digits
// first, so that the calculation reads the same numbers, then letters.
void BM_PrintMegabyteIn(benchmark::State& state) {
  Form1 window;
  for (int i = 0; i < state.range(0); ++i) {
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("Text") + QString::number(i + 1));
    box->setText(box->text() + QString(1 << 20, QLatin1Char('x')));
  }
  window.show();
  const double mean = MeanPrintSeconds(state, window);
  if (initial_seconds > 0) state.counters["ratio"] = mean / initial_seconds;
}

BENCHMARK(BM_PrintInitialInputs)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_PrintMegabyteIn)
    ->ArgName("boxes")
    ->Arg(1)
    ->Arg(13)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);

}  // namespace
}  // namespace widmark

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
