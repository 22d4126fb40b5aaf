/*
 * Tests the combination store: the working list, its undo copy and its keyed buffer, with room
 * reserved ahead of time, plus history rows and list rows. Each test builds a fresh TCombsFixture
 * and fills the list through SetList. It then checks the store's state, the statuses the recording
 * port saw and the busy counter, and counts change callbacks to see how often views are told to
 * refresh.
 */
#include <gtest/gtest.h>

#include "combs/comb_store.h"
#include "combs_fixture.h"
#include "core/matrix_geometry.h"

namespace quintela {
namespace {

using test::Comb;
using test::TCombsFixture;

// The two lists have different lengths (3 and 1), so a count alone tells them apart.
const std::vector<TCombRec> ListA = {Comb(1, 2, 3, 4, 5), Comb(6, 7, 8, 9, 10), Comb(11, 12, 13, 14, 15)};
const std::vector<TCombRec> ListB = {Comb(40, 41, 42, 43, 44)};

TEST(CombStore, UndoBringsBackTheListAsItWasAndOnlyOnce) {
    TCombsFixture f;
    f.SetList(ListA);
    f.Store.SaveUndo(true);
    // ReserveCombs with 0 starts the list again, as SetList does. The list then holds only ListB's
    // entry, which differs from the saved copy.
    f.Store.ReserveCombs(f.Store.UndoCombs().Capacity(), 0);
    f.Store.AppendComb(ListB[0]);
    f.Store.AddHistory(true, "op", "v");
    ASSERT_TRUE(f.Store.CanUndo());

    // Undo restores ListA, stops offering a second undo and empties the history.
    f.Store.CombsUndo();
    EXPECT_EQ(f.List(), ListA);
    EXPECT_FALSE(f.Store.CanUndo());
    EXPECT_TRUE(f.Store.History().empty());
    EXPECT_EQ(f.Store.CountStatusText(), "Комбинаций: 3");
    // Statuses come in pairs, a text when work starts and an empty one when it ends: first for
    // SaveUndo, then for CombsUndo.
    EXPECT_EQ(f.Port.Statuses,
              (std::vector<std::string>{"Создание файла отката...", "", "Отмена изменений...", ""}));
    EXPECT_EQ(f.Busy.Value(), 0);
}

TEST(CombStore, RoomIsReservedOnceAndNeverShrinks) {
    TCombsFixture f;
    f.Store.ReserveAll();
    EXPECT_EQ(f.Store.Combs().Capacity(), FullCombsCount);
    EXPECT_EQ(f.Store.UndoCombs().Capacity(), FullCombsCount);
    EXPECT_EQ(f.Store.BufferCombs().Capacity(), FullCombsCount);
    f.Store.ReserveCombs(10, 0);
    EXPECT_EQ(f.Store.Combs().Capacity(), FullCombsCount);
    // A second argument above FullCombsCount is refused with std::out_of_range.
    EXPECT_THROW(f.Store.ReserveCombs(10, FullCombsCount + 1), std::out_of_range);

    TCombsFixture small;
    small.Store.ReserveCombs(2, 0);
    // Only 2 places are reserved, yet all 5000 appends must land, so appending grows past the
    // reserved room; the last entry has 4999 % 50 + 1 = 50 as its first number.
    for (int i = 0; i < 5000; ++i) small.Store.AppendComb(Comb(i % 50 + 1, 2, 3, 4, 5));
    EXPECT_EQ(small.Store.CombsCount(), 5000u);
    EXPECT_EQ(small.Store.Comb(4999), Comb(4999 % 50 + 1, 2, 3, 4, 5));
}

TEST(CombStore, BufferServesOnlyItsOwnKey) {
    TCombsFixture f;
    f.SetList(ListA);
    // The buffer is keyed by the two ints given to StoreBuffer, and a load succeeds only with the
    // same pair.
    f.Store.StoreBuffer(2, 3);
    EXPECT_EQ(f.Store.BufferCount(), 3u);

    f.SetList(ListB);
    f.Store.StoreBuffer(2, 3);  // same key: the buffer keeps the first list
    EXPECT_FALSE(f.Store.LoadBuffer(2, 4));
    EXPECT_FALSE(f.Store.LoadBuffer(1, 3));
    EXPECT_EQ(f.List(), ListB);

    EXPECT_TRUE(f.Store.LoadBuffer(2, 3));
    EXPECT_EQ(f.List(), ListA);

    // After InvalidateBuffer no key matches, not even the old one, yet the buffer keeps its room.
    f.Store.InvalidateBuffer();
    f.SetList(ListB);
    EXPECT_FALSE(f.Store.LoadBuffer(2, 3));
    EXPECT_FALSE(f.Store.LoadBuffer(-1, -1));
    EXPECT_EQ(f.List(), ListB);
    EXPECT_EQ(f.Store.BufferCombs().Capacity() >= 3, true);
}

TEST(CombStore, EmptyBufferIsNeverLoaded) {
    TCombsFixture f;
    f.SetList({});
    // An empty list stored under a key must not be loadable, so the later load fails and ListA
    // stays.
    f.Store.StoreBuffer(0, 5);
    f.SetList(ListA);
    EXPECT_FALSE(f.Store.LoadBuffer(0, 5));
    EXPECT_EQ(f.List(), ListA);
}

TEST(CombStore, ContainsComparesBytesInOrder) {
    TCombsFixture f;
    EXPECT_FALSE(f.Store.CombsContains(Comb(1, 2, 3, 4, 5)));
    f.SetList({Comb(1, 2, 3, 4, 5)});
    EXPECT_TRUE(f.Store.CombsContains(Comb(1, 2, 3, 4, 5)));
    // The same numbers in another order are not found, because the match is by bytes in place.
    EXPECT_FALSE(f.Store.CombsContains(Comb(2, 1, 3, 4, 5)));
}

TEST(CombStore, HistoryRowsCarryCountAndIcon) {
    TCombsFixture f;
    int notified = 0;
    f.Store.OnHistoryChanged = [&] { ++notified; };
    f.SetList(ListA);
    f.Store.AddHistory(true, "Последние тиражи", "3");
    f.SetList(ListB);
    f.Store.AddHistory(false, "{ num } Числа тиража [ N ]", "7");
    f.Store.AddUndoHistory();
    // Each row records the list size when it was added: 3 after ListA, 1 after ListB. true gives
    // Removed and false gives Kept, and the undo row carries an empty value.
    EXPECT_EQ(f.Store.History(), (TCombHistory{{"Последние тиражи", "3", 3, THistoryIcon::Removed},
                                               {"{ num } Числа тиража [ N ]", "7", 1, THistoryIcon::Kept},
                                               {"Отмена последней операции", "", 1, THistoryIcon::Undo}}));
    f.Store.DropLastHistory();
    EXPECT_EQ(f.Store.History().size(), 2u);
    f.Store.ClearHistory();
    f.Store.DropLastHistory();
    EXPECT_TRUE(f.Store.History().empty());
    // Three added rows, one drop, one clear and a drop on an empty history give five notices in
    // all.
    EXPECT_EQ(notified, 5);
}

TEST(CombStore, ListRowsShowNumberNumbersAndSum) {
    TCombsFixture f;
    int refreshed = 0;
    f.Store.OnListChanged = [&] { ++refreshed; };
    f.SetList({Comb(5, 1, 50, 9, 12)});
    f.Store.UpdateCombsList();
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(f.Store.ListRowCount(), 1u);
    // A row shows its number counted from 1, the numbers in stored (unsorted) order, and their
    // sum: 5+1+50+9+12 = 77.
    EXPECT_EQ(f.Store.RowCells(0), (std::array<std::string, 7>{"1", "5", "1", "50", "9", "12", "77"}));
    // Column 0 (the row number) and column 6 (the sum) are white, while a number column takes
    // ChannelColor of its number, here 50 in column 3.
    EXPECT_EQ(TCombStore::CellColor(f.Store.Comb(0), 0, 5), RgbWhite);
    EXPECT_EQ(TCombStore::CellColor(f.Store.Comb(0), 6, 5), RgbWhite);
    EXPECT_EQ(TCombStore::CellColor(f.Store.Comb(0), 3, 5), ChannelColor(50, 5));
}

}  // namespace
}  // namespace quintela
