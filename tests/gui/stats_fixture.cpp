/*
 * Helpers for the statistics page tests, all reaching the page's controls through the window the
 * base fixture opened. OpenWithDraws writes the sample draws file before Open(), so the window
 * loads those draws when it starts, and then brings the statistics page to the front. Page() looks
 * the page up among the window's parts on every call, so the helpers work again after a Close()
 * and reopen. The list helpers read the page's list model, and the method helpers map registry
 * entries to combo items through the item data.
 */
#include "stats_fixture.h"

#include <QHeaderView>
#include <QTabWidget>

#include "stats/method_lists.h"
#include "support/virtual_list_view.h"

namespace quintela::gui::test {

TFormMain& TStatsPageTest::OpenWithDraws(int count) {
    // A count of 0 writes nothing and keeps whatever draws file the folder already holds.
    if (count > 0) WriteDrawsFile(Dir.Path(), SampleDraws(count));
    Open();
    Window->RightPages()->setCurrentWidget(Page().Widget());
    return *Window;
}

TStatsPage& TStatsPageTest::Page() const {
    // Walks the window's parts; a window without a statistics page throws.
    for (const auto& part : Window->Parts())
        if (auto* page = dynamic_cast<TStatsPage*>(part.get())) return *page;
    throw std::logic_error("no statistics page");
}

bool TStatsPageTest::SelectMethod(const std::string& code) const {
    const int entry = Engine().Stats().FindByCode(code);
    // The combo items carry the registry entry as their data, so findData maps an entry to its
    // position in the list.
    const int position = Methods().findData(entry);
    if (entry < 0 || position < 0) return false;
    Methods().setCurrentIndex(position);
    return true;
}

std::vector<std::string> TStatsPageTest::ListedCodes() const {
    std::vector<std::string> codes;
    for (int i = 0; i < Methods().count(); ++i)
        codes.push_back(Engine().Stats().Code(Methods().itemData(i).toInt()));
    return codes;
}

int TStatsPageTest::RowCount() const { return Page().List()->model()->rowCount(); }

QString TStatsPageTest::Cell(int row, int column) const {
    auto* model = Page().List()->model();
    return model->data(model->index(row, column)).toString();
}

QStringList TStatsPageTest::Column(int column) const {
    QStringList cells;
    for (int r = 0; r < RowCount(); ++r) cells << Cell(r, column);
    return cells;
}

void TStatsPageTest::ClickHeader(int column) const {
    // Emits the header's click signal directly, so it sorts the same way a mouse click would.
    emit Page().List()->horizontalHeader()->sectionClicked(column);
}

}  // namespace quintela::gui::test
