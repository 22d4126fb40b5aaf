/*
 * Edits a copy of export parameters in two tabs, a field list and sheet settings, and returns the
 * edited copy through Params. FParams keeps the field list and the values no control shows.
 * ShowFields rewrites FParams.Fields and the tree together, and FieldsShown merges the tree's
 * check marks back in. Because of that, every field edit reads FieldsShown, changes the vector,
 * then calls ShowFields. Parameter files are written from the current Params, and a loaded file is
 * read into a copy that is shown only if loading did not throw. The remember box and the file
 * buttons depend on CanRemember.
 */
#include "export/export_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/errors.h"
#include "export/export_field_dialog.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

namespace {

// The filter uses Qt's ";;" separator between its two entries.
QString ParamFileFilter() { return Ui("Файлы параметров экспорта (*.exp);;Все файлы (*.*)"); }

QPushButton* NamedButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

}  // namespace

TExportDialog::TExportDialog(QWidget* parent, const TExportParams& params, const TExportRowCounts& counts,
                             std::string section)
    : QDialog(parent), FParams(params), FSection(std::move(section)) {
    setObjectName(QStringLiteral("FormExportExcel"));
    setWindowTitle(Ui("Экспорт в Microsoft Excel"));
    FPages = new QTabWidget(this);
    FPages->addTab(MakeFieldsPage(), Ui("Поля"));
    FPages->addTab(MakeSheetPage(counts), Ui("Параметры листа"));

    FRemember = new QCheckBox(Ui("Сохранить параметры экспорта в файле конфигурации"), this);
    FRemember->setObjectName(QStringLiteral("cbRestoreParameters"));
    FSaveFile = NamedButton(QStringLiteral("SaveFile"), Ui("Сохранить в файле"), this);
    FOpenFile = NamedButton(QStringLiteral("OpenFile"), Ui("Загрузить из файла"), this);
    // When remembering is not allowed the box stays visible but disabled, while the file buttons
    // below are hidden.
    FRemember->setEnabled(params.CanRemember);
    FSaveFile->setVisible(params.CanRemember);
    FOpenFile->setVisible(params.CanRemember);
    connect(FSaveFile, &QPushButton::clicked, this, &TExportDialog::SaveToFile);
    connect(FOpenFile, &QPushButton::clicked, this, &TExportDialog::LoadFromFile);

    QDialogButtonBox* buttons = MakeOkCancelButtons(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(FOpenFile);
    bottom->addWidget(FSaveFile);
    bottom->addStretch(1);
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages, 1);
    layout->addWidget(FRemember);
    layout->addLayout(bottom);

    // Must run after both pages are built, since it fills controls that MakeFieldsPage and
    // MakeSheetPage create.
    ShowParams(params);
    resize(620, 440);
}

QWidget* TExportDialog::MakeFieldsPage() {
    auto* page = new QWidget(this);
    FFields = new QTreeWidget(page);
    FFields->setObjectName(QStringLiteral("lvFields"));
    FFields->setRootIsDecorated(false);
    FFields->setHeaderLabels(
        {Ui("Наименование столбца"), Ui("Выравнивание"), Ui("Ширина"), Ui("Физическое поле")});
    FFields->header()->setSectionResizeMode(QHeaderView::Interactive);
    FFields->setColumnWidth(0, 180);
    FFields->setColumnWidth(1, 115);
    FFields->setColumnWidth(2, 70);
    connect(FFields, &QTreeWidget::itemDoubleClicked, this, [this] { EditField(); });

    QPushButton* up = NamedButton(QStringLiteral("MoveUp"), Ui("Вверх"), page);
    QPushButton* down = NamedButton(QStringLiteral("MoveDown"), Ui("Вниз"), page);
    QPushButton* rename = NamedButton(QStringLiteral("Rename"), Ui("Свойства"), page);
    connect(up, &QPushButton::clicked, this, &TExportDialog::MoveUp);
    connect(down, &QPushButton::clicked, this, &TExportDialog::MoveDown);
    connect(rename, &QPushButton::clicked, this, &TExportDialog::EditField);
    auto* side = new QVBoxLayout;
    for (QPushButton* button : {up, down, rename}) side->addWidget(button);
    side->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(FFields, 1);
    layout->addLayout(side);
    return page;
}

