// The "Сценарий" page driven as a user would: its list, its commands, the working scenario
// file behind it and the scenario files it opens and saves.
#include "scenario/scenario_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QSpinBox>

#include "app/engine.h"
#include "scenario/scenario_store.h"
#include "scenario/script_line_dialog.h"
#include "scenario/script_log.h"
#include "scenario_fixture.h"
#include "settings/main_window_keys.h"
#include "support/busy_counter.h"
#include "support/virtual_list_model.h"

namespace quintela::gui::test {
namespace {

using ScenarioPage = TScenarioPageTest;
namespace keys = main_window_keys;

// The enabled-command lists below are built by walking this list, so every expected list must keep
// the same order.
const QStringList PageCommands = {"ScriptOpen",  "ScriptSave",  "ScriptLoad", "ScriptAdd",
                                  "ScriptEmpty", "ScriptClone", "ScriptEdit", "ScriptDel",
                                  "ScriptClr",   "ScriptUp",    "ScriptDown"};

// Lines whose order is easy to follow.
std::vector<std::string> NumberedLines(int count) {
    std::vector<std::string> lines;
    // NumberedLines(3) gives FULL:1#RAND, FULL:2#RAND and FULL:3#RAND, so any move or delete shows
    // up as a change in the number order.
    for (int i = 1; i <= count; ++i) lines.push_back("FULL:" + std::to_string(i) + "#RAND");
    return lines;
}

TEST_F(ScenarioPage, ListShowsEachLineDecodedAndTheLineCount) {
    OpenWith(SampleScenario());
    TVirtualListView& list = List();
    // The empty separator line is a row of its own, so four lines give four rows.
    ASSERT_EQ(list.model()->rowCount(), 4);
    QStringList headers;
    for (int c = 0; c < list.model()->columnCount(); ++c)
        headers << list.model()->headerData(c, Qt::Horizontal).toString();
    // The comment comes last in the stored line but first among the columns. It is followed by the
    // options column and one column per filter field.
    EXPECT_EQ(headers, (QStringList{"Комментарии", "Опции", "Фильтр 1", "Фильтр 2", "Фильтр 3", "Фильтр 4",
                                    "Фильтр 5", "Фильтр 6", "Фильтр 7"}));

    EXPECT_EQ(Cell(0, 0), "Первая строка");
    // Option codes are shown as words joined by "; ", and the same text serves as the cell's
    // tooltip.
    EXPECT_EQ(Cell(0, 1), "Исходный список; Случайно; Все создаваемые ставки");
    EXPECT_EQ(Cell(0, 2), "TSD1#NUMS:10#LMV:3#SF:1");
    // A blank filter field, a single space in the line, shows as an empty cell.
    EXPECT_EQ(Cell(0, 3), "");
    EXPECT_EQ(Cell(1, 1), "Исключить 3 тиражей; Все; Удалить ставки; Только новые ставки");
    EXPECT_EQ(list.model()->data(list.model()->index(1, 1), Qt::ToolTipRole).toString(), Cell(1, 1));
    EXPECT_EQ(Cell(1, 2), "BMF8#EVEN:5,10,15#WDV:1,2#ST:3#1.5:0.5:2:1:0");
    // The stored field is "TSD#DIGS:20#LNO:#SF:1", but the cell shows the filter after it is
    // decoded and encoded again, so a cell can differ from the raw field.
    EXPECT_EQ(Cell(1, 3), "TSD1#DIGS:20#LNO:#SF:1") << "a filter is shown decoded and written back";
    // All nine columns of a separator row are empty.
    for (int c = 0; c < 9; ++c) EXPECT_EQ(Cell(2, c), "") << "separator column " << c;
    EXPECT_EQ(Cell(3, 0), "");
    EXPECT_EQ(Cell(3, 1), "Текущий список; Не делать ставок; Все создаваемые ставки");
    EXPECT_EQ(Cell(3, 2), "");
    // The first filter field of this line is blank, so its filter appears in the second filter
    // column.
    EXPECT_EQ(Cell(3, 3), "TSD2#PRIM:100#CDV:1;2#SV:5");

    QStringList panels;
    for (int p = 0; p < 5; ++p) panels << Page().StatusPanelText(p);
    // The first panel counts lines. The next three read 0 because nothing has run yet, and the
    // fifth is empty.
    EXPECT_EQ(panels, (QStringList{"Строк: 4", "Цикл: 0", "Строка: 0", "Ставок: 0", ""}));

    // Row order is the scenario's order, so a header click must leave row 0 where it is.
    list.ListModel()->ClickColumn(0);
    EXPECT_EQ(Cell(0, 0), "Первая строка") << "a column click does not sort the scenario";
}

TEST_F(ScenarioPage, EmptyScenarioOffersOnlyTheCommandsThatMakeLines) {
    OpenWith({});
    QStringList enabled;
    for (const QString& name : PageCommands)
        if (Enabled(name)) enabled << name;
    // With no lines, only the commands that bring lines in stay enabled. Save, Clear, Empty and
    // the line commands stay off.
    EXPECT_EQ(enabled, (QStringList{"ScriptOpen", "ScriptLoad", "ScriptAdd"}));
    EXPECT_TRUE(Enabled("LogToggle"));
    EXPECT_TRUE(Enabled("LogsDelete"));
    EXPECT_EQ(Page().StatusPanelText(0), "Строк: 0");
}

TEST_F(ScenarioPage, SelectionDecidesTheLineCommands) {
    OpenWith(SampleScenario());  // row 2 is a separator
    struct Case {
        std::vector<int> Rows;
        int Current;
        QStringList Expected;
    };
    // Once the scenario has lines, these six stay enabled whatever is selected. They are checked
    // apart from the rest.
    const QStringList always{"ScriptOpen", "ScriptSave",  "ScriptLoad",
                             "ScriptAdd",  "ScriptEmpty", "ScriptClr"};
    // The focused row decides Clone, Edit, Up and Down. With {0,2} focused on the separator the
    // result matches the separator alone, and with {1,3} focused on row 1 every command is on. A
    // separator can't be cloned or edited, row 0 can't go up and row 3 can't go down.
    const std::vector<Case> cases = {
        {{}, -1, {}},
        {{0}, 0, {"ScriptClone", "ScriptEdit", "ScriptDel", "ScriptDown"}},
        {{2}, 2, {"ScriptDel", "ScriptUp", "ScriptDown"}},
        {{3}, 3, {"ScriptClone", "ScriptEdit", "ScriptDel", "ScriptUp"}},
        {{0, 2}, 2, {"ScriptDel", "ScriptUp", "ScriptDown"}},
        {{1, 3}, 1, {"ScriptClone", "ScriptEdit", "ScriptDel", "ScriptUp", "ScriptDown"}},
    };
    for (const Case& c : cases) {
        Select(c.Rows, c.Current);
        QStringList enabled;
        for (const QString& name : PageCommands)
            if (Enabled(name) && !always.contains(name)) enabled << name;
        EXPECT_EQ(enabled, c.Expected) << "current row " << c.Current;
        for (const QString& name : always) EXPECT_TRUE(Enabled(name)) << name.toStdString();
    }

    Select({1});
    {
        // While this scope holds the engine busy, every page command and both log commands are
        // disabled. They come back once the scope ends.
        TBusyScope busy(Window->Engine().Busy(), Window->UserPort());
        for (const QString& name : PageCommands + QStringList{"LogToggle", "LogsDelete"})
            EXPECT_FALSE(Enabled(name)) << name.toStdString() << " while busy";
    }
    EXPECT_TRUE(Enabled("ScriptEdit"));
}

TEST_F(ScenarioPage, AddedLineIsSavedSelectedAndStartsFromThePresetExclusion) {
    OpenWith({});
    // The combination page's field gives the preset; without that page, the value it keeps.
    if (auto* field = Window->findChild<QSpinBox*>("edCombsExclude"))
        field->setValue(5);
    else
        keys::Write(Window->Engine().Layout(), keys::DrawsExclude, 5);
    // Captures the form as the dialog opened it, to compare it against a default form with only
    // the preset exclusion set.
    TScriptLineForm opened;
    QString caption;
    HandleLineDialog([&](TFormScript& d) {
        opened = d.Form();
        caption = d.windowTitle();
        d.Comments()->setText("Новая");
        d.StartCombsType()->setCurrentIndex(1);
        d.ResultCombsMode()->setCurrentIndex(3);
        d.NewOnly()->setChecked(true);
        d.FilterEdit(2)->setText("TSD1#NUMS:10#LMV:3#SF:1");
    });
    // Trigger returns once the modal dialog has been answered by the queued handler.
    ASSERT_TRUE(Window->Actions().Trigger("ScriptAdd"));

    EXPECT_EQ(caption, "Создание новой строки");
    TScriptLineForm expectedOpening;
    expectedOpening.DrawsExclude = 5;
    // Every field except the exclusion count must be at its default, so a new line carries nothing
    // over from earlier lines.
    EXPECT_EQ(opened, expectedOpening);
    // Worked encoding: start type 1 with exclusion 5 writes EXCL:5, result mode 3 writes ALL and
    // NewOnly writes NEX. ClearStakes is unchecked, so no CLR is written. FilterEdit(2) fills the
    // second filter field, so the first stays a single space.
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"EXCL:5#ALL#NEX| |TSD1#NUMS:10#LMV:3#SF:1| | | | | |Новая"}));
    ExpectFileEqualsList();
    EXPECT_EQ(List().SelectedRows(), (std::vector<int>{0}));
    EXPECT_EQ(Page().StatusPanelText(0), "Строк: 1");

    // From here on the field itself decides the preset, whether or not the combination page
    // exists.
    auto* combsExclude = FindOrMake<QSpinBox>(*Window, "edCombsExclude");
    combsExclude->setRange(0, 1000);
    combsExclude->setValue(9);
    int preset = -1;
    HandleLineDialog([&](TFormScript& d) { preset = d.DrawsExclude()->value(); });
    ASSERT_TRUE(Window->Actions().Trigger("ScriptAdd"));
    EXPECT_EQ(preset, 9);
    // With start type 0, the exclusion count is still written as FULL:9. The seven untouched
    // filters stay single spaces and the comment stays empty.
    EXPECT_EQ(Lines().back(), "FULL:9#RAND| | | | | | | |");
    // The earlier row 0 loses its selection, so only the appended row stays selected.
    EXPECT_EQ(List().SelectedRows(), (std::vector<int>{1})) << "only the new row is selected";
    ExpectFileEqualsList();
}

