/*
 * Paints the 16x16 disc icons shown on catalog list rows, looking up a colour and a tick flag by
 * image number in a fixed table. Numbers not in the table give a null icon. The icon is painted
 * again on every call.
 */
#include "catalog/catalog_images.h"

#include <QPainter>
#include <QPixmap>
#include <map>

namespace quintela::gui {

namespace {

// A disc in the image's colour; loaded systems carry a white tick.
QIcon Disc(QColor colour, bool ticked) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline is a darker shade of the fill, so discs stay visible on light backgrounds.
    painter.setPen(colour.darker(150));
    painter.setBrush(colour);
    // Drawing the 13-pixel disc from 1.5 keeps the antialiased outline inside the 16-pixel pixmap.
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    if (ticked) {
        painter.setPen(QPen(Qt::white, 2));
        painter.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 10.5), QPointF(11.5, 5)}));
    }
    return QIcon(pixmap);
}

}  // namespace

QIcon CatalogImage(int index) {
    // The table is built once. 45 and 46 share a colour and differ only in the tick, as do 39 with
    // 47 and 22 with 2.
    static const std::map<int, std::pair<QColor, bool>> images = {
        {22, {QColor(60, 160, 60), false}},  {39, {QColor(230, 150, 30), false}},
        {45, {QColor(70, 120, 210), false}}, {46, {QColor(70, 120, 210), true}},
        {47, {QColor(230, 150, 30), true}},  {2, {QColor(60, 160, 60), true}}};
    const auto it = images.find(index);
    if (it == images.end()) return {};
    return Disc(it->second.first, it->second.second);
}

}  // namespace quintela::gui
