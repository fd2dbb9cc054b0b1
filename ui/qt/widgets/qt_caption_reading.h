#pragma once

#include <QList>
#include <QString>

namespace widmark {

// ReadableCaption over Qt's strings: the caption as read aloud, and for each
// UTF-16 unit of it the index of the caption's unit it comes from.
struct QtCaptionReading {
  QString text;
  QList<qsizetype> source;
};
QtCaptionReading ReadableCaption(const QString& caption);

}  // namespace widmark
