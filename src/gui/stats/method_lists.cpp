/*
 * Fills the statistics page's method list and, when the host has one, the shared graph-type list
 * from the engine's statistics registry. Each item stores its registry entry as item data, and
 * SelectedMethodEntry reads that entry back.
 */
#include "stats/method_lists.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "app/engine.h"
#include "app/page_host.h"
#include "support/qt_text.h"

namespace quintela::gui {

namespace {

void FillList(QComboBox& list, const TStatList& stats, bool graphOnly, int position) {
    const QSignalBlocker block(&list);
    list.clear();
    for (int entry : stats.MethodList(graphOnly)) list.addItem(ToQ(stats.DisplayName(entry, true)), entry);
    // A kept position past the refilled list's end, or a kept -1, leaves nothing selected.
    // Position 0 selects the first item when there is one.
    list.setCurrentIndex(position < list.count() ? position : -1);
}

}  // namespace

void FillMethodLists(TPageHost& host, QComboBox& statList, bool rebuild, bool keepSelection) {
    TEngine& engine = host.Engine();
    QComboBox* graphList = host.SharedControls().GraphTypeList;
    const int statPosition = keepSelection ? statList.currentIndex() : 0;
    const int graphPosition = keepSelection && graphList ? graphList->currentIndex() : 0;
    if (rebuild) engine.Stats().RebuildKeepingNames(engine.NamesFile());
    FillList(statList, engine.Stats(), false, statPosition);
    if (graphList) FillList(*graphList, engine.Stats(), true, graphPosition);
}

int SelectedMethodEntry(const QComboBox& list) {
    if (list.currentIndex() < 0) return -1;
    bool ok = false;
    const int entry = list.currentData().toInt(&ok);
    return ok ? entry : -1;
}

}  // namespace quintela::gui
