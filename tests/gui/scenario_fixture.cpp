/*
 * Builds the scenario-page fixture on top of the main-window fixture. OpenWith writes the working
 * scenario file, opens the window and builds the statistic registry. The accessors then find the
 * page by searching the window's parts, and reach its list, the engine's scenario store and the
 * working file as reread from disk. Select sets the focused row apart from the selected rows, so
 * tests can pick which row drives the line commands. The dialog helpers queue a callback on
 * Script, so each one must be queued before the command that opens the dialog.
 */
#include "scenario_fixture.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <stdexcept>

#include "app/engine.h"
#include "scenario/filter_dialog.h"
#include "scenario/scenario_page.h"
#include "scenario/scenario_store.h"
#include "scenario/script_line_dialog.h"

namespace quintela::gui::test {

// Four rows: two full lines, an empty separator and a line with no comment. Each line holds
// options, seven filter fields and the comment last, split by "|", and a single space marks a
// blank filter.
std::vector<std::string> SampleScenario() {
    return {"FULL:0#RAND|TSD1#NUMS:10#LMV:3#SF:1| | | | | | |Первая строка",
            "EXCL:3#ALL#CLR#NEX|BMF8#EVEN:5,10,15#WDV:1,2#ST:3#1.5:0.5:2:1:0|TSD#DIGS:20#LNO:#SF:1| | | | | "
            "|Вторая",
            "", "CURR:0#NONE| |TSD2#PRIM:100#CDV:1;2#SV:5| | | | | |"};
}

void TScenarioPageTest::OpenWith(const std::vector<std::string>& lines) {
    // An empty list writes no file, so the window opens on whatever working file the data folder
    // already holds.
    if (!lines.empty()) WriteScenarioFile(DataFile(".lss"), lines);
    Open();
    // Filters name their methods from this registry, so it must be built before the list decodes
    // any filter.
    Window->Engine().Stats().Build();
}

TScenarioPage& TScenarioPageTest::Page() const {
    // The first part that casts to TScenarioPage wins. With none the test fails with a logic_error
    // instead of dereferencing null.
    for (const auto& part : Window->Parts())
        if (auto* page = dynamic_cast<TScenarioPage*>(part.get())) return *page;
    throw std::logic_error("no scenario page");
}

TVirtualListView& TScenarioPageTest::List() const { return *Page().List(); }

TScenarioStore& TScenarioPageTest::Store() const { return Window->Engine().Scenario(); }

std::vector<std::string> TScenarioPageTest::Lines() const { return Store().Lines(); }

std::vector<std::string> TScenarioPageTest::WorkingFileLines() const {
    return ReadScenarioFile(DataFile(".lss"));
}

void TScenarioPageTest::ExpectFileEqualsList() const {
    // Separators count as rows too, so the row count must equal the full line count, empty lines
    // included.
    EXPECT_EQ(WorkingFileLines(), Lines());
    EXPECT_EQ(List().model()->rowCount(), static_cast<int>(Lines().size()));
}

void TScenarioPageTest::Select(const std::vector<int>& rows, int current) const {
    TVirtualListView& list = List();
    list.ClearSelection();
    // With current -1 the first listed row takes focus: Select({0,2}) focuses row 0, while
    // Select({0,2},2) focuses row 2. With no rows and -1, only the selection is cleared.
    if (current < 0 && !rows.empty()) current = rows.front();
    if (current >= 0)
        list.selectionModel()->setCurrentIndex(list.model()->index(current, 0),
                                               QItemSelectionModel::NoUpdate);
    for (int row : rows)
        list.selectionModel()->select(list.model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

QString TScenarioPageTest::Cell(int row, int column) const {
    return List().model()->data(List().model()->index(row, column)).toString();
}

void TScenarioPageTest::HandleLineDialog(std::function<void(TFormScript&)> fill, bool ok) {
    Script.HandleDialog([fill = std::move(fill), ok](QDialog& dialog) {
        // The cast throws std::bad_cast if a different dialog opens, which fails the test at once.
        auto& form = dynamic_cast<TFormScript&>(dialog);
        // An empty fill just accepts or cancels the dialog with the values it opened with.
        if (fill) fill(form);
        // Clicking the OK button runs the form's own accept path, so its values are read back as a
        // user would leave them.
        if (ok)
            form.OkButton()->click();
        else
            form.reject();
    });
}

void TScenarioPageTest::HandleFilterDialog(std::function<void(TFormFilter&)> fill, bool ok) {
    Script.HandleDialog([fill = std::move(fill), ok](QDialog& dialog) {
        auto& form = dynamic_cast<TFormFilter&>(dialog);
        if (fill) fill(form);
        if (ok)
            form.OkButton()->click();
        else
            form.reject();
    });
}

}  // namespace quintela::gui::test