QWidget* TExportDialog::MakeSheetPage(const TExportRowCounts& counts) {
    auto* page = new QWidget(this);
    FTitle = new QLineEdit(page);
    FTitle->setObjectName(QStringLiteral("edTitle"));
    FNotes = new QLineEdit(page);
    FNotes->setObjectName(QStringLiteral("edNotes"));
    FShowCreateTime =
        new QCheckBox(Ui("Добавить строку с датой и временем формирования отчета (экспорта)."), page);
    FShowCreateTime->setObjectName(QStringLiteral("cbShowCreateTime"));
    FOrientation = new QComboBox(page);
    FOrientation->setObjectName(QStringLiteral("cbPageOrientation"));
    FOrientation->addItems({Ui("Не устанавливать"), Ui("Книжная"), Ui("Альбомная")});
    FFontSize = new QSpinBox(page);
    FFontSize->setObjectName(QStringLiteral("edBaseFontSize"));
    // The spin box clamps values outside 1..MaxBaseFontSize, so a stored size beyond that range is
    // shown and returned clamped.
    FFontSize->setRange(1, MaxBaseFontSize);
    FSheetName = new QLineEdit(page);
    FSheetName->setObjectName(QStringLiteral("edSheetName"));
    FSheetName->setMaxLength(MaxSheetNameLength);

    auto* form = new QFormLayout;
    form->addRow(Ui("Наименование отчета:"), FTitle);
    form->addRow(Ui("Дополнительные сведения:"), FNotes);
    form->addRow(FShowCreateTime);
    form->addRow(Ui("Ориентация страницы:"), FOrientation);
    form->addRow(Ui("Базовый размер шрифта:"), FFontSize);
    form->addRow(Ui("Наименование листа:"), FSheetName);

    auto* rows = new QGroupBox(Ui("Число строк:"), page);
    FAllRows = new QRadioButton(Ui("Экспортировать все отображенные записи"), rows);
    FAllRows->setObjectName(QStringLiteral("rbAllRows"));
    FSelectedRows = new QRadioButton(Ui("Экспортировать выделенные записи"), rows);
    FSelectedRows->setObjectName(QStringLiteral("rbSelectedRows"));
    auto* allCount = new QLabel(QString::number(counts.All), rows);
    allCount->setObjectName(QStringLiteral("lbAllCount"));
    auto* selectedCount = new QLabel(QString::number(counts.Selected), rows);
    selectedCount->setObjectName(QStringLiteral("lbSelectedCount"));
    auto* grid = new QGridLayout(rows);
    grid->addWidget(FAllRows, 0, 0);
    grid->addWidget(allCount, 0, 1, Qt::AlignRight);
    grid->addWidget(FSelectedRows, 1, 0);
    grid->addWidget(selectedCount, 1, 1, Qt::AlignRight);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(rows);
    layout->addStretch(1);
    return page;
}

void TExportDialog::ShowParams(const TExportParams& params) {
    FTitle->setText(ToQ(params.Title));
    FNotes->setText(ToQ(params.Notes));
    FShowCreateTime->setChecked(params.ShowCreateTime);
    // The orientation value is used directly as the combo index, here and in Params. This relies
    // on the enum's values following the order of the three items added in MakeSheetPage.
    FOrientation->setCurrentIndex(static_cast<int>(params.Orientation));
    FFontSize->setValue(params.BaseFontSize);
    FSheetName->setText(ToQ(params.SheetName));
    (params.Mode == TTransferMode::SelectedRows ? FSelectedRows : FAllRows)->setChecked(true);
    // Checked only when remembering is both allowed and requested, so a disabled box never shows a
    // check mark.
    FRemember->setChecked(params.CanRemember && params.Remember);
    ShowFields(params.Fields, 0);
}

void TExportDialog::ShowFields(const std::vector<TExportField>& fields, int current) {
    // FParams.Fields is replaced before the tree is rebuilt, which keeps tree row n and fields[n]
    // describing the same field.
    FParams.Fields = fields;
    FFields->clear();
    for (const TExportField& field : fields) {
        auto* item = new QTreeWidgetItem(FFields, {ToQ(field.Caption), ToQ(AlignmentCaption(field.Align)),
                                                   ToQ(field.Width), ToQ(field.SourceCaption)});
        // The check box in the first column carries Included. Alignment, width and source are
        // shown as plain text and changed only through the field dialog.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, field.Included ? Qt::Checked : Qt::Unchecked);
    }
    // Restores the current row after the rebuild. An index outside the tree leaves no current
    // item.
    if (current >= 0 && current < FFields->topLevelItemCount()) FFields->setCurrentItem(FFields->topLevelItem(current));
}