TEST_F(ScenarioPage, ThePresetExclusionIsTheCombinationPagesFieldOverTheLayoutFile) {
    OpenWith({});
    // The layout holds 3 while the field below shows 7, so a preset of 7 shows the field is read
    // first.
    keys::Write(Window->Engine().Layout(), keys::DrawsExclude, 3);
    auto* field = Window->findChild<QSpinBox*>("edCombsExclude");
    ASSERT_NE(field, nullptr);
    {
        // The field shows a value the layout file does not hold.
        const QSignalBlocker block(field);
        field->setValue(7);
    }
    int preset = -1;
    // The dialog is cancelled because only its opening value matters here.
    HandleLineDialog([&](TFormScript& d) { preset = d.DrawsExclude()->value(); }, false);
    ASSERT_TRUE(Window->Actions().Trigger("ScriptAdd"));
    EXPECT_EQ(preset, 7);
}

TEST_F(ScenarioPage, CancelledDialogsChangeNothing) {
    OpenWith(SampleScenario());
    // Compares raw bytes, so even a rewrite that keeps the same lines would fail the check.
    const std::string before = quintela::test::ReadFileBytes(DataFile(".lss"));
    Select({0});
    for (const char* command : {"ScriptAdd", "ScriptClone", "ScriptEdit"}) {
        HandleLineDialog([](TFormScript& d) { d.Comments()->setText("x"); }, false);
        ASSERT_TRUE(Window->Actions().Trigger(command)) << command;
    }
    EXPECT_EQ(Lines(), SampleScenario());
    EXPECT_EQ(quintela::test::ReadFileBytes(DataFile(".lss")), before);
    // Each of the three queued answers was used, which proves each command really opened its
    // dialog before being cancelled.
    EXPECT_TRUE(Script.AllAnswersUsed());
}

