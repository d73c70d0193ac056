/*
 * Plays the equipment screen through taps and checks what is shown, what the save holds and what
 * outlasts a restart. Tests fill the starting save, enter the screen and then act on it by paths.
 * A cell such as item_3/6 is row 3, counted from 0, and column 6, counted from 1, with six pieces
 * to a row. Where a cell is tapped, the sorting of the list decides which piece it means.
 */
#include "menus/equipment/equipage.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/widgets/scroll_view.h"
#include "gamedata/global_config.h"
#include "menus/menu_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Equipment ids. Each kind has five in a row, one for each tier.
constexpr int kHelmet1 = 1, kHelmet2 = 2, kHelmet3 = 3, kHelmet4 = 4, kHelmet5 = 5;
constexpr int kChest1 = 6, kDagger1 = 31, kSword1 = 36;

class EquipageTest : public test::MenuTest {
 protected:
  // The pieces' keys are "0", "1" and so on.
  void EnterWith(const std::vector<int>& pieces) {
    // The pieces belong to the starting save and so have to be in it before the game is entered.
    for (const int id : pieces) start.EquipageMap.emplace(std::to_string(start.EquipageMap.size()), id);
    Enter("Horizantal/Equipage");
  }

  Equipage& Screen() const { return game->GetShown("Page/Equipage").Get<Equipage>(); }

  static std::vector<int> Owned() {
    std::vector<int> ids;
    for (const auto& [key, id] : Save().EquipageMap) ids.push_back(id);
    return ids;
  }

  // 0 is the end of the grid, 1 its top.
  void ScrollTo(const char* grid, float position) {
    game->GetShown(grid).Get<engine::ScrollView>().SetVerticalPosition(position);
    game->Wait(0.1);
  }
};

TEST_F(EquipageTest, ListsGoByTierSlotAndIdAndThenByAge) {
  start.UsedEquipage = {{"Helmet", "0"}};
  EnterWith({kHelmet1, kChest1, kDagger1, kHelmet5, kSword1, kChest1});
  const auto keys = [](bool isExcludeUsed, bool isSynth) {
    std::string listed;
    for (const auto& piece : Equipage::GetEquipageList(isExcludeUsed, isSynth)) listed += piece.Key;
    return listed;
  };
  // Piece 3 leads by its tier. Then come the weapons 4 and 2, the higher id first, the equal chest
  // pieces 1 and 5 by age, and the helmet 0.
  EXPECT_EQ(keys(false, false), "342150");
  EXPECT_EQ(keys(true, false), "34215");
  // For synthesis the helmet of tier five drops out too, as no higher tier follows it.
  EXPECT_EQ(keys(true, true), "4215");
}

TEST_F(EquipageTest, WearingReplacesAndOnlyAnUnwornPieceSellsAndBothLast) {
  start.UsedEquipage = {{"Helmet", "0"}};
  EnterWith({kHelmet1, kHelmet2, kChest1});
  Play("tap Equipage/Helmet\nexpect UsedBtn/Text 卸下");
  ExpectRefusal("tap Bg/SellBtn", "装备已穿戴! 不能出售");

  // The list runs tier-two helmet, chest piece, tier-one helmet. Wearing the first takes the mark
  // off the third, since both belong in the same slot.
  Play("tap Bg/QuitBtn\ntap item_0/1\nexpect UsedBtn/Text 穿戴\ntap UsedBtn\ntap item_0/2\ntap UsedBtn");
  EXPECT_TRUE(game->FindShown("item_0/1/Used"));
  EXPECT_FALSE(game->FindShown("item_0/3/Used"));
  Play("tap AttributeBtn");
  EXPECT_EQ(game->Read("Info/Attribute/Info"), "血量+14%\n经验加成3%\n");

  // Tapped twice in a hurry, it still sells once.
  Play("tap EquipageBtn\ntap Equipage/ChestArmour\ntap UsedBtn\ntap item_0/3");
  Settle();
  // The spot is looked up before the first tap, because the button may be gone by the second. A
  // drag without distance or duration serves as the first tap.
  const engine::Vec2 sell = game->CenterOf(game->GetShown("Bg/SellBtn"));
  game->Drag(sell, sell, 0);
  game->TapAt(sell);
  EXPECT_EQ(Floating(), "出售成功! 金币+20");
  EXPECT_EQ(game->Read("List/Gold/Number"), "20");

  Resume("Horizantal/Role");
  EXPECT_THAT(Owned(), ElementsAre(kHelmet2, kChest1));
  EXPECT_THAT(GlobalConfig::Equipages, ElementsAre(testing::Field(&PlanTable::Equip::Id, kHelmet2)));
}

