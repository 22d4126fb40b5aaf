// A small window showing one centred text while the program waits for something.
#pragma once
#include <QDialog>

class QLabel;

namespace quintela::gui {

class TWaitWindow : public QDialog {
    Q_OBJECT
  public:
    explicit TWaitWindow(QWidget* parent);
    void SetText(const QString& text);
    QString Text() const;

  protected:
    void reject() override {}  // stays until the work closes it

  private:
    QLabel* FText;
};

}  // namespace quintela::gui
