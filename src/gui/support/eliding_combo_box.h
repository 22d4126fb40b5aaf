// A drop-down list of long names (the statistic methods): the closed box shortens the chosen
// name in the middle to its width and shows the whole name as its tooltip; the open list is
// as wide as its longest name, as far as the screen allows.
#pragma once
#include <QComboBox>

namespace quintela::gui {

class TElidingComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit TElidingComboBox(QWidget* parent = nullptr);

    // The chosen name as the closed box shows it.
    QString ShownText() const;
    // The width the open list asks for: the longest name with the list's margins.
    int PopupWidth() const;

    void showPopup() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int TextWidth() const;
};

}  // namespace quintela::gui
