#include "qt_caption_reading.h"

#include <QStringView>

#include "ui/window/readable_caption.h"

namespace widmark {

QtCaptionReading ReadableCaption(const QString& caption) {
  // A QString holds UTF-16 units, as the rules take them: no conversion, the
  // same indexes.
  const QStringView units(caption);
  const CaptionReading read =
      ReadableCaption(std::u16string_view(units.utf16(), std::size_t(units.size())));
  QtCaptionReading reading;
  reading.text = QString::fromUtf16(read.text.data(), qsizetype(read.text.size()));
  reading.source.reserve(qsizetype(read.source.size()));
  for (const std::size_t index : read.source) reading.source.append(qsizetype(index));
  return reading;
}

}  // namespace widmark
