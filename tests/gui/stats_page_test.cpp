// The "Статистика" page driven as a user would: method list, window length, list, chart,
// commands, and the statistic rows of the draw information window.
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLocale>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <cmath>
#include <map>
#include <set>

#include "archive/draw_info_window.h"
#include "settings/config_dialog.h"
#include "stats/stats_chart.h"
#include "stats/stats_view.h"
#include "stats_fixture.h"
#include "support/virtual_list_view.h"

namespace quintela::gui::test {
namespace {

using StatsPageTest = TStatsPageTest;

// Sends only key presses, one per character. A digit's Unicode value equals its Qt::Key code
// (Key_0 is 0x30), so this works for the digits typed here.
void TypeInto(QWidget& widget, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key(c.unicode()), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&widget, &press);
    }
}

void PressEnter(QWidget& widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
}

// Occurrences of every main number over the newest `length` of `count` sample draws.
std::map<int, int> NumberCounts(int count, int length) {
    std::map<int, int> counts;
    for (int number = count - length + 1; number <= count; ++number)
        for (uint8_t n : SampleDraw(number).Nums) ++counts[n];
    return counts;
}

int CountSum(const QStringList& counts) {
    int sum = 0;
    for (const QString& c : counts) sum += c.toInt();
    return sum;
}

TEST_F(StatsPageTest, ListShowsTheViewOfTheSelectedMethodAndWindow) {
    OpenWithDraws(120);
    // A window of 100 over 120 draws, so the oldest 20 draws must not be counted.
    Page().LengthEdit()->setValue(100);
    ASSERT_TRUE(SelectMethod("NUMS"));
    ASSERT_TRUE(Window->Actions().Trigger("DrawsStatCalc"));

    // One row per number, 1..50.
    ASSERT_EQ(RowCount(), 50);
    const std::map<int, int> expected = NumberCounts(120, 100);
    for (int r = 0; r < RowCount(); ++r) {
        const int number = Cell(r, scValue).toInt();
        const auto it = expected.find(number);
        // A number that was never drawn is expected with a count of 0.
        EXPECT_EQ(Cell(r, scCount).toInt(), it == expected.end() ? 0 : it->second) << "number " << number;
    }
    // The list shows every cell of the engine's view in the view's order.
    const TStatsView& view = Engine().StatsView();
    ASSERT_EQ(view.RowCount(), RowCount());
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 0; c < StatsViewColumnCount; ++c)
            EXPECT_EQ(Cell(r, c).toStdString(), view.Row(r).Cells[static_cast<size_t>(c)]) << r << "," << c;
    // Sorted by the count, ascending, at the start.
    const QStringList counts = Column(scCount);
    // The list starts sorted by count, ascending.
    for (int r = 1; r < counts.size(); ++r) EXPECT_LE(counts[r - 1].toInt(), counts[r].toInt());
}

// The cells carry the program's own decimal separator, as the command-line tool prints them,
// whatever the locale of the process.
TEST_F(StatsPageTest, ListShowsTheEnginesTextsWhateverTheLocale) {
    // The destructor restores the previous default locale even when an assertion ends the test
    // early.
    struct TLocaleBack {
        QLocale Previous;
        ~TLocaleBack() { QLocale::setDefault(Previous); }
    } back;
    // The C locale uses a point, so commas in the cells show that the program's own separator is
    // used.
    QLocale::setDefault(QLocale::c());
    OpenWithDraws(30);
    Page().LengthEdit()->setValue(20);
    ASSERT_TRUE(SelectMethod("NUMS"));
    ASSERT_TRUE(Window->Actions().Trigger("DrawsStatCalc"));

    IUserPort* port = &Engine().Port();
    // A second, independent view built over the same registry and computed directly, to compare
    // against the page.
    TStatsView engineView(Engine().Stats(), Engine().Busy(), port);
    const TStatsViewInput input{0, 20, Engine().Stats().FindByCode("NUMS"), false};
    engineView.Calculate(input, true);
    std::map<std::string, TStatsViewCells> engineRows;
    // Keyed by the value cell, because the page's row order need not match this view's order.
    for (int r = 0; r < engineView.RowCount(); ++r)
        engineRows[engineView.Row(r).Cells[scValue]] = engineView.Row(r).Cells;

    ASSERT_EQ(RowCount(), static_cast<int>(engineRows.size()));
    int decimalCells = 0;
    for (int r = 0; r < RowCount(); ++r) {
        const TStatsViewCells& expected = engineRows[Cell(r, scValue).toStdString()];
        for (int c = 0; c < StatsViewColumnCount; ++c) {
            const QString cell = Cell(r, c);
            EXPECT_EQ(cell.toStdString(), expected[static_cast<size_t>(c)]) << r << "," << c;
            if (cell.contains(QChar(','))) ++decimalCells;
        }
    }
    // Guards against a pass where no fractional cell was compared at all.
    EXPECT_GT(decimalCells, 0) << "no cell with a fraction was compared";
}

