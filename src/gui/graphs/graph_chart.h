// A chart that draws the engine's graph model: one line series per model series with its
// colour, width, square points and value marks; no title, the legend at the bottom, flat.
// Used by the graph window and the "Графики" page.
#pragma once
#include <QImage>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "graphs/graph_model.h"

namespace quintela::gui {

// A square point of `size` pixels in the fill colour, inside a one-pixel outline when asked.
QImage SquarePointMarker(const QColor& fill, int size, const std::optional<TRgb>& outline);

class TGraphChartView : public QChartView {
    Q_OBJECT
  public:
    TGraphChartView(const QString& objectName, QWidget* parent);

    // Replaces the chart's series by the model's.
    void Show(const TGraphModel& model);
    // Shows or hides the value marks as the model now says.
    void ShowMarks(const TGraphModel& model);
    void Clear();

    // The chart's series in model order.
    QList<QLineSeries*> LineSeries() const;

  private:
    QLineSeries* MakeSeries(const TGraphSeries& series);

    QValueAxis* FAxisX;
    QValueAxis* FAxisY;
};

}  // namespace quintela::gui
