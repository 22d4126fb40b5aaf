/*
 * Builds a bar of flat, text-only tool buttons on a TFlowLayout, so the buttons wrap into rows;
 * each button mirrors the QAction it is given, and separators are vertical lines sized to the
 * buttons already added.
 */
#include "support/button_bar.h"

#include <QFrame>
#include <QToolButton>

#include "support/flow_layout.h"

namespace quintela::gui {

TButtonBar::TButtonBar(QWidget* parent) : QWidget(parent) {
    auto* layout = new TFlowLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
}

void TButtonBar::AddAction(QAction* action) {
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    layout()->addWidget(button);
}

void TButtonBar::AddSeparator() {
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    // As tall as the buttons beside it.
    const auto buttons = findChildren<QToolButton*>();
    // A separator added before any button falls back to the height of one line of the font.
    line->setFixedHeight(buttons.isEmpty() ? fontMetrics().height() : buttons.back()->sizeHint().height());
    layout()->addWidget(line);
}

}  // namespace quintela::gui
