#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "breath_curve.h"
#include "calculation_inputs.h"

namespace widmark {

// The local date and time of a print, as the caller's clock gives it.
struct PrintTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;
  int hour = 0;  // 0 to 23
  int minute = 0;
  int second = 0;
};

// What a row of the worksheet stands for.
enum class WorksheetItem {
  // The inputs, in the order of kInputBoxes: the window's reading order.
  SakeVolume,
  SakeStrength,
  BeerVolume,
  BeerStrength,
  OtherVolume,
  OtherStrength,
  BodyWeight,
  ElapsedHours,
  ElapsedMinutes,
  SpecificGravity,
  DistributionFactor,
  EliminationRate,
  BreathDivisor,
  // The steps of the computation, in the order they are formed, and the verdict.
  EthanolVolume,
  EthanolMass,
  BodyWater,
  ElapsedTime,
  StartConcentration,
  Eliminated,
  BloodAlcohol,
  Breath,
  Verdict,
  // In place of the steps, when the computation gave no value.
  Refused,
  Fault,
  // The breath value at the ends of the ranges the program's texts name.
  LeastFavourable,
  LeastFavourableVerdict,
  MostFavourable,
  MostFavourableVerdict,
  // When the breath value is down to the line and to 0, at the typed values
  // and at the least favourable end of the ranges, and the caution under them.
  LimitTime,
  ZeroTime,
  LeastFavourableLimitTime,
  LeastFavourableZeroTime,
  DrivingCaution,
  // Where the worksheet comes from.
  Version,
  PrintedAt,
};

// One line of the worksheet. Texts are UTF-8 and Japanese.
struct WorksheetRow {
  WorksheetItem item;
  std::string name;  // what the row is
  // The typed text as the box shows it (WorkingIsQuote), or how the value is
  // formed from the figures above; may be empty.
  std::string working;
  std::string value;  // a number written by NumberText, or a word; may be empty
  std::string unit;   // may be empty

  // Whether working is a typed text, which the page quotes (an input's row),
  // rather than words of the worksheet's own.
  bool WorkingIsQuote() const;

  // Whether value is a figure (an input as read, a step, a range end, the
  // version), which lines up with the figures above and below it, rather
  // than words (a verdict, a time, a date) or empty.
  bool ValueIsFigure() const;

  friend bool operator==(const WorksheetRow&, const WorksheetRow&) = default;
};

struct WorksheetSection {
  std::string heading;
  std::vector<WorksheetRow> rows;

  friend bool operator==(const WorksheetSection&, const WorksheetSection&) = default;
};

struct Worksheet {
  std::string title;
  std::vector<WorksheetSection> sections;
  // The breath value over time, drawn under the rows; only after a computed value.
  std::optional<BreathPlot> plot;

  // The first row for `item`, or nullptr when the worksheet has none.
  const WorksheetRow* Find(WorksheetItem item) const;

  friend bool operator==(const Worksheet&, const Worksheet&) = default;
};

// The worksheet of the calculation that the texts of Text1 to Text13 give, for
// a reader who checks it by hand. Every number in it is written by NumberText,
// and every computed one comes from Calculate.
//
// Sections, in order:
//   入力値: each input, its typed text as working, as the box shows it, and
//     the number ReadNumber reads from it as value ("70kg" -> working "70kg",
//     value "70"). The characters that draw nothing (DrawsNothing) are left
//     out and each tab and line break is one blank ("2\u200B00" -> "200",
//     "70\n65" -> "70 65", value "7065"), so that the quote never breaks the
//     page's line or order; it is the page's to bracket and shorten.
//   計算の過程: the eight steps (ethanol volume, mass, body water, T, C,
//     eliminated, blood, breath), each with the figures that form it, then
//     the verdict. The initial texts give EthanolVolume "45", BodyWater "67.2",
//     ElapsedTime "1", Breath "0.1710825893", a Guilty verdict.
//     Refused inputs give one Refused row instead, quoting the calculation's
//     notice ("飲酒量を入力してください"); an arithmetic fault gives one Fault
//     row quoting its message. No steps, no verdict then.
//   Only after a computed value, the range section: every combination of the
//     ends of the three ranges goes through Calculate with the other inputs as
//     read; the largest breath value is LeastFavourable, the smallest
//     MostFavourable, each followed by its verdict. The initial texts give
//     LeastFavourable at 0.6, 0.11, 1900 (Guilty) and MostFavourable at 0.96,
//     0.19, 2300 (NotApplicable). If a combination faults, one Fault row
//     stands there instead.
//   Only after a computed value, the driving time section: when the breath
//     value is down to 0.15 (the verdict no longer Guilty) and to 0, by
//     DrivingTimeTo at the typed values and LeastFavourableDrivingTimeTo,
//     each as the time since drinking began (working) and the wait from the
//     typed time (value), in hours and minutes. The initial texts give
//     LimitTime 「飲酒開始から1時間14分」 / 「あと14分」 and ZeroTime
//     「飲酒開始から2時間49分」 / 「あと1時間49分」. A value already at or under
//     the level, an elimination rate that lets it never fall (下がりません),
//     a value not down within 100 years and a fault on the way each say so
//     in words. Then the DrivingCaution row, and plot is MakeBreathPlot.
//   この計算書: Version (as given) and PrintedAt ("2026年1月2日 03:04:05").
// It never fails: texts that are no numbers read as 0 like everywhere else.
Worksheet MakeWorksheet(const InputTexts& texts, const PrintTime& printed_at,
                        std::string_view version);

}  // namespace widmark