TEST_F(ScenarioPage, CloneStartsFromTheSelectedLineAndAppendsIt) {
    OpenWith(SampleScenario());
    Select({1});
    TScriptLineForm opened;
    QString caption;
    HandleLineDialog([&](TFormScript& d) {
        opened = d.Form();
        caption = d.windowTitle();
    });
    ASSERT_TRUE(Window->Actions().Trigger("ScriptClone"));

    EXPECT_EQ(caption, "Создание новой строки");
    EXPECT_EQ(opened.Comment, "Вторая");
    EXPECT_EQ(opened.StartCombsType, 1);
    // The exclusion count comes from the cloned line's EXCL:3, not from the preset used for new
    // lines.
    EXPECT_EQ(opened.DrawsExclude, 3);
    EXPECT_EQ(opened.ResultCombsMode, 3);
    EXPECT_TRUE(opened.ClearStakes);
    EXPECT_TRUE(opened.NewOnly);
    EXPECT_EQ(opened.Filters[0], "BMF8#EVEN:5,10,15#WDV:1,2#ST:3#1.5:0.5:2:1:0");
    // The dialog gets the raw stored field, unlike the re-encoded text in the list cell.
    EXPECT_EQ(opened.Filters[1], "TSD#DIGS:20#LNO:#SF:1");
    EXPECT_EQ(opened.Filters[2], "");

    std::vector<std::string> expected = SampleScenario();
    expected.push_back(SampleScenario()[1]);
    // An unchanged clone is appended as an exact copy at the end, not next to its source, and the
    // copy at row 4 becomes the selection.
    EXPECT_EQ(Lines(), expected);
    EXPECT_EQ(List().SelectedRows(), (std::vector<int>{4}));
    ExpectFileEqualsList();
}

