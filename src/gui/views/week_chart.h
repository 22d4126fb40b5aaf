// The chart "crtWeek" under the week grid: one green series of the current row or column,
// bars or a line with small fuchsia-edged points; no legend.
#pragma once
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>
#include <vector>

#include "views/week_view.h"

namespace quintela::gui {

class TWeekChartView : public QChartView {
    Q_OBJECT
  public:
    explicit TWeekChartView(QWidget* parent);

    // Replaces the series by one of the given type.
    void Show(const std::vector<TWeekChartPoint>& points, bool line);

  private:
    QCategoryAxis* FAxisX;
    QValueAxis* FAxisY;
};

}  // namespace quintela::gui
