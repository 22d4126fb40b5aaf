// Start-up, shut-down and the layout file of the main window; the option commands.
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTabWidget>

#include "app/engine.h"
#include "gui_fixture.h"
#include "settings/stakes_file_handle.h"

namespace quintela::gui::test {
namespace {

using MainWindowTest = TMainWindowTest;

// Start-up runs in two phases. Constructing the window leaves the archive empty, and RunPhase2
// loads it, asks the download question and becomes interactive.
TEST_F(MainWindowTest, StartUpLoadsTheArchiveAndNamesTheVersion) {
    WriteDrawsFile(Dir.Path(), SampleDraws(12));
    // Queues a "no" answer to the download question, so no download runs; AllAnswersUsed later
    // confirms that the answer was consumed.
    Script.AnswerYesNo(false);
    Window = std::make_unique<TFormMain>(Dir.Path(), TCommandLine{}, TStartMode::Manual);
    EXPECT_EQ(Window->Phase1Result(), TPhase1Result::StartTimer);
    EXPECT_EQ(Window->Engine().Archive().Count(), 0) << "the archive is phase 2's";
    EXPECT_EQ(Window->RunPhase2(), TPhase2Result::Interactive);

    ASSERT_EQ(Script.Questions().size(), 1u) << "the draw download is offered";
    EXPECT_TRUE(Script.Questions()[0].Text.startsWith("Обновить список тиражей?"));
    EXPECT_TRUE(Script.AllAnswersUsed());
    EXPECT_EQ(DrawsList().model()->rowCount(), 12);
    EXPECT_TRUE(Window->windowTitle().contains(" версия "));
    EXPECT_EQ(Window->LeftPages()->tabText(0), "Архив тиражей");
    EXPECT_FALSE(Window->ProgramEnded());
    EXPECT_TRUE(Window->Engine().StakesFile().IsOpen());
}

TEST_F(MainWindowTest, SecondCopyInTheSameFolderIsRefusedAndLeavesTheFirstAlone) {
    WriteDrawsFile(Dir.Path(), SampleDraws(3));
    Open();
    // Setting a width and closing gives the layout file known contents. The first window is then
    // reopened, so it holds the data files while the copy starts.
    DrawsList().setColumnWidth(0, 111);
    Close();
    const std::string layout = quintela::test::ReadFileBytes(DataFile(".frm"));
    Open();

    // The copy's messages and questions are read from this second script, apart from the first
    // window's.
    TDialogScript second;
    TFormMain copy(Dir.Path(), TCommandLine{}, TStartMode::Manual);
    EXPECT_EQ(copy.RunPhase2(), TPhase2Result::EndProgram);
    EXPECT_TRUE(copy.ProgramEnded());
    ASSERT_EQ(second.Messages().size(), 1u);
    EXPECT_EQ(second.Messages()[0].Title, "Ошибка");
    EXPECT_TRUE(
        second.Messages()[0].Text.startsWith("Невозможно получить монопольный доступ к файлам данных!\n\n"));
    EXPECT_TRUE(second.Messages()[0].Text.endsWith("Программа будет закрыта!"));
    EXPECT_TRUE(second.Questions().empty()) << "the refused copy asks nothing more";

    EXPECT_TRUE(Window->Engine().StakesFile().IsOpen());
    EXPECT_EQ(Window->Engine().Archive().Count(), 3);
    // The layout file must be byte-for-byte equal, which shows the refused copy wrote nothing when
    // it ended.
    EXPECT_EQ(quintela::test::ReadFileBytes(DataFile(".frm")), layout)
        << "the refused copy keeps its hands off";
}

TEST_F(MainWindowTest, ColumnWidthsPlacementAndPanelWidthComeBack) {
    WriteDrawsFile(Dir.Path(), SampleDraws(3));
    Open();
    // With a position of 40,50 and a size of 900x600, the stored NormPos is left,top,right,bottom:
    // 40+900=940 and 50+600=650.
    Window->setGeometry(40, 50, 900, 600);
    Window->show();
    // The left pane is set to 333 pixels and is expected back as LeftPanelWidth=333.
    Window->Splitter()->setSizes({333, 567});
    // Ten column widths for the draws list. The first one, 71, must appear in the file as
    // lvDraws.Column0.
    const std::vector<int> widths{71, 33, 34, 35, 36, 37, 38, 39, 55, 120};
    DrawsList().SetColumnWidths(widths);
    Close();

    const std::string layout = quintela::test::ReadFileBytes(DataFile(".frm"));
    EXPECT_NE(layout.find("[TFormMain]"), std::string::npos);
    EXPECT_NE(layout.find("lvDraws.Column0=71"), std::string::npos);
    EXPECT_NE(layout.find("NormPos=40,50,940,650"), std::string::npos);
    EXPECT_NE(layout.find("LeftPanelWidth=333"), std::string::npos);

    Open();
    EXPECT_EQ(DrawsList().ColumnWidths(), widths);
    EXPECT_EQ(Window->geometry(), QRect(40, 50, 900, 600));
    // The splitter size is checked only after the window is shown restored.
    Window->ShowRestored();
    EXPECT_EQ(Window->Splitter()->sizes().value(0), 333);
}

TEST_F(MainWindowTest, OptionCommandsWriteTheLayoutAtOnce) {
    Open();
    struct TCase {
        const char* Action;
        const char* Written;
        bool CheckedAfter;
    };
    // Each trigger must write its key to the layout file at once, with no Close. The two toggles
    // end unchecked with 0 written, and each download mode ends checked.
    const TCase cases[] = {
        {"ViewColorCombs", "ColorCombs=0", false},         {"AutoSelfUpdate", "AutoUpdates=0", false},
        {"AutoDownload1", "DownloadDrawsOnStart=1", true}, {"AutoDownload2", "DownloadDrawsOnStart=2", true},
        {"AutoDownload0", "DownloadDrawsOnStart=0", true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Window->Actions().Trigger(c.Action)) << c.Action;
        EXPECT_NE(quintela::test::ReadFileBytes(DataFile(".frm")).find(c.Written), std::string::npos)
            << c.Action;
        EXPECT_EQ(Action(c.Action)->isChecked(), c.CheckedAfter) << c.Action;
    }
    // After AutoDownload0 is triggered last, the other two modes are unchecked, so the three act
    // as one exclusive choice.
    EXPECT_FALSE(Action("AutoDownload1")->isChecked());
    EXPECT_FALSE(Action("AutoDownload2")->isChecked());
}

// With mode 2 stored, start-up asks no download question, unlike the default start in the first
// test, and the mode 2 item is checked.
TEST_F(MainWindowTest, DownloadModeTwoAsksNothingAtStartUp) {
    quintela::test::WriteFileBytes(DataFile(".frm"), "[TFormMain]\r\nDownloadDrawsOnStart=2\r\n");
    Window = std::make_unique<TFormMain>(Dir.Path(), TCommandLine{}, TStartMode::Manual);
    Window->RunPhase2();
    EXPECT_TRUE(Script.Questions().empty());
    EXPECT_TRUE(Action("AutoDownload2")->isChecked());
}

// A close while busy is held off. After Lower and one round of events, the deferred close takes
// place.
TEST_F(MainWindowTest, ExitClosesTheWindowButNotWhileBusy) {
    Open();
    Window->show();
    Window->Engine().Busy().Raise();
    Window->close();
    EXPECT_TRUE(Window->isVisible()) << "a close while busy waits for the work";
    Window->Engine().Busy().Lower();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Window->isVisible()) << "and happens once the work is done";

