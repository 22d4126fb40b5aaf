// "Справочная информация": shown at start-up while FirstRun is set. It points to the help and
// to the deployment's web pages; its box stops it from coming again.
#pragma once
#include <QDialog>
#include <functional>

#include "app/introduction_links.h"

class QCheckBox;
class QPushButton;

namespace quintela::gui {

class TIntroductionDialog : public QDialog {
  public:
    // openHelp is called by the help button, which is disabled when there is no help;
    // openPage with the address of a page button (only pages that are given get a button).
    TIntroductionDialog(QWidget* parent, bool helpExists, const TIntroductionLinks& links,
                        std::function<void()> openHelp, std::function<void(const QString&)> openPage);

    // "Больше не показывать данный диалог" is ticked.
    bool DoNotShowAgain() const;

    QPushButton* HelpButton() const { return FHelp; }
    QCheckBox* DoNotShowBox() const { return FDoNotShow; }

  private:
    QPushButton* FHelp;
    QCheckBox* FDoNotShow;
};

}  // namespace quintela::gui
