#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRect>
#include <vector>

#include "ui/qt/form1.h"
#include "ui/qt/widgets/caption_label.h"
#include "ui/qt/widgets/text_box.h"
#include "ui/qt/widgets/text_box_accessible.h"

namespace widmark {
namespace {

bool Blank(QChar c) {
  return c == QLatin1Char(' ') || c == QChar(0x3000) || c == QLatin1Char('\n') ||
         c == QLatin1Char('\r');
}

// A run of the caption: blanks or non-blanks, [begin, end).
struct Run {
  qsizetype begin;
  qsizetype end;
  bool blank;
  qsizetype Length() const { return end - begin; }
};

std::vector<Run> Runs(const QString& caption) {
  std::vector<Run> runs;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    const bool blank = Blank(caption[i]);
    if (runs.empty() || runs.back().blank != blank) runs.push_back({i, i, blank});
    runs.back().end = i + 1;
  }
  return runs;
}

// Where single characters alternate with single blanks, at least this many
// characters in a row, the blanks space a word out rather than part words.
constexpr int kLeastSpacedOut = 3;

}  // namespace

ReadCaption ReadableCaption(const QString& caption) {
  std::vector<Run> runs = Runs(caption);
  while (!runs.empty() && runs.front().blank) runs.erase(runs.begin());
  while (!runs.empty() && runs.back().blank) runs.pop_back();

  // Blank runs (at odd indexes, between two non-blank runs) to drop.
  std::vector<bool> drop(runs.size(), false);
  for (std::size_t first = 0; first < runs.size(); first += 2) {
    std::size_t last = first;
    while (last + 2 < runs.size() && runs[last].Length() == 1 && runs[last + 1].Length() == 1 &&
           runs[last + 2].Length() == 1)
      last += 2;
    if (runs[first].Length() == 1 && (last - first) / 2 + 1 >= kLeastSpacedOut) {
      for (std::size_t blank = first + 1; blank < last; blank += 2) drop[blank] = true;
      first = last;
    }
  }

  ReadCaption read;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const Run& run = runs[i];
    if (!run.blank) {
      read.text += caption.mid(run.begin, run.Length());
      for (qsizetype k = run.begin; k < run.end; ++k) read.source.append(k);
      continue;
    }
    if (drop[i]) continue;
    const QStringView blanks = QStringView(caption).mid(run.begin, run.Length());
    const bool breaks = blanks.contains(QLatin1Char('\n')) || blanks.contains(QLatin1Char('\r'));
    if (run.Length() == 1 && !breaks) {
      read.text += caption[run.begin];
      read.source.append(run.begin);
      continue;
    }
    // Between two full-width characters a run places text and reads as
    // nothing; beside an ASCII one it parts words.
    const bool wide = caption[run.begin - 1].unicode() > 0x7F && caption[run.end].unicode() > 0x7F;
    if (!wide) {
      read.text += QLatin1Char(' ');
      read.source.append(run.begin);
    }
  }
  return read;
}

namespace {

class CaptionLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit CaptionLabelAccessible(CaptionLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  CaptionLabel* Label() const { return static_cast<CaptionLabel*>(widget()); }

  QString text(QAccessible::Text kind) const override {
    const bool own_name = !Label()->accessibleName().isEmpty();
    switch (kind) {
      case QAccessible::Name:
        return own_name ? Label()->accessibleName() : Shown().text;
      case QAccessible::Value:
        return own_name ? Shown().text : QString();
      case QAccessible::Description: {
        // The result as read with its unit, which the label beside it shows.
        const QString shown = Shown().text, unit = Label()->accessibleDescription();
        if (!own_name || shown.isEmpty() || unit.isEmpty()) return QAccessibleWidget::text(kind);
        return shown + unit;
      }
      default:
        return QAccessibleWidget::text(kind);
    }
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // Static text: no caret, no selection, nothing to scroll.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void scrollToSubstring(int, int) override {}

  QString text(int start, int end) const override {
    const QString shown = Shown().text;
    if (end < 0 || end > shown.size()) end = int(shown.size());
    if (start < 0 || start > end) return QString();
    return shown.mid(start, end - start);
  }
  int characterCount() const override { return int(Shown().text.size()); }

  QRect characterRect(int offset) const override {
    const ReadCaption shown = Shown();
    if (offset < 0 || offset >= shown.source.size()) return QRect();
    const QRect local = Label()->CharacterRect(shown.source[offset]);
    return local.isNull() ? QRect() : QRect(Label()->mapToGlobal(local.topLeft()), local.size());
  }

  int offsetAtPoint(const QPoint& point) const override {
    const ReadCaption shown = Shown();
    const QPoint local = Label()->mapFromGlobal(point);
    for (qsizetype i = 0; i < shown.source.size(); ++i)
      if (Label()->CharacterRect(shown.source[i]).contains(local)) return int(i);
    return -1;
  }

  QString attributes(int offset, int* start, int* end) const override {
    // One run of one font and colour over the whole caption.
    *start = 0;
    *end = characterCount();
    if (offset < 0 || offset > *end) *start = *end = 0;
    return QString();
  }

 private:
  ReadCaption Shown() const { return ReadableCaption(Label()->Caption()); }
};

QAccessibleInterface* WindowFactory(const QString&, QObject* object) {
  if (auto* label = qobject_cast<CaptionLabel*>(object)) return new CaptionLabelAccessible(label);
  if (auto* box = dynamic_cast<TextBox*>(object)) return new TextBoxAccessible(box);
  // A plain widget is a filler to a screen reader; the window is a frame,
  // which it announces by its title.
  if (auto* form = dynamic_cast<Form1*>(object))
    return new QAccessibleWidget(form, QAccessible::Window);
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(WindowFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace widmark
