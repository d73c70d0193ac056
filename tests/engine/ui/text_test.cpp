/*
 * Checks how a text is broken into lines, styled by tags, shrunk to its box and mapped to caret
 * positions. The box is 80 by 48, which at size 20 holds two lines of four Chinese characters or
 * eight others. Its pivot is the top left corner, so y runs from 0 down to -48.
 */
#include "engine/ui/text.h"

#include "engine/core/utf8.h"
#include "support/draw_test.h"

namespace engine {
namespace {

// Without a font, at size 20 a Chinese character is 20 wide and any other 10; a line is 24 high.
class TextTest : public test::DrawTest {
 protected:
  // Joins the laid out lines with a bar before each line that begins past character 0. Line breaks
  // and trailing spaces belong to the line they end, so they show up too.
  std::string Lines() const {
    std::u32string lines;
    for (const TextLayout::Line& line : text.Layout().lines) {
      if (line.begin > 0) lines += U'|';
      for (int i = line.begin; i < line.end; ++i) lines += text.Layout().characters[i].code;
    }
    return EncodeUtf8(lines);
  }

  Text& text =
      Build(R"({"size": [80, 48], "pivot": [0, 1], "Text": {"size": 20, "align": "TopLeft"}})", &canvas).Get<Text>();
};

// A comma may not begin a line nor an opening bracket end one, so a character moves down with
// them. "120%" stays whole, spaces may hang past the edge, and a word wider than the box is cut
// after 8 letters.
TEST_F(TextTest, WrapsBetweenChineseCharactersAndAtSpaces) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"一二三四五六", "一二三四|五六"},
      {"一二三四，五", "一二三|四，五"},
      {"一二三（四）", "一二三|（四）"},
      {"伤害为120%", "伤害为|120%"},
      {"one two three", "one two |three"},
      {"12345678   9", "12345678   |9"},
      {"unbreakable", "unbreaka|ble"},
      {"a\n\nb\n", "a\n|\n|b\n|"},
  };
  for (const auto& [given, lines] : cases) {
    text.SetText(given);
    EXPECT_EQ(Lines(), lines);
  }

  text.SetText("一二");
  text.GetRect().SetSize({5, 48});
  // A width of 5 is less than one character, yet each line still takes one.
  EXPECT_EQ(Lines(), "一|二");
  text.style.wrap = false;
  EXPECT_EQ(Lines(), "一二");
}

TEST_F(TextTest, TagsNestAndWhatIsNoTagStays) {
  text.style.wrap = false;
  text.SetText("<color=red>a<size=40><color=#00FF00>b</color>c</size></color><b>d</b>");
  ASSERT_EQ(Lines(), "abcd");
  const auto& characters = text.Layout().characters;
  EXPECT_EQ(characters[1].color, Color(0, 1, 0, 1));
  EXPECT_EQ(characters[2].color, kRed);
  EXPECT_EQ(characters[2].size, 40);
  EXPECT_TRUE(!characters[3].color && characters[3].size == 20 && characters[3].bold);
  // Characters of size 20 and 40 share a pen height, and the bigger one sets the line height: 24 *
  // 40 / 20 = 48.
  EXPECT_EQ(characters[0].pen.y, characters[1].pen.y);
  EXPECT_FLOAT_EQ(text.PreferredHeight(), 48);

  for (const char* plain : {"1<2>0", "<color=nope>a</color>", "<size=-3>", "<size>", "<>", "a<b"}) {
    text.SetText(plain);
    EXPECT_EQ(Lines(), plain);
  }
  text.style.richText = false;
  text.SetText("<b>a</b>");
  EXPECT_EQ(Lines(), "<b>a</b>");
}

TEST_F(TextTest, ShrinksJustEnoughAndNoFurtherThanItsMinimum) {
  text.style.minSize = 12;
  const auto sizeOf = [&](const char* content) {
    text.SetText(content);
    return text.Layout().characters[0].size;
  };
  EXPECT_EQ(sizeOf("一二三四五六七八"), 20);
  // At 16 a line holds 80 / 16 = 5 characters, so nine fit on two lines; anything larger holds
  // four and needs a third line, which is too high. The preferred sizes below still go by size 20:
  // 9 * 20 = 180 wide, 3 * 24 = 72 high.
  EXPECT_EQ(sizeOf("一二三四五六七八九"), 16);
  EXPECT_FLOAT_EQ(text.PreferredWidth(), 180);
  EXPECT_FLOAT_EQ(text.PreferredHeight(), 72);
  EXPECT_EQ(sizeOf("1\n2\n3\n4\n5\n6"), 12);
}

TEST_F(TextTest, CaretsFollowAlignmentAndMapBackToTheirIndex) {
  text.style.alignment = TextAlignment::BottomRight;
  EXPECT_EQ(text.CaretAt(0), (Rect{{80, -48}, {80, -24}}));

  text.SetText("一二三四a ");
  EXPECT_EQ(text.CaretAt(1), (Rect{{20, -24}, {20, 0}}));
  // Index 4 is both the end of the first line and the start of the second, and the caret goes to
  // the second. "a " is 20 wide with its space, so it starts at 60.
  EXPECT_EQ(text.CaretAt(4).min, Vec2(60, -48));
  EXPECT_EQ(text.CaretAt(99).min, Vec2(80, -48));
  // The offset of 3 stays under half of the narrowest character, 10, so the nearest caret is still
  // the one asked for.
  for (int index = 0; index <= 6; ++index) EXPECT_EQ(text.IndexAt(text.CaretAt(index).Center() + 3.f), index);
}

TEST_F(TextTest, ShrinksToFitFromAnySize) {
  text.SetText("一二三四");
  text.style = {.size = 1e12f, .minSize = 10, .wrap = false};
  // Four characters fill the width of 80 at size 20, so the size has to come down from 1e12 to
  // about 20.
  EXPECT_NEAR(text.Layout().size.x, 80, 0.01);
}

}  // namespace
}  // namespace engine
