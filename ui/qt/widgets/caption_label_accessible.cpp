/*
 * Answers a screen reader's queries about a painted label from its caption as read, which can
 * differ from the caption as painted. Each query that needs the reading takes it afresh through
 * Shown, so there is no copy here to go stale. Text offsets count UTF-16 units of the reading; the
 * reading's source list turns them into caption indexes before the label is asked for a rectangle.
 */
#include "caption_label_accessible.h"

#include <QRect>

#include "ui/qt/widgets/caption_label.h"
#include "ui/qt/widgets/qt_caption_reading.h"

namespace widmark {
namespace {

QtCaptionReading Shown(const CaptionLabel& label) { return ReadableCaption(label.Caption()); }

}  // namespace

CaptionLabelAccessible::CaptionLabelAccessible(CaptionLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

CaptionLabel* CaptionLabelAccessible::Label() const { return static_cast<CaptionLabel*>(widget()); }

QString CaptionLabelAccessible::text(QAccessible::Text kind) const {
  const bool own_name = !Label()->accessibleName().isEmpty();
  switch (kind) {
    case QAccessible::Name:
      return own_name ? Label()->accessibleName() : Shown(*Label()).text;
    case QAccessible::Value:
      return own_name ? Shown(*Label()).text : QString();
    case QAccessible::Description: {
      // The result as read with its unit, which the label beside it shows.
      const QString shown = Shown(*Label()).text, unit = Label()->accessibleDescription();
      // Without an own name the caption is already the name, and with either half empty there is
      // nothing to join, so the base class answers.
      if (!own_name || shown.isEmpty() || unit.isEmpty()) return QAccessibleWidget::text(kind);
      return shown + unit;
    }
    default:
      return QAccessibleWidget::text(kind);
  }
}

// Qt finds the text methods through this cast; inheriting the interface alone does not expose
// them.
void* CaptionLabelAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

void CaptionLabelAccessible::selection(int, int* start, int* end) const { *start = *end = 0; }
int CaptionLabelAccessible::selectionCount() const { return 0; }
void CaptionLabelAccessible::addSelection(int, int) {}
void CaptionLabelAccessible::removeSelection(int) {}
void CaptionLabelAccessible::setSelection(int, int, int) {}
int CaptionLabelAccessible::cursorPosition() const { return 0; }
void CaptionLabelAccessible::setCursorPosition(int) {}
void CaptionLabelAccessible::scrollToSubstring(int, int) {}

QString CaptionLabelAccessible::text(int start, int end) const {
  const QString shown = Shown(*Label()).text;
  // A negative or too large end means the end of the text: on "0.25", (1, -1) gives ".25", while
  // (5, 9) gives nothing because start passes the clamped 4.
  if (end < 0 || end > shown.size()) end = int(shown.size());
  if (start < 0 || start > end) return QString();
  return shown.mid(start, end - start);
}

int CaptionLabelAccessible::characterCount() const { return int(Shown(*Label()).text.size()); }

QRect CaptionLabelAccessible::characterRect(int offset) const {
  const QtCaptionReading shown = Shown(*Label());
  if (offset < 0 || offset >= shown.source.size()) return QRect();
  const QRect local = Label()->CharacterRect(shown.source[offset]);
  // A null rectangle stays null, since mapping it would give it a place on the screen.
  return local.isNull() ? QRect() : QRect(Label()->mapToGlobal(local.topLeft()), local.size());
}

int CaptionLabelAccessible::offsetAtPoint(const QPoint& point) const {
  const QtCaptionReading shown = Shown(*Label());
  const QPoint local = Label()->mapFromGlobal(point);
  // The first unit in reading order whose rectangle holds the point wins.
  for (qsizetype i = 0; i < shown.source.size(); ++i)
    if (Label()->CharacterRect(shown.source[i]).contains(local)) return int(i);
  return -1;
}

QString CaptionLabelAccessible::attributes(int offset, int* start, int* end) const {
  // One run of one font and colour over the whole caption.
  *start = 0;
  *end = characterCount();
  // The offset just past the last character still gets the whole run: with 4 characters, 4 gives 0
  // to 4 and 5 gives 0 to 0.
  if (offset < 0 || offset > *end) *start = *end = 0;
  return QString();
}

}  // namespace widmark
