// The method description window ("Описание методики расчета"): the method's help page, or,
// while no page is installed, the engine's summary of the method.
#pragma once
#include <QDialog>

#include "stats/help_page.h"

class QTextBrowser;

namespace quintela::gui {

class TFormFilterHelp : public QDialog {
    Q_OBJECT
  public:
    TFormFilterHelp(QWidget* parent, const TMethodDescription& description);

    QTextBrowser* Browser() const { return FBrowser; }

  private:
    QTextBrowser* FBrowser;
};

}  // namespace quintela::gui