TEST_F(EquipageTest, OfThreeQuickTapsOnlyTheFirstOpensItsWindow) {
  EnterWith({kHelmet1});
  Settle();
  // No frame runs between these pushes, so the six events wait in the input together. The
  // positions are read while nothing covers the buttons yet.
  for (const char* path : {"UnpickBtn", "item_0/1", "List/SynthBtn"}) {
    const engine::Vec2 button = game->CenterOf(game->GetShown(path));
    for (const auto action : {engine::PointerInput::Action::Press, engine::PointerInput::Action::Release}) {
      engine::TheInput().Push(engine::PointerInput{action, button});
    }
  }
  game->Wait(0.2);
  EXPECT_TRUE(game->FindShown("UnpickPage"));
  EXPECT_FALSE(game->FindShown("DetailWindow"));
  EXPECT_FALSE(game->FindShown("SynthPage"));
}

TEST_F(EquipageTest, ABatchSaleTakesEighteenUnwornPiecesAtMost) {
  std::vector<int> pieces(30, kHelmet1);
  pieces[0] = pieces[1] = kHelmet2;
  start.UsedEquipage = {{"Helmet", "0"}};
  EnterWith(pieces);
  // Leaving the window forgets the choice: on return nothing is picked, and the sale is refused.
  Play("tap UnpickBtn\ntap item_0/2/Icon\nexpect Bg/Count 1/18\ntap Bg/QuitBtn\ntap UnpickBtn");
  ExpectRefusal("tap Bg/SellBtn", "");

  // The batch button fills up from the one picked piece to 18, and a further tap adds no
  // nineteenth. Unpicking item_0/2, which is piece "2", leaves 17.
  Play(R"(tap item_3/6/Icon
          tap BatchAddBtn
          tap item_4/1/Icon
          expect Bg/Count 18/18
          tap item_0/2/Checked
          expect Bg/Count 17/18
          tap Bg/SellBtn)");
  EXPECT_EQ(Floating(), "出售成功! 金币+360");
  Resume("Horizantal/Equipage");
  // Sixteen pieces of tier one at 20 and the unworn one of tier two at 40 make 360. Of 30 pieces
  // 13 remain.
  EXPECT_EQ(Save().Gold, 360);
  EXPECT_EQ(Owned().size(), 13u);
  EXPECT_TRUE(Save().EquipageMap.contains("0") && Save().EquipageMap.contains("2"));
}

TEST_F(EquipageTest, SynthesisNeedsAnUnwornTwinAndEnoughStones) {
  start.SynthMaterial = 29;
  start.UsedEquipage = {{"ChestArmour", "0"}};
  EnterWith({kChest1, kChest1, kHelmet2, kHelmet2, kHelmet1, kHelmet1, kHelmet1});
  Play("tap List/SynthBtn");
  // The third cell is the unworn chest piece, whose only twin is worn and does not count.
  ExpectRefusal("tap item_0/3/Icon", "装备数量不足");
  Play("tap item_0/1/Icon\nexpect Material/Number 29/30\nexpect SynthBtn/Label 材料不足！");
  ExpectRefusal("tap Bg/SynthBtn\ntap AdSynthBtn", "");

  // Picking the last helmet, piece 6, marks piece 4 as its twin. Piece 5 stays behind, and the
  // stones go from 29 to 19.
  Play("tap item_0/2/Checked\ntap item_0/6/Icon\nuntil item_0/4/Checked\nexpect SynthBtn/Label 成功概率: 100%");
  ExpectRefusal("tap AdSynthBtn", "不要浪费广告次数啦");
  Play("tap Bg/SynthBtn");
  EXPECT_EQ(Floating(), "合成成功");

  Resume("Horizantal/Equipage");
  EXPECT_THAT(Owned(), ElementsAre(kChest1, kChest1, kHelmet2, kHelmet2, kHelmet1, kHelmet2));
  EXPECT_EQ(Save().SynthMaterial, 19);
}

