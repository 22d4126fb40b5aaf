#include "views/week_chart.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

#include "graphs/graph_chart.h"
#include "support/qt_text.h"

namespace quintela::gui {

namespace {

QColor ToColour(const TRgb& rgb) { return QColor(rgb.R, rgb.G, rgb.B); }

constexpr int LineWidth = 2;
constexpr int PointSize = 2;

}  // namespace

TWeekChartView::TWeekChartView(QWidget* parent) : QChartView(parent) {
    setObjectName(QStringLiteral("crtWeek"));
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->hide();
    chart()->setMargins(QMargins(2, 2, 2, 2));
    chart()->setBackgroundRoundness(0);
}

void TWeekChartView::Show(const std::vector<TWeekChartPoint>& points, bool line) {
    QChart* c = chart();
    c->removeAllSeries();
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }
    QStringList labels;
    int maxY = 0;
    for (const TWeekChartPoint& p : points) {
        labels << ToQ(p.Label);
        maxY = std::max(maxY, p.Y);
    }
    auto* axisX = new QBarCategoryAxis;
    axisX->append(labels);
    auto* axisY = new QValueAxis;
    axisY->setRange(0, std::max(1, maxY) * 1.05);
    axisY->setLabelFormat(QStringLiteral("%.0f"));
    c->addAxis(axisX, Qt::AlignBottom);
    c->addAxis(axisY, Qt::AlignLeft);
    const QColor colour = ToColour(TWeekView::ChartColour);
    QAbstractSeries* series = nullptr;
    if (line) {
        auto* lineSeries = new QLineSeries;
        // Category positions: the points sit on 0, 1, … as the bars do.
        for (size_t i = 0; i < points.size(); ++i) lineSeries->append(static_cast<double>(i), points[i].Y);
        QPen pen(colour);
        pen.setWidth(LineWidth);
        lineSeries->setPen(pen);
        const QImage marker = SquarePointMarker(colour, PointSize, TWeekView::ChartPointOutline);
        lineSeries->setMarkerSize(marker.width());
        lineSeries->setLightMarker(marker);
        lineSeries->setPointsVisible(true);
        series = lineSeries;
    } else {
        auto* set = new QBarSet(QString());
        set->setColor(colour);
        set->setBorderColor(colour);
        for (const TWeekChartPoint& p : points) set->append(p.Y);
        auto* barSeries = new QBarSeries;
        barSeries->append(set);
        barSeries->setBarWidth(0.7);
        series = barSeries;
    }
    c->addSeries(series);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
}

}  // namespace quintela::gui
