// The parameters dialog and the draw information window.
#include "settings/config_dialog.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>

#include "app/engine.h"
#include "archive/draw_info_window.h"
#include "core/draw_routines.h"
#include "core/matrix_geometry.h"
#include "gui_fixture.h"
#include "support/number_grid.h"

namespace quintela::gui::test {
namespace {

using ConfigDialogTest = TMainWindowTest;

// Six matrix columns, segments cycling from 1 to 9 by number, three prize entries and a cost.
// Prizes and cost are stored as integers that the dialog shows divided by 10000.
TConfigData SampleConfig() {
    TConfigData config;
    config.MatrixCols = 6;
    // Number i+1 gets segment i % 9 + 1, so 50 (i = 49) has segment 5.
    for (int i = 0; i < 50; ++i) config.Segments[static_cast<size_t>(i)] = static_cast<uint8_t>(i % 9 + 1);
    config.Profits = {{0, 0}, {1, 12500}, {2, 1000000}};
    config.Cost = 25000;
    return config;
}

TEST(ConfigDialog, ShowsTheParametersAndKeepsSegmentsWhenTheMatrixChanges) {
    TDialogScript script;
    TConfigDialog dialog(nullptr, SampleConfig());
    EXPECT_EQ(dialog.windowTitle(), "Параметры системы");
    // Fifty numbers in 6 columns need ceil(50/6) = 9 rows.
    EXPECT_EQ(dialog.MatrixRowsEdit()->text(), "9");
    EXPECT_EQ(dialog.SegmentsGrid()->columnCount(), 6);
    EXPECT_EQ(dialog.SegmentCell(50)->text(), "5");
    // The cost 25000 is shown as 2.5.
    EXPECT_EQ(dialog.CostEdit()->value(), 2.5);

    QTableWidget* prizes = dialog.ProfitsGrid();
    // The grid lists overlaps 0 to 5 here; overlaps absent from the config show 0.00.
    ASSERT_EQ(prizes->rowCount(), 6);
    QStringList keys, values;
    for (int r = 0; r < 6; ++r) {
        keys << prizes->item(r, 0)->text();
        values << prizes->item(r, 1)->text();
    }
    EXPECT_EQ(keys, (QStringList{"0", "1", "2", "3", "4", "5"}));
    // Prizes are shown divided by 10000 with two decimals: 12500 as 1.25 and 1000000 as 100.00.
    EXPECT_EQ(values, (QStringList{"0.00", "1.25", "100.00", "0.00", "0.00", "0.00"}));

    // Seven columns need ceil(50/7) = 8 rows. Each number keeps its segment while the grid is
    // rebuilt.
    dialog.MatrixColsEdit()->setValue(7);
    EXPECT_EQ(dialog.MatrixRowsEdit()->text(), "8");
    EXPECT_EQ(dialog.SegmentsGrid()->columnCount(), 7);
    for (int n = 1; n <= 50; ++n) EXPECT_EQ(dialog.SegmentCell(n)->text().toInt(), (n - 1) % 9 + 1) << n;
    // Row 7 of a 7-column matrix holds only 50; the other cells of the row are empty.
    EXPECT_TRUE(dialog.SegmentsGrid()->item(7, 0)->flags() & Qt::ItemIsSelectable);
    // Fifty is index 49, so with 7 columns it sits at row 7, column 0. The other cells of that row
    // carry no flags.
    EXPECT_EQ(dialog.SegmentsGrid()->item(7, 1)->flags(), Qt::NoItemFlags);
    EXPECT_TRUE(script.Messages().empty());
}

TEST(ConfigDialog, SegmentCellsOutsideOneToNineAreRefusedAndReset) {
    TDialogScript script;
    TConfigDialog dialog(nullptr, SampleConfig());
    struct TCase {
        const char* Typed;
        const char* Shown;
        int Segment;
        bool Error;
    };
    // Each case types into number 12's cell, then checks the text shown, the segment Result reads
    // and whether a message appears. 0 and 10 are refused and reset to 1, 7 is kept, and an empty
    // cell stays empty but reads as segment 1 with no message.
    const TCase cases[] = {
        {"0", "1", 1, true}, {"10", "1", 1, true}, {"7", "7", 7, false}, {"", "", 1, false}};
    for (const auto& c : cases) {
        // Records are cleared per case, so the message count belongs to that case only.
        script.ClearRecords();
        dialog.SegmentCell(12)->setText(c.Typed);
        EXPECT_EQ(dialog.SegmentCell(12)->text(), c.Shown) << c.Typed;
        // Number 12 is index 11 in Segments.
        EXPECT_EQ(dialog.Result().Segments[11], c.Segment) << c.Typed;
        ASSERT_EQ(script.Messages().size(), c.Error ? 1u : 0u) << c.Typed;
        if (c.Error) {
            EXPECT_EQ(script.Messages()[0].Text,
                      QString("Некорректное значение: %1!\n\nУкажите любое число от 1 до 9").arg(c.Typed));
        }
    }
}

TEST(ConfigDialog, ResultHasExactlySixPrizeEntriesAndKeepsTheMaxStake) {
    TDialogScript script;
    TConfigData config = SampleConfig();
    config.MaxStake = 8;
    TConfigDialog dialog(nullptr, config);
    // A comma works as the decimal sign, so 12,5 is stored as 125000.
    dialog.ProfitsGrid()->item(3, 1)->setText("12,5");
    // Text that is not a number is stored as prize 0.
    dialog.ProfitsGrid()->item(4, 1)->setText("x");
    dialog.ChannelSizeEdit()->setValue(7);
    dialog.CdlCountEdit()->setValue(1.234);
    dialog.CdlAbsValuesBox()->setChecked(true);
    const TConfigData result = dialog.Result();
    // Result returns six entries, overlaps 0 to 5, although the config held three.
    ASSERT_EQ(result.Profits.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(result.Profits[static_cast<size_t>(i)].Overlap, i);
    EXPECT_EQ(result.Profits[1].Prize, 12500);
    EXPECT_EQ(result.Profits[3].Prize, 125000);
    EXPECT_EQ(result.Profits[4].Prize, 0) << "a text that is not a number reads as 0";
    // MaxStake comes back exactly as it went in.
    EXPECT_EQ(result.MaxStake, 8);
    EXPECT_EQ(result.ChannelSize, 7);
    // Count is compared with a tolerance after conversion to double.
    EXPECT_NEAR(static_cast<double>(result.CDL.Count), 1.234, 1e-9);
    EXPECT_TRUE(result.CDL.UseAbsValues);
    EXPECT_FALSE(result.CDL.UsePercents);
}

TEST_F(ConfigDialogTest, OkSavesTheSettingsAndRepaintsWithTheNewChannels) {
    // The ini file starts with three prize entries and an unrelated section. This checks that
    // saving rewrites the prize list to six entries and leaves other sections alone.
    quintela::test::WriteFileBytes(
        DataFile(".ini"),
        "[STAKES]\r\nProfits=3\r\nProfit_0_Overlap=0\r\nProfit_0_Profit=0\r\nProfit_1_Overlap=1\r\n"
        "Profit_1_Profit=1\r\nProfit_2_Overlap=2\r\nProfit_2_Profit=2\r\n[OTHER]\r\nKeep=me\r\n");
    WriteDrawsFile(Dir.Path(), SampleDraws(2));
    Open();
    Script.HandleDialog([](QDialog& dialog) {
        auto& d = dynamic_cast<TConfigDialog&>(dialog);
        // Overlap 5, absent from the file, opens as 0.00.
        EXPECT_EQ(d.ProfitsGrid()->item(5, 1)->text(), "0.00");
        d.ChannelSizeEdit()->setValue(10);
        d.accept();
    });
    ASSERT_TRUE(Window->Actions().Trigger("EditConfig"));
    EXPECT_EQ(Window->Engine().Settings().Config().ChannelSize, 10);
    const std::string ini = quintela::test::ReadFileBytes(DataFile(".ini"));
    EXPECT_NE(ini.find("Profits=6"), std::string::npos);
    EXPECT_NE(ini.find("Profit_5_Overlap=5"), std::string::npos);
    EXPECT_NE(ini.find("ChannelSize=10"), std::string::npos);
    EXPECT_NE(ini.find("Keep=me"), std::string::npos);

    // Row 0 shows the newest draw, 2, and its column 1 is coloured by the first number's channel
    // at the new size 10. This shows the repaint used the saved value.
    const QVariant v = DrawsList().model()->data(DrawsList().model()->index(0, 1), Qt::BackgroundRole);
    const int number = SampleDraw(2).Nums[0];
    const TRgb rgb = ChannelColor(number, 10);
    EXPECT_EQ(v.value<QBrush>().color(), QColor(rgb.R, rgb.G, rgb.B));
}

TEST_F(ConfigDialogTest, CancelChangesNothing) {
    Open();
    Script.HandleDialog([](QDialog& dialog) {
        // The change is made and then rejected, so the config keeps 5 columns and no ini file is
        // written.
        dynamic_cast<TConfigDialog&>(dialog).MatrixColsEdit()->setValue(9);
        dialog.reject();
    });
    ASSERT_TRUE(Window->Actions().Trigger("EditConfig"));
    EXPECT_EQ(Window->Engine().Settings().Config().MatrixCols, 5);
    EXPECT_FALSE(std::filesystem::exists(DataFile(".ini")));
}

TEST_F(ConfigDialogTest, InformationWindowShowsTheDrawOnItsCard) {
    WriteDrawsFile(Dir.Path(), SampleDraws(4));
    Open();
    SelectRows({1});  // draw 3
    const TDrawRec draw = SampleDraw(3);
    Script.HandleDialog([&](QDialog& dialog) {
        auto& info = dynamic_cast<TDrawInfoWindow&>(dialog);
        EXPECT_EQ(info.windowTitle(), "Подробная информация");
        TNumberGrid* card = info.Card();
        // The card uses the configured 5 columns, so 50 numbers take 10 rows.
        EXPECT_EQ(card->columnCount(), 5);
        EXPECT_EQ(card->rowCount(), 10);
        int shown = 0;
        // Only the draw's own numbers have text, each coloured by its channel at 5 columns, and
        // exactly five cells show.
        for (int n = 1; n <= 50; ++n) {
            const bool drawn = NumberInDraw(n, draw);
            EXPECT_EQ(card->CellText(n), drawn ? QString::number(n) : QString()) << n;
            if (drawn) {
                const TRgb rgb = ChannelColor(n, 5);
                EXPECT_EQ(card->CellColor(n), QColor(rgb.R, rgb.G, rgb.B)) << n;
                ++shown;
            }
        }
        EXPECT_EQ(shown, 5);
        // Changing the columns to 7 re-lays the card on 8 rows, with each number at its MatrixCell
        // position.
        info.ColumnsEdit()->setValue(7);
        EXPECT_EQ(card->rowCount(), 8);
        const TMatrixCell cell = MatrixCell(draw.Nums[0], 7);
        EXPECT_EQ(card->item(cell.Row, cell.Col)->text(), QString::number(draw.Nums[0]));

        QTreeWidget* properties = info.Properties();
        // The first two properties are the draw's number and its date.
        ASSERT_GE(properties->topLevelItemCount(), 2);
        EXPECT_EQ(properties->headerItem()->text(0), "Свойство");
        EXPECT_EQ(properties->topLevelItem(0)->text(0), "Номер тиража:");
        EXPECT_EQ(properties->topLevelItem(0)->text(1), "3");
        EXPECT_EQ(properties->topLevelItem(1)->text(0), "Дата тиража:");
        EXPECT_EQ(properties->topLevelItem(1)->text(1), "27/02/2004");
        dialog.reject();
    });
    ASSERT_TRUE(Window->Actions().Trigger("DrawsInfo"));
    EXPECT_TRUE(Script.AllAnswersUsed());

    // A double-click on a row opens it too.
    Script.HandleDialog([](QDialog& dialog) { dialog.reject(); });
    // Emitting doubleClicked on row 1, column 3 opens that row's window just as the command did.
    // Afterwards the busy counter is back at 0.
    emit DrawsList().doubleClicked(DrawsList().model()->index(1, 3));
    EXPECT_TRUE(Script.AllAnswersUsed());
    EXPECT_EQ(Window->Engine().Busy().Value(), 0);
}

}  // namespace
}  // namespace quintela::gui::test