TEST_F(ScenarioPage, EditReplacesTheLineInPlaceAlsoOnDoubleClick) {
    OpenWith(SampleScenario());
    Select({0});
    QString caption;
    HandleLineDialog([&](TFormScript& d) {
        caption = d.windowTitle();
        d.Comments()->setText("Изменено");
    });
    ASSERT_TRUE(Window->Actions().Trigger("ScriptEdit"));
    EXPECT_EQ(caption, "Редактирование строки");
    std::vector<std::string> expected = SampleScenario();
    expected[0] = "FULL:0#RAND|TSD1#NUMS:10#LMV:3#SF:1| | | | | | |Изменено";
    EXPECT_EQ(Lines(), expected);
    EXPECT_EQ(List().SelectedRow(), 0);
    ExpectFileEqualsList();

    HandleLineDialog([](TFormScript& d) { d.ClearStakes()->setChecked(true); });
    Select({3});
    // A double-click on any column edits the row, here column 4. Checking ClearStakes adds #CLR
    // after the options already there.
    emit List().doubleClicked(List().model()->index(3, 4));
    expected[3] = "CURR:0#NONE#CLR| |TSD2#PRIM:100#CDV:1;2#SV:5| | | | | |";
    EXPECT_EQ(Lines(), expected);
    ExpectFileEqualsList();

    Select({2});
    // Script.Unexpected records any dialog that opens with no queued handler, so an empty record
    // shows a separator opens no dialog.
    emit List().doubleClicked(List().model()->index(2, 0));
    EXPECT_TRUE(Script.Unexpected().empty()) << "a separator is not edited";
    EXPECT_EQ(Lines(), expected);
}

