#include "graphs/graph_chart.h"

#include <QImage>
#include <QPainter>
#include <QtCharts/QLegend>
#include <algorithm>
#include <cmath>

#include "support/qt_text.h"

namespace quintela::gui {

namespace {

QColor ToColour(const TRgb& rgb) { return QColor(rgb.R, rgb.G, rgb.B); }

// The smallest of 1, 2, 5 x 10^k (at least `least`) that splits span into at most maxTicks.
double TickInterval(double span, int maxTicks, double least) {
    const double raw = std::max(span / maxTicks, least);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= raw) return factor * power;
    return 10 * power;
}

// Ticks at round values from the anchor 0; the range stays that of the points.
void SetAxis(QValueAxis& axis, double min, double max, int maxTicks, double least) {
    if (max <= min) {
        min -= 1;
        max += 1;
    }
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(0);
    axis.setTickInterval(TickInterval(max - min, maxTicks, least));
    axis.setRange(min, max);
}

}  // namespace

// A square point of `size` pixels in the line colour, inside a one-pixel outline when asked.
QImage SquarePointMarker(const QColor& fill, int size, const std::optional<TRgb>& outline) {
    const int side = outline ? size + 2 : size;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (outline) {
        painter.setPen(QPen(ToColour(*outline), 1));
        painter.setBrush(fill);
        painter.drawRect(0, 0, side - 1, side - 1);
    } else {
        painter.fillRect(0, 0, side, side, fill);
    }
    return image;
}

TGraphChartView::TGraphChartView(const QString& objectName, QWidget* parent) : QChartView(parent) {
    setObjectName(objectName);
    setRenderHint(QPainter::Antialiasing);
    QChart* c = chart();
    c->setTitle(QString());
    c->legend()->setAlignment(Qt::AlignBottom);
    c->legend()->show();
    c->setMargins(QMargins(4, 4, 4, 4));
    c->setBackgroundRoundness(0);
    c->setDropShadowEnabled(false);
    FAxisX = new QValueAxis(this);
    FAxisX->setLabelFormat(QStringLiteral("%.0f"));
    FAxisY = new QValueAxis(this);
    FAxisY->setLabelFormat(QStringLiteral("%g"));
    c->addAxis(FAxisX, Qt::AlignBottom);
    c->addAxis(FAxisY, Qt::AlignLeft);
}

QList<QLineSeries*> TGraphChartView::LineSeries() const {
    QList<QLineSeries*> list;
    for (QAbstractSeries* s : chart()->series())
        if (auto* line = qobject_cast<QLineSeries*>(s)) list << line;
    return list;
}

void TGraphChartView::Clear() { chart()->removeAllSeries(); }

QLineSeries* TGraphChartView::MakeSeries(const TGraphSeries& model) {
    auto* series = new QLineSeries(this);
    series->setName(ToQ(model.Title));
    const TGraphSeriesStyle& style = model.Style;
    chart()->addSeries(series);  // the chart gives the automatic colour here
    QPen pen = series->pen();
    if (style.Colour) pen.setColor(ToColour(*style.Colour));
    pen.setWidth(style.LineWidth);
    series->setPen(pen);
    series->setPointsVisible(style.PointsShown);
    if (style.PointsShown) {
        const QImage marker = SquarePointMarker(pen.color(), style.PointSize, style.PointOutline);
        series->setMarkerSize(marker.width());
        series->setLightMarker(marker);
    }
    // "Value" marks: the y value of each point, without a frame.
    series->setPointLabelsFormat(QStringLiteral("@yPoint"));
    series->setPointLabelsClipping(false);
    series->setPointLabelsColor(pen.color());
    series->setPointLabelsVisible(style.MarksShown);
    for (const TGraphPoint& p : model.Points) series->append(p.X, p.Y);
    series->attachAxis(FAxisX);
    series->attachAxis(FAxisY);
    return series;
}

void TGraphChartView::Show(const TGraphModel& model) {
    Clear();
    double minX = 0, maxX = 1, minY = 0, maxY = 1;
    bool any = false;
    for (const TGraphSeries& s : model.AllSeries()) {
        MakeSeries(s);
        for (const TGraphPoint& p : s.Points) {
            const double x = p.X;
            minX = any ? std::min(minX, x) : x;
            maxX = any ? std::max(maxX, x) : x;
            minY = any ? std::min(minY, p.Y) : p.Y;
            maxY = any ? std::max(maxY, p.Y) : p.Y;
            any = true;
        }
    }
    // A little room around so that the first and last points and the marks are whole.
    const double pad = (maxY - minY) * 0.05;
    SetAxis(*FAxisX, minX - 0.5, maxX + 0.5, 12, 1);
    SetAxis(*FAxisY, minY - pad, maxY + pad, 10, 0);
}

void TGraphChartView::ShowMarks(const TGraphModel& model) {
    const QList<QLineSeries*> lines = LineSeries();
    for (int i = 0; i < lines.size() && i < model.Count(); ++i)
        lines[i]->setPointLabelsVisible(model.Series(i).Style.MarksShown);
}

}  // namespace quintela::gui
