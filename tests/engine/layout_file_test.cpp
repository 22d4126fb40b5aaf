/*
 * Exercises the layout file that stores window settings as keys under sections. The tests cover
 * the main-window defaults, writes that reach the disk at once, and window placement saved per
 * screen size and restored per resolution. They also cover show-state codes and the list and grid
 * column layouts. Each test writes through the fixture's TLayoutFile and reads back through a
 * freshly loaded copy from Reopened, so what is checked is what was stored, not what is held in
 * memory.
 */
#include "settings/layout_file.h"

#include <gtest/gtest.h>

#include "settings/main_window_keys.h"
#include "settings/window_placement.h"
#include "test_support.h"

namespace quintela {
namespace {

namespace keys = main_window_keys;

class LayoutFileTest : public ::testing::Test {
  protected:
    test::TTempDir Dir;
    std::filesystem::path Path = Dir / "Quintela_5r50.frm";
    // Constructed on Path before any file exists; tests that need content write the file first and
    // then call Load.
    TLayoutFile Layout{Path};

    // A separate instance loaded from disk, so assertions see only what earlier writes actually
    // stored.
    TLayoutFile Reopened() const {
        TLayoutFile file(Path);
        file.Load();
        return file;
    }
};

TEST_F(LayoutFileTest, MainWindowDefaults) {
    // No file exists here, so every key read below comes from its default.
    Layout.Load();
    EXPECT_EQ(keys::Read(Layout, keys::DrawsStatLen), 1000);
    EXPECT_EQ(keys::Read(Layout, keys::LayoutCompareLen[4]), 400);
    EXPECT_EQ(keys::Read(Layout, keys::RatingsEffMode), 1);
    EXPECT_EQ(keys::Read(Layout, keys::ScriptLibraryFilter), 2);
    EXPECT_TRUE(keys::Read(Layout, keys::AutoUpdates));
    EXPECT_TRUE(keys::Read(Layout, keys::ColorDraws));
    EXPECT_FALSE(keys::Read(Layout, keys::SortedDraws));
    EXPECT_FALSE(keys::Read(Layout, keys::FirstRun));
    EXPECT_EQ(keys::LanguageDefault(false), 1033);
    EXPECT_EQ(keys::LanguageDefault(true), 1049);
}

TEST_F(LayoutFileTest, EveryWriteIsOnDiskAtOnceAndKeepsOtherKeys) {
    // The unrelated key in the same section and the key in another section must both survive each
    // later write.
    test::WriteFileBytes(Path, "[TFormMain]\r\nSomethingElse=5\r\n[TFormGraph]\r\nGraphHeight=300\r\n");
    Layout.Load();
    keys::Write(Layout, keys::SortedDraws, true);
    EXPECT_TRUE(keys::Read(Reopened(), keys::SortedDraws));
    Layout.WriteLayoutInt("TFormGraph", "DrawsLength", 77);
    const TLayoutFile back = Reopened();
    EXPECT_EQ(back.ReadLayoutInt("TFormGraph", "DrawsLength", 0), 77);
    EXPECT_EQ(back.ReadLayoutInt("TFormGraph", "GraphHeight", 0), 300);
    EXPECT_EQ(back.ReadLayoutInt("TFormMain", "SomethingElse", 0), 5);
}

TEST_F(LayoutFileTest, PlacementRoundTripAndScreenSpecificKeys) {
    TWindowPlacement p;
    p.Flags = 2;
    p.ShowCmd = 3;
    p.MinMaxPos = {-1, -1, -8, -8};
    p.NormPos = {10, 20, 810, 620};
    // The normal position goes under a key carrying the screen's width and height, while MinMaxPos
    // has one key for all screens. The last argument false leaves ShowCmd as given.
    SaveWindowPlacement(Layout, "TFormMain", p, {1920, 1080, 96}, false);
    const TLayoutFile file = Reopened();
    EXPECT_EQ(file.ReadLayoutString("TFormMain", "NormPos_1920x1080", ""), "10,20,810,620");
    EXPECT_EQ(file.ReadLayoutString("TFormMain", "MinMaxPos", ""), "-1,-1,-8,-8");

    const TPlacementRect current{0, 0, 400, 300};
    // Stored ShowCmd 3 reads back as Maximized, and the same size and pixel density pick up the
    // size-specific position.
    const auto same = RestoreWindowPlacement(file, "TFormMain", {1920, 1080, 96}, current, true);
    EXPECT_EQ(same.Flags, 2);
    EXPECT_EQ(same.Show, TShowState::Maximized);
    EXPECT_EQ(same.NormPos, p.NormPos);
    EXPECT_EQ(same.MinMaxPos, p.MinMaxPos);

    // Another screen size: the general key; another resolution: no position at all.
    Layout.WriteLayoutString("TFormMain", "NormPos", "5 6 105 106");
    // 1280x1024 has no size-specific key, so the general NormPos is used, and its fields may be
    // separated by spaces as well as commas.
    const auto other = RestoreWindowPlacement(Reopened(), "TFormMain", {1280, 1024, 96}, current, true);
    EXPECT_EQ(other.NormPos, (TPlacementRect{5, 6, 105, 106}));
    // A different pixel density drops the position but still restores the show state.
    const auto otherPpi = RestoreWindowPlacement(Reopened(), "TFormMain", {1920, 1080, 120}, current, true);
    EXPECT_EQ(otherPpi.NormPos, std::nullopt);
    EXPECT_EQ(otherPpi.Show, TShowState::Maximized);

    // A fixed-size window only moves; minimised application stores show state 2.
    const auto fixed = RestoreWindowPlacement(Reopened(), "TFormMain", {1920, 1080, 96}, current, false);
    // When resizing is not allowed, only left and top come from the store, and the width and
    // height stay those of current. So 10,20 with a 400 by 300 window gives 10,20,410,320.
    EXPECT_EQ(fixed.NormPos, (TPlacementRect{10, 20, 410, 320}));
    // With the last argument true, ShowCmd is written as 2, not p.ShowCmd 3.
    SaveWindowPlacement(Layout, "TFormMain", p, {1920, 1080, 96}, true);
    EXPECT_EQ(Reopened().ReadLayoutInt("TFormMain", "ShowCmd", 0), 2);
}

TEST_F(LayoutFileTest, PlacementPartsDefaultsAndEmptyRectangles) {
    // W stores only two numbers, V stores a right edge 100 left of its left edge 500, and U has no
    // PixelsPerInch key.
    test::WriteFileBytes(
        Path,
        "[W]\r\nPixelsPerInch=96\r\nNormPos=50,60\r\n[V]\r\nPixelsPerInch=96\r\nNormPos=500,0,100,100\r\n"
        "[U]\r\nNormPos=1,2,3,4\r\n");
    Layout.Load();
    const TPlacementRect current{0, 0, 400, 300};
    // The two stored fields become left and top, and the missing right and bottom are taken from
    // the same fields of current, giving 50,60,400,300.
    EXPECT_EQ(RestoreWindowPlacement(Layout, "W", {800, 600, 96}, current, true).NormPos,
              (TPlacementRect{50, 60, 400, 300}));
    EXPECT_EQ(RestoreWindowPlacement(Layout, "V", {800, 600, 96}, current, true).NormPos, std::nullopt);
    // U differs from a usable entry only in lacking PixelsPerInch, and its position is not
    // restored.
    EXPECT_EQ(RestoreWindowPlacement(Layout, "U", {800, 600, 96}, current, true).NormPos, std::nullopt);
    // A section absent from the file leaves Flags unset and the show state at Default.
    const auto none = RestoreWindowPlacement(Layout, "Missing", {800, 600, 96}, current, true);
    EXPECT_EQ(none.Flags, std::nullopt);
    EXPECT_EQ(none.Show, TShowState::Default);
}

TEST(ShowState, Codes) {
    const struct {
        std::optional<int> Code;
        TShowState State;
    } cases[] = {{1, TShowState::Normal},    {5, TShowState::Normal},    {9, TShowState::Normal},
                 {2, TShowState::Minimized}, {6, TShowState::Minimized}, {7, TShowState::Minimized},
                 {3, TShowState::Maximized}, {0, TShowState::Default},   {std::nullopt, TShowState::Default}};
    // Several codes fold onto each state; 0 and a missing value both give Default.
    for (const auto& c : cases) EXPECT_EQ(ShowStateOfCode(c.Code), c.State);
}

TEST_F(LayoutFileTest, ListAndGridColumns) {
    // Each column width is stored under its own key, and the sort pair is stored as two
    // comma-separated numbers under SortType.
    SaveListLayout(Layout, "TFormMain", "lvDraws", {60, 30, 30}, std::make_pair(2, 1));
    SaveGridLayout(Layout, "TFormMain", "sgStakes", {100});
    // A SortType whose first field is not a number.
    Layout.WriteLayoutString("TFormMain", "lvCombs.SortType", "x,1");
    const TLayoutFile file = Reopened();
    EXPECT_EQ(file.ReadLayoutString("TFormMain", "lvDraws.Column1", ""), "30");
    EXPECT_EQ(file.ReadLayoutString("TFormMain", "lvDraws.SortType", ""), "2,1");
    const TListLayout list = RestoreListLayout(file, "TFormMain", "lvDraws", 4);
    // Three widths were saved but four are asked for, so the fourth is nullopt and stays
    // distinguishable from a saved width.
    EXPECT_EQ(list.Widths, (std::vector<std::optional<int>>{60, 30, 30, std::nullopt}));
    EXPECT_EQ(list.Sort, std::make_pair(2, 1));
    // An unparsable SortType yields no sort rather than a partial one.
    EXPECT_EQ(RestoreListLayout(file, "TFormMain", "lvCombs", 1).Sort, std::nullopt);
    EXPECT_EQ(RestoreGridLayout(file, "TFormMain", "sgStakes", 2),
              (std::vector<std::optional<int>>{100, std::nullopt}));
}

}  // namespace
}  // namespace quintela