TEST_F(EquipageTest, TheRollDecidesAndThePairIsUsedUpEitherWay) {
  const struct {
    int piece, boost, roll;
    bool succeeds;
  } cases[] = {{kHelmet3, 0, 20, true},   {kHelmet3, 0, 21, false}, {kHelmet3, 50, 30, true},
               {kHelmet3, 50, 31, false}, {kHelmet4, 50, 7, true},  {kHelmet4, 50, 8, false}};
  EnterWith({});
  for (const auto& [piece, boost, roll, succeeds] : cases) {
    SCOPED_TRACE(roll);
    Save().EquipageMap = {{"a", piece}, {"b", piece}};
    // Exactly the price of one attempt, so that the 0 below shows the stones are spent on a
    // failure as well.
    Save().SynthMaterial = piece == kHelmet3 ? 60 : 100;
    Screen().addSynthCoefficient = boost;
    Play("tap List/SynthBtn\ntap item_0/1/Icon");
    Screen().SynthEquipage(roll);
    EXPECT_EQ(Floating(), succeeds ? "合成成功" : "合成失败");
    EXPECT_EQ(Owned(), succeeds ? std::vector{piece + 1} : std::vector<int>());
    EXPECT_EQ(Save().SynthMaterial, 0);
    EXPECT_EQ(Screen().addSynthCoefficient, 0);
    Play("tap Bg/QuitBtn");
  }
}

TEST_F(EquipageTest, AnAdsBoostOutlastsItsPairAndComesTwiceADay) {
  start.SynthMaterial = 100;
  EnterWith({kHelmet4, kHelmet4});
  Play("tap List/SynthBtn\ntap item_0/1/Icon");
  // The pair is cleared while the ad runs. The boost still arrives, but without a pair there is no
  // chance to show.
  WatchAd("AdSynthBtn", [this] { Screen().InitSynthField(); });
  EXPECT_EQ(Screen().addSynthCoefficient, 50);
  EXPECT_THAT(game->Read("SynthBtn/Label"), IsEmpty());

  Play("tap item_0/1/Icon");
  WatchAd("AdSynthBtn");
  // The base of 5% times 1.5: the second ad does not add to the first boost, which would make it
  // 10%.
  EXPECT_EQ(game->Read("SynthBtn/Label"), "成功概率: 7.5%");
  LetAdCooldownPass();
  ExpectRefusal("tap AdSynthBtn", "当日观看合成装备已看完");
}

TEST_F(EquipageTest, ADragFromAPieceScrollsAndChoosesNothing) {
  EnterWith(std::vector<int>(200, kChest1));
  for (const auto& [open, sign] : {std::pair{"", "DetailWindow"}, {"tap UnpickBtn", "Checked"}}) {
    SCOPED_TRACE(sign);
    Play(open);
    Settle();
    const engine::Vec2 top = game->CenterOf(game->GetShown("item_0/1"));
    game->Drag(game->CenterOf(game->GetShown("item_3/1")), top, 0.1);
    game->Wait(1);
    // With the first row gone the drag did scroll. Without this check the missing window or mark
    // would prove little.
    EXPECT_FALSE(game->FindShown("item_0"));
    EXPECT_FALSE(game->FindShown(sign));
  }
}

TEST_F(EquipageTest, FiveThousandPiecesUseAFewRowsAndMarksStayWithTheirPieces) {
  std::vector<int> pieces(5000, kChest1);
  pieces.back() = kHelmet1;
  EnterWith(pieces);
  EXPECT_LT(game->GetShown("Backpack/Viewport/Content").ChildCount(), 10);
  ScrollTo("Backpack", 0);
  // Row 833 has 833 * 6 = 4998 pieces before it, so its second cell is the 5000th, the one helmet
  // behind the chest pieces.
  Play("tap item_833/2\nexpect Bg/Name 钢铁头盔\ntap Bg/QuitBtn\ntap List/SynthBtn\ntap item_0/3/Icon");

  ScrollTo("UnCheckContent", 0);
  // Rows are reused while scrolling, so a mark that stuck to its row would turn up here on other
  // pieces.
  EXPECT_FALSE(game->FindShown("Checked"));
  ScrollTo("UnCheckContent", 1);
  Play("until item_0/1/Checked\ntap item_0/3/Checked");
  EXPECT_FALSE(game->FindShown("Checked"));
}

}  // namespace
