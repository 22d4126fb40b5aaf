// The spreadsheet export as a user drives it: the dialog's field list and sheet page, the
// saved parameters, the parameter files and the file it writes.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "export/export_dialog.h"
#include "export/export_field_dialog.h"
#include "export/spreadsheet_export.h"
#include "gui_fixture.h"
#include "settings/ini_file.h"
#include "shot_folder.h"
#include "xlsx_reader.h"

namespace quintela::gui::test {
namespace {

using ExportDialogTest = TMainWindowTest;

constexpr const char* DrawsSection = "EXPORT_EXCEL_TFORMMAIN.LVDRAWS";

TExportDialog& AsExportDialog(QDialog& dialog) { return dynamic_cast<TExportDialog&>(dialog); }

QTreeWidgetItem* FieldItem(TExportDialog& dialog, const QString& source) {
    QTreeWidget* fields = dialog.FieldList();
    for (int row = 0; row < fields->topLevelItemCount(); ++row)
        if (fields->topLevelItem(row)->text(3) == source) return fields->topLevelItem(row);
    ADD_FAILURE() << "no field " << source.toStdString();
    return nullptr;
}

QStringList FieldSources(TExportDialog& dialog) {
    QStringList sources;
    for (int row = 0; row < dialog.FieldList()->topLevelItemCount(); ++row)
        sources << dialog.FieldList()->topLevelItem(row)->text(3);
    return sources;
}

template <class TWidget>
TWidget* Child(QWidget& parent, const char* name) {
    auto* child = parent.findChild<TWidget*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

TEST_F(ExportDialogTest, DrawsExportOfSelectedRowsWithMovedAndUntickedFields) {
    WriteDrawsFile(Dir.Path(), SampleDraws(6));
    Open();
    SelectRows({0, 2, 4});
    QStringList shownSources;
    Script.HandleDialog([&](QDialog& raw) {
        TExportDialog& dialog = AsExportDialog(raw);
        EXPECT_EQ(dialog.windowTitle(), "Экспорт в Microsoft Excel");
        EXPECT_TRUE(Child<QRadioButton>(dialog, "rbSelectedRows")->isChecked());
        EXPECT_EQ(Child<QLabel>(dialog, "lbSelectedCount")->text(), "3");
        EXPECT_EQ(Child<QLabel>(dialog, "lbAllCount")->text(), "6");
        dialog.FieldList()->setCurrentItem(dialog.FieldList()->topLevelItem(0));
        Child<QPushButton>(dialog, "MoveDown")->click();  // "Тираж" after "1"
        FieldItem(dialog, "S")->setCheckState(0, Qt::Unchecked);
        shownSources = FieldSources(dialog);
        dialog.accept();
    });
    const auto file = Dir / "draws.xlsx";
    Script.AnswerFileName(QString::fromStdString(file.string()));
    ASSERT_TRUE(Window->Actions().Trigger("DrawsXlsExport"));
    EXPECT_TRUE(Script.AllAnswersUsed());
    EXPECT_TRUE(Script.Messages().empty());
    ASSERT_GE(shownSources.size(), 2);
    EXPECT_EQ(shownSources[0], "1");
    EXPECT_EQ(shownSources[1], "Тираж");

    const quintela::test::TXlsxSheet sheet = quintela::test::ReadXlsxSheet(file);
    EXPECT_EQ(sheet.Name, "Архив тиражей");
    EXPECT_EQ(sheet.Cells.at("A4").Value, "1");
    EXPECT_EQ(sheet.Cells.at("B4").Value, "Тираж");
    EXPECT_EQ(sheet.MaxRow, 4 + 3);
    // Rows 0, 2 and 4 of the list: the newest draw first.
    for (const auto& [cell, draw] : {std::pair{"B5", "6"}, {"B6", "4"}, {"B7", "2"}}) {
        EXPECT_EQ(sheet.Cells.at(cell).Value, draw) << cell;
        EXPECT_EQ(sheet.Cells.at(cell).Type, 'n') << cell;
    }
    for (const auto& [name, cell] : sheet.Cells) EXPECT_NE(cell.Value, "S") << name;

    // The box was on: the section holds the new order and the unticked field.
    TIniFile ini(DataFile(".ini"));
    ini.Load();
    EXPECT_EQ(ini.ReadString(DrawsSection, "RestoreParameters", ""), "1");
    EXPECT_EQ(ini.ReadString(DrawsSection, "Item_0", "").substr(0, 4), "1;1;");
    EXPECT_EQ(ini.ReadString(DrawsSection, "Item_8", "").substr(0, 6), "8;S;S;");
    EXPECT_EQ(ini.ReadString(DrawsSection, "Item_8", "")[6], '0');
}

TEST_F(ExportDialogTest, EveryListHasItsExportCommand) {
    const std::pair<const char*, const char*> commands[] = {
        {"DrawsXlsExport", "Экспорт в Microsoft Excel"},
        {"CombsXlsExport", "Экспорт в Microsoft Excel"},
        {"DrawsStatExportToExcel", "Экспорт статистики в Microsoft Excel"},
        {"StakesXlsExport", "Экспорт ставок в Microsoft Excel"},
        {"RatingsXlsExport", "Экспорт рейтинга в Microsoft Excel"},
    };
    Open();
    for (const auto& [name, caption] : commands) {
        QAction* action = Action(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->text(), caption) << name;
    }
    // An empty archive, no stakes, no rating and no statistics: nothing to export there.
    Window->Actions().UpdateAll();
    for (const char* name : {"DrawsXlsExport", "DrawsStatExportToExcel", "StakesXlsExport", "RatingsXlsExport"})
        EXPECT_FALSE(Enabled(name)) << name;
    Close();
    WriteDrawsFile(Dir.Path(), SampleDraws(2));
    Open();
    Window->Actions().UpdateAll();
    EXPECT_TRUE(Enabled("DrawsXlsExport"));
}

TEST_F(ExportDialogTest, TheRememberBoxDecidesWhetherTheNextExportStartsFromTheSection) {
    WriteDrawsFile(Dir.Path(), SampleDraws(3));
    Open();
    struct TCase {
        bool Remember;
        QString FirstFieldNextTime;
    };
    for (const TCase& c : {TCase{true, "1"}, TCase{false, "Тираж"}}) {
        Script.HandleDialog([&](QDialog& raw) {
            TExportDialog& dialog = AsExportDialog(raw);
            dialog.FieldList()->setCurrentItem(FieldItem(dialog, "Тираж"));
            dialog.MoveDown();
            Child<QCheckBox>(dialog, "cbRestoreParameters")->setChecked(c.Remember);
            dialog.accept();
        });
        Script.AnswerFileName(QString());  // the save dialog cancelled: the section is written anyway
        EXPECT_TRUE(Window->Actions().Trigger("DrawsXlsExport"));
        TIniFile ini(DataFile(".ini"));
        ini.Load();
        EXPECT_EQ(ini.ReadString(DrawsSection, "RestoreParameters", ""), c.Remember ? "1" : "0");

        QString first;
        Script.HandleDialog([&](QDialog& raw) {
            first = FieldSources(AsExportDialog(raw)).value(0);
            raw.reject();
        });
        EXPECT_TRUE(Window->Actions().Trigger("DrawsXlsExport"));
        EXPECT_EQ(first, c.FirstFieldNextTime) << c.Remember;
        EXPECT_TRUE(Script.AllAnswersUsed());
    }
}

TExportParams SampleParams(const TRowsExportTable& table) {
    TExportParams params = PrepareExportParams(table, ListExportRequest("Ставки"));
    params.CanRemember = true;
    return params;
}

TRowsExportTable SampleTable() {
    return TRowsExportTable({{"Тираж", 48, TExportAlign::Right}, {"Номера", 120, TExportAlign::Left},
                             {"Комментарий", 200, TExportAlign::Left}},
                            0, [](int64_t) { return std::vector<std::string>(); });
}

TEST_F(ExportDialogTest, ParameterFileRoundTripAndFieldProperties) {
    const TRowsExportTable table = SampleTable();
    const QString file = QString::fromStdString((Dir / "saved.exp").string());
    TExportParams saved;
    {
        TExportDialog dialog(nullptr, SampleParams(table), ExportRowCounts(table), "EXPORT_EXCEL_A.B");
        dialog.FieldList()->setCurrentItem(dialog.FieldList()->topLevelItem(2));
        dialog.MoveUp();
        Script.HandleDialog([](QDialog& raw) {
            raw.findChild<QLineEdit*>(QStringLiteral("edCaption"))->setText(QStringLiteral("Заметки"));
            raw.findChild<QLineEdit*>(QStringLiteral("edWidth"))->setText(QStringLiteral("широко"));
            raw.accept();
        });
        dialog.EditField();
        EXPECT_EQ(dialog.FieldList()->topLevelItem(1)->text(0), "Заметки");
        EXPECT_EQ(dialog.FieldList()->topLevelItem(1)->text(2), "широко");
        dialog.FieldList()->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        Child<QLineEdit>(dialog, "edTitle")->setText(QStringLiteral("Мои ставки"));
        Script.AnswerFileName(file);
        Child<QPushButton>(dialog, "SaveFile")->click();
        saved = dialog.Params();
    }
    TExportDialog other(nullptr, SampleParams(table), ExportRowCounts(table), "EXPORT_EXCEL_A.B");
    Script.AnswerFileName(file);
    Child<QPushButton>(other, "OpenFile")->click();
    EXPECT_TRUE(Script.Messages().empty());
    const TExportParams loaded = other.Params();
    EXPECT_EQ(loaded.Title, "Мои ставки");
    ASSERT_EQ(loaded.Fields.size(), saved.Fields.size());
    for (size_t i = 0; i < saved.Fields.size(); ++i)
        EXPECT_EQ(ExportItemText(loaded.Fields[i]), ExportItemText(saved.Fields[i])) << i;
    EXPECT_EQ(ExportItemText(loaded.Fields[1]), "2;Комментарий;Заметки;1;0;широко");
    EXPECT_FALSE(loaded.Fields[0].Included);

    // A file that is not there: the error box, and the dialog keeps what it showed.
    Script.AnswerFileName(QString::fromStdString((Dir / "missing.exp").string()));
    Child<QPushButton>(other, "OpenFile")->click();
    ASSERT_EQ(Script.Messages().size(), 1u);
    EXPECT_TRUE(Script.Messages()[0].Text.startsWith("Ошибка загрузки параметров экспорта из файла")) ;
    EXPECT_EQ(other.Params().Title, "Мои ставки");
}

TEST_F(ExportDialogTest, WithoutRememberingTheBoxAndFileButtonsAreOff) {
    const TRowsExportTable table = SampleTable();
    TExportParams params = SampleParams(table);
    params.CanRemember = false;
    TExportDialog dialog(nullptr, params, ExportRowCounts(table), "S");
    dialog.show();
    EXPECT_FALSE(Child<QCheckBox>(dialog, "cbRestoreParameters")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(dialog, "SaveFile")->isVisible());
    EXPECT_FALSE(Child<QPushButton>(dialog, "OpenFile")->isVisible());
    EXPECT_FALSE(dialog.Params().Remember);
}

TEST_F(ExportDialogTest, Screenshots) {
    if (ShotFolder().isEmpty()) GTEST_SKIP() << "QUINTELA_SCREENSHOTS is not set";
    TRowsExportTable table = SampleTable();
    table.SetSelection({true, true}, true);
    TExportDialog dialog(nullptr, SampleParams(table), {120, 2}, "S");
    dialog.Pages()->setCurrentIndex(0);
    ShootDialog(dialog, "export-fields");
    dialog.Pages()->setCurrentIndex(1);
    ShootDialog(dialog, "export-sheet");
    TExportFieldDialog field(nullptr, SampleParams(table).Fields[0]);
    ShootDialog(field, "export-field-properties");
}

}  // namespace
}  // namespace quintela::gui::test
