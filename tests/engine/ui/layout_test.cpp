/*
 * Builds small object trees from YAML, runs the layout components on them and checks where the
 * children land. The first test calls RebuildLayout directly and compares all placements as one
 * string, so a failure shows the whole arrangement. The second lets frames pass instead, so a
 * changed text has to reach the column around it through the regular update.
 */
#include "engine/ui/layout.h"

#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Layout : public EngineTest {
 protected:
  /// "left,top widthxheight" of each active child, from the parent's top left corner.
  static std::string Places(const Object& parent) {
    std::vector<std::string> places;
    const Rect outer = parent.WorldRect();
    for (const Ref<Object>& child : parent.Children()) {
      const Rect rect = child->WorldRect();
      if (!child->IsActive()) continue;
      // World y grows upwards, so the distance from the top is outer.max.y minus rect.max.y.
      // Rounding keeps float noise out of the comparison.
      places.push_back(fmt::format("{},{} {}x{}", RoundToInt(rect.min.x - outer.min.x),
                                   RoundToInt(outer.max.y - rect.max.y), RoundToInt(rect.Size().x),
                                   RoundToInt(rect.Size().y)));
    }
    return fmt::to_string(fmt::join(places, "; "));
  }
};

TEST_F(Layout, PlacesChildren) {
  // The root is 300 by 200. In the second case /A takes 60 and the other 240 are split 1 to 2 into
  // 80 and 160. In the grid, three cells and two gaps need 3 * 90 + 2 * 10 = 290, so the row
  // starts at 5.
  const std::pair<const char*, const char*> cases[] = {
      {"{VerticalLayout: {spacing: 10, padding: 5}, /A: {height: 20}, /Off: {active: false}, /B: {size: [50, "
       "30]}}",
       "5,5 290x20; 125,35 50x30"},
      {"{HorizontalLayout: {}, /A: {width: 60}, /B: {}, /C: {LayoutElement: {flex: 2}}}",
       "0,0 60x200; 60,0 80x200; 140,0 160x200"},
      {"{HorizontalLayout: {justify: space-between, align: end}, /A: {size: 40}, /B: {size: 60}}",
       "0,160 40x40; 240,140 60x60"},
      {"{VerticalLayout: {justify: center}, /A: {height: 50}, /B: {size: 10, LayoutElement: {ignore: true}}}",
       "0,75 300x50; 145,95 10x10"},
      {"{VerticalLayout: {}, /Row: {HorizontalLayout: {padding: 4}, /A: {size: 30}, /B: {size: 70}}, /Rest: "
       "{}}",
       "0,0 300x78; 0,78 300x122"},
      {"{GridLayout: {cellSize: [90, 40], spacing: 10, centerLastRow: true}, '/C${n}': {repeat: 4}}",
       "5,0 90x40; 105,0 90x40; 205,0 90x40; 105,50 90x40"},
      {"{/Fit: {top: 0, SizeFitter: height, GridLayout: {columns: 2, cellSize: [0, 40]}, '/C${n}': {repeat: "
       "3}}}",
       "0,0 300x80"},
  };
  for (const auto& [yaml, expected] : cases) {
    const Ref<Object> root = Make(yaml);
    root->SetSize({300, 200});
    // The second pass starts from the sizes that the first one wrote, and must leave them as they
    // are.
    for (int pass = 0; pass < 2; ++pass) {
      RebuildLayout(*root);
      EXPECT_EQ(Places(*root), expected) << yaml;
    }
  }
}

TEST_F(Layout, AColumnGrowsAndShrinksWithItsWrappedText) {
  const Ref<Object> root =
      Make("{Canvas: {}, /Box: {width: 300, VerticalLayout: {}, SizeFitter: height, /Words: {Text: Short}}}");
  const Ref<Object> box = root->Find("Box");
  const Ref<Text> text = box->GetInChildren<Text>();
  Frames();
  const float oneLine = box->Size().y;

  text->text = "Far too many words for a single line of three hundred units";
  Frames();
  EXPECT_GT(box->Size().y, oneLine * 2);
  EXPECT_EQ(text->ShownSize(), text->size);

  text->text = "Short";
  Frames();
  // Exact equality holds only if no height is left over from the longer text.
  EXPECT_EQ(box->Size().y, oneLine);
}

}  // namespace
}  // namespace engine
