// The built window against the design's table: every control's kind, place,
// text, font, colours, alignment, border and stacking, and the window itself.

#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>

#include "form1_fixture.h"
#include "support/text_compare.h"
#include "ui/qt/support/designed_controls.h"
#include "ui/window/control_table.h"

namespace widmark::testing {
namespace {

// "ＭＳ Ｐゴシック", spelled out so that a slip in the program's copy shows.
const QString kFace = QString::fromUtf8("\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF");

// The face the window's fonts ask for: the designed one, or where it is
// missing the stand-in by its own name, not through the substitution.
QString AskedFace() {
  return QFontDatabase::families().contains(kFace) ? kFace : QStringLiteral("IPAPGothic");
}

// "-" stands for no colour of its own and gives an invalid QColor; the label checks below handle
// "-" themselves before they call this.
QColor Colour(const std::string& rgb) {
  return rgb == "-" ? QColor() : QColor(QString::fromStdString(rgb));
}

// Whether the caption text is what the design says; the credits are ours and
// only need to say something.
void ExpectText(const DesignedControl& designed, const QString& shown) {
  if (designed.text == "<credit>")
    EXPECT_FALSE(shown.trimmed().isEmpty()) << designed.name;
  else
    EXPECT_SAME_TEXT(designed.text, shown.toStdString()) << designed.name;
}

// A button caption broken onto lines: the designed caption, with a "\n" at
// each break, where the one blank that would have overflowed is dropped.
::testing::AssertionResult SameButtonCaption(const QString& designed, const QString& shown) {
  // d walks the designed caption and s the shown one, in step except at a break. Take "AB CD"
  // shown as "AB\nCD": at the break both are 2, the blank moves d to 3, the decrement puts it back
  // to 2, and the loop's own step brings both to 3, at "C". With "ABCD" no blank is skipped, so d
  // goes 2, 1, 2 and "C" is compared next.
  qsizetype d = 0;
  for (qsizetype s = 0; s < shown.size(); ++s, ++d) {
    if (shown[s] == QLatin1Char('\n')) {
      // Only one blank is forgiven at a break, an ASCII or an ideographic one; a second blank
      // there must appear in the shown text or the comparison fails.
      if (d < designed.size() && (designed[d] == QLatin1Char(' ') || designed[d] == QChar(0x3000)))
        ++d;
      --d;
      continue;
    }
    // The bounds check comes first, so a shown caption longer than the designed one fails here
    // instead of reading past the end.
    if (d >= designed.size() || designed[d] != shown[s])
      return ::testing::AssertionFailure() << "\"" << shown.toStdString() << "\" is not \""
                                           << designed.toStdString() << "\" broken";
  }
  // Designed characters left over mean that the shown text ended early, which the loop alone would
  // let pass.
  if (d != designed.size()) return ::testing::AssertionFailure() << "caption cut short";
  return ::testing::AssertionSuccess();
}

class Form1Layout : public Form1Test {
 protected:
  // The designed font is either "window", for a control that takes the form's font, or a point
  // size followed by style words: "12 bold italic" expects 12 points, Bold and italic, and a
  // missing word expects its absence.
  void ExpectFont(const DesignedControl& designed, const QWidget& widget) {
    SCOPED_TRACE(designed.name);
    if (designed.font == "window") {
      // Equal fonts alone would not tell an inherited font from a copy set on the control; Qt sets
      // this attribute when a widget is given its own font.
      EXPECT_FALSE(widget.testAttribute(Qt::WA_SetFont)) << "has a font of its own";
      EXPECT_EQ(widget.font(), form->font());
      return;
    }
    const QStringList parts = QString::fromStdString(designed.font).split(QLatin1Char(' '));
    EXPECT_TRUE(widget.testAttribute(Qt::WA_SetFont));
    // family() returns the name asked for, not the face that Qt resolved, so it is compared with
    // AskedFace().
    EXPECT_EQ(widget.font().family(), AskedFace());
    EXPECT_DOUBLE_EQ(widget.font().pointSizeF(), parts[0].toDouble());
    EXPECT_EQ(widget.font().weight(),
              parts.contains(QStringLiteral("bold")) ? QFont::Bold : QFont::Normal);
    EXPECT_EQ(widget.font().italic(), parts.contains(QStringLiteral("italic")));
    EXPECT_FALSE(widget.font().underline());
    EXPECT_FALSE(widget.font().strikeOut());
  }
};

TEST_F(Form1Layout, EveryDesignedControlIsBuiltAsDesigned) {
  // The loop visits only the rows of the test's own table, so the sizes must agree first or a
  // control in the program's table could go unchecked.
  ASSERT_EQ(DesignedControls().size(), Form1Controls().size());
  for (const DesignedControl& designed : DesignedControls()) {
    SCOPED_TRACE(designed.name);
    // Geometry is relative to the parent, so only a direct child of the client area can be
    // compared with the designed place.
    QWidget* widget = form->ClientArea().findChild<QWidget*>(QString::fromStdString(designed.name),
                                                             Qt::FindDirectChildrenOnly);
    ASSERT_NE(widget, nullptr);
    // The design counts fifteen units to a pixel, and any fraction is dropped: 9615 becomes 641,
    // and 100 becomes 6.
    EXPECT_EQ(widget->geometry(), QRect(designed.left / 15, designed.top / 15, designed.width / 15,
                                        designed.height / 15));
    EXPECT_TRUE(widget->isVisible());
    EXPECT_TRUE(widget->isEnabled());
    EXPECT_TRUE(widget->toolTip().isEmpty());
    EXPECT_EQ(widget->cursor().shape(),
              designed.kind == "textbox" ? Qt::IBeamCursor : Qt::ArrowCursor);
    ExpectFont(designed, *widget);

    if (designed.kind == "label") {
      auto* label = qobject_cast<CaptionLabel*>(widget);
      ASSERT_NE(label, nullptr) << "not a label";
      ExpectText(designed, label->Caption());
      EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
      EXPECT_EQ(label->TextColour(), designed.text_colour == "-"
                                         ? form->palette().color(QPalette::ButtonText)
                                         : Colour(designed.text_colour));
      EXPECT_EQ(label->BackColour(), designed.back_colour == "-"
                                         ? form->palette().color(QPalette::Button)
                                         : Colour(designed.back_colour));
      // Any alignment other than "right" or "centre" is expected to be left.
      const Qt::Alignment alignment = designed.alignment == "right"    ? Qt::AlignRight
                                      : designed.alignment == "centre" ? Qt::AlignHCenter
                                                                       : Qt::AlignLeft;
      EXPECT_EQ(label->Alignment(), alignment);
      EXPECT_EQ(label->Sunken(), designed.sunken);
    } else if (designed.kind == "textbox") {
      auto* box = qobject_cast<QLineEdit*>(widget);
      ASSERT_NE(box, nullptr) << "not a text box";
      ExpectText(designed, box->text());
      // This checks the table, not the widget: with each text box designed as right-aligned, the
      // next line can expect a fixed AlignRight.
      EXPECT_EQ(designed.alignment, "right");
      // The mask removes the vertical flags that alignment() also carries.
      EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
      EXPECT_TRUE(box->hasFrame());
      // A QLineEdit limits its text to 32767 characters unless told otherwise, so the limit has to
      // have been raised.
      EXPECT_EQ(box->maxLength(), std::numeric_limits<int>::max());
      EXPECT_FALSE(box->isReadOnly());
      EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
    } else {
      // An unknown kind in the table stops the test here instead of being taken for a button.
      ASSERT_EQ(designed.kind, "button");
      auto* button = qobject_cast<QPushButton*>(widget);
      ASSERT_NE(button, nullptr) << "not a button";
      EXPECT_TRUE(SameButtonCaption(QString::fromStdString(designed.text), button->text()));
      EXPECT_FALSE(button->isDefault());
      EXPECT_FALSE(button->autoDefault());
      EXPECT_FALSE(button->isFlat());
      EXPECT_TRUE(button->icon().isNull());
    }
  }
}

TEST_F(Form1Layout, TheWindowHoldsNothingButTheDesignedControls) {
  QStringList designed, built;
  for (const DesignedControl& c : DesignedControls()) designed << QString::fromStdString(c.name);
  for (QWidget* child : form->ClientArea().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    built << child->objectName();
  // Children come in stacking order, not table order, so both lists are sorted. They keep
  // duplicates, so a name built twice shows as a difference.
  designed.sort();
  built.sort();
  EXPECT_EQ(built, designed);
}

TEST_F(Form1Layout, LabelsStackInPaintOrderUnderEveryTextBoxAndButton) {
  std::map<std::string, int> paint_order;
  // Labels have a positive order; zero marks a text box or button. A name missing from the map
  // also reads as zero and is treated like one of those.
  for (const DesignedControl& c : DesignedControls()) paint_order[c.name] = c.paint_order;
  // Qt paints a widget's children in the order of children(), later ones on top.
  int last_label = 0;
  bool above_labels = false;
  for (QObject* child : form->ClientArea().children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    // Non-widget children and separate windows take no part in the stacking.
    if (!widget || widget->isWindow()) continue;
    const std::string name = widget->objectName().toStdString();
    const int order = paint_order[name];
    // Orders must rise but may leave gaps: 1, 2, 5 passes, while 1, 3, 2 fails at 2. Once a text
    // box or button has been seen, any later label fails.
    if (order > 0) {
      EXPECT_FALSE(above_labels) << name << " is above a text box or button";
      EXPECT_GT(order, last_label) << name << " is painted out of order";
      last_label = order;
    } else {
      above_labels = true;
    }
  }
  // The last label is the one the program's table paints last.
  EXPECT_EQ(last_label,
            std::ranges::max(Form1Controls(), {}, &ControlDef::paint_order).paint_order);
}

TEST_F(Form1Layout, TextBoxesAndButtonsOverlapNoOtherTextBoxOrButton) {
  // The pointers refer to the table's own rows, so DesignedControls() must return a container that
  // outlives the loop.
  std::vector<const DesignedControl*> solid;
  for (const DesignedControl& c : DesignedControls())
    if (c.kind != "label") solid.push_back(&c);
  for (std::size_t i = 0; i < solid.size(); ++i)
    for (std::size_t j = i + 1; j < solid.size(); ++j) {
      const QRect a = Find<QWidget>(solid[i]->name).geometry();
      const QRect b = Find<QWidget>(solid[j]->name).geometry();
      // Controls that merely touch pass: a QRect 10 wide at 0 ends at 9 and does not intersect one
      // starting at 10.
      EXPECT_FALSE(a.intersects(b)) << solid[i]->name << " and " << solid[j]->name;
    }
}

TEST_F(Form1Layout, TheWindowHasItsCaptionSizeColourIconAndFont) {
  EXPECT_SAME_TEXT("Widmark法算定計算", form->windowTitle().toStdString());
  EXPECT_EQ(form->size(), QSize(641, 734));
  EXPECT_EQ(form->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_TRUE(form->autoFillBackground());
  EXPECT_TRUE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(form->minimumSize(), QSize(0, 0)) << "the window must stay sizable";

  // A listed size does not show that an image can be drawn, hence the pixmap check as well.
  const QList<QSize> sizes = form->windowIcon().availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));
  EXPECT_TRUE(sizes.contains(QSize(32, 32)));
  EXPECT_FALSE(form->windowIcon().pixmap(32, 32).isNull());

  EXPECT_EQ(form->font().family(), AskedFace());
  EXPECT_DOUBLE_EQ(form->font().pointSizeF(), 9);
  EXPECT_EQ(form->font().weight(), QFont::Normal);
}

TEST_F(Form1Layout, TheStandInFaceDrawsWhereTheDesignedFaceIsMissing) {
  // The substitution must be registered even where the designed face is installed, so this runs
  // before the skip.
  EXPECT_TRUE(
      QFont::substitutes(kFace).contains(QStringLiteral("IPAPGothic"), Qt::CaseInsensitive));
  if (QFontDatabase::families().contains(kFace)) GTEST_SKIP() << "the designed face is installed";
  // QFontInfo reports the face really used, where font().family() would only repeat the name asked
  // for.
  for (const char* name : {"Label1", "Text1", "Command1", "Label29"})
    EXPECT_EQ(QFontInfo(Find<QWidget>(name).font()).family(), QStringLiteral("IPAPGothic")) << name;
}

TEST_F(Form1Layout, TheCreditsNameTheProgramAndItsVersionAndNoOneElse) {
  QString credits;
  // The line break keeps the end of one label and the start of the next from joining into a false
  // match.
  for (const char* name : {"Label19", "Label41", "Label42", "Label47", "Label48"})
    credits += Label(name).Caption() + QLatin1Char('\n');
  EXPECT_TRUE(credits.contains(form->windowTitle())) << credits.toStdString();
  EXPECT_TRUE(credits.contains(QStringLiteral("Ver11"))) << credits.toStdString();
  EXPECT_TRUE(credits.contains(QStringLiteral("自由"))) << "free to use";
  EXPECT_TRUE(credits.contains(QStringLiteral("保証"))) << "no warranty";
  EXPECT_FALSE(credits.contains(QRegularExpression(QStringLiteral("[@©]|http|作者|制作|著作"))))
      << credits.toStdString();
}

TEST_F(Form1Layout, NothingMovesWhenTheWindowIsResized) {
  const QList<QWidget*> controls =
      form->ClientArea().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  // The places are taken once, before any resize, so a small shift at each step cannot go
  // unnoticed.
  std::map<QString, QRect> before;
  for (QWidget* control : controls) before[control->objectName()] = control->geometry();
  // Taller, then too small for the designed layout, then back to the designed size, which would
  // reveal a control that fails to return.
  for (const QSize size : {QSize(641, 900), QSize(300, 200), QSize(641, 734)}) {
    form->resize(size);
    // Posted events, such as a layout request, are handled before the places are compared.
    QApplication::processEvents();
    for (QWidget* control : controls)
      EXPECT_EQ(control->geometry(), before[control->objectName()])
          << control->objectName().toStdString() << " at " << size.width() << "x" << size.height();
  }
}

}  // namespace
}  // namespace widmark::testing
