// The list sorting rule and the click rule of the sortable list.
#include "support/list_sorting.h"

#include <gtest/gtest.h>

#include <QHeaderView>

#include "support/virtual_list_model.h"
#include "support/virtual_list_view.h"

namespace quintela::gui {
namespace {

// Worked cases: "9" < "10" by value, although "9" > "1" as text. "2,5" and "2.5" both read as 2.5.
// "10" vs "9a" falls back to text because "9a" is no number, and "1" < "9". " 7 " equals "7" once
// spaces are ignored. The empty text sorts first. Case is ignored, so "б" > "А".
TEST(ListSorting, NumbersCompareByValueTextsWithoutCase) {
    struct TCase {
        const char* A;
        const char* B;
        int Sign;
    };
    const TCase cases[] = {
        {"9", "10", -1},          {"2,5", "10", -1},  {"2,50", "2.5", 0},    {"-1", "0", -1},
        {"0,12345", "0,1234", 1}, {"abc", "ABD", -1}, {"Тираж", "тираж", 0}, {"б", "А", 1},
        {"10", "9a", -1},         {"", "1", -1},      {" 7 ", "7", 0},
    };
    for (const auto& c : cases) {
        const int r = CompareListTexts(QString::fromUtf8(c.A), QString::fromUtf8(c.B));
        // Folds any magnitude into -1, 0 or 1, since only the sign of the comparison is specified.
        EXPECT_EQ((r > 0) - (r < 0), c.Sign) << c.A << " vs " << c.B;
    }
}

// A two-column test model built from word and number pairs. It is sortable from construction, and
// its rows are addressed by position in Rows.
class TWordsModel : public TVirtualListModel {
  public:
    explicit TWordsModel(std::vector<std::pair<QString, QString>> rows)
        : TVirtualListModel({{"Слово"}, {"Число"}}), Rows(std::move(rows)) {
        SetSortable(true);
    }
    std::vector<std::pair<QString, QString>> Rows;

  protected:
    int SourceRowCount() const override { return static_cast<int>(Rows.size()); }
    QString CellText(int row, int column) const override {
        const auto& r = Rows[static_cast<size_t>(row)];
        return column == 0 ? r.first : r.second;
    }
};

// Reads the cells in the model's displayed order, not in the order of Rows.
QStringList Column(const TVirtualListModel& model, int column) {
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r) out << model.Text(r, column);
    return out;
}

// The first click on column 1 sorts ascending by value: 1,5 < 9 = 9 < 10. "A" (source row 1) and
// "a" (source row 3) tie on 9 and keep their source order. A second click on the same column
// reverses the order. A click on column 0 sorts ascending again, and "A" and "a" compare equal, so
// SourceRow(0) is 1.
TEST(VirtualList, ClickingTheSortColumnReversesAnotherSortsAscending) {
    TWordsModel model({{"b", "10"}, {"A", "9"}, {"c", "1,5"}, {"a", "9"}});
    model.Refresh(true);
    model.ClickColumn(1);
    EXPECT_EQ(Column(model, 1), (QStringList{"1,5", "9", "9", "10"}));
    EXPECT_EQ(Column(model, 0), (QStringList{"c", "A", "a", "b"})) << "equal values keep their order";
    model.ClickColumn(1);
    EXPECT_EQ(Column(model, 1), (QStringList{"10", "9", "9", "1,5"}));
    EXPECT_FALSE(model.SortAscending());
    model.ClickColumn(0);
    EXPECT_TRUE(model.SortAscending());
    EXPECT_EQ(Column(model, 0), (QStringList{"A", "a", "b", "c"}));
    EXPECT_EQ(model.SourceRow(0), 1);

    // New rows are placed by the current sort on the next refresh.
    model.Rows.push_back({"B", "0"});
    model.Refresh(false);
    EXPECT_EQ(Column(model, 0), (QStringList{"A", "a", "b", "B", "c"}));
}

// With sorting off, a column click leaves the rows in source order.
TEST(VirtualList, UnsortableListKeepsTheOwnersOrder) {
    TWordsModel model({{"b", "2"}, {"a", "1"}});
    model.SetSortable(false);
    model.Refresh(true);
    model.ClickColumn(0);
    EXPECT_EQ(Column(model, 0), (QStringList{"b", "a"}));
}

// Header clicks go through the view to the same model rule. The second click gives the order c, b,
// a, and header indicator shows descending. View row 2 is "a", which is source row 1.
TEST(VirtualList, HeaderClicksSortThroughTheView) {
    TWordsModel model({{"b", "2"}, {"a", "1"}, {"c", "3"}});
    model.SetSortable(true);
    model.Refresh(true);
    TVirtualListView view("lvWords", &model, true, nullptr);
    emit view.horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(Column(model, 0), (QStringList{"a", "b", "c"}));
    emit view.horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(Column(model, 0), (QStringList{"c", "b", "a"}));
    EXPECT_EQ(view.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    view.SelectRow(2);
    EXPECT_EQ(view.SelectedRow(), 2);
    EXPECT_EQ(model.SourceRow(2), 1);
}

}  // namespace
}  // namespace quintela::gui
