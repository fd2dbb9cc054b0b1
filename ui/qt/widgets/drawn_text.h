#pragma once

#include <QString>
#include <QStringView>

namespace widmark {

// A text as a box holds it: without the characters that draw nothing
// (DrawsNothing in core/text_characters.h), so that the number read from it
// is the number it shows. UTF-16 throughout, as Qt keeps text; a lone
// surrogate is kept, as the box shows it.

// Whether `text` has no character that draws nothing.
bool AllDrawn(QStringView text);

// `text` without the characters that draw nothing.
QString Drawn(QStringView text);

// Where `position` (a code unit offset into `text`) lands in Drawn(text).
qsizetype DrawnPosition(QStringView text, qsizetype position);

}  // namespace widmark
