// "Параметры proxy-сервера": no proxy, automatic search, or a server typed in.
#pragma once
#include <QDialog>

#include "net/proxy_dialog_rules.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace quintela::gui {

class TProxyDialog : public QDialog {
    Q_OBJECT
  public:
    // passwordKept: false shows that the password lasts for this session only.
    TProxyDialog(QWidget* parent, const TProxyKeys& keys, bool passwordKept);
    // The settings the dialog was accepted with.
    TProxyKeys Result() const;

  private:
    void UpdateFields();

    QRadioButton* FChoices[3];
    QLineEdit* FServer;
    QSpinBox* FPort;
    QLineEdit* FUser;
    QLineEdit* FPassword;
    QLabel* FSessionNote;
};

}  // namespace quintela::gui
