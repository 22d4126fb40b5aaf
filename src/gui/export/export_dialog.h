// "Экспорт в Microsoft Excel": the field list (order, check marks, captions, alignments,
// widths) and the sheet parameters. It edits a TExportParams; the rules live in the engine.
#pragma once
#include <QDialog>
#include <string>

#include "export/export_fields.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;

namespace quintela::gui {

class TExportDialog : public QDialog {
    Q_OBJECT
  public:
    // section: the list's section, which parameter files hold as well.
    TExportDialog(QWidget* parent, const TExportParams& params, const TExportRowCounts& counts,
                  std::string section);

    // The parameters as the controls show them.
    TExportParams Params() const;

    QTabWidget* Pages() const { return FPages; }
    QTreeWidget* FieldList() const { return FFields; }
    void MoveUp();
    void MoveDown();
    // "Свойства" of the current field (also a double-click).
    void EditField();
    void SaveToFile();
    void LoadFromFile();

  private:
    QWidget* MakeFieldsPage();
    QWidget* MakeSheetPage(const TExportRowCounts& counts);
    void ShowParams(const TExportParams& params);
    void ShowFields(const std::vector<TExportField>& fields, int current);
    std::vector<TExportField> FieldsShown() const;
    void MoveField(int step);

    TExportParams FParams;  // what the controls do not show (top line, fields' sources)
    std::string FSection;
    QTabWidget* FPages;
    QTreeWidget* FFields;
    QLineEdit* FTitle;
    QLineEdit* FNotes;
    QCheckBox* FShowCreateTime;
    QComboBox* FOrientation;
    QSpinBox* FFontSize;
    QLineEdit* FSheetName;
    QRadioButton* FAllRows;
    QRadioButton* FSelectedRows;
    QCheckBox* FRemember;
    QPushButton* FSaveFile;
    QPushButton* FOpenFile;
};

}  // namespace quintela::gui
