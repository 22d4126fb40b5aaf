// The help: finds the help of the interface language at start-up, hands it to the method
// description pages and opens its contents with "Справка".
#pragma once
#include <QString>
#include <QWidget>
#include <filesystem>

#include "app/help_file.h"
#include "app/main_part.h"

namespace quintela::gui {

class THelpCommands : public TMainPart {
  public:
    explicit THelpCommands(TPageHost& host);

    void CreateActions() override;
    // The layout's language is known from here on.
    void RestoreLayout() override;

    // Looks for the help of the interface language beside a program in that folder (the
    // running program's own folder and language at start-up).
    void LocateHelp(const std::filesystem::path& programFolder, int language);
    const THelpFile& Help() const { return FHelp; }

  private:
    void OpenHelp();
    // The introduction dialog of the first starts; true when the user wants it no more.
    bool ShowIntroduction();
    // Hands a web page's address to the desktop's browser.
    void OpenPage(const QString& address);

    THelpFile FHelp;
};

// The folder of the running program, where the help is installed; the data folder may be
// another one.
std::filesystem::path RunningProgramFolder();

}  // namespace quintela::gui
