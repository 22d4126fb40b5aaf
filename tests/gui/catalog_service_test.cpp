// The catalog windows against the stand-in catalog service: the scenario panel filled and
// reloaded, publishing through the properties dialog, ratings, the confirmed download that
// keeps the working scenario, and the systems list refreshed, downloaded and deleted.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <stdexcept>

#include "app/engine.h"
#include "catalog/catalog_client.h"
#include "catalog/catalog_user_dialog.h"
#include "catalog/script_catalog_commands.h"
#include "catalog/script_catalog_panel.h"
#include "catalog/script_public_dialog.h"
#include "catalog/script_ratings_window.h"
#include "catalog/system_catalog.h"
#include "catalog_window_fixture.h"
#include "scenario/scenario_page.h"
#include "scenario/scenario_store.h"
#include "scenario_fixture.h"
#include "systems/local_systems.h"
#include "systems/system_dialog.h"
#include "systems/system_folder.h"
#include "systems/system_list_edit.h"
#include "systems/systems_page.h"

namespace quintela::gui::test {
namespace {

using CatalogServiceTest = TCatalogWindowTest;

// Entry 5 is foreign and public, with markup in its title and a two-line script whose first line
// has CLR. Entry 9 is the user's own private entry for this program: its mail differs from
// UserMail only in letter case, its hwdid is M1, and its lcid is 1033. Entry 11 is public but
// tagged with an app_guid other than CatalogAppId. The one rating of entry 5 has markup in its
// notes.
const std::string ScriptsSeed = std::string(R"({"scripts": [
  {"id": 5, "title": "Суммы <b>жирно</b>", "descr": "чужой", "script": "FULL#RAND#CLR| NUMS:1| | | | | | |a\nFULL#RAND| SUMS:2| | | | | | |b",
   "author": "Пётр", "mail": "other@test.example", "hwdid": "H2", "uniapps": 1, "publics": 1,
   "created": "2026-01-02 03:04:05", "downloads": 7},
  {"id": 9, "title": "Мой", "author": "Иван", "mail": "ME@test.example", "hwdid": "M1", "uniapps": 0, "publics": 0,
   "app_guid": ")") + CatalogAppId +
                                R"(", "lcid": 1033},
  {"id": 11, "title": "Занято", "author": "Пётр", "mail": "other@test.example", "hwdid": "H2", "uniapps": 0,
   "publics": 1, "app_guid": "{00000000-0000-0000-0000-000000000000}"}],
 "ratings": [{"scr_id": 5, "name": "Анна", "mail": "a@test.example", "rate": 5, "notes": "<i>спасибо</i>",
   "created": "2026-02-03 04:05:06", "app_name": "Quintela_5r50", "app_ver": "1.2"}]})";

