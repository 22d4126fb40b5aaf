// "Найдена новая версия программы": the running and the new version and what is new;
// "Установить" goes on with the installation.
#pragma once
#include <QDialog>

#include "update/update_service.h"

namespace quintela::gui {

class TUpdateOfferDialog : public QDialog {
  public:
    TUpdateOfferDialog(QWidget* parent, const TUpdateOffer& offer);
};

}  // namespace quintela::gui