TEST_F(ScenarioPage, SeparatorIsAppendedAndSelected) {
    OpenWith(NumberedLines(2));
    Select({0});
    ASSERT_TRUE(Window->Actions().Trigger("ScriptEmpty"));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"FULL:1#RAND", "FULL:2#RAND", ""}));
    EXPECT_EQ(List().SelectedRows(), (std::vector<int>{2}));
    // The new separator is focused, so Edit is disabled.
    EXPECT_FALSE(Enabled("ScriptEdit"));
    ExpectFileEqualsList();
}

TEST_F(ScenarioPage, DeleteAsksWithTheRowCountAndKeepsTheOtherLinesInOrder) {
    OpenWith(NumberedLines(4));
    Select({0, 2});
    // Answers No to the confirmation, whose default button is also No.
    Script.AnswerYesNo(false);
    ASSERT_TRUE(Window->Actions().Trigger("ScriptDel"));
    EXPECT_EQ(Lines(), NumberedLines(4)) << "No keeps every line";
    ASSERT_EQ(Script.Questions().size(), 1u);
    EXPECT_EQ(Script.Questions()[0].Title, "Предупреждение");
    // The count in the question is the number of selected rows, here 2.
    EXPECT_EQ(Script.Questions()[0].Text,
              "Удалить все выделенные записи (всего будет удалено 2 записи(ей))?");
    EXPECT_FALSE(Script.Questions()[0].DefaultYes);

    Script.AnswerYesNo(true);
    ASSERT_TRUE(Window->Actions().Trigger("ScriptDel"));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"FULL:2#RAND", "FULL:4#RAND"}));
    EXPECT_TRUE(List().SelectedRows().empty());
    ExpectFileEqualsList();

    Select({1});
    Script.AnswerYesNo(true);
    ASSERT_TRUE(Window->Actions().Trigger("ScriptDel"));
    // A single selected row gets the shorter question, without a count.
    EXPECT_EQ(Script.Questions().back().Text, "Удалить выделенную запись?");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"FULL:2#RAND"}));
    EXPECT_EQ(Page().StatusPanelText(0), "Строк: 1");
}

TEST_F(ScenarioPage, ClearAsksWithAllRowsAndEmptiesTheFile) {
    OpenWith(NumberedLines(3));
    Script.AnswerYesNo(true);
    // Clear asks with the count of all rows even though nothing is selected.
    ASSERT_TRUE(Window->Actions().Trigger("ScriptClr"));
    ASSERT_EQ(Script.Questions().size(), 1u);
    EXPECT_EQ(Script.Questions()[0].Text,
              "Удалить все выделенные записи (всего будет удалено 3 записи(ей))?");
    EXPECT_TRUE(Lines().empty());
    // The working file stays but is emptied to zero bytes.
    EXPECT_EQ(quintela::test::ReadFileBytes(DataFile(".lss")), "");
    EXPECT_EQ(Page().StatusPanelText(0), "Строк: 0");
    EXPECT_FALSE(Enabled("ScriptClr"));
}

