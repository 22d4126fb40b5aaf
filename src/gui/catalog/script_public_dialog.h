// The scenario properties dialog (TFormScrPublic, "Свойства сценария"): title, author,
// language, where the scenario may be used, who sees it and its description. Editable it
// sends (publish, replace) after the checks of OK; read-only it only shows an entry.
#pragma once
#include <QDialog>
#include <functional>
#include <string>

#include "catalog/script_catalog.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace quintela::gui {

class TFormScrPublic : public QDialog {
    Q_OBJECT
  public:
    // titleIsFree asks the service (showing its own failure) and answers false for a taken
    // title; it is not asked for a read-only dialog.
    TFormScrPublic(QWidget* parent, const TScriptData& data, bool editable,
                   std::function<bool(const std::string&)> titleIsFree);

    // The dialog's values after OK.
    const TScriptData& Result() const { return FResult; }

    QLineEdit* TitleEdit() const { return FTitle; }
    QLineEdit* AuthorEdit() const { return FAuthor; }
    QComboBox* LanguageBox() const { return FLanguage; }
    QRadioButton* ThisProgramButton() const { return FThisProgram; }
    QRadioButton* UniversalButton() const { return FUniversal; }
    QRadioButton* PublicButton() const { return FPublic; }
    QRadioButton* PrivateButton() const { return FPrivate; }
    QPlainTextEdit* DescriptionEdit() const { return FDescription; }
    QPushButton* SendButton() const { return FSend; }
    QPushButton* CloseButton() const { return FClose; }

  private:
    TScriptData Collected() const;
    void TryAccept();

    TScriptData FResult;
    std::function<bool(const std::string&)> FTitleIsFree;
    QLineEdit* FTitle;
    QLineEdit* FAuthor;
    QComboBox* FLanguage;
    QRadioButton* FThisProgram;
    QRadioButton* FUniversal;
    QRadioButton* FPublic;
    QRadioButton* FPrivate;
    QPlainTextEdit* FDescription;
    QPushButton* FSend;
    QPushButton* FClose;
};

}  // namespace quintela::gui
