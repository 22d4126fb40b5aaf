/*
 * Adapts the draws archive to the generic number list model by filling a TNumberRowsSource with
 * lambdas that query the archive each time they are called. The archive is captured by reference,
 * so it must outlive the returned model. The channel-size callback is moved into the colour lambda
 * and called again for every cell, so a changed setting shows up on the next repaint.
 */
#include "archive/draws_list_model.h"

#include "archive/draws_archive.h"

namespace quintela::gui {

TNumberListModel* NewDrawsListModel(const TDrawsArchive& archive, std::function<int()> channelSize,
                                    QObject* parent) {
    TNumberRowsSource source;
    // ListRowCount and RowCount are both asked of the archive; the list's own size and the
    // archive's record count are kept as separate queries.
    source.ListRowCount = [&archive] { return archive.ListRowCount(); };
    source.RowCount = [&archive] { return archive.Count(); };
    source.CellText = [&archive](int row, int column) {
        return archive.RowCells(row)[static_cast<size_t>(column)];
    };
    source.CellColor = [&archive, channelSize = std::move(channelSize)](int row, int column) {
        return archive.CellColor(row, column, channelSize());
    };
    return new TNumberListModel(CentredColumns(DrawsListCaptions, 32, {{0, 60}, {8, 40}, {9, 90}}),
                                std::move(source), parent);
}

}  // namespace quintela::gui
