/*
 * Backs one comparison list with a two-column virtual list: the count, right-aligned, then the
 * numbers that fell that often, filling the rest of the width. Show swaps in a new list and
 * refreshes the rows. The second header's caption is not fixed: it comes from the list itself
 * through headerData.
 */
#include "views/compare_list_model.h"

#include "core/ui_texts.h"
#include "support/qt_text.h"

namespace quintela::gui {

TCompareListModel::TCompareListModel(QObject* parent)
    : TVirtualListModel({{ToQ(Tx(LayoutCountCaption)), 50, Qt::AlignRight | Qt::AlignVCenter},
                         {QString(), 80, Qt::AlignLeft | Qt::AlignVCenter, TColumnFit::Rest}},
                        parent) {
    SetSortable(true);
    SetSort(0, false);
}

QVariant TCompareListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section == 1 && role == Qt::DisplayRole) return ToQ(FList.Caption);
    return TVirtualListModel::headerData(section, orientation, role);
}

void TCompareListModel::Show(TCompareList list) {
    FList = std::move(list);
    Refresh(true);
    // The caption of section 1 is FList.Caption, so views must reread it after every new list.
    emit headerDataChanged(Qt::Horizontal, 1, 1);
}

QString TCompareListModel::CellText(int sourceRow, int column) const {
    const TCompareRow& row = FList.Rows[static_cast<size_t>(sourceRow)];
    return column == 0 ? QString::number(row.Count) : ToQ(row.Numbers);
}

}  // namespace quintela::gui
