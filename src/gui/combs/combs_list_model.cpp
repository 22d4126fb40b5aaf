/*
 * Wires a TNumberListModel to the comb store through callbacks that read the store only when
 * asked, so no rows are copied. The lambdas capture the store by reference, so the store must
 * outlive the model, and they take over channelSize. Cell colours appear only while the store's
 * colour flag is on, and the channel size is read on every call.
 */
#include "combs/combs_list_model.h"

#include "combs/comb_store.h"

namespace quintela::gui {

TNumberListModel* NewCombsListModel(const TCombStore& store, std::function<int()> channelSize,
                                    QObject* parent) {
    TNumberRowsSource source;
    source.ListRowCount = [&store] { return static_cast<int>(store.ListRowCount()); };
    source.RowCount = [&store] { return static_cast<int>(store.CombsCount()); };
    source.CellText = [&store](int row, int column) {
        return store.RowCells(static_cast<size_t>(row))[static_cast<size_t>(column)];
    };
    // Colour is computed per cell from the comb and the current channel size; std::nullopt leaves
    // the cell uncoloured.
    source.CellColor = [&store, channelSize = std::move(channelSize)](int row,
                                                                      int column) -> std::optional<TRgb> {
        if (!store.ColorCombs()) return std::nullopt;
        return TCombStore::CellColor(store.Comb(static_cast<size_t>(row)), column, channelSize());
    };
    // Column 0 and the last column get their own widths of 70 and 40; the width 32 is passed for
    // the other columns.
    return new TNumberListModel(CentredColumns(CombsListCaptions, 32, {{0, 70}, {CombsListColumns - 1, 40}}),
                                std::move(source), parent);
}

}  // namespace quintela::gui
