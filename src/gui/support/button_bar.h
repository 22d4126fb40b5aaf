// A bar of command buttons, like a toolbar whose buttons show their text, that wraps onto
// further rows when the page is too narrow for one row, so that no command is hidden.
#pragma once
#include <QWidget>

class QAction;

namespace quintela::gui {

class TButtonBar : public QWidget {
    Q_OBJECT
  public:
    explicit TButtonBar(QWidget* parent);

    void AddAction(QAction* action);
    void AddSeparator();
};

}  // namespace quintela::gui
