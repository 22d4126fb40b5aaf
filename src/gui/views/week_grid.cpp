/*
 * Shows WeekDaysCount rows by MaxNumber columns of counts, with an item made for every cell when
 * the grid is built so that Fill can write without checks. Fill keeps the raw count under
 * CountRole, writes it as text (empty for 0) and stores the table's scale. A private delegate
 * reads that role and the grid's Scale to fill each cell in its heat colour. The height is fixed
 * to fit every row together with the header and the horizontal scroll bar. SelectedNumbers turns
 * the selected column span into 1-based numbers.
 */
#include "views/week_grid.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

namespace quintela::gui {

namespace {

// The count is kept as data apart from the text, because a zero count shows as empty text.
constexpr int CountRole = Qt::UserRole;
constexpr int TextTopGap = 2;

// Filled cells in their heat colour; the text centred, a little below the top.
class TWeekCellDelegate : public QStyledItemDelegate {
  public:
    // The grid is the delegate's QObject parent, so the delegate is deleted with it; the
    // const_cast is needed because a QObject parent is not const.
    TWeekCellDelegate(const TWeekGrid& grid) : QStyledItemDelegate(const_cast<TWeekGrid*>(&grid)), FGrid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // The focused cell is painted highlighted even when it is not in the selection.
        const bool selected = opt.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        const int count = index.data(CountRole).toInt();
        painter->save();
        if (selected) {
            painter->fillRect(opt.rect, opt.palette.highlight());
            painter->setPen(opt.palette.highlightedText().color());
        } else {
            // The heat colour is drawn only for a positive count against a positive scale;
            // otherwise the cell keeps the view's own background.
            if (FGrid.Scale() > 0 && count > 0) {
                const TRgb heat = WeekHeatColour(count, FGrid.Scale());
                painter->fillRect(opt.rect, QColor(heat.R, heat.G, heat.B));
            }
            painter->setPen(opt.palette.text().color());
        }
        painter->setFont(opt.font);
        // The text is top-aligned and shifted TextTopGap pixels down, then centred across the
        // cell.
        painter->drawText(opt.rect.adjusted(0, TextTopGap, 0, 0), Qt::AlignHCenter | Qt::AlignTop, opt.text);
        painter->restore();
    }

  private:
    const TWeekGrid& FGrid;
};

}  // namespace

TWeekGrid::TWeekGrid(QWidget* parent) : QTableWidget(WeekDaysCount, MaxNumber, parent) {
    setObjectName(QStringLiteral("sgWeek"));
    setItemDelegate(new TWeekCellDelegate(*this));
    // Only one contiguous block can be selected, so its leftmost and rightmost columns describe
    // the whole selection.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setDefaultSectionSize(ColumnWidth);
    horizontalHeader()->setMinimumSectionSize(ColumnWidth);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    QStringList numbers;
    for (int n = 1; n <= MaxNumber; ++n) numbers << QString::number(n);
    setHorizontalHeaderLabels(numbers);
    // Every cell gets its item here, so item() in Fill never returns null.
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column) setItem(row, column, new QTableWidgetItem);
    // All seven days stay in sight; only the numbers scroll.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The horizontal bar is always on, so its height is always part of FullHeight.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setMinimumHeight(FullHeight());
    // A fixed vertical policy together with the minimum height keeps all the day rows in sight.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int TWeekGrid::FullHeight() const {
    // The height is the header row, plus the combined length of all rows, plus the scroll bar,
    // plus the frame above and below.
    return horizontalHeader()->sizeHint().height() + verticalHeader()->length() +
           horizontalScrollBar()->sizeHint().height() + 2 * frameWidth();
}

// The width is left to the base class; only the height is replaced.
QSize TWeekGrid::sizeHint() const { return {QTableWidget::sizeHint().width(), FullHeight()}; }

void TWeekGrid::SetDayNames(const std::array<QString, WeekDaysCount>& names) {
    setVerticalHeaderLabels(QStringList(names.begin(), names.end()));
}

// The scale is stored before the repaint, because every cell's heat colour depends on it. Cells
// are 0-based: number 3 on day 2 goes to row 1, column 2.
void TWeekGrid::Fill(const TWeekCounts& counts) {
    FScale = counts.Scale();
    for (int day = 1; day <= WeekDaysCount; ++day)
        for (int number = 1; number <= MaxNumber; ++number) {
            const int count = counts.At(number, day);
            QTableWidgetItem* cell = item(day - 1, number - 1);
            cell->setData(CountRole, count);
            cell->setText(count > 0 ? QString::number(count) : QString());
        }
    // The whole viewport is repainted, since a new scale can change cells whose counts stayed the
    // same.
    viewport()->update();
}

std::pair<int, int> TWeekGrid::SelectedNumbers() const {
    // Starting values that any range overrides: selecting columns 4 to 6 gives {5, 7}.
    int left = MaxNumber, right = -1;
    for (const QTableWidgetSelectionRange& range : selectedRanges()) {
        left = std::min(left, range.leftColumn());
        right = std::max(right, range.rightColumn());
    }
    // Like a grid's range, the selection is at least the current cell.
    if (right < 0) return currentColumn() >= 0 ? std::pair{currentColumn() + 1, currentColumn() + 1} : std::pair{0, -1};
    return {left + 1, right + 1};
}

}  // namespace quintela::gui
