/*
 * Draws a calculation's counts as line series against a category x axis and a value y axis, both
 * of which live as long as the view. Show clears the old series and labels, adds the red full-set
 * line when there is one and the green actual line with markers, then sets the ranges. UpdateTicks
 * and UpdateLabels run again on every plot-area change, so tick spacing and label thinning follow
 * the chart's size. FPoints holds the points whose labels name the x positions, and both the axis
 * labels and the point tool tips use it.
 */
#include "stats/stats_chart.h"

#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "core/ui_texts.h"
#include "support/qt_text.h"

namespace quintela::gui {

namespace {

const QColor ActualColour(0, 128, 0);
const QColor FullSetColour(255, 0, 0);
const QColor MarkerOutline(255, 0, 255);  // fuchsia
constexpr int ActualWidth = 2;
constexpr int FullSetWidth = 1;
constexpr int MarkerSize = 6;  // a 2 x 2 point inside its outline

QImage PointMarker() {
    QImage image(MarkerSize, MarkerSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(MarkerOutline, 1));
    painter.setBrush(ActualColour);
    painter.drawRect(0, 0, MarkerSize - 1, MarkerSize - 1);
    return image;
}

// The smallest of 1, 2, 5 x 10^k that keeps the axis within maxTicks ticks; at least 1.
double TickInterval(double maxY, int maxTicks) {
    // raw is at least 1, so the interval is never fractional. With maxY 730 and 10 ticks: raw is
    // 73 and power is 10; 10, 20 and 50 fall short, so 100 is returned.
    const double raw = std::max(maxY / maxTicks, 1.0);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= raw) return factor * power;
    return 10 * power;
}

}  // namespace

TStatsChartView::TStatsChartView(QWidget* parent) : QChartView(parent) {
    setObjectName(QStringLiteral("crtDrawsStat"));
    setRenderHint(QPainter::Antialiasing);
    QChart* c = chart();
    c->legend()->hide();
    c->setMargins(QMargins(4, 4, 4, 4));
    c->setBackgroundRoundness(0);
    FAxisX = new QCategoryAxis(this);
    FAxisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    FAxisX->setLabelsAngle(-90);
    FAxisX->setGridLineVisible(false);
    // Points sit at integer x values, and the axis reaches half a unit beyond them so end points
    // stay off the frame.
    FAxisX->setStartValue(0.5);
    FAxisY = new QValueAxis(this);
    FAxisY->setTickType(QValueAxis::TicksDynamic);
    FAxisY->setTickAnchor(0);
    FAxisY->setLabelFormat(QStringLiteral("%.0f"));
    c->addAxis(FAxisX, Qt::AlignBottom);
    c->addAxis(FAxisY, Qt::AlignLeft);
    // The empty state: x runs from 0.5 to 1.5, and y runs up to 1, because with FMaxY 0 the
    // interval and the top are both 1.
    SetRanges(1, 0);
    connect(c, &QChart::plotAreaChanged, this, [this](const QRectF&) {
        UpdateTicks();
        UpdateLabels();
    });
}

QLineSeries* TStatsChartView::Series(const QString& title) const {
    for (QAbstractSeries* s : chart()->series())
        if (s->name() == title) return qobject_cast<QLineSeries*>(s);
    return nullptr;
}

void TStatsChartView::Clear() {
    chart()->removeAllSeries();
    for (const QString& label : FAxisX->categoriesLabels()) FAxisX->remove(label);
    FPoints.clear();
    // Zero makes the next UpdateLabels rebuild the labels even when its step is unchanged.
    FLabelStep = 0;
    SetRanges(1, 0);
}

void TStatsChartView::AddSeries(QLineSeries* series, const std::vector<TChartPoint>& points) {
    for (const TChartPoint& p : points) series->append(p.X, p.Y);
    series->setPointLabelsVisible(false);
    chart()->addSeries(series);
    series->attachAxis(FAxisX);
    series->attachAxis(FAxisY);
    connect(series, &QLineSeries::hovered, this, &TStatsChartView::ShowPointTip);
}