TEST_F(ScenarioPage, MovedLineStaysSelectedAtItsNewPlace) {
    OpenWith(NumberedLines(3));
    Select({1});
    // Up swaps row 1 with row 0, and both the selection and the focus follow the moved line.
    ASSERT_TRUE(Window->Actions().Trigger("ScriptUp"));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"FULL:2#RAND", "FULL:1#RAND", "FULL:3#RAND"}));
    EXPECT_EQ(List().SelectedRows(), (std::vector<int>{0}));
    EXPECT_EQ(List().SelectedRow(), 0);
    EXPECT_FALSE(Enabled("ScriptUp"));
    ExpectFileEqualsList();

    ASSERT_TRUE(Window->Actions().Trigger("ScriptDown"));
    ASSERT_TRUE(Window->Actions().Trigger("ScriptDown"));
    // Trace: FULL:2 moves from row 0 to row 1, then to row 2, which gives 1, 3, 2 and leaves it on
    // the last row.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"FULL:1#RAND", "FULL:3#RAND", "FULL:2#RAND"}));
    EXPECT_EQ(List().SelectedRow(), 2);
    EXPECT_FALSE(Enabled("ScriptDown"));
    ExpectFileEqualsList();
}

TEST_F(ScenarioPage, OpenReplacesAndLoadMergesAScenarioFile) {
    OpenWith({});
    // CR, LF and CR LF all end a line; the last line has no line end.
    const std::string fileBytes = "FULL:7#RAND\rFULL:8#RAND\nFULL:9#RAND\r\n\r\nEXCL:1#LAST";
    const std::vector<std::string> fileLines = {"FULL:7#RAND", "FULL:8#RAND", "FULL:9#RAND", "",
                                                "EXCL:1#LAST"};
    const auto file = Dir / "other.lsc";
    quintela::test::WriteFileBytes(file, fileBytes);
    const auto empty = Dir / "empty.lsc";
    quintela::test::WriteFileBytes(empty, "");

    struct Case {
        std::vector<std::string> Before;
        const char* Command;
        std::filesystem::path File;
        std::vector<std::string> After;
    };
    auto concat = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Open replaces the list. Load appends the file after a "" separator, which is added only when
    // the list has lines and doesn't already end in a separator. An empty file loads nothing, and
    // opening it empties the list.
    const std::vector<Case> cases = {
        {NumberedLines(2), "ScriptOpen", file, fileLines},
        {NumberedLines(2), "ScriptLoad", file, concat(concat(NumberedLines(2), {""}), fileLines)},
        {concat(NumberedLines(2), {""}), "ScriptLoad", file,
         concat(concat(NumberedLines(2), {""}), fileLines)},
        {{}, "ScriptLoad", file, fileLines},
        {NumberedLines(2), "ScriptLoad", empty, NumberedLines(2)},
        {NumberedLines(2), "ScriptOpen", empty, {}},
    };
    for (const Case& c : cases) {
        // Each case rewrites the working file and reloads the store, so no case depends on the one
        // before it.
        WriteScenarioFile(DataFile(".lss"), c.Before);
        Store().LoadWorking();
        // Answers the next file dialog with this path.
        Script.AnswerFileName(QString::fromStdString(c.File.string()));
        ASSERT_TRUE(Window->Actions().Trigger(c.Command));
        EXPECT_EQ(Lines(), c.After) << c.Command << " " << c.File.filename() << " into " << c.Before.size();
        ExpectFileEqualsList();
        EXPECT_TRUE(Script.Messages().empty());
    }
}

TEST_F(ScenarioPage, UnreadableOrCancelledFileLeavesTheScenarioAlone) {
    OpenWith(NumberedLines(2));
    // An empty name stands for a cancelled file dialog, so it must neither report anything nor
    // change the list.
    Script.AnswerFileName("");
    ASSERT_TRUE(Window->Actions().Trigger("ScriptOpen"));
    const auto missing = Dir / "missing.lsc";
    Script.AnswerFileName(QString::fromStdString(missing.string()));
    ASSERT_TRUE(Window->Actions().Trigger("ScriptLoad"));

    EXPECT_EQ(Lines(), NumberedLines(2));
    ExpectFileEqualsList();
    // The single message comes from the missing file; the cancelled dialog adds none.
    ASSERT_EQ(Script.Messages().size(), 1u);
    EXPECT_EQ(Script.Messages()[0].Title, "Ошибка");
    EXPECT_TRUE(Script.Messages()[0].Text.startsWith(
        QString::fromStdString("Ошибка чтения файла \"" + missing.string() + "\"!\n\n")))
        << Script.Messages()[0].Text.toStdString();
    // A failed read still releases the busy counter, so the commands are usable again.
    EXPECT_EQ(Window->Engine().Busy().Value(), 0);
}

