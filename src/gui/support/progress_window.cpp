#include "support/progress_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace quintela::gui {

TProgressWindow::TProgressWindow(QWidget* parent, const QString& text, int steps, bool cancellable)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QCoreApplication::applicationName());
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    FText = new QLabel(text, this);
    FText->setAlignment(Qt::AlignCenter);
    FText->setMinimumWidth(360);
    FBar = new QProgressBar(this);
    FBar->setRange(0, std::max(steps, 0));
    FBar->setValue(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->setCenterButtons(true);
    buttons->setVisible(cancellable);
    FCancel = buttons->button(QDialogButtonBox::Cancel);
    connect(FCancel, &QPushButton::clicked, this, &TProgressWindow::RequestCancel);
    layout->addWidget(FText);
    layout->addWidget(FBar);
    layout->addWidget(buttons);
    Repaint();
}

void TProgressWindow::SetText(const QString& text) {
    FText->setText(text);
    Repaint();
}

void TProgressWindow::Step(int steps) {
    const int next = std::clamp(FBar->value() + steps, FBar->minimum(), FBar->maximum());
    FBar->setValue(next);
    Repaint();
}

int TProgressWindow::Position() const { return FBar->value(); }
int TProgressWindow::Maximum() const { return FBar->maximum(); }
QString TProgressWindow::Text() const { return FText->text(); }

void TProgressWindow::reject() {
    if (FCancel->isVisibleTo(this)) RequestCancel();
}

void TProgressWindow::RequestCancel() {
    FCancelRequested = true;
    FCancel->setEnabled(false);
}

void TProgressWindow::Repaint() {
    if (isVisible()) repaint();
    QCoreApplication::processEvents();
}

}  // namespace quintela::gui
