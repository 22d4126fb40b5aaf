/*
 * Draws one series of week points into a chart view whose two axes are made once, in the
 * constructor, and kept for the life of the view. Show removes the previous series and x labels,
 * labels the points (all of them up to WeekDaysCount, otherwise the first and every fifth), and
 * sizes both axes from the data. It then builds either a line series with square markers or a bar
 * series in ChartColour. The new series is added to the chart before it is attached to both axes.
 */
#include "views/week_chart.h"

#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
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
    QChart* c = chart();
    c->legend()->hide();
    c->setMargins(QMargins(2, 2, 2, 2));
    c->setBackgroundRoundness(0);
    // Point i of the series sits at x = i, bars and line alike; each carries its own label.
    FAxisX = new QCategoryAxis(this);
    // Each category is appended with end value i, so placing labels on the value puts label i
    // under point i rather than between category bounds.
    FAxisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    FAxisX->setGridLineVisible(false);
    FAxisY = new QValueAxis(this);
    // Counts are whole numbers, so the tick labels show no decimals.
    FAxisY->setLabelFormat(QStringLiteral("%.0f"));
    c->addAxis(FAxisX, Qt::AlignBottom);
    c->addAxis(FAxisY, Qt::AlignLeft);
}

void TWeekChartView::Show(const std::vector<TWeekChartPoint>& points, bool line) {
    QChart* c = chart();
    c->removeAllSeries();
    // QCategoryAxis::append takes only a new label with an end value above the last one, so every
    // old category goes before the new ones are added.
    for (const QString& label : FAxisX->categoriesLabels()) FAxisX->remove(label);
    // Fifty numbers side by side do not fit as labels: then the first and every fifth one.
    const bool sparse = points.size() > WeekDaysCount;
    int maxY = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (!sparse || i == 0 || (i + 1) % 5 == 0) FAxisX->append(ToQ(points[i].Label), static_cast<double>(i));
        maxY = std::max(maxY, points[i].Y);
    }
    FAxisX->setStartValue(-0.5);
    // Each point gets a unit slot centred on it: 7 points span -0.5 to 6.5. With no points the max
    // keeps the range at -0.5 to 0.5 so it is never empty.
    FAxisX->setRange(-0.5, std::max<double>(0.5, static_cast<double>(points.size()) - 0.5));
    // The top is 5% above the largest count and at least 1.05, so an all-zero week still has a
    // range: a largest count of 20 gives 21 before the ticks are rounded.
    FAxisY->setRange(0, std::max(1, maxY) * 1.05);
    FAxisY->setTickCount(6);
    // Rounding to nice tick values may widen the range set above.
    FAxisY->applyNiceNumbers();


    const QColor colour = ToColour(TWeekView::ChartColour);
    QAbstractSeries* series = nullptr;
    if (line) {
        auto* lineSeries = new QLineSeries;
        for (size_t i = 0; i < points.size(); ++i) lineSeries->append(static_cast<double>(i), points[i].Y);
        QPen pen(colour);
        pen.setWidth(LineWidth);
        lineSeries->setPen(pen);
        const QImage marker = SquarePointMarker(colour, PointSize, TWeekView::ChartPointOutline);
        // The marker size is taken from the image width so the marker keeps the image's own size.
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
        // Each bar fills 70% of its unit slot on the x axis.
        barSeries->setBarWidth(0.7);
        series = barSeries;
    }
    // The series must be in the chart before attachAxis can tie it to the axes already added
    // there.
    c->addSeries(series);
    series->attachAxis(FAxisX);
    series->attachAxis(FAxisY);
}

}  // namespace quintela::gui
