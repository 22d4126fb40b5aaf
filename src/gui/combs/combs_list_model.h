// The combination list (lvCombs): rows come from the workspace on demand, number cells may
// take their channel colours. It keeps the workspace's order (millions of rows).
#pragma once
#include <functional>

#include "support/number_list_model.h"

namespace quintela {
class TCombStore;
}

namespace quintela::gui {

// channelSize gives the current channel size of the settings.
TNumberListModel* NewCombsListModel(const TCombStore& store, std::function<int()> channelSize,
                                    QObject* parent);

}  // namespace quintela::gui