    Window->show();
    ASSERT_TRUE(Window->Actions().Trigger("ExitProgram"));
    EXPECT_FALSE(Window->isVisible());
    // The exit command uses the Alt+F4 shortcut.
    EXPECT_EQ(Action("ExitProgram")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
}

TEST_F(MainWindowTest, MenusHoldTheCommandsInTheirOrder) {
    Open();
    QStringList titles;
    for (QAction* a : Window->menuBar()->actions())
        if (a->menu()) titles << a->menu()->title();
    // Other parts add their menus; these keep their places in the fixed order.
    const QStringList ordered{"Файл", "Тиражи", "Вид", "Сервис"};
    // A missing title gives indexOf -1, which fails the first check because last starts at -1.
    // Every later title must appear after the one before it.
    int last = -1;
    for (const QString& title : ordered) {
        const int at = static_cast<int>(titles.indexOf(title));
        EXPECT_GT(at, last) << title.toStdString();
        last = at;
    }
    // Each command must be attached to at least one object, such as its menu.
    for (const char* name : {"DrawsAdd", "DrawsEdit", "DrawsDel", "DrawsInfo", "DrawsSorted", "DrawsImport",
                             "DrawsExport", "EditConfig", "EditShredding", "ExitProgram", "ViewColorDraws", "ViewColorCombs",
                             "AutoSelfUpdate", "AutoDownload0", "AutoDownload1", "AutoDownload2"})
        EXPECT_FALSE(Action(name)->associatedObjects().isEmpty()) << name << " is in a menu";
    EXPECT_EQ(Action("DrawsInfo")->text(), "Сведения о тираже");
    EXPECT_EQ(Action("AutoDownload0")->text(), "По запросу (по умолчанию)");
}

}  // namespace
}  // namespace quintela::gui::test