TEST_F(StatsPageTest, EnterInTheLengthRecalculatesOnlyWithAValueInsideTheLimits) {
    OpenWithDraws(60);
    ASSERT_TRUE(SelectMethod("NUMS"));
    Window->Actions().Trigger("DrawsStatCalc");
    // Five numbers per draw over all 60 draws.
    EXPECT_EQ(CountSum(Column(scCount)), 5 * 60) << "the default window covers the whole archive";

    QSpinBox& length = *Page().LengthEdit();
    // Selecting all first makes the typed digits replace the old value instead of adding to it.
    length.selectAll();
    TypeInto(length, "30");
    PressEnter(length);
    EXPECT_EQ(length.value(), 30);
    EXPECT_EQ(CountSum(Column(scCount)), 5 * 30);

    length.selectAll();
    TypeInto(length, "0");
    PressEnter(length);
    EXPECT_EQ(CountSum(Column(scCount)), 5 * 30) << "0 is outside 1..2147483647";
}

TEST_F(StatsPageTest, ChoosingAnotherMethodRecalculates) {
    OpenWithDraws(40);
    ASSERT_TRUE(SelectMethod("NUMS"));
    Window->Actions().Trigger("DrawsStatCalc");
    ASSERT_TRUE(SelectMethod("EVEN"));

    // Every count 1..5 is listed; 0 only when a draw has it.
    std::map<QString, int> expected;
    // Seeds the keys 1:4 up to 5:0 with 0, so they are expected even with no draws. 0:5 comes in
    // only from a draw that has no even number.
    for (int k = 1; k <= 5; ++k) expected[QStringLiteral("%1:%2").arg(k).arg(5 - k)] = 0;
    for (int number = 1; number <= 40; ++number) {
        int even = 0;
        for (uint8_t n : SampleDraw(number).Nums) even += n % 2 == 0;
        // A draw with two even numbers adds one to "2:3".
        ++expected[QStringLiteral("%1:%2").arg(even).arg(5 - even)];
    }
    std::map<QString, int> shown;
    for (int r = 0; r < RowCount(); ++r) shown[Cell(r, scValue)] = Cell(r, scCount).toInt();
    EXPECT_EQ(shown, expected);
}

