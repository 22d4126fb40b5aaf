// The favourites manager ("Менеджер избранных методов расчета статистики"): a tree of the
// methods by group with their favourite marks and names, the three list options, and the
// commands over marks, names and names files. Its working copy reaches the registry on OK.
#pragma once
#include <QDialog>
#include <QIcon>
#include <memory>

#include "stats/favourites_editor.h"

class QCheckBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace quintela {
class TEngine;
}

namespace quintela::gui {

class TActionRegistry;

class TFormManager : public QDialog {
    Q_OBJECT
  public:
    TFormManager(QWidget* parent, TEngine& engine);
    ~TFormManager() override;

    QTreeWidget* Tree() const { return FTree; }
    QLabel* CountLabel() const { return FCount; }
    QCheckBox* OrderedBox() const { return FOrdered; }
    QCheckBox* ShowGroupNameBox() const { return FShowGroupName; }
    QCheckBox* ShowMethodFlagsBox() const { return FShowMethodFlags; }
    TActionRegistry& Actions() const { return *FActions; }
    // The tree item of a registry entry, or nullptr.
    QTreeWidgetItem* MethodItem(int entry) const;
    // Whether a method item shows the marked picture.
    bool IsMarked(const QTreeWidgetItem* item) const;

    void accept() override;
    void reject() override;

  private:
    struct TNodeRef {
        int Group = -1;
        int Method = -1;  // -1: the group node itself
    };
    void CreateActions();
    void FillTree();
    void ShowNode(QTreeWidgetItem* item);
    TNodeRef RefOf(const QTreeWidgetItem* item) const;
    TNodeRef Selected() const;
    void ToggleItem(QTreeWidgetItem* item);
    void MarkSelectedGroup(bool marked);
    void RenameSelected();
    void ResetSelectedName();
    void ShowSelectedInfo();
    void ImportNames();
    void ExportNames();

    TEngine& FEngine;
    TFavouritesEditor FEditor;
    TActionRegistry* FActions;
    QTreeWidget* FTree;
    QLabel* FCount;
    QCheckBox* FOrdered;
    QCheckBox* FShowGroupName;
    QCheckBox* FShowMethodFlags;
    QIcon FGroupIcon;
    QIcon FMarkedIcon;
    QIcon FUnmarkedIcon;
};

}  // namespace quintela::gui
