/*
 * Lays out items in wrapping rows. Arrange walks the items in insertion order and starts a new row
 * when the next item would cross the right edge. It serves both setGeometry, which places the
 * items, and heightForWidth, which only measures, so the parent gets the height the wrapped rows
 * need. The layout owns its items and deletes them when it is destroyed.
 */
#include "support/flow_layout.h"

#include <QWidget>
#include <algorithm>

namespace quintela::gui {

TFlowLayout::TFlowLayout(QWidget* parent) : QLayout(parent) {}

TFlowLayout::~TFlowLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void TFlowLayout::addItem(QLayoutItem* item) { FItems.append(item); }

QLayoutItem* TFlowLayout::takeAt(int index) {
    if (index < 0 || index >= FItems.size()) return nullptr;
    return FItems.takeAt(index);
}

int TFlowLayout::heightForWidth(int width) const { return Arrange(QRect(0, 0, width, 0), false); }

QSize TFlowLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : FItems) {
        const QSize size = item->sizeHint();
        width += size.width() + (width > 0 ? spacing() : 0);
        height = std::max(height, size.height());
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

QSize TFlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : FItems) size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void TFlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int TFlowLayout::Arrange(const QRect& rect, bool place) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem* item : FItems) {
        // Hidden items take no space.
        if (item->isEmpty()) continue;
        const QSize size = item->sizeHint();
        // The x > area.x() test keeps an item wider than the area alone on its row instead of
        // leaving an empty row before it; right() + 1 is the first pixel past the area.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += rowHeight + spacing();
            rowHeight = 0;
        }
        if (place) item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + spacing();
        rowHeight = std::max(rowHeight, size.height());
    }
    const QMargins m = contentsMargins();
    // Example with zero margins: two rows of 24 px with spacing 2 put y at 26, so the result is
    // 50.
    return y + rowHeight - rect.y() + m.bottom();
}

}  // namespace quintela::gui
