// "Данные пользователя": the name and e-mail the catalogs send. The e-mail is what makes a
// catalog entry the user's own.
#pragma once
#include <QDialog>
#include <string>

class QLineEdit;

namespace quintela::gui {

class TCatalogUserDialog : public QDialog {
    Q_OBJECT
  public:
    TCatalogUserDialog(QWidget* parent, const std::string& name, const std::string& mail);
    std::string Name() const;
    std::string Mail() const;
    QLineEdit* NameEdit() const { return FName; }
    QLineEdit* MailEdit() const { return FMail; }

  private:
    QLineEdit* FName;
    QLineEdit* FMail;
};

class TPageHost;

// The dialog over the settings file's name and mail; false when cancelled or not saved.
bool EditCatalogUser(TPageHost& host);
// Offers the dialog while the mail is empty; false when the user still gave none.
bool EnsureCatalogUserMail(TPageHost& host);

// The comment of a rating ("Комментарий"); false when cancelled.
bool AskRatingComment(QWidget* parent, std::string& comment);

}  // namespace quintela::gui
