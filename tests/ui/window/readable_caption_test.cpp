// How a caption reads aloud: the blanks that only place it dropped.

#include "ui/window/readable_caption.h"

#include <gtest/gtest.h>

#include "support/text_compare.h"
#include "support/utf8_of_utf16.h"

namespace widmark::testing {
namespace {

struct Reading {
  std::u16string_view caption;
  std::u16string_view read;
};

TEST(ReadableCaption, DropsTheBlanksThatOnlyPlaceACaption) {
  for (const Reading& reading : {
           Reading{u"", u""},
           Reading{u"　　　　　", u""},
           Reading{u"計算する", u"計算する"},
           // At either end.
           Reading{u"            飲酒日本酒の量（単位はＣＣ）", u"飲酒日本酒の量（単位はＣＣ）"},
           Reading{u"　ウィドマーク法呼気中アルコール濃度算定法　",
                   u"ウィドマーク法呼気中アルコール濃度算定法"},
           Reading{u" 0.7947以下の数値を使用すべきでしょう。",
                   u"0.7947以下の数値を使用すべきでしょう。"},
           // A run between full-width characters; a line break.
           Reading{u"既定値　　　の説明", u"既定値の説明"},
           Reading{u"既定値\nの説明", u"既定値の説明"},
           Reading{u"下さい。　　　　酒税法", u"下さい。酒税法"},
           // A run beside an ASCII character parts words.
           Reading{u"異なる　　1900～2300", u"異なる 1900～2300"},
           Reading{u"Ver11   text", u"Ver11 text"},
           // Full width is IsFullWidth's: a Latin letter beyond ASCII is not,
           // a kanji beyond the basic plane is.
           Reading{u"é　　é", u"é é"},
           Reading{u"\U0002000B　　\U0002000B", u"\U0002000B\U0002000B"},
           // Letters spaced out one by one, three or more of them.
           Reading{u"飲　酒　運　転　を　撲　滅　し　ょ　う　！　！", u"飲酒運転を撲滅しょう！！"},
           Reading{u"－－－　　　飲　酒　運　転", u"－－－飲酒運転"},
           Reading{u"a b c", u"abc"},
           // A single blank between words stays.
           Reading{u"１　この計算書は", u"１　この計算書は"},
           Reading{u"ご注意下さい。　参考数値", u"ご注意下さい。　参考数値"},
           Reading{u"飲　酒", u"飲　酒"},
           Reading{u"Ver11\u3000呼気中", u"Ver11\u3000呼気中"},
       }) {
    EXPECT_SAME_TEXT(Utf8(reading.read), Utf8(ReadableCaption(reading.caption).text))
        << Utf8(reading.caption);
  }
}

TEST(ReadableCaption, KnowsWhereEachUnitStandsInTheCaption) {
  const std::u16string_view caption = u"  分　　の\n説明";
  const CaptionReading read = ReadableCaption(caption);
  ASSERT_EQ(Utf8(read.text), "分の説明");
  ASSERT_EQ(read.source.size(), read.text.size());
  for (std::size_t i = 0; i < read.text.size(); ++i)
    EXPECT_EQ(caption[read.source[i]], read.text[i]) << i;
}

}  // namespace
}  // namespace widmark::testing