TEST_F(CatalogServiceTest, ThePanelFillsFromTheServiceAndKeepsTheSelectionAcrossReloads) {
    Start(ScriptsSeed);
    EXPECT_EQ(Requests("/scripts/scr_getlist.php"), 0u) << "nothing is asked at start";
    ASSERT_TRUE(Trigger("ScriptLibraryRefresh"));
    // The trailing ampersand in "fltid=1&" stops a longer value such as fltid=12 from matching.
    EXPECT_NE(LastBody("/scripts/scr_getlist.php").find("fltid=1&"), std::string::npos) << "index 2 sends 1";
    ASSERT_EQ(Panel().List()->model()->rowCount(), 3);
    // Rows are located by id because the test does not fix the panel's sort order. PanelRowOf
    // changes the selection while it searches.
    const int foreign = PanelRowOf(5), own = PanelRowOf(9), other = PanelRowOf(11);
    ASSERT_GE(foreign, 0);
    ASSERT_GE(own, 0);
    ASSERT_GE(other, 0);
    struct TCell {
        int Row, Column;
        QString Text;
    };
    // Columns as checked here. Column 0 is the kind (Общий or Мой) and column 1 is the title, kept
    // as written, markup included. Column 2 is the author. Column 3 is the program: Универсальный
    // for uniapps 1, otherwise the program name. Column 5 is the language: RUS for an entry with
    // no lcid, ENU for lcid 1033. Column 10 is downloads and column 12 is the description. Column
    // 9, the rating, is empty for the unrated own row.
    const TCell cells[] = {{foreign, 0, "Общий"},
                           {foreign, 1, "Суммы <b>жирно</b>"},
                           {foreign, 2, "Пётр"},
                           {foreign, 3, "Универсальный"},
                           {foreign, 5, "RUS"},
                           {foreign, 10, "7"},
                           {foreign, 12, "чужой"},
                           {own, 0, "Мой"},
                           {own, 3, "Quintela_5r50"},
                           {own, 5, "ENU"},
                           {own, 9, ""}};
    for (const TCell& c : cells) EXPECT_EQ(PanelCell(c.Row, c.Column), c.Text) << c.Row << "/" << c.Column;
    // Only the length is compared because the text depends on the local time zone. Nineteen
    // characters fit a full date and time to the second.
    EXPECT_EQ(PanelCell(foreign, 6).size(), 19) << "a local date-time";
    // Renders the 16-pixel icon of column 0, so public and private rows can be told apart by
    // image.
    const auto image = [this](int row) {
        return Panel()
            .List()
            ->model()
            ->index(row, 0)
            .data(Qt::DecorationRole)
            .value<QIcon>()
            .pixmap(16)
            .toImage();
    };
    EXPECT_NE(image(foreign), image(own)) << "public and private rows differ";

    // UpdateAll follows each selection change because the enabling rules are only evaluated on an
    // update or a trigger.
    Panel().List()->SelectRow(own);
    Window->Actions().UpdateAll();
    EXPECT_TRUE(Enabled("ScriptLibraryDelete")) << "own and made for this program";
    Panel().List()->SelectRow(other);
    Window->Actions().UpdateAll();
    EXPECT_FALSE(Enabled("ScriptLibraryDownload")) << "made for another program";
    // The refresh asks the service again, and the panel then finds entry 11 by id and selects it
    // once more.
    EXPECT_TRUE(Trigger("ScriptLibraryRefresh"));
    EXPECT_EQ(Panel().SelectedId(), 11) << "the selection survives the reload";

    // activated is emitted by hand because setCurrentIndex does not emit it. The emitted signal
    // sends fltid=2, and the list shrinks to entry 9.
    Panel().Filter()->setCurrentIndex(3);
    emit Panel().Filter()->activated(3);
    EXPECT_NE(LastBody("/scripts/scr_getlist.php").find("fltid=2&"), std::string::npos);
    ASSERT_EQ(Panel().List()->model()->rowCount(), 1) << "only mine";
    EXPECT_EQ(PanelCell(0, 1), "Мой");
    EXPECT_EQ(Panel().SelectedId(), -1) << "the selected entry is no longer listed";
    // The chosen filter index is stored in the form settings file as ScriptLibraryFilter=3.
    EXPECT_NE(quintela::test::ReadFileBytes(DataFile(".frm")).find("ScriptLibraryFilter=3"),
              std::string::npos);
    EXPECT_TRUE(Script.Messages().empty());
}