TEST_F(ScenarioPage, SaveWritesTheListToTheChosenFileOnly) {
    OpenWith(SampleScenario());
    const std::string working = quintela::test::ReadFileBytes(DataFile(".lss"));
    const auto file = Dir / "copy.lsc";
    Script.AnswerFileName(QString::fromStdString(file.string()));
    ASSERT_TRUE(Window->Actions().Trigger("ScriptSave"));
    EXPECT_EQ(ReadScenarioFile(file), SampleScenario());
    const std::string bytes = quintela::test::ReadFileBytes(file);
    // The saved copy is byte-for-byte the same as the working file.
    EXPECT_EQ(bytes, working) << "the same format as the working scenario";
    // "Вторая" in Windows-1251, then the separator line.
    EXPECT_NE(bytes.find("|\xC2\xF2\xEE\xF0\xE0\xFF\r\n\r\nCURR:0"), std::string::npos);
    // Every line ends in CR LF, the last one too.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    // The parent folder doesn't exist, so the write fails and is reported, and the list is left
    // alone.
    const auto unwritable = Dir / "no-such-folder" / "copy.lsc";
    Script.AnswerFileName(QString::fromStdString(unwritable.string()));
    ASSERT_TRUE(Window->Actions().Trigger("ScriptSave"));
    ASSERT_EQ(Script.Messages().size(), 1u);
    EXPECT_TRUE(Script.Messages()[0].Text.startsWith(
        QString::fromStdString("Ошибка записи в файл \"" + unwritable.string() + "\"!\n\n")));
    EXPECT_EQ(Lines(), SampleScenario());
}

TEST_F(ScenarioPage, UnreadableWorkingScenarioIsReportedAndTheStartGoesOn) {
    // A folder in place of the working file makes it unreadable.
    std::filesystem::create_directory(DataFile(".lss"));
    Script.AnswerYesNo(false);  // the draw download offered at the end of the start
    // The window is built here instead of through Open, so the failing start itself can be
    // watched.
    Window = std::make_unique<TFormMain>(Dir.Path(), TCommandLine{}, TStartMode::Manual);
    EXPECT_EQ(Window->RunPhase2(), TPhase2Result::Interactive) << "the steps after the scenario ran";
    ASSERT_EQ(Script.Messages().size(), 1u);
    EXPECT_TRUE(Script.Messages()[0].Text.startsWith("Ошибка чтения файла"));
    // After the error the store starts with no lines.
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ScenarioPage, LogFlagIsToggledKeptInTheLayoutAndRestored) {
    OpenWith({});
    QAction* toggle = Action("LogToggle");
    ASSERT_TRUE(toggle->isCheckable());
    EXPECT_FALSE(toggle->isChecked());
    ASSERT_TRUE(Window->Actions().Trigger("LogToggle"));
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(Window->Engine().ScriptLog().Enabled());
    // The flag is written at once to the layout file as ScriptLogEnabled=1.
    EXPECT_NE(quintela::test::ReadFileBytes(DataFile(".frm")).find("ScriptLogEnabled=1"), std::string::npos);

    // Reopening reads the flag back from the layout file into both the log and the checked action.
    Close();
    Open();
    EXPECT_TRUE(Window->Engine().ScriptLog().Enabled());
    EXPECT_TRUE(Action("LogToggle")->isChecked());
    ASSERT_TRUE(Window->Actions().Trigger("LogToggle"));
    EXPECT_FALSE(Window->Engine().ScriptLog().Enabled());
    EXPECT_NE(quintela::test::ReadFileBytes(DataFile(".frm")).find("ScriptLogEnabled=0"), std::string::npos);
}