std::vector<TExportField> TExportDialog::FieldsShown() const {
    std::vector<TExportField> fields = FParams.Fields;
    // Only Included is taken from the tree. Captions, alignments and widths come from
    // FParams.Fields, and the loop stops at the shorter of the two lists.
    for (int row = 0; row < FFields->topLevelItemCount() && row < static_cast<int>(fields.size()); ++row)
        fields[static_cast<size_t>(row)].Included = FFields->topLevelItem(row)->checkState(0) == Qt::Checked;
    return fields;
}

TExportParams TExportDialog::Params() const {
    TExportParams params = FParams;
    params.Title = FromQ(FTitle->text());
    params.Notes = FromQ(FNotes->text());
    params.ShowCreateTime = FShowCreateTime->isChecked();
    params.Orientation = static_cast<TPageOrientation>(FOrientation->currentIndex());
    params.BaseFontSize = FFontSize->value();
    params.SheetName = FromQ(FSheetName->text());
    params.Mode = FSelectedRows->isChecked() ? TTransferMode::SelectedRows : TTransferMode::AllRows;
    params.Remember = FRemember->isChecked();
    params.Fields = FieldsShown();
    return params;
}

// Example: with row 2 current, a step of -1 swaps fields 2 and 1 and makes row 1 current. With row
// 0 current the target is -1 and nothing changes. With no current item the row is -1 and the
// method also returns early.
void TExportDialog::MoveField(int step) {
    const int row = FFields->indexOfTopLevelItem(FFields->currentItem());
    const int target = row + step;
    // FieldsShown is read before the swap so that check marks the user changed travel with their
    // fields.
    std::vector<TExportField> fields = FieldsShown();
    if (row < 0 || target < 0 || target >= static_cast<int>(fields.size())) return;
    std::swap(fields[static_cast<size_t>(row)], fields[static_cast<size_t>(target)]);
    ShowFields(fields, target);
}

void TExportDialog::MoveUp() { MoveField(-1); }

void TExportDialog::MoveDown() { MoveField(1); }

void TExportDialog::EditField() {
    // Needs a current item; without one the method returns before the field dialog is opened.
    const int row = FFields->indexOfTopLevelItem(FFields->currentItem());
    if (row < 0) return;
    std::vector<TExportField> fields = FieldsShown();
    TExportFieldDialog dialog(this, fields[static_cast<size_t>(row)]);
    if (ExecModal(dialog) != QDialog::Accepted) return;
    // The dialog's result replaces the whole field entry, check mark included, and the same row
    // stays current.
    fields[static_cast<size_t>(row)] = dialog.Result();
    ShowFields(fields, row);
}

void TExportDialog::SaveToFile() {
    const QString file =
        AskSaveFileName(this, Ui("Сохранить в файле"), ParamFileFilter(), QStringLiteral("exp"));
    if (file.isEmpty()) return;
    try {
        // Params() is what gets saved, so the file holds what the controls show now, including
        // edits not yet confirmed with OK.
        SaveExportParamFile(FromQ(file), FSection, Params());
    } catch (const EQuintelaError& e) {
        ShowErrorBox(this, MessageText(e.what()));
    }
}

void TExportDialog::LoadFromFile() {
    const QString file = AskOpenFileName(this, Ui("Загрузить из файла"), ParamFileFilter());
    if (file.isEmpty()) return;
    // The file is read into a copy of the current parameters rather than into FParams.
    TExportParams params = Params();
    try {
        const TSectionReadResult result = LoadExportParamFile(FromQ(file), FSection, params);
        // Each field error gets its own message box but does not stop loading, so the parameters
        // read are still shown.
        for (const std::string& error : result.FieldErrors) ShowErrorBox(this, MessageText(error));
    } catch (const EQuintelaError& e) {
        ShowErrorBox(this, MessageText(e.what()));
        // After a thrown error the controls keep what they showed before the load.
        return;
    }
    ShowParams(params);
}

}  // namespace quintela::gui
