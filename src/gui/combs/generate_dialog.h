// "Создание нового списка комбинаций": the generation mode, the chosen numbers or the file
// to load, and whether these become the saved default.
#pragma once
#include <QDialog>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace quintela::gui {

class TGenerateDialog : public QDialog {
    Q_OBJECT
  public:
    TGenerateDialog(QWidget* parent, int mode, const std::string& parameter);

    int Mode() const;
    std::string Parameter() const;
    bool SaveAsDefault() const;

    QComboBox* ModeList() const { return FMode; }
    QLineEdit* ParameterEdit() const { return FParameter; }
    QPushButton* BrowseButton() const { return FBrowse; }
    QCheckBox* DefaultBox() const { return FDefault; }

  private:
    void ModeChanged();
    void Browse();

    QComboBox* FMode;
    QLineEdit* FParameter;
    QPushButton* FBrowse;
    QCheckBox* FDefault;
};

}  // namespace quintela::gui
