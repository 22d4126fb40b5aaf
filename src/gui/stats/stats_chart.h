// The statistics chart (crtDrawsStat): the counts of the last calculation as a green line,
// optionally against the full-set distribution as a red line; no legend, value labels on the
// x axis (thinned to what fits), the value and count of a point as its tool tip.
#pragma once
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <vector>

#include "stats/stats_view.h"

namespace quintela::gui {

class TStatsChartView : public QChartView {
    Q_OBJECT
  public:
    explicit TStatsChartView(QWidget* parent);

    // Replaces the series by those of a calculation.
    void Show(const TStatsChart& chart);
    void Clear();

    // The series of a title, or nullptr ("Фактические данные", "Все возможные комбинации").
    QLineSeries* Series(const QString& title) const;

  private:
    void AddSeries(QLineSeries* series, const std::vector<TChartPoint>& points);
    void SetRanges(double maxX, double maxY);
    void UpdateTicks();
    void UpdateLabels();
    void ShowPointTip(const QPointF& point, bool entered);

    // The axes stay for the chart's life; a calculation replaces the series and the labels.
    QCategoryAxis* FAxisX;
    QValueAxis* FAxisY;
    std::vector<TChartPoint> FPoints;  // the points that name the x positions
    int FLabelStep = 0;
    double FMaxY = 0;
};

}  // namespace quintela::gui
