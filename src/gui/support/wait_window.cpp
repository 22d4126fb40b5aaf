#include "support/wait_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "support/ui_text.h"

namespace quintela::gui {

TWaitWindow::TWaitWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QCoreApplication::applicationName());
    auto* layout = new QVBoxLayout(this);
    FText = new QLabel(this);
    FText->setAlignment(Qt::AlignCenter);
    FText->setTextFormat(Qt::PlainText);
    FText->setMinimumSize(320, 60);
    FText->setWordWrap(true);
    layout->addWidget(FText);
    FCancel = new QPushButton(Ui("Отмена"), this);
    FCancel->setObjectName(QStringLiteral("btnCancel"));
    FCancel->setVisible(false);
    layout->addWidget(FCancel, 0, Qt::AlignHCenter);
    connect(FCancel, &QPushButton::clicked, this, [this] {
        FCancelRequested = true;
        FCancel->setEnabled(false);
    });
}

void TWaitWindow::SetCancellable(bool on) { FCancel->setVisible(on); }

void TWaitWindow::SetText(const QString& text) {
    FText->setText(text);
    if (isVisible()) repaint();
    QCoreApplication::processEvents();
}

QString TWaitWindow::Text() const { return FText->text(); }

}  // namespace quintela::gui
