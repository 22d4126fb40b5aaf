// Qt's own texts in Russian: the standard buttons (OK, Отмена, Закрыть) and the file
// dialogs. Installed once at start-up by the program and by the GUI tests.
#pragma once

class QCoreApplication;

namespace quintela::gui {

// Loads Qt's Russian translations into the application; false when they are not installed
// (Qt's texts then stay English).
bool InstallQtTranslations(QCoreApplication& app);

}  // namespace quintela::gui
