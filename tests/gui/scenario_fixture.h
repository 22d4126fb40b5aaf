// The main window opened on a working scenario, with the statistic registry built, and
// short ways to reach the "Сценарий" page, its list and the scenario files.
#pragma once
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "gui_fixture.h"

namespace quintela {
class TScenarioStore;
}

namespace quintela::gui {
class TScenarioPage;
class TFormScript;
class TFormFilter;
}  // namespace quintela::gui

namespace quintela::gui::test {

// The control of that name in the window, or a new one standing in for a page not built yet.
template <class TControl>
TControl* FindOrMake(QWidget& window, const char* name) {
    if (auto* found = window.findChild<TControl*>(QString::fromLatin1(name))) return found;
    auto* made = new TControl(&window);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

// Three lines with every kind of option, a filter with its own weights and an empty slot.
std::vector<std::string> SampleScenario();

class TScenarioPageTest : public TMainWindowTest {
  protected:
    // Writes the working scenario file (when lines are given), opens the window and builds
    // the statistic registry the filters name their methods from.
    void OpenWith(const std::vector<std::string>& lines);

    TScenarioPage& Page() const;
    TVirtualListView& List() const;
    TScenarioStore& Store() const;
    std::vector<std::string> Lines() const;
    // The working scenario file as the next start would read it.
    std::vector<std::string> WorkingFileLines() const;
    void ExpectFileEqualsList() const;

    // Selects shown rows; current is the focused row (the first row when -1).
    void Select(const std::vector<int>& rows, int current = -1) const;
    QString Cell(int row, int column) const;

    // Queues the line dialog: fill sets its controls; then OK (or Cancel).
    void HandleLineDialog(std::function<void(TFormScript&)> fill, bool ok = true);
    void HandleFilterDialog(std::function<void(TFormFilter&)> fill, bool ok = true);
};

}  // namespace quintela::gui::test