TEST_F(StatsPageTest, HeaderClicksSortAndTheSelectionFollowsItsRows) {
    OpenWithDraws(100);
    ASSERT_TRUE(SelectMethod("NUMS"));
    Window->Actions().Trigger("DrawsStatCalc");

    ClickHeader(scCount);  // the sort column again: descending
    QStringList counts = Column(scCount);
    for (int r = 1; r < counts.size(); ++r) EXPECT_GE(counts[r - 1].toInt(), counts[r].toInt());

    ClickHeader(scValue);  // another column: ascending, captions compared as numbers
    QStringList values;
    for (int n = 1; n <= 50; ++n) values << QString::number(n);
    EXPECT_EQ(Column(scValue), values);

    TVirtualListView& list = *Page().List();
    list.ClearSelection();
    // In ascending order, rows 6 and 22 hold the numbers 7 and 23.
    for (int row : {6, 22})
        list.selectionModel()->select(list.model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ClickHeader(scValue);  // descending: 50..1
    std::reverse(values.begin(), values.end());
    EXPECT_EQ(Column(scValue), values);
    QStringList selected;
    for (int row : list.SelectedRows()) selected << Cell(row, scValue);
    // In descending order 23 sits at row 27 and 7 at row 43: the selection moved with its numbers,
    // not its rows.
    EXPECT_EQ(selected, (QStringList{"23", "7"}));
    std::vector<int> keys;
    // The selected records carry the number in Key.P1, in the same order as the rows.
    for (const TStatDraw& record : Page().SelectedRecords()) keys.push_back(record.Key.P1);
    EXPECT_EQ(keys, (std::vector<int>{23, 7}));
}

TEST_F(StatsPageTest, CommandsFollowTheirEnablingRules) {
    // Each flag is the command's expected enabled state in one of the states the test steps
    // through, in order.
    struct TCase {
        const char* Name;
        bool EmptyArchive;
        bool WithDraws;
        bool NoMethod;
        bool WithPrefetchs;
    };
    const TCase cases[] = {
        {"DrawsStatCalc", false, true, false, true},
        {"DrawsStatePrefetchsEnabled", true, true, true, true},
        {"DrawsStatShowTotalLine", false, false, false, true},
        {"FiltersManager", true, true, true, true},
        {"FiltersReset", true, true, true, true},
        {"FiltersInfo", true, true, false, true},
    };
    // Opens with no draws file, so the archive starts empty.
    Open();
    Window->RightPages()->setCurrentWidget(Page().Widget());
    for (const auto& c : cases)
        EXPECT_EQ(Enabled(c.Name), c.EmptyArchive) << c.Name << " on an empty archive";

    Engine().Archive().AppendDraw(SampleDraw(1));
    Engine().Archive().RefreshDrawsList(false);
    for (const auto& c : cases) EXPECT_EQ(Enabled(c.Name), c.WithDraws) << c.Name << " with draws";

    // Index -1 leaves the combo with no method selected.
    Methods().setCurrentIndex(-1);
    for (const auto& c : cases)
        EXPECT_EQ(Enabled(c.Name), c.NoMethod) << c.Name << " with no method selected";
    Methods().setCurrentIndex(0);

    Engine().StatsView().SetPrefetchsEnabled(true);
    for (const auto& c : cases) EXPECT_EQ(Enabled(c.Name), c.WithPrefetchs) << c.Name << " with the full set";

    // While the engine is busy every command is disabled. Lowering it afterwards restores the
    // state for the rest of the test.
    Engine().Busy().Raise();
    for (const auto& c : cases) EXPECT_FALSE(Enabled(c.Name)) << c.Name << " while busy";
    Engine().Busy().Lower();
}

TEST_F(StatsPageTest, FullSetComparisonBuildsTheNormFilesAndShowsNormsAndTheRedLine) {
    OpenWithDraws(30);
    ASSERT_TRUE(SelectMethod("NUMS"));
    Window->Actions().Trigger("DrawsStatCalc");
    TVirtualListView& list = *Page().List();
    // The norm and deviation columns stay hidden until the full set is turned on.
    for (int c = scNorm; c <= scDeviationPct; ++c) EXPECT_TRUE(list.isColumnHidden(c)) << c;
    EXPECT_EQ(Page().Chart()->chart()->series().size(), 1);

    ASSERT_TRUE(Window->Actions().Trigger("DrawsStatePrefetchsEnabled"));
    EXPECT_TRUE(Action("DrawsStatePrefetchsEnabled")->isChecked());
    EXPECT_TRUE(Engine().Layout().ReadLayoutBool("TFormMain", "PrefetchsEnabled", false));
    for (int c = scNorm; c <= scDeviationPct; ++c) {
        EXPECT_FALSE(list.isColumnHidden(c)) << c;
        EXPECT_EQ(list.columnWidth(c), 80) << c;
    }
    // Every method with the N flag got its norm file.
    const TStatList& stats = Engine().Stats();
    // A norm file is expected exactly for the methods that have a norm, and none for the others.
    for (int i = 0; i < stats.Count(); ++i)
        EXPECT_EQ(
            std::filesystem::exists(Dir.Path() / "Prefetchs" / ("Quintela_5r50_" + stats.Code(i) + ".dfc")),
            stats.HasNorm(i))
            << stats.Code(i);
    // NUMS: all full-set counts are equal, so every norm is the mid-range of the counts.
    const std::map<int, int> counts = NumberCounts(30, 30);
    // low starts at 150, the largest count 30 draws of five numbers can give.
    int low = 5 * 30, high = 0;
    for (int n = 1; n <= 50; ++n) {
        const auto it = counts.find(n);
        low = std::min(low, it == counts.end() ? 0 : it->second);
        high = std::max(high, it == counts.end() ? 0 : it->second);
    }
    // For example, low 1 and high 6 give 3.5, and the norm cell shows nearbyint(3.5) = 4 (under
    // the default mode, halves round to even).
    const double midRange = (low + high) / 2.0;
    ASSERT_EQ(RowCount(), 50);
    for (int r = 0; r < RowCount(); ++r)
        EXPECT_EQ(Cell(r, scNorm).toInt(), static_cast<int>(std::nearbyint(midRange)))
            << Cell(r, scValue).toStdString();
    QLineSeries* full = Page().Chart()->Series(QString::fromUtf8(TStatsView::FullSetSeriesTitle));
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->pen().color(), QColor(255, 0, 0));
    EXPECT_EQ(full->pen().width(), 1);
    EXPECT_FALSE(full->pointsVisible());
    ASSERT_EQ(full->count(), 50);
    for (int i = 0; i < full->count(); ++i) EXPECT_DOUBLE_EQ(full->at(i).y(), midRange) << i;

    ASSERT_TRUE(Window->Actions().Trigger("DrawsStatShowTotalLine"));
    // The command toggles the red line off: the full-set series goes and the actual series stays.
    EXPECT_FALSE(Engine().StatsView().ShowTotalLine());
    EXPECT_FALSE(Engine().Layout().ReadLayoutBool("TFormMain", "ShowTotalLine", true));
    EXPECT_EQ(Page().Chart()->Series(QString::fromUtf8(TStatsView::FullSetSeriesTitle)), nullptr);
    EXPECT_NE(Page().Chart()->Series(QString::fromUtf8(TStatsView::ActualSeriesTitle)), nullptr);

    ASSERT_TRUE(Window->Actions().Trigger("DrawsStatePrefetchsEnabled"));
    for (int c = scNorm; c <= scDeviationPct; ++c) EXPECT_TRUE(list.isColumnHidden(c)) << c;
    // With the full set off, the norm cells show "-".
    EXPECT_EQ(Cell(0, scNorm), "-");
    EXPECT_FALSE(Engine().Layout().ReadLayoutBool("TFormMain", "PrefetchsEnabled", true));

    // The options come back with the next start.
    Close();
    // Reopening reads both options back from the layout.
    OpenWithDraws(0);
    EXPECT_FALSE(Engine().StatsView().PrefetchsEnabled());
    EXPECT_FALSE(Engine().StatsView().ShowTotalLine());
}

