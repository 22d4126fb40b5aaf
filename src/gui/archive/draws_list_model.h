// The draws list: row r shows the draw at back index r (the newest first); texts and colours
// come from the archive.
#pragma once
#include <functional>

#include "support/number_list_model.h"

namespace quintela {
class TDrawsArchive;
}

namespace quintela::gui {

// channelSize gives the current channel size of the settings.
TNumberListModel* NewDrawsListModel(const TDrawsArchive& archive, std::function<int()> channelSize,
                                    QObject* parent);

}  // namespace quintela::gui
