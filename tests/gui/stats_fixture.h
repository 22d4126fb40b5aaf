// The statistics page in a main window opened offscreen: helpers to reach its controls and
// to pick methods by code.
#pragma once
#include <QComboBox>
#include <QStringList>

#include "app/engine.h"
#include "gui_fixture.h"
#include "stats/stats_page.h"

namespace quintela::gui::test {

class TStatsPageTest : public TMainWindowTest {
  protected:
    // Writes count sample draws, opens the window and shows the statistics page.
    TFormMain& OpenWithDraws(int count);
    TStatsPage& Page() const;
    TEngine& Engine() const { return Window->Engine(); }
    QComboBox& Methods() const { return *Page().MethodList(); }
    // Selects the method of a code in the page's list as a user would; false when the list
    // does not hold it.
    bool SelectMethod(const std::string& code) const;
    // The codes of the list's items in list order.
    std::vector<std::string> ListedCodes() const;

    int RowCount() const;
    QString Cell(int row, int column) const;
    QStringList Column(int column) const;
    void ClickHeader(int column) const;
};

}  // namespace quintela::gui::test
