// The "Архив тиражей" page driven as a user would: commands, the draw dialog, the list.
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "app/engine.h"
#include "archive/draw_dialog.h"
#include "archive/draws_archive.h"
#include "core/matrix_geometry.h"
#include "gui_fixture.h"

namespace quintela::gui::test {
namespace {

using DrawsPageTest = TMainWindowTest;

// Drives the draws archive page through the main-window fixture. Tests trigger named actions and
// answer dialogs, yes/no questions and file choosers through Script. They then read the virtual
// list's model, the status panel, the engine's archive, and the .ldr and .frm files on disk. Cell,
// Background and RowTexts read the list model by row and column. FillDrawDialog fills and confirms
// the draw dialog from a dialog handler. A handler is set with Script.HandleDialog before the
// action is triggered, and its effects are checked right after Trigger returns.
QString Cell(TVirtualListView& list, int row, int column) {
    return list.model()->data(list.model()->index(row, column)).toString();
}

// Returns an invalid QColor when the model gives no BackgroundRole value, so a test can tell a row
// left to the list's own background from one painted white. Otherwise the colour is taken from the
// QBrush the model returns.
QColor Background(TVirtualListView& list, int row, int column) {
    const QVariant v = list.model()->data(list.model()->index(row, column), Qt::BackgroundRole);
    return v.isValid() ? v.value<QBrush>().color() : QColor();
}

// Collects the display texts of every column of one row, in column order. On this page that is ten
// cells: the draw number, five main numbers, two extras, the sum and the date.
QStringList RowTexts(TVirtualListView& list, int row) {
    QStringList texts;
    for (int c = 0; c < list.model()->columnCount(); ++c) texts << Cell(list, row, c);
    return texts;
}

// Fills the draw dialog and presses OK.
void FillDrawDialog(QDialog& dialog, int number, const QString& numbers, QDate date) {
    // The reference dynamic_cast throws std::bad_cast if the handler receives some other dialog,
    // so a wrong dialog ends the test instead of being filled. OK is clicked last so the dialog
    // checks the number, the numbers and the date together.
    auto& d = dynamic_cast<TDrawDialog&>(dialog);
    d.NumberEdit()->setValue(number);
    d.NumbersEdit()->setText(numbers);
    d.DateEdit()->setDate(date);
    d.OkButton()->click();
}

TEST_F(DrawsPageTest, EmptyArchiveShowsNoRowsAndProposesDrawOne) {
    Open();
    EXPECT_EQ(DrawsList().model()->rowCount(), 0);
    EXPECT_EQ(Window->StatusPanelText(TStatusPanel::DrawsCount), "Архив тиражей: 0");
    EXPECT_EQ(Window->StatusPanelText(TStatusPanel::NextDraw), "Следующий тираж: 1");
    EXPECT_EQ(Window->StatusPanelText(TStatusPanel::HiddenDraw), "");

    int proposed = 0;
    QString title;
    // The handler only records what the dialog proposes and then cancels it. The checks below can
    // read these values because the dialog has finished by the time Trigger returns.
    Script.HandleDialog([&](QDialog& dialog) {
        proposed = dynamic_cast<TDrawDialog&>(dialog).NumberEdit()->value();
        title = dialog.windowTitle();
        dialog.reject();
    });
    ASSERT_TRUE(Window->Actions().Trigger("DrawsAdd"));
    EXPECT_EQ(proposed, 1);
    EXPECT_EQ(title, "Введите данные следующего тиража");
    EXPECT_FALSE(std::filesystem::exists(DataFile(".ldr"))) << "Cancel writes nothing";
}

TEST_F(DrawsPageTest, AddedDrawIsSavedAndListed) {
    Open();
    Script.HandleDialog([](QDialog& d) { FillDrawDialog(d, 1, "16;29;32;36;41;7;9", QDate(2004, 2, 13)); });
    ASSERT_TRUE(Window->Actions().Trigger("DrawsAdd"));

    EXPECT_TRUE(Script.Messages().empty());
    ASSERT_EQ(DrawsList().model()->rowCount(), 1);
    // Worked row: the sum column holds 16+29+32+36+41 = 154, the five main numbers only, and the
    // date is shown as day/month/year.
    EXPECT_EQ(RowTexts(DrawsList(), 0),
              (QStringList{"1", "16", "29", "32", "36", "41", "7", "9", "154", "13/02/2004"}));
    EXPECT_EQ(Window->StatusPanelText(TStatusPanel::DrawsCount), "Архив тиражей: 1");
    EXPECT_EQ(Window->StatusPanelText(TStatusPanel::NextDraw), "Следующий тираж: 2");
    // Each draw takes 24 bytes in the .ldr file, so the file size counts the saved draws. The
    // deletion test below expects 7 × 24 = 168 bytes for seven draws.
    EXPECT_EQ(std::filesystem::file_size(DataFile(".ldr")), 24u);
}

TEST_F(DrawsPageTest, WrongNumbersKeepTheDialogOpenUntilCorrected) {
    Open();
    // Each wrong text differs from a valid line in one way: a repeated main number, a 51, only six
    // numbers, a last number of 13, or a letter.
    const QStringList wrong{"1;2;3;4;4;6;7", "1;2;3;4;51;6;7", "1;2;3;4;5;6", "1;2;3;4;5;6;13",
                            "a;2;3;4;5;6;7"};
    std::vector<int> results;
    Script.HandleDialog([&](QDialog& dialog) {
        auto& d = dynamic_cast<TDrawDialog&>(dialog);
        for (const QString& text : wrong) {
            d.NumbersEdit()->setText(text);
            d.OkButton()->click();
            // A rejected OK keeps the dialog open, so result() still reads QDialog::Rejected and
            // the same dialog can be tried again with the next text.
            results.push_back(d.result());
        }
        d.NumbersEdit()->setText("1,2,3,4,5;6;6");  // equal extras are fine, "," separates too
        d.OkButton()->click();
    });
    ASSERT_TRUE(Window->Actions().Trigger("DrawsAdd"));

    EXPECT_EQ(results, std::vector<int>(wrong.size(), QDialog::Rejected));
    // One error message is expected per wrong attempt and none for the final accepted text.
    ASSERT_EQ(Script.Messages().size(), static_cast<size_t>(wrong.size()));
    for (const auto& m : Script.Messages()) {
        EXPECT_EQ(m.Title, "Ошибка");
        EXPECT_EQ(m.Text, "Введена некорректная комбинация!");
    }
    ASSERT_EQ(DrawsList().model()->rowCount(), 1);
    // mid(1, 7) skips the draw number and keeps the five main numbers and two extras, which stay
    // in the order typed.
    EXPECT_EQ(RowTexts(DrawsList(), 0).mid(1, 7), (QStringList{"1", "2", "3", "4", "5", "6", "6"}));
}

TEST_F(DrawsPageTest, EditReplacesTheSelectedDrawInPlace) {
    WriteDrawsFile(Dir.Path(), SampleDraws(5));
    Open();
    SelectRows({1});  // back index 1 = archive index 3 = draw 4
    QString prefilled;
    int prefilledNumber = 0;
    Script.HandleDialog([&](QDialog& dialog) {
        auto& d = dynamic_cast<TDrawDialog&>(dialog);
        // The fields are read before FillDrawDialog overwrites them, so these are the values the
        // edit command prefilled from draw 4.
        prefilled = d.NumbersEdit()->text();
        prefilledNumber = d.NumberEdit()->value();
        EXPECT_EQ(d.DateEdit()->date(), QDate(2004, 3, 5));
        FillDrawDialog(dialog, 40, "5;4;3;2;1;12;11", QDate(2010, 1, 2));
    });
    ASSERT_TRUE(Window->Actions().Trigger("DrawsEdit"));

    const TDrawRec original = SampleDraw(4);
    QStringList expected;
    // The prefilled text lists the five main numbers, then the extras, joined by ';'.
    for (uint8_t n : original.Nums) expected << QString::number(n);
    for (uint8_t n : original.Extras) expected << QString::number(n);
    EXPECT_EQ(prefilled, expected.join(";"));
    EXPECT_EQ(prefilledNumber, 4);

    const auto& draws = Window->Engine().Archive().Draws();
    ASSERT_EQ(draws.size(), 5u);
    EXPECT_EQ(draws[3].Number, 40);
    // The sum cell of the new draw is 5+4+3+2+1 = 15.
    EXPECT_EQ(RowTexts(DrawsList(), 1),
              (QStringList{"40", "5", "4", "3", "2", "1", "12", "11", "15", "02/01/2010"}));
    EXPECT_EQ(draws[2].Number, 3) << "the neighbours stay";
    // The whole .ldr file must equal the bytes written for the edited archive, so the edit reaches
    // the file and not only the list.
    EXPECT_EQ(quintela::test::ReadFileBytes(DataFile(".ldr")), DrawsFileBytes(draws));
}

TEST_F(DrawsPageTest, DrawWithoutDateOpensTheDialogOnToday) {
    auto draws = SampleDraws(1);
    // An empty date text gives a draw saved without a date, and its date cell shows nothing.
    SetDrawDateText(draws[0], "");
    WriteDrawsFile(Dir.Path(), draws);
    Open();
    EXPECT_EQ(Cell(DrawsList(), 0, 9), "");
    SelectRows({0});
    QDate shown;
    Script.HandleDialog([&](QDialog& dialog) {
        shown = dynamic_cast<TDrawDialog&>(dialog).DateEdit()->date();
        dialog.reject();
    });
    ASSERT_TRUE(Window->Actions().Trigger("DrawsEdit"));
    // A draw with no date opens the dialog on the current date.
    EXPECT_EQ(shown, QDate::currentDate());
}

TEST_F(DrawsPageTest, DeleteAsksWithNoPreselectedAndRemovesTheSelectedDraws) {
    WriteDrawsFile(Dir.Path(), SampleDraws(10));
    Open();
    // List rows run from the newest draw down: with ten draws, row r shows archive index 9 − r. So
    // rows 0, 4 and 9 are draws 10, 6 and 1, which leaves 2–5 and 7–9.
    SelectRows({0, 4, 9});

    // The first pass answers No, to check the question and that nothing is removed. The second
    // pass answers Yes.
    Script.AnswerYesNo(false);
    ASSERT_TRUE(Window->Actions().Trigger("DrawsDel"));
    ASSERT_EQ(Script.Questions().size(), 1u);
    EXPECT_EQ(Script.Questions()[0].Title, "Предупреждение");
    EXPECT_EQ(Script.Questions()[0].Text,
              "Удалить все выделенные записи (всего будет удалено 3 записи(ей))?");
    // DefaultYes false means the question opens with No preselected.
    EXPECT_FALSE(Script.Questions()[0].DefaultYes);
    EXPECT_EQ(Window->Engine().Archive().Count(), 10) << "No deletes nothing";

    Script.AnswerYesNo(true);
    ASSERT_TRUE(Window->Actions().Trigger("DrawsDel"));
    std::vector<int> left;
    for (const TDrawRec& d : Window->Engine().Archive().Draws()) left.push_back(d.Number);
    EXPECT_EQ(left, (std::vector<int>{2, 3, 4, 5, 7, 8, 9}));
    EXPECT_EQ(DrawsList().model()->rowCount(), 7);
    // Deleting also clears the selection.
    EXPECT_EQ(DrawsList().SelectedCount(), 0);
    EXPECT_EQ(std::filesystem::file_size(DataFile(".ldr")), 7u * 24u);

    // A single selected row gets the shorter question without a count.
    SelectRows({2});
    Script.AnswerYesNo(true);
    ASSERT_TRUE(Window->Actions().Trigger("DrawsDel"));
    EXPECT_EQ(Script.Questions().back().Text, "Удалить выделенную запись?");
    EXPECT_EQ(Window->Engine().Archive().Count(), 6);
}

TEST_F(DrawsPageTest, CommandsFollowSelectionArchiveAndBusyCounter) {
    Open();
    // Each case gives the expected enabled state of one command in three situations: on an empty
    // archive, with rows but no selection, and with a row selected. In the table, edit, delete and
    // info need a selection, export needs rows, and the others are enabled in all three.
    struct TCase {
        const char* Name;
        bool EmptyArchive;
        bool WithRows;
        bool WithSelection;
    };
    const TCase cases[] = {
        {"DrawsAdd", true, true, true},     {"DrawsEdit", false, false, true},
        {"DrawsDel", false, false, true},   {"DrawsInfo", false, false, true},
        {"DrawsSorted", true, true, true},  {"DrawsImport", true, true, true},
        {"DrawsExport", false, true, true}, {"EditConfig", true, true, true},
        {"ExitProgram", true, true, true},  {"ViewColorDraws", true, true, true},
        {"EditShredding", true, true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Enabled(c.Name), c.EmptyArchive) << c.Name << " on an empty archive";

    // The draw is appended straight to the engine's archive and the list is refreshed by hand,
    // bypassing the dialog.
    Window->Engine().Archive().AppendDraw(SampleDraw(1));
    Window->Engine().Archive().RefreshDrawsList(false);
    for (const auto& c : cases) EXPECT_EQ(Enabled(c.Name), c.WithRows) << c.Name << " without selection";
    SelectRows({0});
    for (const auto& c : cases)
        EXPECT_EQ(Enabled(c.Name), c.WithSelection) << c.Name << " with a selected row";

    // Raising the busy counter turns the cursor busy and disables every listed command, and
    // Trigger refuses to run them. Lowering it brings back the states of the selected-row case.
    Window->Engine().Busy().Raise();
    EXPECT_TRUE(Window->UserPort().CursorIsBusy());
    // No idle moment needed: raising the counter disables the commands at once.
    for (const auto& c : cases) EXPECT_FALSE(Action(c.Name)->isEnabled()) << c.Name << " while busy";
    EXPECT_FALSE(Window->Actions().Trigger("DrawsDel"));
    Window->Engine().Busy().Lower();
    EXPECT_FALSE(Window->UserPort().CursorIsBusy());
    for (const auto& c : cases)
        EXPECT_EQ(Action(c.Name)->isEnabled(), c.WithSelection) << c.Name << " after work";
}

TEST_F(DrawsPageTest, CurrentRowAndChannelColours) {
    WriteDrawsFile(Dir.Path(), SampleDraws(10));
    Open();
    auto& spin = *Window->findChild<QSpinBox*>("edDrawsOffset");
    // The offset spin box runs up to the number of draws minus one, so ten draws give a maximum of
    // 9.
    EXPECT_EQ(spin.maximum(), 9);
    spin.setValue(3);
    EXPECT_EQ(Window->Engine().Archive().DrawsOffset(), 3);

    const QColor pink(0xFF, 0xAA, 0xAA), white(Qt::white);
    TVirtualListView& list = DrawsList();
    // With offset 3 the current row is row 3. Row r shows SampleDraw(10 − r), so row 3 is draw 7
    // and row 2 is draw 8.
    for (int row : {2, 3}) {
        const TDrawRec draw = SampleDraw(10 - row);
        for (int col = 0; col < 10; ++col) {
            // Cells of the current row are pink and others white. The exception is columns 1 to 5,
            // the five main numbers, which take ChannelColor of their number with 5 as the second
            // argument.
            QColor expected = row == 3 ? pink : white;
            if (col >= 1 && col <= 5) {
                const TRgb rgb = ChannelColor(draw.Nums[col - 1], 5);
                expected = QColor(rgb.R, rgb.G, rgb.B);
            }
            EXPECT_EQ(Background(list, row, col), expected) << "row " << row << " column " << col;
        }
    }
    // The hidden draw is the one after the current one: archive index 7 = draw 8.
    EXPECT_EQ(Window->StatusPanelText(TStatusPanel::NextDraw), "Следующий тираж: 8");
    const TDrawRec hidden = SampleDraw(8);
    QStringList hiddenNumbers;
    for (uint8_t n : hidden.Nums) hiddenNumbers << QString::number(n);
    EXPECT_EQ(Window->StatusPanelText(TStatusPanel::HiddenDraw), hiddenNumbers.join(";"));

    // Turning channel colours off unchecks the action, repaints the list and writes ColorDraws=0
    // to the .frm settings file.
    ASSERT_TRUE(Window->Actions().Trigger("ViewColorDraws"));
    EXPECT_FALSE(Action("ViewColorDraws")->isChecked());
    EXPECT_EQ(Background(list, 3, 2), pink) << "without channel colours the current row is all pink";
    EXPECT_FALSE(Background(list, 2, 2).isValid()) << "other rows keep the list's own background";
    EXPECT_NE(quintela::test::ReadFileBytes(DataFile(".frm")).find("ColorDraws=0"), std::string::npos);
}

TEST_F(DrawsPageTest, SortedNumbersChangeTheListButNotTheFile) {
    auto draws = SampleDraws(3);
    draws[2] = SampleDraw(3);
    const std::string before = DrawsFileBytes(draws);
    WriteDrawsFile(Dir.Path(), draws);
    Open();
    // Row 0 holds the newest draw, and columns 1 to 5 are its main numbers in drawn order.
    const QStringList drawn = RowTexts(DrawsList(), 0).mid(1, 5);
    ASSERT_TRUE(Window->Actions().Trigger("DrawsSorted"));
    EXPECT_TRUE(Action("DrawsSorted")->isChecked());
    QStringList sorted = drawn;
    // Numbers are compared as integers, not as text, so "7" sorts before "16".
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    EXPECT_NE(drawn, sorted) << "the sample must not be drawn in order";
    EXPECT_EQ(RowTexts(DrawsList(), 0).mid(1, 5), sorted);
    // Sorting changes only the view: the .ldr bytes stay as written, while the choice is saved as
    // SortedDraws=1 in the .frm file.
    EXPECT_EQ(quintela::test::ReadFileBytes(DataFile(".ldr")), before);
    EXPECT_NE(quintela::test::ReadFileBytes(DataFile(".frm")).find("SortedDraws=1"), std::string::npos);
}

TEST_F(DrawsPageTest, ImportAndExportThroughTheFileDialogs) {
    Open();
    Script.AnswerFileName(QString::fromStdString(quintela::test::DrawsHistoryCsv().string()));
    ASSERT_TRUE(Window->Actions().Trigger("DrawsImport"));
    const std::string source = quintela::test::ReadFileBytes(quintela::test::DrawsHistoryCsv());
    // The CSV holds one draw per line, so its newline count is the number of draws the import must
    // add.
    const auto lines = std::count(source.begin(), source.end(), '\n');
    EXPECT_EQ(Window->Engine().Archive().Count(), lines);
    EXPECT_EQ(DrawsList().model()->rowCount(), lines);
    EXPECT_EQ(Window->StatusPanelText(TStatusPanel::DrawsCount), QString("Архив тиражей: %1").arg(lines));
    EXPECT_EQ(Window->StatusPanelText(TStatusPanel::Status), "") << "the status text is cleared";

    const auto exported = Dir.Path() / "out.csv";
    Script.AnswerFileName(QString::fromStdString(exported.string()));
    ASSERT_TRUE(Window->Actions().Trigger("DrawsExport"));
    // Exporting the imported archive must give back the source file byte for byte.
    EXPECT_EQ(quintela::test::ReadFileBytes(exported), source);

    Script.AnswerFileName("");  // Cancel
    ASSERT_TRUE(Window->Actions().Trigger("DrawsImport"));
    // An empty file name from the chooser leaves the archive unchanged and shows no message.
    EXPECT_EQ(Window->Engine().Archive().Count(), lines);
    EXPECT_TRUE(Script.Messages().empty());
}

TEST_F(DrawsPageTest, ImportOfAMissingFileShowsTheErrorAndAddsNothing) {
    Open();
    Script.AnswerFileName(QString::fromStdString((Dir.Path() / "missing.csv").string()));
    ASSERT_TRUE(Window->Actions().Trigger("DrawsImport"));
    ASSERT_EQ(Script.Messages().size(), 1u);
    EXPECT_EQ(Script.Messages()[0].Title, "Ошибка");
    EXPECT_EQ(Window->Engine().Archive().Count(), 0);
    // After the failed import the busy counter is back to 0, so the import command is enabled
    // again.
    EXPECT_EQ(Window->Engine().Busy().Value(), 0);
    EXPECT_TRUE(Enabled("DrawsImport"));
}

}  // namespace
}  // namespace quintela::gui::test
