// Speed of the core. ReadNumber is timed against std::from_chars on the same
// clean texts in the same run, and the ratio of the two is printed at the
// end; the goal is at most 1.5.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculation.h"
#include "core/calculation_inputs.h"
#include "core/number_reading.h"
#include "core/report.h"
#include "ui/window/control_table.h"

namespace {

// What users type into the boxes: the initial texts and a few edited ones.
// Already clean, so std::from_chars reads every one of them whole.
constexpr std::array<std::string_view, 21> kCleanTexts = {
    "200", "300",  "70",  "1",    "0.7947", "0.96", "0.19", "0",    "0",    "15",  "5",
    "0",   "2000", "350", "65.5", "2",      "45",   "0.68", "1500", "12.5", "0.2",
};

// The same kind of numbers as a Japanese input method and a careless hand
// leave them: full-width forms, blanks, units after the number.
constexpr std::array<std::string_view, 8> kTypedTexts = {
    "２００", "０．９６", "－５", " 70 ", "1　500", "65kg", "３００ｃｃ", "2 000",
};

constexpr std::string_view kFromCharsName = "FromChars/clean";
constexpr std::string_view kReadNumberName = "ReadNumber/clean";

// Reads every text once a round with `read`.
template <std::size_t N, class Read>
void ReadEach(benchmark::State& state, const std::array<std::string_view, N>& texts, Read read) {
  for (auto _ : state) {
    for (const std::string_view text : texts) {
      double value = read(text);
      benchmark::DoNotOptimize(value);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(N));
}

void FromCharsClean(benchmark::State& state) {
  ReadEach(state, kCleanTexts, [](std::string_view text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  });
}

void ReadNumberClean(benchmark::State& state) { ReadEach(state, kCleanTexts, widmark::ReadNumber); }

void ReadNumberTyped(benchmark::State& state) { ReadEach(state, kTypedTexts, widmark::ReadNumber); }

// One press of the calculate button without the window: the thirteen
// initial texts to the report the window would show.
void CalculationChain(benchmark::State& state) {
  const widmark::InputTexts& texts = widmark::InitialInputTexts();
  for (auto _ : state) {
    widmark::CalculationReport report =
        widmark::MakeReport(widmark::Calculate(widmark::ReadCalculationInputs(texts)));
    benchmark::DoNotOptimize(report);
  }
}

// Prints what the console reporter prints, then the ratio of ReadNumber to
// std::from_chars, each taken at its fastest run so that a noisy repetition
// does not decide it (or at its median when only aggregates are reported).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      Times* times = nullptr;
      const std::string name = run.run_name.str();
      if (name == kFromCharsName) times = &from_chars_;
      if (name == kReadNumberName) times = &read_number_;
      if (times == nullptr) continue;
      if (run.run_type == Run::RT_Iteration)
        times->fastest = std::min(times->fastest, run.GetAdjustedCPUTime());
      else if (run.aggregate_name == "median")
        times->median = run.GetAdjustedCPUTime();
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const bool runs = from_chars_.fastest != kNone && read_number_.fastest != kNone;
    const bool medians = from_chars_.median != kNone && read_number_.median != kNone;
    if (!runs && !medians) return;
    const double ratio = runs ? read_number_.fastest / from_chars_.fastest
                              : read_number_.median / from_chars_.median;
    std::printf(
        "\nReadNumber / std::from_chars on the same clean texts: %.2f (goal: at most 1.5)\n",
        ratio);
  }

 private:
  static constexpr double kNone = std::numeric_limits<double>::infinity();
  struct Times {
    double fastest = kNone;
    double median = kNone;
  };

  Times from_chars_;
  Times read_number_;
};

}  // namespace

BENCHMARK(FromCharsClean)->Name(std::string(kFromCharsName));
BENCHMARK(ReadNumberClean)->Name(std::string(kReadNumberName));
BENCHMARK(ReadNumberTyped)->Name("ReadNumber/typed");
BENCHMARK(CalculationChain)->Name("CalculationChain/initial");

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
