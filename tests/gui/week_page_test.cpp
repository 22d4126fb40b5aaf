// The "Неделя" page and the menu "Расширенная статистика" in a main window opened offscreen.
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QLineSeries>
#include <map>

#include "app/engine.h"
#include "app/main_menus.h"
#include "graphs/form_graph.h"
#include "graphs/graph_chart.h"
#include "gui_fixture.h"
#include "settings/layout_file.h"
#include "support/busy_counter.h"
#include "support/user_port.h"
#include "views/repeats_analysis.h"
#include "views/repeats_window.h"
#include "views/sum_distribution.h"
#include "views/week_chart.h"
#include "views/week_grid.h"
#include "views/week_page.h"

namespace quintela::gui::test {
namespace {

// Qt numbers days from Monday = 1, so Friday is 5 and sits in grid row 4.
constexpr int Friday = 5;  // every sample draw falls on a Friday

// A bare Return press, used to commit the depth spin box.
void PressEnter(QWidget& widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
}

class WeekPageTest : public TMainWindowTest {
  protected:
    // Writes count sample draws (none for 0), opens the window and makes the week page the current
    // tab before the test looks at it.
    TFormMain& OpenWithDraws(int count) {
        if (count > 0) WriteDrawsFile(Dir.Path(), SampleDraws(count));
        Open();
        Window->RightPages()->setCurrentWidget(Page().Widget());
        return *Window;
    }
    TWeekPage& Page() const {
        for (const auto& part : Window->Parts())
            if (auto* page = dynamic_cast<TWeekPage*>(part.get())) return *page;
        throw std::logic_error("no week page");
    }
    TWeekGrid& Grid() const { return *Page().Grid(); }
    // Takes a number (1 to 50) and a day (1 = Monday to 7) and reads the item at row day - 1,
    // column number - 1. For example, Cell(7, Friday) is row 4, column 6.
    QString Cell(int number, int day) const { return Grid().item(day - 1, number - 1)->text(); }
    // The chart's one series as (count, label) pairs.
    std::vector<qreal> ChartValues() const {
        // Collects, in order, the y values of every line series point and the values of the first
        // bar set of every bar series. A line chart and a bar chart of the same data therefore
        // compare equal.
        std::vector<qreal> values;
        for (QAbstractSeries* s : Page().Chart()->chart()->series()) {
            if (auto* line = qobject_cast<QLineSeries*>(s))
                for (const QPointF& p : line->points()) values.push_back(p.y());
            if (auto* bars = qobject_cast<QBarSeries*>(s))
                for (int i = 0; i < bars->barSets().value(0)->count(); ++i) values.push_back(bars->barSets()[0]->at(i));
        }
        return values;
    }
    QString ChartKind() const {
        const QList<QAbstractSeries*> all = Page().Chart()->chart()->series();
        // Any series count other than one comes back as text, so a wrong count shows in the
        // failure message instead of passing as "bars".
        if (all.size() != 1) return QStringLiteral("series: %1").arg(all.size());
        return qobject_cast<QLineSeries*>(all[0]) ? QStringLiteral("line") : QStringLiteral("bars");
    }
};

TEST_F(WeekPageTest, TheGridHasNumbersAcrossAndTheLocalesDayNamesDown) {
    OpenWithDraws(10);
    const int tab = Window->RightPages()->indexOf(Page().Widget());
    ASSERT_GE(tab, 0);
    EXPECT_EQ(Window->RightPages()->tabText(tab), "Неделя");
    EXPECT_EQ(Page().Widget()->objectName(), "tsWeek");
    EXPECT_EQ(Grid().objectName(), "sgWeek");
    ASSERT_EQ(Grid().columnCount(), 50);
    ASSERT_EQ(Grid().rowCount(), 7);
    // Row headers follow the Russian locale's short day names, Monday first.
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    for (int day = 1; day <= 7; ++day)
        EXPECT_EQ(Grid().verticalHeaderItem(day - 1)->text(), russian.dayName(day, QLocale::ShortFormat)) << day;
    for (int n = 1; n <= 50; ++n) {
        EXPECT_EQ(Grid().horizontalHeaderItem(n - 1)->text(), QString::number(n)) << n;
        EXPECT_EQ(Grid().columnWidth(n - 1), 30) << n;
    }
    // The depth edit accepts 1 up to the largest int and starts at 1000.
    EXPECT_EQ(Page().LengthEdit()->objectName(), "edWeekLen");
    EXPECT_EQ(Page().LengthEdit()->minimum(), 1);
    EXPECT_EQ(Page().LengthEdit()->maximum(), 2147483647);
    EXPECT_EQ(Page().LengthEdit()->value(), 1000);
}

TEST_F(WeekPageTest, DepthOneFillsTheNewestDrawsFiveNumbersInPureRed) {
    OpenWithDraws(12);
    QSpinBox& length = *Page().LengthEdit();
    // Depth 1 counts only the newest draw. Exactly its five numbers get the count 1, all in the
    // Friday row, and the colour scale is 1.
    length.setValue(1);
    PressEnter(length);
    const TDrawRec newest = SampleDraw(12);
    int filled = 0;
    for (int day = 1; day <= 7; ++day)
        for (int n = 1; n <= 50; ++n) filled += !Cell(n, day).isEmpty();
    EXPECT_EQ(filled, 5);
    EXPECT_EQ(Grid().Scale(), 1);
    // With no selection, no current cell and a shown window, the grabbed pixels are the cells' own
    // colours.
    Grid().clearSelection();
    Grid().setCurrentCell(-1, -1);
    Window->resize(1400, 800);
    Window->ShowRestored();
    // A corner away from the text shows the cell's colour.
    const auto cornerColour = [this](int number, int day) {
        QTableWidgetItem* item = Grid().item(day - 1, number - 1);
        Grid().scrollToItem(item);
        QCoreApplication::processEvents();
        const QRect rect = Grid().visualItemRect(item);
        return Grid().viewport()->grab().toImage().pixelColor(rect.left() + 2, rect.bottom() - 2);
    };
    for (const uint8_t n : newest.Nums) {
        EXPECT_EQ(Cell(n, Friday), "1") << int(n);
        // A count of 1 at scale 1 paints pure red. A cell with no count keeps the palette's base
        // colour.
        EXPECT_EQ(cornerColour(n, Friday), QColor(255, 0, 0)) << int(n);
    }
    EXPECT_EQ(cornerColour(newest.Nums[0], Friday - 1), Grid().palette().base().color()) << "an empty cell";
}

TEST_F(WeekPageTest, EnterInTheDepthRebuildsOnlyOnAChangeAndTheCommandAlways) {
    OpenWithDraws(20);
    QSpinBox& length = *Page().LengthEdit();
    length.setValue(2);
    PressEnter(length);
    // Depth 2 counts draws 19 and 20. The map adds one per appearance, so a number in both draws
    // expects "2" and the others "1", and every row but Friday stays empty.
    std::map<int, int> expected;
    for (const int draw : {19, 20})
        for (const uint8_t n : SampleDraw(draw).Nums) ++expected[n];
    for (int day = 1; day <= 7; ++day)
        for (int n = 1; n <= 50; ++n) {
            const int count = day == Friday && expected.count(n) ? expected[n] : 0;
            EXPECT_EQ(Cell(n, day), count ? QString::number(count) : QString()) << n << "/" << day;
        }

    // Writing "x" by hand marks the cell. A rebuild rewrites it to empty, since no sample draw
    // falls on a Monday, while a skipped build leaves the mark.
    Grid().item(0, 0)->setText(QStringLiteral("x"));
    PressEnter(length);
    EXPECT_EQ(Cell(1, 1), "x") << "the same inputs again: no new build";
    ASSERT_TRUE(Window->Actions().Trigger("WeekStatCalc"));
    EXPECT_EQ(Cell(1, 1), "") << "the command forces a build";
}

// The expected enabled state of one action in four situations, checked in this order by the test
// below.
struct TEnableCase {
    const char* Name;
    bool WithoutDraws;  // page shown, empty archive, full working list
    bool WithDraws;
    bool EmptyList;     // with draws, the working list emptied
    // With draws, the working list still empty, and the page hidden by TabWeek.
    bool PageHidden;
};

TEST_F(WeekPageTest, CommandsFollowThePageTheArchiveTheListAndTheBusyCounter) {
    // TabWeek is always on. WeekStatCalc needs draws and the page shown. The two filters need a
    // non-empty working list. The chart commands need the page shown.
    const std::vector<TEnableCase> cases{
        {"TabWeek", true, true, true, true},
        {"WeekStatCalc", false, true, true, false},
        {"ViewWeekChartMode", true, true, true, false},
        {"ViewWeekChartType", true, true, true, false},
        {"WeekFilter_Include", true, true, false, false},
        {"WeekFilter_Exclude", true, true, false, false},
    };
    OpenWithDraws(0);
    for (const auto& c : cases) EXPECT_EQ(Enabled(c.Name), c.WithoutDraws) << c.Name << " without draws";
    // Closing and opening again with 8 draws makes the window read the new draws file.
    Close();
    OpenWithDraws(8);
    for (const auto& c : cases) EXPECT_EQ(Enabled(c.Name), c.WithDraws) << c.Name << " with draws";

    // While the busy counter is raised, every one of these actions is off, TabWeek included.
    // Lowering it restores the with-draws state for the steps below.
    Window->Engine().Busy().Raise();
    for (const auto& c : cases) EXPECT_FALSE(Action(c.Name)->isEnabled()) << c.Name << " while busy";
    Window->Engine().Busy().Lower();

    // The list stays empty for this step and for the page-hidden step that follows.
    Window->Engine().Combs().ClearCombs();
    for (const auto& c : cases) EXPECT_EQ(Enabled(c.Name), c.EmptyList) << c.Name << " with an empty list";
    ASSERT_TRUE(Window->Actions().Trigger("TabWeek"));
    for (const auto& c : cases) EXPECT_EQ(Enabled(c.Name), c.PageHidden) << c.Name << " with the page hidden";

    for (const char* name : {"TabWeek"})
        EXPECT_TRUE(Window->Menus().Menu("Вид")->actions().contains(Action(name)));
    for (const char* name : {"WeekStatCalc", "ViewWeekChartMode", "ViewWeekChartType", "WeekFilter_Include",
                             "WeekFilter_Exclude"})
        EXPECT_TRUE(Page().GridMenu()->actions().contains(Action(name))) << name;
    EXPECT_EQ(Action("TabWeek")->text(), "Вкладка \"Неделя\"");
    EXPECT_EQ(Action("TabWeek")->statusTip(), "Скрыть / показать вкладку \"Неделя\"");
    EXPECT_EQ(Action("WeekStatCalc")->statusTip(), "Пересчитать статистику по выбранным параметрам");
    EXPECT_EQ(Action("ViewWeekChartMode")->text(), "График по дням недели");
    EXPECT_EQ(Action("ViewWeekChartType")->text(), "График / диаграмма");
}

TEST_F(WeekPageTest, TheTabCommandHidesAndShowsThePageAndStoresItsChoice) {
    OpenWithDraws(6);
    QTabWidget& pages = *Window->RightPages();
    const int tab = pages.indexOf(Page().Widget());
    Window->Actions().UpdateAll();
    EXPECT_TRUE(Action("TabWeek")->isChecked());

    ASSERT_TRUE(Window->Actions().Trigger("TabWeek"));
    EXPECT_FALSE(pages.isTabVisible(tab));
    EXPECT_FALSE(Window->Engine().Layout().ReadLayoutBool("TFormMain", "TabWeek", true));
    Window->Actions().UpdateAll();
    EXPECT_FALSE(Action("TabWeek")->isChecked());
    // The draw is added while the page is hidden, so the recalculation skips the page and its last
    // inputs still count 6 draws.
    Window->Engine().Archive().AppendDraw(SampleDraw(7));
    Window->RecalculateViews(false);
    EXPECT_EQ(Page().View().LastInputs().DrawsCount, 6) << "nothing is counted while hidden";

    ASSERT_TRUE(Window->Actions().Trigger("TabWeek"));
    EXPECT_TRUE(pages.isTabVisible(tab));
    EXPECT_EQ(pages.currentWidget(), Page().Widget()) << "a shown page becomes the current one";
    EXPECT_TRUE(Window->Engine().Layout().ReadLayoutBool("TFormMain", "TabWeek", false));
    EXPECT_EQ(Page().View().LastInputs().DrawsCount, 7) << "showing the page counts again";

    // Leaving the page hidden before Close shows that the stored false is read back on Open.
    ASSERT_TRUE(Window->Actions().Trigger("TabWeek"));
    Close();
    Open();
    EXPECT_FALSE(Window->RightPages()->isTabVisible(Window->RightPages()->indexOf(Page().Widget())));
}

TEST_F(WeekPageTest, TheChartShowsTheCurrentRowOrColumnAsBarsOrALine) {
    OpenWithDraws(30);
    const TWeekCounts& counts = Page().View().Counts();
    const int number = SampleDraw(30).Nums[0];
    // The current cell picks what the chart shows. In the first mode it is the Friday row across
    // all 50 numbers. After ViewWeekChartMode it is the cell's number column across the 7 days.
    Grid().setCurrentCell(Friday - 1, number - 1);
    EXPECT_EQ(ChartKind(), "bars");
    std::vector<qreal> byNumbers;
    for (int n = 1; n <= 50; ++n) byNumbers.push_back(counts.At(n, Friday));
    EXPECT_EQ(ChartValues(), byNumbers);

    ASSERT_TRUE(Window->Actions().Trigger("ViewWeekChartMode"));
    EXPECT_EQ(Window->Engine().Layout().ReadLayoutInt("TFormMain", "WeekChartMode", 0), 1);
    std::vector<qreal> byDays;
    for (int day = 1; day <= 7; ++day) byDays.push_back(counts.At(number, day));
    EXPECT_EQ(ChartValues(), byDays);
    Window->Actions().UpdateAll();
    EXPECT_TRUE(Action("ViewWeekChartMode")->isChecked());

    // ViewWeekChartType switches bars to a line, keeps the values and stores true.
    ASSERT_TRUE(Window->Actions().Trigger("ViewWeekChartType"));
    EXPECT_EQ(ChartKind(), "line");
    EXPECT_TRUE(Window->Engine().Layout().ReadLayoutBool("TFormMain", "WeekChartType", false));
    EXPECT_EQ(ChartValues(), byDays);
    // Row 0, column 6 is number 7 on Monday. In the by-days mode only the column counts, so the
    // values are number 7's seven day counts.
    Grid().setCurrentCell(0, 6);
    byDays.clear();
    for (int day = 1; day <= 7; ++day) byDays.push_back(counts.At(7, day));
    EXPECT_EQ(ChartValues(), byDays) << "a new current cell redraws the chart";
}

TEST_F(WeekPageTest, SelectedColumnsFilterTheWorkingListInAnyRows) {
    OpenWithDraws(10);
    const uint32_t full = Window->Engine().Combs().CombsCount();
    Grid().setCurrentCell(1, 2);
    // The range is 0-based: rows 1 to 3 are Tuesday to Thursday, and columns 2 to 4 are numbers 3
    // to 5. Only the columns decide the numbers, so these rows holding no counts does not matter.
    Grid().setRangeSelected(QTableWidgetSelectionRange(1, 2, 3, 4), true);  // rows 2-4, numbers 3-5
    ASSERT_TRUE(Window->Actions().Trigger("WeekFilter_Include"));
    // C(47,5) combinations hold none of 3, 4 and 5.
    EXPECT_EQ(Window->Engine().Combs().CombsCount(), full - 1533939u);
    EXPECT_EQ(Window->Engine().Combs().History().back().Name, "Неделя");
    EXPECT_EQ(Window->Engine().Combs().History().back().Values, "3; 4; 5");
    // Every combination left holds 3, 4 or 5, so excluding the same numbers empties the list.
    ASSERT_TRUE(Window->Actions().Trigger("WeekFilter_Exclude"));
    EXPECT_EQ(Window->Engine().Combs().CombsCount(), 0u);
}

// ---- "Расширенная статистика" --------------------------------------------------------------

TEST_F(WeekPageTest, TheRepeatsWindowListsTheAnalysisAndKeepsItsValues) {
    OpenWithDraws(40);
    EXPECT_TRUE(Enabled("AnalyzeRepeats"));
    EXPECT_TRUE(Window->Menus().Menu("Анализ/Расширенная статистика")->actions().contains(Action("AnalyzeRepeats")));
    bool shown = false;
    // Runs when the window opens. It checks the 100 and 100 defaults and the list computed at
    // open, then recalculates with 3 and 5 and compares each of the four text columns with
    // RepeatsRowCells.
    Script.HandleDialog([&](QDialog& dialog) {
        shown = true;
        auto& window = dynamic_cast<TRepeatsWindow&>(dialog);
        EXPECT_EQ(window.windowTitle(), "Количество повторов в зависимости от тиража");
        EXPECT_EQ(window.LengthEdit()->value(), 100);
        EXPECT_EQ(window.DeepEdit()->value(), 100);
        const TRepeatsResult expected = AnalyzeRepeats(Window->Engine().Archive().Draws(), {100, 100}, SilentUserPort());
        EXPECT_EQ(window.List()->topLevelItemCount(), static_cast<int>(expected.Rows.size())) << "computed at once";
        window.LengthEdit()->setValue(3);
        window.DeepEdit()->setValue(5);
        window.CalcButton()->click();
        const TRepeatsResult small = AnalyzeRepeats(Window->Engine().Archive().Draws(), {3, 5}, SilentUserPort());
        EXPECT_EQ(window.List()->topLevelItemCount(), static_cast<int>(small.Rows.size()));
        for (int r = 0; r < window.List()->topLevelItemCount(); ++r)
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(window.List()->topLevelItem(r)->text(c).toStdString(), RepeatsRowCells(small.Rows[r])[c]);
        EXPECT_EQ(window.Chart()->LineSeries().size(), small.MaxMatches);
        dialog.reject();
    });
    ASSERT_TRUE(Window->Actions().Trigger("AnalyzeRepeats"));
    EXPECT_TRUE(shown);
    // After the dialog closes, the busy counter is back to 0, and the last depths, 3 and 5, are
    // stored under TFormRepeats along with a positive graph height.
    EXPECT_EQ(Window->Engine().Busy().Value(), 0);
    const TLayoutFile& layout = Window->Engine().Layout();
    EXPECT_EQ(layout.ReadLayoutInt("TFormRepeats", "DrawsLength", 0), 3);
    EXPECT_EQ(layout.ReadLayoutInt("TFormRepeats", "DrawsDeep", 0), 5);
    EXPECT_GT(layout.ReadLayoutInt("TFormRepeats", "GraphHeight", 0), 0);
}

TEST_F(WeekPageTest, TheSumDistributionFillsTheGraphWindowWithFiveSeries) {
    OpenWithDraws(0);
    EXPECT_FALSE(Enabled("AnalyzeRepeats")) << "an empty archive";
    EXPECT_TRUE(Enabled("TotalSumCombs"));
    Close();
    // Reopened with 25 draws so the archive curve has points.
    OpenWithDraws(25);
    bool shown = false;
    Script.HandleDialog([&](QDialog& dialog) {
        shown = true;
        auto& form = dynamic_cast<TFormGraph&>(dialog);
        EXPECT_EQ(form.windowTitle(), "Распределение сумм тиражей и всех возможных комбинаций");
        const QList<QLineSeries*> lines = form.Chart()->LineSeries();
        const TSumDistribution d = ComputeSumDistribution(Window->Engine().Archive().Draws());
        // Expected titles in order: archive sums, sums of all combinations, then the
        // distribution's three bands numbered 1 to 3.
        const QStringList titles{ArchiveSumsTitle, FullSumsTitle, QString::fromStdString(SumBandTitle(1, d.Bands[0])),
                                 QString::fromStdString(SumBandTitle(2, d.Bands[1])),
                                 QString::fromStdString(SumBandTitle(3, d.Bands[2]))};
        EXPECT_EQ(lines.size(), titles.size());
        for (int i = 0; i < std::min<int>(lines.size(), titles.size()); ++i) EXPECT_EQ(lines[i]->name(), titles[i]);
        // Counts are read only when all five series exist, so a wrong series count fails once
        // above instead of indexing out of range. The full curve has 226 points, matching the sums
        // from 15 = 1+2+3+4+5 to 240 = 46+47+48+49+50.
        if (lines.size() == 5) {
            EXPECT_EQ(lines[0]->count(), static_cast<int>(d.Archive.size()));
            EXPECT_EQ(lines[1]->count(), 226);
            EXPECT_TRUE(lines[0]->pointLabelsVisible());
        }
        dialog.reject();
    });
    ASSERT_TRUE(Window->Actions().Trigger("TotalSumCombs"));
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace quintela::gui::test
