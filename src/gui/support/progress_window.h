// The progress window: a text, a bar of a number of steps and an optional "Отмена" button
// that disables itself when pressed and so marks the request to cancel.
#pragma once
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace quintela::gui {

class TProgressWindow : public QDialog {
    Q_OBJECT
  public:
    TProgressWindow(QWidget* parent, const QString& text, int steps, bool cancellable);

    void SetText(const QString& text);
    // Advances by the given steps without passing the maximum.
    void Step(int steps);
    bool CancelRequested() const { return FCancelRequested; }

    int Position() const;
    int Maximum() const;
    QString Text() const;
    QPushButton* CancelButton() const { return FCancel; }

  protected:
    // Closing by the window's frame counts as pressing "Отмена" when there is one.
    void reject() override;

  private:
    void RequestCancel();
    void Repaint();

    QLabel* FText;
    QProgressBar* FBar;
    QPushButton* FCancel;
    bool FCancelRequested = false;
};

}  // namespace quintela::gui