TEST_F(CatalogServiceTest, PublishingChecksTitleThenFreeTitleThenAuthorAndAddsTheRow) {
    Start(ScriptsSeed, SampleScenario());
    ASSERT_TRUE(Trigger("ScriptLibraryRefresh"));
    std::vector<QString> messages;
    // The handler presses Send four times in one dialog. After each press it records the text of
    // the message that appeared, or an empty string when none did.
    Script.HandleDialog([&](QDialog& d) {
        auto& dialog = dynamic_cast<TFormScrPublic&>(d);
        EXPECT_EQ(dialog.AuthorEdit()->text(), "Иван") << "the user's name";
        const auto press = [&] {
            const size_t before = Script.Messages().size();
            dialog.SendButton()->click();
            messages.push_back(Script.Messages().size() > before ? Script.Messages().back().Text : QString());
        };
        // The title starts empty and the author is cleared, yet the first message is about the
        // title. This shows that the title is checked before the author.
        dialog.AuthorEdit()->clear();
        press();
        // "занято" differs from the seed's "Занято" only in letter case, and the title check still
        // reports it as taken.
        dialog.TitleEdit()->setText("занято");
        press();
        dialog.TitleEdit()->setText("Новый \"сценарий\"");
        press();
        dialog.AuthorEdit()->setText("Иван И.");
        press();
    });
    ASSERT_TRUE(Trigger("ScriptLibraryUpload"));
    const std::vector<QString> expected = {
        "Название сценария должно быть указано обязательно!",
        "Сценарий с таким названием уже существует!\nВыберите другое название.",
        "Имя автора должно быть указано обязательно!", ""};
    EXPECT_EQ(messages, expected);
    // Presses two to four each ask scr_chktitle. The first press has no title and stops before any
    // request.
    EXPECT_EQ(Requests("/scripts/scr_chktitle.php"), 3u)
        << "every press with a title asks; the empty one does not";
    // scr_id=-1 marks a new entry, both in the title check and in the upload.
    EXPECT_NE(LastBody("/scripts/scr_chktitle.php").find("scr_id=-1&"), std::string::npos);
    const std::string put = LastBody("/scripts/scr_putscript.php");
    EXPECT_NE(put.find("del_mode=0&scr_id=-1&"), std::string::npos) << put;
    EXPECT_NE(put.find("scr_publics=1"), std::string::npos) << put;
    // After the upload, the new row is in the list and selected, with an id above the seed's
    // largest, 11.
    const int row = Panel().List()->SelectedRow();
    ASSERT_GE(row, 0) << "the new row is selected";
    EXPECT_GT(Panel().SelectedId(), 11);
    EXPECT_EQ(PanelCell(row, 0), "Мой");
    EXPECT_EQ(PanelCell(row, 1), "Новый \"сценарий\"");
    EXPECT_EQ(PanelCell(row, 2), "Иван И.");

    // What the service keeps is the working scenario, line by line.
    ASSERT_TRUE(Trigger("ScriptLibraryRefresh"));
    // A separate client built with the same identity and CA file reads the stored text back. It
    // must equal the scenario lines joined by "\n", with no trailing newline.
    TCatalogIdentity identity;
    identity.MachineId = MachineId;
    identity.UserMail = UserMail;
    THttpOptions options;
    options.CaFile = Server->CaFile();
    const TCatalogClient client(Server->Url(), identity, options);
    std::string sent;
    for (const std::string& line : SampleScenario()) sent += (sent.empty() ? "" : "\n") + line;
    EXPECT_EQ(TScriptCatalog(client).GetText(Panel().SelectedId()), sent);
}

