// The scenario catalog panel under the scenario list (pnlOnlineScripts): the filter box
// cbOnlineScriptsFilter, the list lvOnlineScripts of the entries last loaded, and its context
// menu. The commands that fill and use it are TScriptCatalogCommands.
#pragma once
#include <QString>
#include <vector>

#include "catalog/script_catalog.h"

class QComboBox;
class QMenu;
class QWidget;

namespace quintela::gui {

class TScriptCatalogModel;
class TVirtualListView;

class TScriptCatalogPanel {
  public:
    explicit TScriptCatalogPanel(QWidget* parent);

    QWidget* Widget() const { return FPanel; }
    QComboBox* Filter() const { return FFilter; }
    TVirtualListView* List() const { return FList; }
    QMenu* ContextMenu() const { return FContextMenu; }

    bool Shown() const;
    void SetShown(bool shown);

    const std::vector<TScriptInfo>& Entries() const { return FEntries; }
    // The selected entry, or null.
    const TScriptInfo* Selected() const;
    int SelectedId() const;  // -1 without a selected row
    // Replaces the rows; the row of `selectId` is selected when listed.
    void SetEntries(std::vector<TScriptInfo> entries, int selectId);
    // Adds the row, or replaces the row whose id is `replacedId`, and selects it.
    void PutEntry(const TScriptInfo& entry, int replacedId);
    void RemoveEntry(int id);

  private:
    void Select(int id);

    std::vector<TScriptInfo> FEntries;
    QWidget* FPanel;
    QComboBox* FFilter;
    TScriptCatalogModel* FModel;
    TVirtualListView* FList;
    QMenu* FContextMenu;
};

}  // namespace quintela::gui
