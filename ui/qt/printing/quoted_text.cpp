#include "quoted_text.h"

#include <QTextBoundaryFinder>

#include <cstddef>

namespace widmark {
namespace {

// The clusters are looked for in this many bytes at most: far more than
// kQuotedClusters of any text but a contrived one, and a megabyte is not
// gone through.
constexpr std::size_t kLookedAtBytes = 4096;

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

QString QuotedText(std::string_view shown) {
  std::size_t bytes = shown.size();
  const bool looked_at_all = bytes <= kLookedAtBytes;
  if (!looked_at_all) {
    bytes = kLookedAtBytes;
    while (bytes > 0 && IsContinuationByte(shown[bytes])) --bytes;
  }
  const QString part = QString::fromUtf8(shown.data(), static_cast<qsizetype>(bytes));

  // A boundary depends only on what comes before it and the character after
  // it, so every boundary inside `part` is one of the whole text too; only
  // the cluster at the end of a part cut short may go on past it.
  QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, part);
  qsizetype end = 0;
  int count = 0;
  for (qsizetype next = clusters.toNextBoundary(); next > 0 && count < kQuotedClusters;
       next = clusters.toNextBoundary(), ++count) {
    if (next == part.size() && !looked_at_all) break;
    end = next;
  }
  const bool whole = looked_at_all && end == part.size();
  return QStringLiteral("「") + part.left(end) +
         (whole ? QStringLiteral("」") : QStringLiteral("…」"));
}

}  // namespace widmark
