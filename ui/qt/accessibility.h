#pragma once

#include <QList>
#include <QString>

namespace widmark {

// A caption as a person reads it aloud, with the blanks that only place it
// dropped: those at either end, runs of blanks between two full-width
// characters (they push text to a line or a column), the single blanks that
// space out a word letter by letter ("飲　酒　運　転"), and line breaks. A
// run of blanks beside an ASCII character reads as one blank; a single blank
// elsewhere stays.
struct ReadCaption {
  QString text;
  QList<qsizetype> source;  // for each UTF-16 unit of text, its index in the caption
};
ReadCaption ReadableCaption(const QString& caption);

// Lets screen readers see the window: each painted label is static text
// named by its caption as read (a blank spacer by nothing); a label with a
// name of its own (the result) keeps it, offers what it shows as its value
// and text, and is described by what it shows followed by its unit (its own
// accessible description: "0.25" and "ミリグラム" give "0.25ミリグラム").
// Text boxes get the accessible of TextBoxAccessible. The window is a frame
// named by its title. Safe to call more than once.
void InstallAccessibility();

}  // namespace widmark
