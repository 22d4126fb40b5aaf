/*
 * Paints the closed box itself, so the chosen text is shortened in the middle to fit the edit
 * field and the full text is kept in the tooltip. Before the list opens, it is widened to fit the
 * longest item, capped at the screen width.
 */
#include "support/eliding_combo_box.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

namespace quintela::gui {

namespace {

// Room around an item's text in the open list (frame, item margins).
constexpr int PopupMargins = 24;

}  // namespace

TElidingComboBox::TElidingComboBox(QWidget* parent) : QComboBox(parent) {
    view()->setTextElideMode(Qt::ElideMiddle);
    // The tooltip follows every change of the current text, so the full name is always available.
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString& text) { setToolTip(text); });
}

int TElidingComboBox::TextWidth() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // This is the edit field's width as the current style lays it out, without the arrow button.
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width();
}

QString TElidingComboBox::ShownText() const {
    return fontMetrics().elidedText(currentText(), Qt::ElideMiddle, TextWidth());
}

int TElidingComboBox::PopupWidth() const {
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, view()->fontMetrics().horizontalAdvance(itemText(i)));
    // Example: a longest item of 300 px with the 24 px margins and a 15 px scroll bar gives 339
    // px.
    return widest + PopupMargins + view()->verticalScrollBar()->sizeHint().width();
}

void TElidingComboBox::showPopup() {
    int width = PopupWidth();
    if (const QScreen* shown = screen()) width = std::min(width, shown->availableGeometry().width());
    view()->setMinimumWidth(width);
    QComboBox::showPopup();
}

void TElidingComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    // The frame and the label are drawn separately so that the label's text can be swapped for the
    // middle-shortened one.
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = ShownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace quintela::gui