TEST_F(StatsPageTest, ChartDrawsTheCountsAsOneGreenLineWithoutLegend) {
    OpenWithDraws(80);
    ASSERT_TRUE(SelectMethod("NUMS"));
    Window->Actions().Trigger("DrawsStatCalc");

    TStatsChartView& chart = *Page().Chart();
    EXPECT_FALSE(chart.chart()->legend()->isVisible());
    ASSERT_EQ(chart.chart()->series().size(), 1);
    QLineSeries* actual = chart.Series(QString::fromUtf8(TStatsView::ActualSeriesTitle));
    ASSERT_NE(actual, nullptr);
    EXPECT_EQ(actual->pen().color(), QColor(0, 128, 0));
    EXPECT_EQ(actual->pen().width(), 2);
    EXPECT_TRUE(actual->pointsVisible());
    EXPECT_FALSE(actual->pointLabelsVisible());
    // Without the full set the points run over the values in key order: number x at x.
    const std::map<int, int> counts = NumberCounts(80, 80);
    ASSERT_EQ(actual->count(), 50);
    for (int i = 0; i < actual->count(); ++i) {
        const QPointF p = actual->at(i);
        EXPECT_EQ(p.x(), i + 1);
        const auto it = counts.find(i + 1);
        EXPECT_EQ(p.y(), it == counts.end() ? 0 : it->second) << "number " << i + 1;
    }
}

