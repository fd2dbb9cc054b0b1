#pragma once

// Reading a printed PDF back with poppler's tools: its pages, its words with
// their boxes, its pages as images. A missing tool fails the test.

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace widmark::testing {

// Runs one of poppler's tools; fails the test when it is missing.
inline std::optional<QString> Poppler(const char* program, const QStringList& arguments) {
  const QString path = QString::fromLocal8Bit(program);
  if (path.isEmpty() || path.endsWith(QLatin1String("NOTFOUND"))) {
    ADD_FAILURE() << "pdfinfo and pdftotext are needed: install poppler-utils";
    return std::nullopt;
  }
  QProcess process;
  process.start(path, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    ADD_FAILURE() << program << " failed: " << process.readAllStandardError().toStdString();
    return std::nullopt;
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline int PageCount(const QString& pdf) {
  const auto info = Poppler(WIDMARK_PDFINFO, {pdf});
  if (!info) return -1;
  const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(*info);
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

inline QString WithoutBlanks(QString text) {
  return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

struct PdfWord {
  QString text;
  QRectF box;  // in points, from the paper's corner
};

// The words of page `page` (from 1), or of every page when 0.
inline std::vector<PdfWord> Words(const QString& pdf, int page = 0) {
  std::vector<PdfWord> words;
  const auto boxes = Poppler(
      WIDMARK_PDFTOTEXT, page == 0 ? QStringList{QStringLiteral("-bbox"), pdf, QStringLiteral("-")}
                                   : QStringList{QStringLiteral("-bbox"), QStringLiteral("-f"),
                                                 QString::number(page), QStringLiteral("-l"),
                                                 QString::number(page), pdf, QStringLiteral("-")});
  if (!boxes) return words;
  const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([\\d.-]+)\" yMin=\"([\\d.-]+)\" xMax=\"([\\d.-]+)\" yMax=\"([\\d.-]+)\">([^<]*)<"));
  for (auto it = word.globalMatch(*boxes); it.hasNext();) {
    const auto m = it.next();
    words.push_back(
        {m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                               QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
  }
  return words;
}

inline std::optional<QRectF> WordBox(const std::vector<PdfWord>& words, const QString& text) {
  for (const PdfWord& word : words)
    if (word.text == text) return word.box;
  return std::nullopt;
}

// Page `page` (from 1) rendered by poppler at `dpi`, in grey or in colour.
inline std::optional<QImage> PageImage(const QString& pdf, int dpi, int page = 1,
                                       bool grey = true) {
  const QString stem = pdf + QStringLiteral("-image-") + QString::number(page);
  QStringList arguments{QStringLiteral("-r"),  QString::number(dpi), QStringLiteral("-f"),
                        QString::number(page), QStringLiteral("-l"), QString::number(page)};
  if (grey) arguments << QStringLiteral("-gray");
  arguments << QStringLiteral("-png") << QStringLiteral("-singlefile") << pdf << stem;
  if (!Poppler(WIDMARK_PDFTOPPM, arguments)) return std::nullopt;
  QImage image(stem + QStringLiteral(".png"));
  if (image.isNull()) return std::nullopt;
  return image;
}

// The smallest rectangle holding every pixel that is not white.
inline QRect InkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 250) box |= QRect(x, y, 1, 1);
  return box;
}

// The text of page `page` (from 1), or of every page when 0.
inline std::optional<QString> PageText(const QString& pdf, int page = 0) {
  QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
  if (page > 0)
    arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
              << QString::number(page);
  return Poppler(WIDMARK_PDFTOTEXT, arguments << pdf << QStringLiteral("-"));
}

}  // namespace widmark::testing
