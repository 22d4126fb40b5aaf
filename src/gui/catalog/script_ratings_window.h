// "Оценки пользователей": every rating of one catalog scenario, with its comment.
#pragma once
#include <QDialog>
#include <vector>

#include "catalog/script_catalog.h"

namespace quintela::gui {

class TVirtualListView;

class TScriptRatingsWindow : public QDialog {
    Q_OBJECT
  public:
    TScriptRatingsWindow(QWidget* parent, std::vector<TScriptRating> ratings);
    TVirtualListView* List() const { return FList; }

  private:
    std::vector<TScriptRating> FRatings;
    TVirtualListView* FList;
};

}  // namespace quintela::gui