TEST_F(CatalogServiceTest, RatingsAreSentWithTheCommentTickedAndHiddenEntriesShowAsHidden) {
    Start(ScriptsSeed);
    ASSERT_TRUE(Trigger("ScriptLibraryRefresh"));
    Panel().List()->SelectRow(PanelRowOf(5));
    // The handler fills edComment and accepts, so Rate4 sends scr_id=5, rate_value=4 and the
    // notes.
    Script.HandleDialog([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Комментарий");
        auto* edit = d.findChild<QLineEdit*>("edComment");
        ASSERT_NE(edit, nullptr);
        edit->setText("годится");
        d.accept();
    });
    ASSERT_TRUE(Trigger("ScriptLibraryRate4"));
    EXPECT_NE(LastBody("/scripts/scr_setrate.php").find("scr_id=5&rate_value=4&rate_notes="),
              std::string::npos);
    ASSERT_EQ(Panel().SelectedId(), 5) << "reloaded with the selection";
    // After rating, the panel reloads with entry 5 still selected. Column 9 shows 4 and, after an
    // update, only the Rate4 check mark is set.
    EXPECT_EQ(PanelCell(Panel().List()->SelectedRow(), 9), "4");
    Window->Actions().UpdateAll();
    EXPECT_TRUE(Action("ScriptLibraryRate4")->isChecked());
    EXPECT_FALSE(Action("ScriptLibraryRate5")->isChecked());
    EXPECT_TRUE(Enabled("ScriptLibraryRate0"));

    // Cancelling the comment dialog drops the rating, so no second scr_setrate request is made.
    Script.HandleDialog([](QDialog& d) { d.reject(); });
    ASSERT_TRUE(Trigger("ScriptLibraryRate1"));
    EXPECT_EQ(Requests("/scripts/scr_setrate.php"), 1u) << "a cancelled comment sends nothing";

    // Hiding is sent as rate_value=-1 with empty notes. The default filter then leaves entry 5
    // out, while filter index 1 lists it with Скрытый in the rating column and the Hide action
    // checked.
    ASSERT_TRUE(Trigger("ScriptLibraryHide"));
    EXPECT_NE(LastBody("/scripts/scr_setrate.php").find("rate_value=-1&rate_notes=&"), std::string::npos);
    EXPECT_EQ(PanelRowOf(5), -1) << "the default filter leaves hidden entries out";
    Panel().Filter()->setCurrentIndex(1);
    emit Panel().Filter()->activated(1);
    const int row = PanelRowOf(5);
    ASSERT_GE(row, 0);
    EXPECT_EQ(PanelCell(row, 9), "Скрытый");
    Window->Actions().UpdateAll();
    EXPECT_TRUE(Action("ScriptLibraryHide")->isChecked());
    EXPECT_FALSE(Action("ScriptLibraryRate4")->isChecked());

    // The ratings window lists Анна's rating only, not the hide. Its notes appear exactly as sent,
    // markup included.
    Script.HandleDialog([](QDialog& d) {
        auto& window = dynamic_cast<TScriptRatingsWindow&>(d);
        EXPECT_EQ(window.windowTitle(), "Оценки пользователей");
        const QAbstractItemModel* model = window.List()->model();
        ASSERT_EQ(model->rowCount(), 1) << "Анна's; the hide is no rating";
        EXPECT_EQ(model->headerData(5, Qt::Horizontal).toString(), "Комментарии");
        EXPECT_EQ(model->index(0, 0).data().toString(), "Анна");
        EXPECT_EQ(model->index(0, 1).data().toString(), "5");
        EXPECT_EQ(model->index(0, 5).data().toString(), "<i>спасибо</i>");
    });
    ASSERT_TRUE(Trigger("ScriptLibraryRates"));
    EXPECT_TRUE(Script.AllAnswersUsed());
    EXPECT_TRUE(Script.Messages().empty());
}

TEST_F(CatalogServiceTest, ADownloadReplacesTheWorkingScenarioOnlyAfterYesAndKeepsTheOldOne) {
    const std::vector<std::string> old = SampleScenario();
    Start(ScriptsSeed, old);
    ASSERT_TRUE(Trigger("ScriptLibraryRefresh"));
    Panel().List()->SelectRow(PanelRowOf(5));
    // Path of the backup copy of the working scenario, which is written only after a yes.
    const std::filesystem::path backup = Dir / "Quintela_5r50-old.lss";

    // First the answer is no. One question is asked with No as the default; it names the backup
    // file and warns that the first line has CLR. The working lines stay as they were and no
    // backup is written.
    Script.AnswerYesNo(false);
    ASSERT_TRUE(Trigger("ScriptLibraryDownload"));
    ASSERT_EQ(Script.Questions().size(), 1u);
    const QString question = Script.Questions()[0].Text;
    EXPECT_FALSE(Script.Questions()[0].DefaultYes);
    EXPECT_TRUE(question.contains("\"Quintela_5r50-old.lss\"")) << question.toStdString();
    EXPECT_TRUE(question.contains("удаляет все ставки")) << "its first line has CLR";
    EXPECT_EQ(Lines(), old);
    EXPECT_FALSE(std::filesystem::exists(backup));

    // After a yes, the page and the working file both hold the script split at "\n" into two
    // lines. The backup holds the old scenario, and the status panel counts two lines.
    Script.AnswerYesNo(true);
    ASSERT_TRUE(Trigger("ScriptLibraryDownload"));
    const std::vector<std::string> downloaded = {"FULL#RAND#CLR| NUMS:1| | | | | | |a",
                                                 "FULL#RAND| SUMS:2| | | | | | |b"};
    EXPECT_EQ(Lines(), downloaded);
    EXPECT_EQ(WorkingFileLines(), downloaded);
    EXPECT_EQ(ReadScenarioFile(backup), old);
    EXPECT_EQ(Page().StatusPanelText(0), "Строк: 2");
    EXPECT_TRUE(Script.Messages().empty());
}