void TStatsChartView::Show(const TStatsChart& data) {
    Clear();
    // Without actual counts the chart stays empty, even when full-set points exist.
    if (!data.HasActual) return;
    // maxX starts at 1 so the x range never shrinks below one unit, and the points of both series
    // count toward the ranges.
    double maxX = 1;
    double maxY = 0;
    for (const auto* points : {&data.Actual, &data.FullSet})
        for (const TChartPoint& p : *points) {
            maxX = std::max(maxX, p.X);
            maxY = std::max(maxY, p.Y);
        }
    // The full set names the x positions when it is shown; otherwise the actual points do.
    FPoints = data.HasFullSet ? data.FullSet : data.Actual;

    if (data.HasFullSet) {
        auto* full = new QLineSeries(this);
        full->setName(ToQ(Tx(TStatsView::FullSetSeriesTitle)));
        full->setPen(QPen(FullSetColour, FullSetWidth));
        full->setPointsVisible(false);
        AddSeries(full, data.FullSet);
    }
    auto* actual = new QLineSeries(this);
    actual->setName(ToQ(Tx(TStatsView::ActualSeriesTitle)));
    actual->setPen(QPen(ActualColour, ActualWidth));
    actual->setPointsVisible(true);
    actual->setMarkerSize(MarkerSize);
    actual->setLightMarker(PointMarker());
    AddSeries(actual, data.Actual);
    SetRanges(maxX, maxY);
    UpdateLabels();
}

void TStatsChartView::SetRanges(double maxX, double maxY) {
    FAxisX->setRange(0.5, maxX + 0.5);
    FMaxY = maxY;
    UpdateTicks();
}

// Labels of the y axis get two text heights each, else the chart elides them.
void TStatsChartView::UpdateTicks() {
    const double height = chart()->plotArea().height();
    const double labelHeight = 2.0 * QFontMetrics(FAxisY->labelsFont()).height();
    // The plot height is 0 before layout, and 4 ticks are assumed then. A 300-pixel plot with
    // 15-pixel text gives a label height of 30, so 10 ticks.
    const int maxTicks = height > labelHeight ? std::max(1, static_cast<int>(height / labelHeight)) : 4;
    const double interval = TickInterval(FMaxY, maxTicks);
    // The top is the first multiple of the interval at or above FMaxY, and at least one interval:
    // FMaxY 730 with interval 100 gives 800.
    const double top = std::max(std::ceil(FMaxY / interval), 1.0) * interval;
    // Unchanged settings are skipped because this runs on every plot-area change.
    if (FAxisY->tickInterval() == interval && FAxisY->max() == top) return;
    FAxisY->setTickInterval(interval);
    FAxisY->setRange(0, top);
}

// Vertical labels need a slot a little wider than one text height; every step-th point is
// labelled so that the labels fit.
void TStatsChartView::UpdateLabels() {
    QCategoryAxis* x = FAxisX;
    if (FPoints.empty()) return;
    const double span = x->max() - x->min();
    const double width = std::max(chart()->plotArea().width(), 1.0);
    // The chart elides a label whose slot is not clearly wider than the text is high.
    const double labelWidth = 1.6 * QFontMetrics(x->labelsFont()).height();
    // step is how many points share one label slot. A span of 40, a width of 400 and a label width
    // of 24 give ceil(2.4) = 3, so every third point is labelled.
    const int step = std::max(1, static_cast<int>(std::ceil(labelWidth * span / width)));
    // An unchanged step keeps the current labels; Clear resets FLabelStep so a new calculation
    // always relabels.
    if (step == FLabelStep) return;
    FLabelStep = step;
    for (const QString& label : x->categoriesLabels()) x->remove(label);
    // A category label marks its end value, so the first label must lie above the axis start of
    // 0.5.
    double last = x->min();
    for (size_t i = 0; i < FPoints.size(); i += static_cast<size_t>(step)) {
        const TChartPoint& p = FPoints[i];
        // Category ends must grow and labels must differ; a repeated text gets a blank suffix.
        if (p.X <= last) continue;
        QString label = ToQ(p.Label);
        while (x->categoriesLabels().contains(label)) label += QChar(' ');
        x->append(label, p.X);
        last = p.X;
    }
}

void TStatsChartView::ShowPointTip(const QPointF& point, bool entered) {
    auto* series = qobject_cast<QLineSeries*>(sender());
    // Leaving a point, or a sender that is not a line series, hides the tip.
    if (!entered || !series || series->count() == 0) {
        QToolTip::hideText();
        return;
    }
    const QList<QPointF> points = series->points();
    // The hover position can be anywhere along the line, so the point with the nearest x is used.
    const auto nearest =
        std::min_element(points.begin(), points.end(), [&](const QPointF& a, const QPointF& b) {
            return std::abs(a.x() - point.x()) < std::abs(b.x() - point.x());
        });
    const int index = static_cast<int>(nearest - points.begin());
    QString label;
    // The label comes from the last FPoints entry with exactly that x; when there is none, the tip
    // shows an empty label before the count.
    for (const TChartPoint& p : FPoints)
        if (p.X == nearest->x()) label = ToQ(p.Label);
    QToolTip::showText(QCursor::pos(), QStringLiteral("%1: %2").arg(label).arg(points[index].y(), 0, 'f', 0),
                       this);
}

}  // namespace quintela::gui
