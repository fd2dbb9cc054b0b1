#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace widmark {

class CaptionMetrics;

// An opaque label that fills its rectangle and draws its caption from the top
// edge down, wrapped and measured by CaptionMetrics with every blank kept;
// lines below the bottom edge are cut off. It takes no focus and ignores the
// mouse, so a click on it goes to the window, which does nothing with it.
class CaptionLabel : public QWidget {
  Q_OBJECT

 public:
  explicit CaptionLabel(QWidget* parent = nullptr);
  ~CaptionLabel() override;

  void SetCaption(const QString& caption);
  const QString& Caption() const { return caption_; }

  // An invalid colour paints with the platform's own: button face behind,
  // button text in front.
  void SetColours(const QColor& text, const QColor& back);
  QColor TextColour() const;
  QColor BackColour() const;

  // Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight.
  void SetAlignment(Qt::Alignment alignment);
  Qt::Alignment Alignment() const { return alignment_; }

  // A sunken border, two pixels wide, inside the rectangle.
  void SetSunken(bool sunken);
  bool Sunken() const { return sunken_; }

  // The colour the caption is drawn in: TextColour(), moved towards black or
  // white just enough to stand out from BackColour() as its size needs.
  QColor InkColour() const;

  // The caption broken into the lines it is drawn in, cut-off ones included.
  const QStringList& Lines() const;

  // How wide each line of Lines() is drawn against its measure: below 1 a
  // word too wide for the label, condensed so that it fits, though never
  // below a legible floor; above 1 a rule of one repeated character, drawn
  // out to the label's width.
  const QList<double>& LineStretches() const;

  // Where the UTF-16 unit `index` of the caption is drawn; null where it is on
  // no line or below the bottom edge.
  QRect CharacterRect(qsizetype index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int Inset() const;
  void Relayout();
  const CaptionMetrics& Metrics() const;
  QRect Inside() const;
  double LineLeft(qsizetype line) const;
  void Announce(const QString& before);

  QString caption_;
  QColor text_colour_;
  QColor back_colour_;
  Qt::Alignment alignment_ = Qt::AlignLeft;
  bool sunken_ = false;
  // The shared measure of the label's font, looked up when first needed and
  // again after a change of font; the lines again after a change of size.
  mutable const CaptionMetrics* metrics_ = nullptr;
  mutable QStringList lines_;
  mutable int lines_width_ = 0;           // what the lines were broken to
  mutable QList<qsizetype> line_begins_;  // each line's first index in the caption
  mutable QList<double> stretches_;
  // How far the lines move down so that no glyph of the first one rises past
  // the top edge; the stand-in face's voiced marks rise above its ascent.
  mutable double drop_ = 0;
  mutable double pitch_ = 0;  // from one line's top to the next one's
  mutable bool lines_valid_ = false;
};

}  // namespace widmark
