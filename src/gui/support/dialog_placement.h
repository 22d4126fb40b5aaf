// Placement of the program's own resizable windows in the layout file: centred on a screen or
// on the main window unless a placement of this screen set-up is kept, and kept on closing.
#pragma once
#include <string>

class QWidget;

namespace quintela {
class TLayoutFile;
}

namespace quintela::gui {

// centreOn none: the window's screen. layout none: only centred.
void RestoreDialogPlacement(QWidget& window, TLayoutFile* layout, const std::string& section,
                            const QWidget* centreOn = nullptr);
// Errors are shown in an error box over the window.
void SaveDialogPlacement(QWidget& window, TLayoutFile* layout, const std::string& section);

}  // namespace quintela::gui
