// "Свойства" of one export field: its caption, alignment and width.
#pragma once
#include <QDialog>

#include "export/export_fields.h"

class QComboBox;
class QLineEdit;

namespace quintela::gui {

class TExportFieldDialog : public QDialog {
    Q_OBJECT
  public:
    TExportFieldDialog(QWidget* parent, const TExportField& field);
    // The field with the edited values.
    TExportField Result() const;

  private:
    TExportField FField;
    QLineEdit* FCaption;
    QComboBox* FAlign;
    QLineEdit* FWidth;
};

// Fills a combo box with the three alignments in their order.
void FillAlignmentList(QComboBox& combo);

}  // namespace quintela::gui
