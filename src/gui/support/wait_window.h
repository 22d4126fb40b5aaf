// A small window showing one centred text while the program waits for something.
#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace quintela::gui {

class TWaitWindow : public QDialog {
    Q_OBJECT
  public:
    explicit TWaitWindow(QWidget* parent);
    void SetText(const QString& text);
    QString Text() const;
    // A cancel button "Отмена" for work that can stop between its steps; pressed, it
    // disables itself and marks the request.
    void SetCancellable(bool on);
    bool CancelRequested() const { return FCancelRequested; }

  protected:
    void reject() override {}  // stays until the work closes it

  private:
    QLabel* FText;
    QPushButton* FCancel;
    bool FCancelRequested = false;
};

}  // namespace quintela::gui
