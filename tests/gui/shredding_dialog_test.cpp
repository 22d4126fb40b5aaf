// The shredding dialog and its command "Формулы шинковки".
#include "settings/shredding_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "stats/stats_view_columns.h"
#include "stats_fixture.h"

namespace quintela::gui::test {
namespace {

using ShreddingDialogTest = TStatsPageTest;

// Only formulas 1 and 2 are set; formula 0 keeps its default, which the dialog shows as
// "(n1+n2+n3)/(n4+n5)" with 2 places.
TShreddingSettings SampleSettings() {
    TShreddingSettings settings;
    settings.Formulas[1] = {"n1/(p1+t5)", 4};
    settings.Formulas[2] = {"n2/n3", 9};  // more places than the dialog offers
    return settings;
}

TEST(ShreddingDialog, ShowsTheFormulasTheirPlacesAndTheVariables) {
    TDialogScript script;
    TShreddingDialog dialog(nullptr, SampleSettings());
    EXPECT_EQ(dialog.windowTitle(), "Методы шинковки");
    // Index 0 is expected to show the default values because SampleSettings leaves it untouched.
    const QStringList formulas{"(n1+n2+n3)/(n4+n5)", "n1/(p1+t5)", "n2/n3"};
    const QList<int> places{2, 4, 5};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dialog.FormulaEdit(i)->text(), formulas[i]);
        EXPECT_EQ(dialog.FormulaEdit(i)->toolTip(), "Используемая формула");
        EXPECT_EQ(dialog.DigitsEdit(i)->value(), places[i]);
        EXPECT_EQ(dialog.DigitsEdit(i)->minimum(), 1);
        // The range 1 to 5 is why formula 2, saved with 9 places, shows 5.
        EXPECT_EQ(dialog.DigitsEdit(i)->maximum(), 5);
        EXPECT_EQ(dialog.DigitsEdit(i)->toolTip(), "Количество используемых знаков после запятой");
    }
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
    // The labels must appear among all QLabel children with exactly this text, including the line
    // breaks.
    for (const char* text : {"Формула 1:", "Формула 2:", "Формула 3:",
                             "Используемые переменные:\nn1, n2, n3, ..., nX - числа текущего тиража\n"
                             "p1, p2, p3, ..., pX - числа предыдущего тиража"})
        EXPECT_TRUE(labels.contains(text)) << text;

    dialog.FormulaEdit(0)->setText("N1/n5");
    dialog.DigitsEdit(0)->setValue(3);
    // Result reads the edits back. Formula 2 therefore returns with 5 places, not the 9 it was
    // built with.
    const TShreddingSettings result = dialog.Result();
    EXPECT_EQ(result.Formulas[0], (TShreddingFormula{"N1/n5", 3}));
    EXPECT_EQ(result.Formulas[2], (TShreddingFormula{"n2/n3", 5}));
}

// A formula that fails to parse must produce one error message and leave the dialog rejected.
// Fixing the formula must then let OK go through.
TEST(ShreddingDialog, OkRefusesAFormulaThatDoesNotParseAndStaysOpen) {
    TDialogScript script;
    TShreddingDialog dialog(nullptr, SampleSettings());
    dialog.FormulaEdit(1)->setText("n1/(p1+");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].Title, "Ошибка");
    // "n1/(p1+" has 7 characters, so position 8 is the point just past its end, where the parser
    // runs out of input.
    EXPECT_EQ(script.Messages()[0].Text,
              "Ошибка в формуле 2!\n\nПозиция 8: формула обрывается: ожидается число, переменная, функция "
              "или «(»");
    // The whole faulty formula is selected so the user can retype it straight away.
    EXPECT_EQ(dialog.FormulaEdit(1)->selectedText(), "n1/(p1+");

    dialog.FormulaEdit(1)->setText("n1/(p1+1)");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Still one message, so the accepted OK showed nothing new.
    EXPECT_EQ(script.Messages().size(), 1u);
}

TEST_F(ShreddingDialogTest, TheCommandSavesTheFormulasAndTheListsShowThem) {
    OpenWithDraws(12);
    // With shredding method 1 selected, the list header and values depend on formula 0, the one
    // the dialog changes.
    ASSERT_TRUE(SelectMethod("SHR1"));
    const int selected = Methods().currentIndex();
    Script.HandleDialog([](QDialog& dialog) {
        auto& d = dynamic_cast<TShreddingDialog&>(dialog);
        d.FormulaEdit(0)->setText("n1/n2");
        d.DigitsEdit(0)->setValue(3);
        d.accept();
    });
    // The command opens the dialog, and the handler set above fills it in and accepts it before
    // this call returns.
    ASSERT_TRUE(Window->Actions().Trigger("EditShredding"));
    EXPECT_TRUE(Script.AllAnswersUsed());
    EXPECT_EQ(Engine().Settings().Shredding().Formulas[0], (TShreddingFormula{"n1/n2", 3}));
    const std::string ini = quintela::test::ReadFileBytes(DataFile(".ini"));
    // Formula index 0 is written as Formula1, with CRLF line endings between the key lines.
    EXPECT_NE(ini.find("Formula1=n1/n2\r\nFormula1Digits=3"), std::string::npos) << ini;
    // Saving new formulas must refresh the view without changing which method is selected.
    EXPECT_EQ(Methods().currentIndex(), selected);
    EXPECT_TRUE(Methods().currentText().contains("Метод шинковки 1: n1/n2"))
        << Methods().currentText().toStdString();
    // The view was worked out again with the new formula: three places.
    ASSERT_GT(RowCount(), 0);
    // With three places, every value in the column must stay below 1000.
    for (const QString& value : Column(scValue)) EXPECT_LT(value.toInt(), 1000) << value.toStdString();
    // Zero busy count means the recount finished.
    EXPECT_EQ(Engine().Busy().Value(), 0);
}

// A rejected dialog must change neither the in-memory settings nor the file; no ini file is even
// created.
TEST_F(ShreddingDialogTest, CancelChangesNothing) {
    OpenWithDraws(3);
    Script.HandleDialog([](QDialog& dialog) {
        dynamic_cast<TShreddingDialog&>(dialog).FormulaEdit(2)->setText("n5");
        dialog.reject();
    });
    ASSERT_TRUE(Window->Actions().Trigger("EditShredding"));
    EXPECT_EQ(Engine().Settings().Shredding(), TShreddingSettings{});
    EXPECT_FALSE(std::filesystem::exists(DataFile(".ini")));
}

}  // namespace
}  // namespace quintela::gui::test
