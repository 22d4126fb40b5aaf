// The row images of the catalog lists, by the numbers the catalog commands use: 22 public
// scenario / foreign system not loaded, 39 private scenario / own system not loaded, 45 foreign
// system not loaded, 46 foreign system loaded, 47 own system loaded, 2 loaded without author.
#pragma once
#include <QIcon>

namespace quintela::gui {

// A null icon for any other number (a row without image).
QIcon CatalogImage(int index);

}  // namespace quintela::gui
