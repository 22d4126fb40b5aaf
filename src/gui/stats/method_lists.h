// The method drop-down lists of the main window: the statistics page's list (cbDrawsStatType)
// and, where a page provides it, the graph-type list (the host's shared GraphTypeList). Each
// item shows the method's list text and carries its registry entry.
#pragma once
#include <QString>

class QComboBox;

namespace quintela::gui {

class TPageHost;

inline const QString StatTypeListName = QStringLiteral("cbDrawsStatType");

// With rebuild the registry is re-created first (marks, options and names go through the
// names file). The lists keep their selected positions when asked and when still inside the
// lists, else the first item is selected. No list emits a change while it is filled.
void FillMethodLists(TPageHost& host, QComboBox& statList, bool rebuild, bool keepSelection);

// The registry entry of the selected item; -1 when nothing is selected.
int SelectedMethodEntry(const QComboBox& list);

}  // namespace quintela::gui