TEST_F(CatalogServiceTest, AFailedRequestShowsThePartsMessageWithTheServicesText) {
    Start(
        R"({"scripts": [{"id": 5, "title": "Битый", "script": "x", "fault": "bad_base64", "uniapps": 1}]})");
    ASSERT_TRUE(Trigger("ScriptLibraryRefresh"));
    Panel().List()->SelectRow(0);
    ASSERT_TRUE(Trigger("ScriptLibraryDownload"));
    ASSERT_EQ(Script.Messages().size(), 1u);
    EXPECT_EQ(Script.Messages()[0].Title, "Ошибка");
    EXPECT_TRUE(Script.Messages()[0].Text.startsWith("Ошибка загрузки online-сценария!\n\n"))
        << Script.Messages()[0].Text.toStdString();
    // The message must be longer than its heading alone, which proves the service's text was
    // appended.
    EXPECT_GT(Script.Messages()[0].Text.size(), QString("Ошибка загрузки online-сценария!\n\n").size());
    EXPECT_TRUE(Script.Questions().empty());
    // The failure must not leave the engine marked busy.
    EXPECT_FALSE(Window->Engine().Busy().IsBusy());
}

// Entry 42 belongs to the user (author Иван, hwdid M1) and has two combinations. Entry 43 is
// foreign and has a url.
const std::string SystemsSeed = R"({"systems": [
  {"id": 42, "nums": 6, "olap": 3, "csize": 2, "title": "Шесть", "descr": "своя", "author": "Иван",
   "mail": "me@test.example", "hwdid": "M1", "clist": "1 2 3 4 5\r\n2 3 4 5 6", "created": "2026-01-02 03:04:05"},
  {"id": 43, "nums": 7, "olap": 2, "csize": 1, "title": "Семь", "author": "Пётр", "mail": "other@test.example",
   "hwdid": "H2", "clist": "1 2 3 4 7", "created": "2026-01-05 03:04:05", "url": "https://example.org/7"}]})";

