// The scenario catalog's commands (ScriptLibrary...) on the panel under the scenario list, in
// the menu "Сценарии → Online каталог" and the panel's context menu, and the user's catalog
// identity ("Данные пользователя") in the menu "Сервис".
#pragma once
#include <memory>
#include <string>

#include "app/main_part.h"
#include "catalog/script_catalog.h"

namespace quintela::gui {

class TScenarioPage;
class TScriptCatalogPanel;

class TScriptCatalogCommands : public TMainPart {
  public:
    TScriptCatalogCommands(TPageHost& host, TScenarioPage& scenario);
    ~TScriptCatalogCommands() override;

    void CreateActions() override;
    void RestoreLayout() override;
    void SaveLayout() override;

    TScriptCatalogPanel& Panel() const { return *FPanel; }

    void Refresh();
    void Download();
    void Publish(bool replace);
    void Delete();
    void Rate(int value);
    void ViewProperties();
    void ViewRatings();

  private:
    void TogglePanel();
    bool TitleIsFree(int32_t id, const std::string& title);

    TScenarioPage& FScenario;
    std::unique_ptr<TScriptCatalogPanel> FPanel;
};

}  // namespace quintela::gui
