/*
 * Builds the catalog panel's widgets and holds the entries its list shows. The model reads
 * FEntries by reference, so each method that changes the vector calls Refresh(true) before any
 * selection is made. Selection is by entry Id: Select walks the view rows through the model's
 * view-to-source mapping, and -1 stands for no entry.
 */
#include "catalog/script_catalog_panel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>
#include <algorithm>

#include "catalog/script_catalog_model.h"
#include "core/ui_texts.h"
#include "support/qt_text.h"
#include "support/ui_text.h"
#include "support/virtual_list_view.h"

namespace quintela::gui {

TScriptCatalogPanel::TScriptCatalogPanel(QWidget* parent) {
    FPanel = new QWidget(parent);
    FPanel->setObjectName(QStringLiteral("pnlOnlineScripts"));
    FFilter = new QComboBox(FPanel);
    FFilter->setObjectName(QStringLiteral("cbOnlineScriptsFilter"));
    for (const std::string& name : ScriptCatalogFilterNames()) FFilter->addItem(ToQ(Tx(name.c_str())));
    // The model keeps a reference to FEntries, so later changes to the vector show only after
    // Refresh.
    FModel = new TScriptCatalogModel(FEntries, FPanel);
    FList = new TVirtualListView(QStringLiteral("lvOnlineScripts"), FModel, false, FPanel);
    FList->setContextMenuPolicy(Qt::CustomContextMenu);
    FContextMenu = new QMenu(FPanel);
    FContextMenu->setObjectName(QStringLiteral("pmOnlineScripts"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(Ui("Online каталог сценариев:"), FPanel));
    top->addWidget(FFilter, 1);
    auto* layout = new QVBoxLayout(FPanel);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(top);
    layout->addWidget(FList, 1);
}

bool TScriptCatalogPanel::Shown() const { return !FPanel->isHidden(); }

void TScriptCatalogPanel::SetShown(bool shown) { FPanel->setVisible(shown); }

// Null when no row is selected or the mapped index falls outside FEntries.
const TScriptInfo* TScriptCatalogPanel::Selected() const {
    const int row = FList->SelectedRow();
    if (row < 0) return nullptr;
    const int source = FModel->SourceRow(row);
    if (source < 0 || source >= static_cast<int>(FEntries.size())) return nullptr;
    return &FEntries[static_cast<size_t>(source)];
}

int TScriptCatalogPanel::SelectedId() const {
    const TScriptInfo* entry = Selected();
    return entry ? entry->Id : -1;
}

void TScriptCatalogPanel::SetEntries(std::vector<TScriptInfo> entries, int selectId) {
    FEntries = std::move(entries);
    // Refresh comes before Select so the search runs over the new rows; a selectId not among them
    // leaves no row selected.
    FModel->Refresh(true);
    Select(selectId);
}

// Only the first entry with replacedId is overwritten; when none has it (for example with -1), the
// entry is appended instead.
void TScriptCatalogPanel::PutEntry(const TScriptInfo& entry, int replacedId) {
    const auto it = std::find_if(FEntries.begin(), FEntries.end(),
                                 [replacedId](const TScriptInfo& e) { return e.Id == replacedId; });
    if (it != FEntries.end())
        *it = entry;
    else
        FEntries.push_back(entry);
    FModel->Refresh(true);
    Select(entry.Id);
}

void TScriptCatalogPanel::RemoveEntry(int id) {
    std::erase_if(FEntries, [id](const TScriptInfo& e) { return e.Id == id; });
    // The selection is not restored after the row is removed.
    FModel->Refresh(true);
}

// Clearing first means a negative or unlisted id leaves nothing selected; the search walks view
// rows, so the selected row is found at its sorted position.
void TScriptCatalogPanel::Select(int id) {
    FList->ClearSelection();
    if (id < 0) return;
    for (int row = 0; row < FModel->rowCount(); ++row) {
        const int source = FModel->SourceRow(row);
        if (source >= 0 && FEntries[static_cast<size_t>(source)].Id == id) {
            FList->SelectRow(row);
            return;
        }
    }
}

}  // namespace quintela::gui
