// The method description window ("Описание методики расчета"): the method's help page, or a
// blank page when there is no help file.
#pragma once
#include <QDialog>
#include <string>

class QTextBrowser;

namespace quintela::gui {

class TFormFilterHelp : public QDialog {
    Q_OBJECT
  public:
    // helpLink: the method's help link; empty when there is no help file.
    TFormFilterHelp(QWidget* parent, const std::string& helpLink);

    QTextBrowser* Browser() const { return FBrowser; }

  private:
    void Navigate(const std::string& helpLink);

    QTextBrowser* FBrowser;
};

}  // namespace quintela::gui
