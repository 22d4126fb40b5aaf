// A main window over a small stakes file: one record of each kind of row the stakes grid
// paints differently, for the page's tests and screenshots.
#pragma once
#include <vector>

#include "gui_fixture.h"
#include "stakes/stake_record.h"

namespace quintela::gui {
class TStakesPage;
}

namespace quintela::gui::test {

TNumberSet NumberSetOf(std::initializer_list<int> numbers);
// An unchecked stake of 3 7 12 40 50 for the draw, costing 2.00.
TStakeRecord UncheckedStake(TStakeKind kind, int draw);
// The stake above checked: draw numbers in drawn order, matched numbers, profit x 10000.
TStakeRecord CheckedStake(TStakeKind kind, int draw, std::initializer_list<int> drawNums,
                          std::initializer_list<int> matched, int64_t profit);
void WriteStakesFile(const std::filesystem::path& dir, const std::vector<TStakeRecord>& records);

// Rows: 0 manual unchecked (draw 11, not drawn yet), 1 separator, 2 scenario checked with 3 and
// 40 matched and profit 0, 3 regular checked with 3 matches and profit 8.00, 4 system unchecked.
std::vector<TStakeRecord> SampleStakes();

class TStakesWindowTest : public TMainWindowTest {
  protected:
    // Ten sample draws and the records; the stakes page in front.
    TFormMain& OpenWithStakes(const std::vector<TStakeRecord>& records);
    TStakesPage& Page() const;
    TVirtualListView& Grid() const;
    QString Cell(int row, int column) const;

    // The working list replaced by these combinations (through the clipboard's paste).
    void SetCombs(const std::vector<std::vector<int>>& combs);
    TVirtualListView& CombsList() const;
    void SelectCombs(const std::vector<int>& rows) const;
    std::vector<TStakeRecord> StakeRecords() const;
};

}  // namespace quintela::gui::test
