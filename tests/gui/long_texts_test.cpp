// Long texts in narrow places at the window's designed size: counts and captions of the
// applied-filters list are whole, long method names are shortened in the middle with the
// whole name as a tooltip, and the scenario page's bar shows every command.
#include <QCoreApplication>
#include <QHeaderView>
#include <QTabWidget>
#include <QToolButton>

#include "combs/comb_store.h"
#include "scenario/scenario_page.h"
#include "stats_fixture.h"
#include "support/button_bar.h"
#include "support/eliding_combo_box.h"
#include "support/virtual_list_view.h"

namespace quintela::gui::test {
namespace {

class LongTexts : public TStatsPageTest {
  protected:
    // Opens with 20 draws, shown restored at the designed size. Processing events lets the layout
    // settle, so the widths read afterwards are the real ones.
    void OpenShown() {
        OpenWithDraws(20);
        Window->ShowRestored();
        QCoreApplication::processEvents();
    }
    // Finds the list by object name anywhere under the window and reports the name when it is
    // missing.
    TVirtualListView& List(const char* name) const {
        auto* list = Window->findChild<TVirtualListView*>(QString::fromLatin1(name));
        EXPECT_NE(list, nullptr) << name;
        return *list;
    }
    // The position in the statistics page's list of its longest method name.
    int LongestMethod() const {
        // Starts from index 0 and takes an item only when it is strictly longer, so ties keep the
        // earlier one. Length is counted in characters, not pixels.
        int longest = 0;
        for (int i = 1; i < Methods().count(); ++i)
            if (Methods().itemText(i).size() > Methods().itemText(longest).size()) longest = i;
        return longest;
    }
};

TEST_F(LongTexts, AppliedFiltersShowWholeCountsAndShortenLongNamesInTheMiddle) {
    OpenShown();
    Window->LeftPages()->setCurrentWidget(Window->findChild<QWidget*>(QStringLiteral("tsCombs")));
    Methods().setCurrentIndex(LongestMethod());
    // Statistics are computed with the longest method name, and the first row is applied as an
    // include filter. This leaves exactly one applied-filter row, whose name cell is that method
    // name.
    ASSERT_TRUE(Window->Actions().Trigger("DrawsStatCalc"));
    List("lvDrawsStat").SelectRow(0);
    ASSERT_TRUE(Window->Actions().Trigger("StatFilter_Include"));
    QCoreApplication::processEvents();

    TVirtualListView& filters = List("lvFilters");
    ASSERT_EQ(filters.model()->rowCount(), 1);
    // Column 2 of the applied-filters list holds the combination count.
    const int count = 2;
    QHeaderView& header = *filters.horizontalHeader();
    // A section at least as wide as its size hint shows its caption uncut.
    EXPECT_GE(header.sectionSize(count), header.sectionSizeHint(count)) << "the caption is whole";
    EXPECT_LE(filters.columnViewportPosition(count) + filters.columnWidth(count), filters.viewport()->width())
        << "the count column lies inside the list";
    const QModelIndex countCell = filters.model()->index(0, count);
    EXPECT_EQ(countCell.data().toString(), QString::number(Window->Engine().Combs().CombsCount()));
    // CutText gives an empty string for a cell shown whole and the full text for a shortened one.
    // The count cell must therefore be whole, and the name cell must be cut.
    EXPECT_EQ(filters.CutText(countCell), "") << "the count is whole";

    const QModelIndex nameCell = filters.model()->index(0, 0);
    EXPECT_EQ(filters.textElideMode(), Qt::ElideMiddle);
    EXPECT_EQ(filters.CutText(nameCell), Methods().itemText(LongestMethod()))
        << "the whole name as the tooltip";
}

TEST_F(LongTexts, MethodListShortensTheChosenNameInTheMiddle) {
    OpenShown();
    auto* methods = dynamic_cast<TElidingComboBox*>(&Methods());
    ASSERT_NE(methods, nullptr);
    methods->setCurrentIndex(LongestMethod());
    const QString name = methods->currentText();
    const QString shown = methods->ShownText();
    ASSERT_LT(shown.size(), name.size()) << "the name is longer than the box at the designed size";
    // U+2026 is the ellipsis character. It must come after at least one kept character at the
    // start.
    const qsizetype dots = shown.indexOf(QChar(0x2026));
    ASSERT_GT(dots, 0);
    // The text before the ellipsis must begin the name, and the text after it must end the name.
    // This proves that only the middle was dropped.
    EXPECT_TRUE(name.startsWith(shown.left(dots)));
    EXPECT_TRUE(name.endsWith(shown.mid(dots + 1))) << "the end of the name stays";
    EXPECT_TRUE(name.endsWith(" ]") && shown.endsWith(" ]")) << "the flags stay";
    EXPECT_EQ(methods->toolTip(), name);
    // The open list must be at least as wide as the name's pixel width, so the full name is
    // readable there.
    EXPECT_GE(methods->PopupWidth(), methods->fontMetrics().horizontalAdvance(name))
        << "the open list is whole";
}

TEST_F(LongTexts, ScenarioBarShowsEveryCommandAtAnyWidth) {
    OpenShown();
    TScenarioPage* page = nullptr;
    // Every part is checked, and if several are scenario pages the last one wins.
    for (const auto& part : Window->Parts())
        if (auto* scenario = dynamic_cast<TScenarioPage*>(part.get())) page = scenario;
    ASSERT_NE(page, nullptr);
    Window->RightPages()->setCurrentWidget(page->Widget());
    const QStringList commands{"ScriptAdd", "ScriptEmpty", "ScriptClone", "ScriptEdit",
                               "ScriptDel", "ScriptUp",    "ScriptDown"};
    // Checks the bar at the designed width and again at a narrow 700 pixels.
    for (const int width : {Window->width(), 700}) {
        Window->resize(width, Window->height());
        QCoreApplication::processEvents();
        QWidget& bar = *page->ToolBar();
        QStringList shown;
        for (const QToolButton* button : bar.findChildren<QToolButton*>()) {
            const QAction* action = button->defaultAction();
            if (!action || !commands.contains(action->objectName())) continue;
            // A button counts as shown only when it is visible and its whole rectangle lies inside
            // the bar. Buttons without an action, or with other commands, are skipped.
            if (button->isVisible() && bar.rect().contains(button->geometry())) shown << action->objectName();
        }
        shown.sort();
        QStringList expected = commands;
        expected.sort();
        // Both lists are sorted and joined, so button order does not matter and a failure prints
        // both lists.
        EXPECT_EQ(shown.join(' ').toStdString(), expected.join(' ').toStdString())
            << "window width " << width;
    }
}

}  // namespace
}  // namespace quintela::gui::test