TEST_F(ScenarioPage, LogsDeleteRemovesOnlyLogFilesAndReports) {
    OpenWith({});
    ASSERT_TRUE(Window->Actions().Trigger("LogsDelete"));
    ASSERT_EQ(Script.Messages().size(), 1u);
    EXPECT_EQ(Script.Messages()[0].Title, "Информация");
    EXPECT_EQ(Script.Messages()[0].Text, "Файлы журналов не найдены!");

    // Clears the first report, so the size check below counts only the second run's messages.
    Script.ClearRecords();
    // Log names that differ only in letter case are both removed, while a plain .txt with another
    // name is kept.
    for (const char* name :
         {"ScriptLog_2024-03-05-21-07-09.txt", "scriptlog_2024-03-06-10-00-00.TXT", "notes.txt"})
        quintela::test::WriteFileBytes(Dir / name, "x");
    ASSERT_TRUE(Window->Actions().Trigger("LogsDelete"));
    EXPECT_FALSE(std::filesystem::exists(Dir / "ScriptLog_2024-03-05-21-07-09.txt"));
    EXPECT_FALSE(std::filesystem::exists(Dir / "scriptlog_2024-03-06-10-00-00.TXT"));
    EXPECT_TRUE(std::filesystem::exists(Dir / "notes.txt"));
    ASSERT_EQ(Script.Messages().size(), 1u);
    EXPECT_EQ(Script.Messages()[0].Title, "Информация");
    // The report closes with its totals: two files found and two handled.
    EXPECT_TRUE(Script.Messages()[0].Text.endsWith(
        "\n\nВсего - 2, обработано - 2, пропущено - 0, предупреждений - 0, ошибок - 0."))
        << Script.Messages()[0].Text.toStdString();
}

TEST_F(ScenarioPage, CommandsHaveTheirCaptionsAndShortcuts) {
    OpenWith({});
    struct Case {
        const char* Name;
        const char* Caption;
        QKeySequence Shortcut;
    };
    // An empty QKeySequence marks a command with no shortcut.
    const std::vector<Case> cases = {
        {"ScriptOpen", "Открыть", QKeySequence(Qt::CTRL | Qt::Key_J)},
        {"ScriptSave", "Сохранить", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {"ScriptLoad", "Добавить сценарий", {}},
        {"ScriptAdd", "Добавить фильтры", QKeySequence(Qt::CTRL | Qt::Key_Insert)},
        {"ScriptEmpty", "Добавить разделитель", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Insert)},
        {"ScriptClone", "Клонировать", QKeySequence(Qt::CTRL | Qt::Key_K)},
        {"ScriptEdit", "Изменить", QKeySequence(Qt::CTRL | Qt::Key_Enter)},
        {"ScriptDel", "Удалить", QKeySequence(Qt::CTRL | Qt::Key_Delete)},
        {"ScriptClr", "Удалить все", {}},
        {"ScriptUp", "Переместить вверх", QKeySequence(Qt::CTRL | Qt::Key_Up)},
        {"ScriptDown", "Переместить вниз", QKeySequence(Qt::CTRL | Qt::Key_Down)},
        {"LogToggle", "Журнал выполнения сценария", {}},
        {"LogsDelete", "Удалить журналы выполнения сценариев", {}},
    };
    for (const Case& c : cases) {
        QAction* action = Action(c.Name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromUtf8(c.Caption)) << c.Name;
        EXPECT_EQ(action->shortcut(), c.Shortcut) << c.Name;
        // Every command is also reachable from the page's context menu.
        EXPECT_TRUE(Page().ContextMenu()->actions().contains(action)) << c.Name;
    }
    // Qt::Key_Enter is the keypad key and Qt::Key_Return the main one, so Edit takes both as
    // alternate shortcuts.
    EXPECT_TRUE(Action("ScriptEdit")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Return)));
}

}  // namespace
}  // namespace quintela::gui::test
