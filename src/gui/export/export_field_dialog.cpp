#include "export/export_field_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

void FillAlignmentList(QComboBox& combo) {
    for (TExportAlign align : {TExportAlign::Left, TExportAlign::Right, TExportAlign::Center})
        combo.addItem(ToQ(AlignmentCaption(align)));
}

TExportFieldDialog::TExportFieldDialog(QWidget* parent, const TExportField& field) : QDialog(parent), FField(field) {
    setObjectName(QStringLiteral("FormExportField"));
    setWindowTitle(Ui("Свойства поля"));
    FCaption = new QLineEdit(ToQ(field.Caption), this);
    FCaption->setObjectName(QStringLiteral("edCaption"));
    FAlign = new QComboBox(this);
    FAlign->setObjectName(QStringLiteral("cbAlignment"));
    FillAlignmentList(*FAlign);
    FAlign->setCurrentIndex(static_cast<int>(field.Align));
    FWidth = new QLineEdit(ToQ(field.Width), this);
    FWidth->setObjectName(QStringLiteral("edWidth"));

    auto* form = new QFormLayout;
    form->addRow(Ui("Наименование столбца:"), FCaption);
    form->addRow(Ui("Выравнивание:"), FAlign);
    form->addRow(Ui("Ширина:"), FWidth);
    QDialogButtonBox* buttons = MakeOkCancelButtons(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(360, sizeHint().height());
}

TExportField TExportFieldDialog::Result() const {
    TExportField field = FField;
    field.Caption = FromQ(FCaption->text());
    field.Align = static_cast<TExportAlign>(FAlign->currentIndex());
    field.Width = FromQ(FWidth->text());
    return field;
}

}  // namespace quintela::gui
