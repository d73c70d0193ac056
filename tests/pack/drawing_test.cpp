/*
 * Checks how SVG sources are turned into pictures: expressions in double braces, repeats,
 * includes, variants, frames and styles. The expression tests pass text straight to Substitute.
 * The drawing tests write sources into a temporary folder, expand them into drawings with one
 * picture per frame, and render a picture where its pixels matter. Faults arrive as a SourceError
 * that names the file.
 */
#include <gmock/gmock.h>

#include "drawing/bitmap.h"
#include "drawing/expression.h"
#include "drawing/source_error.h"
#include "support/temp_folder.h"

namespace pack {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Expression, Values) {
  // With k as 3, -(k + 1) * -2 is -4 * -2, or 8. A remainder takes the sign of the divisor, so -1
  // % 4 is 3, and angles are in degrees. The values of keys are spread evenly from 0 to 1: 0.75
  // lies midway between 10 and 2 and gives 6, and past the end the last value holds.
  const std::pair<const char*, const char*> cases[] = {
      {"1 + 2 * 3 - 4 / 8", "6.5"}, {"8 - 2 - 1", "5"},       {"-(k + 1) * -2", "8"},  {"-1 % 4", "3"},
      {"k + 1 > 3", "1"},           {"sin(-180)", "0"},       {"cos(60)", "0.5"},      {"keys(0.75, 0, 10, 2)", "6"},
      {"keys(2, 0, 10, 2)", "2"},   {"fract(-0.25)", "0.75"}, {"clamp(k, 0, 2)", "2"}, {"1 / 3", "0.3333"},
  };
  for (const auto& [expression, value] : cases) {
    EXPECT_EQ(Substitute("a.svg", std::string("{{") + expression + "}}", {{"k", 3}}), value) << expression;
  }
}

TEST(Expression, FaultsNameTheFileAndTheExpression) {
  for (const std::string text :
       {"{{j}}", "{{tan(1)}}", "{{mix(1, 2)}}", "{{1 / 0}}", "{{(1}}", "{{1 2}}", "{{}}", "{{1"}) {
    EXPECT_THAT([&] { Substitute("a.svg", text, {}); }, ThrowsMessage<SourceError>(HasSubstr("a.svg: " + text)));
  }
}

class DrawingTest : public testing::Test {
 protected:
  // Files that the drawing includes or takes its style from must be in the folder before this
  // call, which reads them.
  std::vector<Drawing> Expand(const std::string& file, const std::string& attributes, const std::string& content) {
    folder.Write(file, "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + content + "</svg>");
    return ExpandDrawing(SourceTree(folder.Path()), file);
  }

  test::TempFolder folder;
};

TEST_F(DrawingTest, RepeatsNestAndReachIntoIncludes) {
  folder.Write("shared/piece.svg", "<svg width='9'><!-- {{not this}} -->[{{i}}{{j}}]</svg>");
  // For i = 0 the inner count is 0, which leaves "0;". For 1 and 2 it is 1, so the piece appears
  // once with j = 0, as "[10]" and "[20]". The piece's own svg element is dropped, and the braces
  // in its comment are not evaluated.
  const auto drawings = Expand("a_p/a.svg", "width='1' height='1'",
                               "<repeat count='3' as='i'><repeat count='{{i > 0}}' as='j'>"
                               "<include href='shared/piece.svg'/></repeat>{{i}};</repeat>");
  EXPECT_THAT(drawings.at(0).pictures.at(0).svg, testing::EndsWith(">0;[10]1;[20]2;</svg>"));
}

TEST_F(DrawingTest, EachVariantIsStyledAndPosedInEveryFrame) {
  // The second rule needs both classes, so it matches only if the variant's class joins the
  // drawing's own instead of replacing it.
  folder.Write("shared/tiers.css", ".red rect {fill: red} .blue.own rect {fill: blue}");
  const auto drawings =
      Expand("a_p/a.frames.svg",
             "class='own' width='2' height='1' data-frames='2' data-style='tiers' data-variants='火:red 冰:blue'",
             "<rect x='{{u}}' width='1' height='1'/>");
  ASSERT_EQ(drawings.size(), 2u);
  EXPECT_EQ(drawings[1].name, "a_p/冰");
  // Over two frames u goes from 0 to 1, so the square is on the left in the first and on the right
  // in the second. Pixels hold alpha in the top byte, then red, green and blue.
  EXPECT_THAT(Render(drawings[0].pictures.at(0), 1).pixels, testing::ElementsAre(0xFFFF0000, 0));
  EXPECT_THAT(Render(drawings[1].pictures.at(1), 1).pixels, testing::ElementsAre(0, 0xFF0000FF));
}

TEST_F(DrawingTest, Faults) {
  const std::string size = "width='1' height='1' ";
  const std::string cases[][3] = {
      {"width='1'", "", "needs a width, a height"},
      {size + "data-border='1 2'", "", "must be 4 numbers"},
      {size + "data-style='none'", "", "shared/none.css is missing"},
      {size, "<include href='a_p/a.svg'/>", "includes itself"},
      {size, "<include href='none.svg'/>", "names no file"},
      {size, "<repeat count='2'><repeat count='2'></repeat>", "has no </repeat>"},
      {size, "<text>words</text>", "holds <text>"},
      {size, "<g>", "XML"},
  };
  for (const auto& each : cases) {
    // Expanding and rendering both run inside the check, so a fault may come from either step.
    EXPECT_THAT([&] { Render(Expand("a_p/a.svg", each[0], each[1]).at(0).pictures.at(0), 1); },
                ThrowsMessage<SourceError>(AllOf(testing::StartsWith("a_p/a.svg: "), HasSubstr(each[2]))));
  }
}

}  // namespace
}  // namespace pack
