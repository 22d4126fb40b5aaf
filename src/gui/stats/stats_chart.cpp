#include "stats/stats_chart.h"

#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QToolTip>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "support/qt_text.h"

namespace quintela::gui {

namespace {

const QColor ActualColour(0, 128, 0);
const QColor FullSetColour(255, 0, 0);
const QColor MarkerOutline(255, 0, 255);  // fuchsia
constexpr int ActualWidth = 2;
constexpr int FullSetWidth = 1;
constexpr int MarkerSize = 6;  // a 2 x 2 point inside its outline
constexpr int MaxYTicks = 8;

QImage PointMarker() {
    QImage image(MarkerSize, MarkerSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(MarkerOutline, 1));
    painter.setBrush(ActualColour);
    painter.drawRect(0, 0, MarkerSize - 1, MarkerSize - 1);
    return image;
}

// The smallest of 1, 2, 5 x 10^k that keeps the axis within MaxYTicks ticks; at least 1.
double TickInterval(double maxY) {
    const double raw = std::max(maxY / MaxYTicks, 1.0);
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
    connect(c, &QChart::plotAreaChanged, this, [this](const QRectF&) { UpdateLabels(); });
}

QLineSeries* TStatsChartView::Series(const QString& title) const {
    for (QAbstractSeries* s : chart()->series())
        if (s->name() == title) return qobject_cast<QLineSeries*>(s);
    return nullptr;
}

void TStatsChartView::Clear() {
    QChart* c = chart();
    c->removeAllSeries();
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }
    FPoints.clear();
    FLabelled.clear();
    FLabelStep = 0;
}

void TStatsChartView::AddSeries(QLineSeries* series, const std::vector<TChartPoint>& points) {
    for (const TChartPoint& p : points) series->append(p.X, p.Y);
    series->setPointLabelsVisible(false);
    chart()->addSeries(series);
    connect(series, &QLineSeries::hovered, this, &TStatsChartView::ShowPointTip);
}

void TStatsChartView::Show(const TStatsChart& data) {
    Clear();
    if (!data.HasActual) return;
    double maxX = 1;
    double maxY = 0;
    for (const auto* points : {&data.Actual, &data.FullSet})
        for (const TChartPoint& p : *points) {
            maxX = std::max(maxX, p.X);
            maxY = std::max(maxY, p.Y);
        }
    FPoints = data.HasFullSet ? data.FullSet : data.Actual;

    if (data.HasFullSet) {
        auto* full = new QLineSeries(this);
        full->setName(QString::fromUtf8(TStatsView::FullSetSeriesTitle));
        full->setPen(QPen(FullSetColour, FullSetWidth));
        full->setPointsVisible(false);
        AddSeries(full, data.FullSet);
    }
    auto* actual = new QLineSeries(this);
    actual->setName(QString::fromUtf8(TStatsView::ActualSeriesTitle));
    actual->setPen(QPen(ActualColour, ActualWidth));
    actual->setPointsVisible(true);
    actual->setMarkerSize(MarkerSize);
    actual->setLightMarker(PointMarker());
    AddSeries(actual, data.Actual);
    SetupAxes(maxX, maxY);
}

void TStatsChartView::SetupAxes(double maxX, double maxY) {
    QChart* c = chart();
    auto* x = new QCategoryAxis(this);
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setLabelsAngle(-90);
    x->setGridLineVisible(false);
    x->setStartValue(0.5);
    x->setRange(0.5, maxX + 0.5);
    auto* y = new QValueAxis(this);
    const double interval = TickInterval(maxY);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(interval);
    y->setRange(0, std::max(std::ceil(maxY / interval), 1.0) * interval);
    y->setLabelFormat(QStringLiteral("%.0f"));
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s : c->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    UpdateLabels();
}

// Vertical labels need one text height each; every step-th point is labelled so that they
// do not overlap.
void TStatsChartView::UpdateLabels() {
    const auto axes = chart()->axes(Qt::Horizontal);
    auto* x = axes.isEmpty() ? nullptr : qobject_cast<QCategoryAxis*>(axes.front());
    if (!x || FPoints.empty()) return;
    const double span = x->max() - x->min();
    const double width = std::max(chart()->plotArea().width(), 1.0);
    const double labelWidth = QFontMetrics(x->labelsFont()).height() + 4;
    const int step = std::max(1, static_cast<int>(std::ceil(labelWidth * span / width)));
    if (step == FLabelStep) return;
    FLabelStep = step;
    for (const QString& label : x->categoriesLabels()) x->remove(label);
    FLabelled.clear();
    double last = x->min();
    for (size_t i = 0; i < FPoints.size(); i += static_cast<size_t>(step)) {
        const TChartPoint& p = FPoints[i];
        // Category ends must grow and labels must differ; a repeated text gets a blank suffix.
        if (p.X <= last) continue;
        QString label = ToQ(p.Label);
        while (x->categoriesLabels().contains(label)) label += QChar(' ');
        x->append(label, p.X);
        last = p.X;
        FLabelled.push_back(static_cast<int>(std::lround(p.X)));
    }
}

void TStatsChartView::ShowPointTip(const QPointF& point, bool entered) {
    auto* series = qobject_cast<QLineSeries*>(sender());
    if (!entered || !series || series->count() == 0) {
        QToolTip::hideText();
        return;
    }
    const QList<QPointF> points = series->points();
    const auto nearest = std::min_element(points.begin(), points.end(), [&](const QPointF& a, const QPointF& b) {
        return std::abs(a.x() - point.x()) < std::abs(b.x() - point.x());
    });
    const int index = static_cast<int>(nearest - points.begin());
    QString label;
    for (const TChartPoint& p : FPoints)
        if (p.X == nearest->x()) label = ToQ(p.Label);
    QToolTip::showText(QCursor::pos(), QStringLiteral("%1: %2").arg(label).arg(points[index].y(), 0, 'f', 0), this);
}

}  // namespace quintela::gui
