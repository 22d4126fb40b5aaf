#include "stakes/stakes_grid_model.h"

#include <QBrush>
#include <QStringList>
#include <algorithm>
#include <limits>

#include "core/ui_texts.h"
#include "stakes/stake_grid_cells.h"
#include "stakes/stakes_file.h"
#include "support/qt_text.h"

namespace quintela::gui {

namespace {

std::vector<TListColumn> GridColumns() {
    std::vector<TListColumn> columns;
    for (const TStakeGridColumn& c : StakeGridColumns) {
        const Qt::Alignment side = c.Align == TCellAlign::Right  ? Qt::AlignRight
                                   : c.Align == TCellAlign::Left ? Qt::AlignLeft
                                                                 : Qt::AlignHCenter;
        columns.push_back({ToQ(Tx(c.Caption)), c.Width, side | Qt::AlignVCenter});
    }
    return columns;
}

}  // namespace

TStakesGridModel::TStakesGridModel(TStakesFile& file, QObject* parent)
    : TVirtualListModel(GridColumns(), parent), FFile(file) {
    Refresh(true);
}

void TStakesGridModel::SetRows(int64_t rows) {
    FRows = static_cast<int>(std::clamp<int64_t>(rows, 0, std::numeric_limits<int>::max()));
    FollowRowCount();
}

bool TStakesGridModel::ReadRow(int row, TStakeRecord& record) const {
    if (row < 0 || !FFile.HasRecords() || row >= FFile.RecordCount()) return false;
    return FFile.Read(TStakeOrigin::Start, row, record);
}

QString TStakesGridModel::CellText(int sourceRow, int column) const {
    TStakeRecord record;
    if (!ReadRow(sourceRow, record)) return {};
    return ToQ(StakeGridCellText(record, column));
}

std::optional<QColor> TStakesGridModel::CellBackground(int sourceRow, int) const {
    TStakeRecord record;
    if (!ReadRow(sourceRow, record)) return std::nullopt;
    const std::optional<TRgb> colour = StakeRowColour(record.Kind);
    if (!colour) return std::nullopt;
    return ToQColor(*colour);
}

QVariant TStakesGridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::ForegroundRole && role != NumbersRole && role != MatchedRole)
        return TVirtualListModel::data(index, role);
    TStakeRecord record;
    if (!index.isValid() || !ReadRow(index.row(), record)) return {};
    if (role == Qt::ForegroundRole) {
        const TStakeCellTone tone = StakeCellTone(record, index.column());
        if (tone == TStakeCellTone::Plain) return {};
        return QBrush(ToQColor(StakeToneColour(tone)));
    }
    const std::vector<TGridNumber> numbers = StakeGridNumbers(record, index.column());
    if (numbers.empty()) return {};
    if (role == MatchedRole) {
        int matched = 0;
        for (size_t i = 0; i < numbers.size(); ++i)
            if (numbers[i].Matched) matched |= 1 << i;
        return matched;
    }
    QStringList texts;
    for (const TGridNumber& n : numbers) texts << ToQ(n.Text);
    return texts;
}

}  // namespace quintela::gui
