// The statistics chart (crtDrawsStat): the counts of the last calculation as a green line,
// optionally against the full-set distribution as a red line; no legend, value labels on the
// x axis (thinned to what fits), the value and count of a point as its tool tip.
#pragma once
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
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
    // Positions of the x-axis labels shown (1-based point numbers).
    std::vector<int> LabelledPoints() const { return FLabelled; }

private:
    void AddSeries(QLineSeries* series, const std::vector<TChartPoint>& points);
    void SetupAxes(double maxX, double maxY);
    void UpdateLabels();
    void ShowPointTip(const QPointF& point, bool entered);

    std::vector<TChartPoint> FPoints;  // the points that name the x positions
    std::vector<int> FLabelled;
    int FLabelStep = 0;
};

}  // namespace quintela::gui