TEST_F(StatsPageTest, InformationWindowListsTheGraphMethodsOfTheDraw) {
    OpenWithDraws(12);
    SelectRows({0});
    std::vector<std::pair<std::string, std::string>> rows;
    Script.HandleDialog([&](QDialog& dialog) {
        QTreeWidget& properties = *dynamic_cast<TDrawInfoWindow&>(dialog).Properties();
        for (int i = 0; i < properties.topLevelItemCount(); ++i)
            rows.emplace_back(properties.topLevelItem(i)->text(0).toStdString(),
                              properties.topLevelItem(i)->text(1).toStdString());
        dialog.reject();
    });
    ASSERT_TRUE(Window->Actions().Trigger("DrawsInfo"));

    const TStatList& stats = Engine().Stats();
    std::vector<std::string> expectedNames{"Номер тиража:", "Дата тиража:"};
    // Two fixed rows come first, then one row per listed graph method, in registry order.
    for (int i = 0; i < stats.Count(); ++i)
        if (stats.IsListed(i) && stats.IsGraph(i)) expectedNames.push_back(stats.DefaultCaption(i));
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row.first);
    EXPECT_EQ(names, expectedNames);

    // The newest draw is number 12: its count of even numbers and of small numbers.
    int even = 0;
    for (uint8_t n : SampleDraw(12).Nums) even += n % 2 == 0;
    const std::string evenCaption = stats.DefaultCaption(stats.FindByCode("EVEN"));
    const auto it =
        std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.first == evenCaption; });
    ASSERT_NE(it, rows.end());
    EXPECT_EQ(it->second, std::to_string(even));
}

TEST_F(StatsPageTest, AGraphTypeListAnotherPageSharesIsFilledAndKeepsItsPlaceAcrossTheParameters) {
    OpenWithDraws(12);
    // Stands in for the page that owns the graph-type list.
    auto* graphs = new QComboBox(Window.get());
    Window->SharedControls().GraphTypeList = graphs;
    // Refills the lists so that the shared combo gets the graph methods.
    Page().FillMethodLists(false, false);
    const std::vector<int> graphEntries = Engine().Stats().MethodList(true);
    ASSERT_GE(graphEntries.size(), 3u);
    ASSERT_EQ(graphs->count(), static_cast<int>(graphEntries.size()));
    for (int i = 0; i < graphs->count(); ++i) EXPECT_EQ(graphs->itemData(i).toInt(), graphEntries[i]) << i;
    EXPECT_EQ(graphs->currentIndex(), 0);

    // Non-zero positions, so a reset to 0 after the refill would show.
    graphs->setCurrentIndex(2);
    Methods().setCurrentIndex(1);
    Script.HandleDialog([](QDialog& dialog) {
        // Changing the channel size changes how many channel methods there are, so both lists are
        // refilled.
        dynamic_cast<TConfigDialog&>(dialog).ChannelSizeEdit()->setValue(9);
        dialog.accept();
    });
    ASSERT_TRUE(Window->Actions().Trigger("EditConfig"));
    // The channel size sets how many channel methods there are: the lists show the new registry.
    EXPECT_EQ(graphs->count(), static_cast<int>(Engine().Stats().MethodList(true).size()));
    EXPECT_EQ(Methods().count(), static_cast<int>(Engine().Stats().MethodList(false).size()));
    EXPECT_EQ(graphs->currentIndex(), 2);
    EXPECT_EQ(Methods().currentIndex(), 1);
}

}  // namespace
}  // namespace quintela::gui::test
