#include "stakes_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QTabWidget>
#include <stdexcept>

#include "app/engine.h"
#include "stakes/stakes_file.h"
#include "stakes/stakes_page.h"

namespace quintela::gui::test {

TNumberSet NumberSetOf(std::initializer_list<int> numbers) {
    TNumberSet set;
    set.Count = static_cast<int32_t>(numbers.size());
    int i = 0;
    for (int n : numbers) set.Nums[i++] = static_cast<uint8_t>(n);
    return set;
}

TStakeRecord UncheckedStake(TStakeKind kind, int draw) {
    return MakeStakeRecord(kind, draw, NumberSetOf({3, 7, 12, 40, 50}), 2118760, 20000, "Ставка \"вручную\"");
}

TStakeRecord CheckedStake(TStakeKind kind, int draw, std::initializer_list<int> drawNums,
                          std::initializer_list<int> matched, int64_t profit) {
    TStakeRecord record = UncheckedStake(kind, draw);
    record.Checked = 1;
    int i = 0;
    for (int n : drawNums) record.DrawNums[i++] = static_cast<uint8_t>(n);
    record.Matched = NumberSetOf(matched);
    record.Profit = profit;
    return record;
}

void WriteStakesFile(const std::filesystem::path& dir, const std::vector<TStakeRecord>& records) {
    std::string bytes;
    for (const TStakeRecord& r : records) bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    quintela::test::WriteFileBytes(dir / "Quintela_5r50.lsk", bytes);
}

std::vector<TStakeRecord> SampleStakes() {
    TStakeRecord system = UncheckedStake(StakeKindSystem, 12);
    SetStakeComment(system, "Система 8 из 5");
    return {UncheckedStake(StakeKindManual, 11), MakeSeparatorRecord(),
            CheckedStake(StakeKindScenario, 5, {40, 18, 3, 22, 9}, {3, 40}, 0),
            CheckedStake(StakeKindRegular, 6, {12, 50, 1, 3, 44}, {3, 12, 50}, 80000), system};
}

TFormMain& TStakesWindowTest::OpenWithStakes(const std::vector<TStakeRecord>& records) {
    WriteDrawsFile(Dir.Path(), SampleDraws(10));
    WriteStakesFile(Dir.Path(), records);
    Open();
    Window->RightPages()->setCurrentWidget(Page().Widget());
    return *Window;
}

TStakesPage& TStakesWindowTest::Page() const {
    for (const auto& part : Window->Parts())
        if (auto* page = dynamic_cast<TStakesPage*>(part.get())) return *page;
    throw std::logic_error("no stakes page");
}

TVirtualListView& TStakesWindowTest::Grid() const { return *Page().Grid(); }

QString TStakesWindowTest::Cell(int row, int column) const {
    return Grid().model()->index(row, column).data().toString();
}

void TStakesWindowTest::SetCombs(const std::vector<std::vector<int>>& combs) {
    QStringList lines;
    for (const auto& comb : combs) {
        QStringList numbers;
        for (int n : comb) numbers << QString::number(n);
        lines << numbers.join(' ');
    }
    QApplication::clipboard()->setText(lines.join("\r\n"));
    ASSERT_TRUE(Window->Actions().Trigger("CombsPaste"));
    ASSERT_EQ(CombsList().model()->rowCount(), static_cast<int>(combs.size()));
}

TVirtualListView& TStakesWindowTest::CombsList() const {
    auto* list = Window->findChild<TVirtualListView*>(QStringLiteral("lvCombs"));
    if (!list) throw std::logic_error("no combinations list");
    return *list;
}

void TStakesWindowTest::SelectCombs(const std::vector<int>& rows) const {
    auto* selection = CombsList().selectionModel();
    selection->clearSelection();
    for (const int row : rows)
        selection->select(CombsList().model()->index(row, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

std::vector<TStakeRecord> TStakesWindowTest::StakeRecords() const {
    std::vector<TStakeRecord> records;
    Window->Engine().Stakes().ForEachRecord(
        [&records](int64_t, const TStakeRecord& record) { records.push_back(record); });
    return records;
}

}  // namespace quintela::gui::test
