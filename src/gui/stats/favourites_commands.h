// The main window's favourites commands: the manager (FiltersManager), the reset to all
// methods (FiltersReset) and the method description (FiltersInfo).
#pragma once
#include <functional>

namespace quintela::gui {

class TPageHost;

class TFavouritesCommands {
  public:
    // fillLists: FillMethodLists(rebuild, keep selection) of the statistics page.
    TFavouritesCommands(TPageHost& host, std::function<void(bool, bool)> fillLists);

    // The manager; after OK the marks, options and names are saved, the method lists are
    // rebuilt (selection not kept) and the views recalculated.
    void Manage();
    // After the question: every method is a favourite again.
    void Reset();
    // The description window of a registry entry.
    void ShowInfo(int entry);

  private:
    void SaveAndRefill();

    TPageHost& FHost;
    std::function<void(bool, bool)> FFillLists;
};

}  // namespace quintela::gui
