// The grid "sgWeek": numbers 1 … 50 as the columns (the fixed header row), the days of the
// week as the rows (the fixed header column), each cell the count of that number on that day,
// empty for 0, painted in its heat colour against the largest count of the table.
#pragma once
#include <QString>
#include <QTableWidget>
#include <array>
#include <utility>

#include "views/week_view.h"

namespace quintela::gui {

class TWeekGrid : public QTableWidget {
    Q_OBJECT
  public:
    static constexpr int ColumnWidth = 30;

    explicit TWeekGrid(QWidget* parent);

    void SetDayNames(const std::array<QString, WeekDaysCount>& names);
    void Fill(const TWeekCounts& counts);
    // The largest count of the table: the scale of the heat colours.
    int Scale() const { return FScale; }
    // The numbers of the leftmost and rightmost selected columns (the current cell's when
    // nothing is selected); {0, -1} without either.
    std::pair<int, int> SelectedNumbers() const;
    // The current cell as number 1 … 50 and day 1 … 7; 0 where there is none.
    int CurrentNumber() const { return currentColumn() + 1; }
    int CurrentDay() const { return currentRow() + 1; }

    QSize sizeHint() const override;

  private:
    int FullHeight() const;

    int FScale = 0;
};

}  // namespace quintela::gui
