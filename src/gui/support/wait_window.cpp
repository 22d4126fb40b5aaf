#include "support/wait_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace quintela::gui {

TWaitWindow::TWaitWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QCoreApplication::applicationName());
    auto* layout = new QVBoxLayout(this);
    FText = new QLabel(this);
    FText->setAlignment(Qt::AlignCenter);
    FText->setMinimumSize(320, 60);
    FText->setWordWrap(true);
    layout->addWidget(FText);
}

void TWaitWindow::SetText(const QString& text) {
    FText->setText(text);
    if (isVisible()) repaint();
    QCoreApplication::processEvents();
}

QString TWaitWindow::Text() const { return FText->text(); }

}  // namespace quintela::gui