TEST_F(CatalogServiceTest, SystemsAreListedWithTheLocalOnesDownloadedRefreshedAndDeleted) {
    const std::filesystem::path folder = SystemsFolder(Dir.Path());
    std::filesystem::create_directories(folder);
    // A local system file exists before the window opens. Without a refresh, the list shows only
    // this file.
    quintela::test::WriteFileBytes(folder / "5-08-2_0000.dat", "1 2 3 4 8\r\n");
    Start(SystemsSeed);
    Window->RightPages()->setCurrentWidget(Systems().Widget());
    ASSERT_EQ(Systems().List()->model()->rowCount(), 1) << "offline: the local system only";
    ASSERT_TRUE(Trigger("SystemsRefresh"));
    // After the refresh, the two service rows come first and the local file stays as the third
    // row, marked Загружена. Column 2 shows nums with two digits, so 6 reads 06.
    ASSERT_EQ(Systems().List()->model()->rowCount(), 3);
    EXPECT_EQ(SystemCell(0, 0), "Шесть");
    EXPECT_EQ(SystemCell(0, 2), "06");
    EXPECT_EQ(SystemCell(0, 6), "");
    EXPECT_EQ(SystemCell(1, 10), "https://example.org/7");
    EXPECT_EQ(SystemCell(2, 0), "5-08-2_0000.dat") << "the local one stays listed";
    EXPECT_EQ(SystemCell(2, 6), "Загружена");

    TVirtualListView& list = *Systems().List();
    // Both service rows are selected, and the download makes one sys_getdata request per row.
    list.SelectRow(0);
    list.selectionModel()->select(list.model()->index(1, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_TRUE(Trigger("SystemsDownload"));
    EXPECT_EQ(Requests("/scripts/sys_getdata.php"), 2u) << "every selected row";
    EXPECT_EQ(SystemCell(0, 6), "Загружена");
    EXPECT_EQ(SystemCell(1, 6), "Загружена");
    // File names follow the entry's fields: 42 with nums 6 and olap 3 becomes 5-06-3_0042.dat, and
    // 43 with nums 7 and olap 2 becomes 5-07-2_0043.dat. Every number is written with two digits,
    // and every line ends in CRLF.
    EXPECT_EQ(quintela::test::ReadFileBytes(folder / "5-06-3_0042.dat"),
              "01 02 03 04 05\r\n02 03 04 05 06\r\n");
    EXPECT_TRUE(std::filesystem::exists(folder / "5-07-2_0043.dat"));

    // A refresh downloads again only the files whose time differs from the entry's. The first
    // refresh asks nothing. After the time of 43's file is set to 1'600'000'000 seconds, the next
    // refresh fetches it again without adding duplicate rows.
    ASSERT_TRUE(Trigger("SystemsRefresh"));
    EXPECT_EQ(Requests("/scripts/sys_getdata.php"), 2u) << "files with the entry's time are kept";
    std::filesystem::last_write_time(folder / "5-07-2_0043.dat", SecondsFileTime(1'600'000'000));
    ASSERT_TRUE(Trigger("SystemsRefresh"));
    EXPECT_EQ(Requests("/scripts/sys_getdata.php"), 3u) << "a file of another time is downloaded again";
    ASSERT_EQ(Systems().List()->model()->rowCount(), 3) << "no duplicate of the loaded rows";

    // Delete is enabled only for the user's own system. A no sends nothing, while a yes sends
    // del_mode=1 with an empty clist, removes the local file and drops the row.
    list.ClearSelection();
    list.SelectRow(1);
    Window->Actions().UpdateAll();
    EXPECT_FALSE(Enabled("SystemsDel")) << "a foreign system";
    list.ClearSelection();
    list.SelectRow(0);
    Window->Actions().UpdateAll();
    ASSERT_TRUE(Enabled("SystemsDel"));
    Script.AnswerYesNo(false);
    ASSERT_TRUE(Trigger("SystemsDel"));
    EXPECT_EQ(Script.Questions().back().Text, "Вы действительно хотите удалить систему \"Шесть\"?");
    EXPECT_EQ(Requests("/scripts/sys_putdata.php"), 0u);
    Script.AnswerYesNo(true);
    ASSERT_TRUE(Trigger("SystemsDel"));
    const std::string put = LastBody("/scripts/sys_putdata.php");
    EXPECT_NE(put.find("del_mode=1&sys_id=42&"), std::string::npos) << put;
    EXPECT_NE(put.find("&clist=&"), std::string::npos) << put;
    EXPECT_FALSE(std::filesystem::exists(folder / "5-06-3_0042.dat")) << "the local file goes too";
    ASSERT_EQ(Systems().List()->model()->rowCount(), 2);
    EXPECT_EQ(SystemCell(0, 0), "Семь");
    EXPECT_TRUE(Script.Messages().empty());
    EXPECT_TRUE(Script.AllAnswersUsed());
}

TEST_F(CatalogServiceTest, WithoutAMailTheUserIsAskedFirstAndTheAnswerIsKept) {
    Start(ScriptsSeed, SampleScenario());
    // The name and mail in the settings are emptied after the window opens, so the upload must ask
    // for them first. Cancelling that dialog ends the command with no publish dialog.
    WriteCatalogUser(DataFile(".ini"), "", "");
    EXPECT_EQ(Action("CatalogUser")->text(), "Данные пользователя...");
    Script.HandleDialog([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Данные пользователя");
        d.reject();
    });
    ASSERT_TRUE(Trigger("ScriptLibraryUpload"));
    EXPECT_TRUE(Script.AllAnswersUsed()) << "no publish dialog after a cancel";

    // Two handlers are queued in order. The user dialog gets a name and a mail with spaces around
    // it. The publish dialog must then show the new name as author, and it is cancelled.
    Script.HandleDialog([](QDialog& d) {
        auto& dialog = dynamic_cast<TCatalogUserDialog&>(d);
        dialog.NameEdit()->setText("Олег");
        dialog.MailEdit()->setText(" oleg@test.example ");
        d.accept();
    });
    Script.HandleDialog([](QDialog& d) {
        EXPECT_EQ(dynamic_cast<TFormScrPublic&>(d).AuthorEdit()->text(), "Олег");
        d.reject();
    });
    ASSERT_TRUE(Trigger("ScriptLibraryUpload"));
    EXPECT_TRUE(Script.AllAnswersUsed());
    // The mail is stored trimmed. Because the publish dialog was cancelled, nothing is uploaded.
    const TCatalogSettings settings = ReadCatalogSettings(DataFile(".ini"));
    EXPECT_EQ(settings.UserName, "Олег");
    EXPECT_EQ(settings.UserMail, "oleg@test.example");
    EXPECT_EQ(Requests("/scripts/scr_putscript.php"), 0u);
}

TEST_F(CatalogServiceTest, SystemsAreAddedAndOnlyOwnOnesChanged) {
    Start(SystemsSeed);
    Window->RightPages()->setCurrentWidget(Systems().Widget());
    ASSERT_TRUE(Trigger("SystemsRefresh"));
    // Rows are found by title because adding a system can move them.
    const auto rowTitled = [this](const QString& title) {
        for (int row = 0; row < Systems().List()->model()->rowCount(); ++row)
            if (SystemCell(row, 0) == title) return row;
        return -1;
    };
    Script.HandleDialog([](QDialog& d) {
        auto& dialog = dynamic_cast<TSystemDialog&>(d);
        EXPECT_EQ(dialog.AuthorEdit()->text(), "Иван") << "the user's name";
        dialog.TitleEdit()->setText("Новая");
        dialog.BlockEdit()->setText("3");
        dialog.DescriptionEdit()->setPlainText("проба");
        // NormaliseList is called before OK is pressed. The request for this two-line list with
        // block 3 carries sys_id=-1, nums=6, clen=5 and olap=3.
        dialog.ListEdit()->setPlainText("1 2 3 4 5\n2 3 4 5 6");
        dialog.NormaliseList();
        dialog.OkButton()->click();
    });
    ASSERT_TRUE(Trigger("SystemsAdd"));
    const std::string added = LastBody("/scripts/sys_putdata.php");
    EXPECT_NE(added.find("del_mode=0&sys_id=-1&nums=6&clen=5&olap=3&"), std::string::npos) << added;
    const int row = rowTitled("Новая");
    ASSERT_GE(row, 0);
    EXPECT_EQ(Systems().List()->SelectedRow(), row) << "the new row is selected";
    EXPECT_EQ(SystemCell(row, 1), "Иван");

    Systems().List()->ClearSelection();
    Systems().List()->SelectRow(rowTitled("Семь"));
    // A foreign system opens view-only: OK is hidden, and closing sends nothing, so the put count
    // stays at one.
    Script.HandleDialog([](QDialog& d) {
        auto& dialog = dynamic_cast<TSystemDialog&>(d);
        EXPECT_TRUE(dialog.OkButton()->isHidden()) << "a foreign system is shown only";
        EXPECT_EQ(dialog.ListEdit()->toPlainText().trimmed(), "1 2 3 4 7");
        dialog.CloseButton()->click();
    });
    ASSERT_TRUE(Trigger("SystemsProp"));
    EXPECT_EQ(Requests("/scripts/sys_putdata.php"), 1u);

    Systems().List()->ClearSelection();
    Systems().List()->SelectRow(rowTitled("Шесть"));
    // The user's own system opens for editing. Changing its description sends del_mode=0 with
    // sys_id=42, and column 9 shows the new text.
    Script.HandleDialog([](QDialog& d) {
        auto& dialog = dynamic_cast<TSystemDialog&>(d);
        EXPECT_FALSE(dialog.OkButton()->isHidden());
        dialog.DescriptionEdit()->setPlainText("исправлено");
        dialog.OkButton()->click();
    });
    ASSERT_TRUE(Trigger("SystemsProp"));
    const std::string changed = LastBody("/scripts/sys_putdata.php");
    EXPECT_NE(changed.find("del_mode=0&sys_id=42&"), std::string::npos) << changed;
    const int own = rowTitled("Шесть");
    ASSERT_GE(own, 0);
    EXPECT_EQ(SystemCell(own, 9), "исправлено");
    EXPECT_TRUE(Script.Messages().empty());
    EXPECT_TRUE(Script.AllAnswersUsed());
}

}  // namespace
}  // namespace quintela::gui::test
