// The favourites manager, the favourites commands and the method description window.
#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QTextBrowser>
#include <QTreeWidget>

#include "settings/ini_file.h"
#include "stats/filter_help_window.h"
#include "stats/form_manager.h"
#include "stats/stat_groups.h"
#include "stats/text_compare.h"
#include "stats_fixture.h"

namespace quintela::gui::test {
namespace {

using StatsFavouritesTest = TStatsPageTest;

// A reference dynamic_cast throws std::bad_cast when the dialog is not the favourites manager, so
// a wrong dialog fails the test loudly.
TFormManager& Manager(QDialog& dialog) { return dynamic_cast<TFormManager&>(dialog); }

// Emits the tree's click signal as a real click would. The ASSERT only returns from this helper,
// so the test goes on after a missing entry.
void ClickMethod(TFormManager& manager, int entry) {
    QTreeWidgetItem* item = manager.MethodItem(entry);
    ASSERT_NE(item, nullptr) << "entry " << entry;
    emit manager.Tree()->itemClicked(item, 0);
}

// Setting the current item alone leaves the actions' enabled state stale; UpdateAll re-evaluates
// it for the new node.
void SelectNode(TFormManager& manager, QTreeWidgetItem* item) {
    manager.Tree()->setCurrentItem(item);
    manager.Actions().UpdateAll();
}

// Loads the file afresh on every call, so it reads what is on disk now. "<absent>" tells a missing
// key apart from an empty value.
std::string IniValue(const std::filesystem::path& file, const std::string& section, const std::string& key) {
    TIniFile ini(file);
    ini.Load();
    return ini.ReadString(section, key, "<absent>");
}

// What the page lists when favourites restrict nothing: every available, listed method, in
// registry order.
std::vector<std::string> AllListedCodes(const TStatList& stats) {
    std::vector<std::string> codes;
    for (int i = 0; i < stats.Count(); ++i)
        if (stats.IsAvailable(i) && stats.IsListed(i)) codes.push_back(stats.Code(i));
    return codes;
}

TEST_F(StatsFavouritesTest, MarksChosenInTheManagerRestrictTheListAndSurviveARestart) {
    OpenWithDraws(5);
    const TStatList& stats = Engine().Stats();
    // With no marks yet, the list holds every method.
    ASSERT_EQ(ListedCodes(), AllListedCodes(stats));

    Script.HandleDialog([&](QDialog& dialog) {
        TFormManager& manager = Manager(dialog);
        EXPECT_EQ(manager.CountLabel()->text(), QStringLiteral("всего %1 методов").arg(stats.Count()));
        // Clears every mark first, so that only the clicks below decide the marks.
        ASSERT_TRUE(manager.Actions().Trigger("CheckNone"));
        ClickMethod(manager, stats.FindByCode("POS2"));
        ClickMethod(manager, stats.FindByCode("NUMS"));
        ClickMethod(manager, stats.FindByCode("EVEN"));
        ClickMethod(manager, stats.FindByCode("EVEN"));  // a second click takes the mark off
        EXPECT_TRUE(manager.IsMarked(manager.MethodItem(stats.FindByCode("NUMS"))));
        EXPECT_FALSE(manager.IsMarked(manager.MethodItem(stats.FindByCode("EVEN"))));
        manager.accept();
    });
    // Opening the manager runs the handler above, and the marks take effect only after accept().
    ASSERT_TRUE(Window->Actions().Trigger("FiltersManager"));
    // POS2 was clicked before NUMS, yet NUMS comes first: the list keeps its own order, not the
    // click order.
    EXPECT_EQ(ListedCodes(), (std::vector<std::string>{"NUMS", "POS2"}));
    // The marks are saved as comma-joined codes in the data file with the ".flt" extension.
    EXPECT_EQ(IniValue(DataFile(".flt"), "FILTERS", "Favorites"), "NUMS,POS2");

    Close();
    // A count of 0 writes no draws file, so the reopened window reads the files left behind by the
    // first run.
    OpenWithDraws(0);
    EXPECT_EQ(ListedCodes(), (std::vector<std::string>{"NUMS", "POS2"}));
}

TEST_F(StatsFavouritesTest, MarkingEverythingOrNothingListsEveryMethod) {
    // Both commands are expected to lift the restriction, since marking all methods or none means
    // the same thing; each pass opens a fresh window.
    for (const char* command : {"CheckAll", "CheckNone"}) {
        OpenWithDraws(0);
        // Restricts the list to NUMS through the registry itself and refills the page, bypassing
        // the manager.
        Engine().Stats().ParseFavourites("NUMS");
        Page().FillMethodLists(false, false);
        ASSERT_EQ(ListedCodes(), (std::vector<std::string>{"NUMS"}));
        Script.HandleDialog([&](QDialog& dialog) {
            ASSERT_TRUE(Manager(dialog).Actions().Trigger(command));
            dialog.accept();
        });
        ASSERT_TRUE(Window->Actions().Trigger("FiltersManager"));
        EXPECT_EQ(ListedCodes(), AllListedCodes(Engine().Stats())) << command;
        // The favourites key is written with an empty value rather than left out of the file.
        EXPECT_EQ(IniValue(DataFile(".flt"), "FILTERS", "Favorites"), "") << command;
        Close();
    }
}

TEST_F(StatsFavouritesTest, GroupCommandsMarkTheMethodsOfTheSelectedNodesGroup) {
    OpenWithDraws(0);
    const TStatList& stats = Engine().Stats();
    Script.HandleDialog([&](QDialog& dialog) {
        TFormManager& manager = Manager(dialog);
        // The group commands need a node to act on, so they stay disabled until one is selected.
        EXPECT_FALSE(manager.Actions().Find("GroupNone")->isEnabled()) << "no node selected";
        manager.Actions().Trigger("CheckNone");
        // A method node stands for its group; the group node for itself.
        SelectNode(manager, manager.MethodItem(stats.FindByCode("EVEN")));
        ASSERT_TRUE(manager.Actions().Trigger("GroupAll"));
        QTreeWidgetItem* group = manager.MethodItem(stats.FindByCode("EVEN"))->parent();
        for (int m = 0; m < group->childCount(); ++m) EXPECT_TRUE(manager.IsMarked(group->child(m))) << m;
        // The group that holds EVEN is the first group.
        EXPECT_EQ(group->text(0).toStdString(), GroupCaption(0));
        SelectNode(manager, group);
        EXPECT_FALSE(manager.Actions().Find("Rename")->isEnabled()) << "a group node has no name of its own";
        ASSERT_TRUE(manager.Actions().Trigger("GroupNone"));
        for (int m = 0; m < group->childCount(); ++m) EXPECT_FALSE(manager.IsMarked(group->child(m))) << m;
        // Emitted straight after GroupNone, so any toggle would show up as marks in the group's
        // children.
        emit manager.Tree()->itemClicked(group, 0);  // group nodes do not toggle
        for (int m = 0; m < group->childCount(); ++m) EXPECT_FALSE(manager.IsMarked(group->child(m))) << m;
        dialog.reject();
    });
    ASSERT_TRUE(Window->Actions().Trigger("FiltersManager"));
    // rejected() throws away every mark the handler made, so the page keeps listing every method.
    EXPECT_EQ(ListedCodes(), AllListedCodes(stats)) << "Cancel changes nothing";
}

TEST_F(StatsFavouritesTest, RenamedMethodIsListedUnderItsNameUntilItsCaptionComesBack) {
    OpenWithDraws(0);
    TStatList& stats = Engine().Stats();
    const int pos2 = stats.FindByCode("POS2");
    const std::string caption = stats.DefaultCaption(pos2);
    // Nests two handlers. The outer one handles the manager, and the inner one, registered before
    // Rename is triggered, handles the input dialog that Rename opens. name is copied into both.
    const auto renameTo = [&](const QString& name) {
        Script.HandleDialog([&, name](QDialog& dialog) {
            TFormManager& manager = Manager(dialog);
            SelectNode(manager, manager.MethodItem(pos2));
            Script.HandleDialog([&, name](QDialog& input) {
                auto& box = dynamic_cast<QInputDialog&>(input);
                EXPECT_EQ(box.windowTitle(), "Переименование");
                EXPECT_EQ(box.labelText(), "Введите наименование фильтра:");
                box.setTextValue(name);
                box.accept();
            });
            ASSERT_TRUE(manager.Actions().Trigger("Rename"));
            // The manager shows the new name at once, before the dialog is accepted.
            EXPECT_EQ(manager.MethodItem(pos2)->text(0), name);
            dialog.accept();
        });
        ASSERT_TRUE(Window->Actions().Trigger("FiltersManager"));
    };

    renameTo(QStringLiteral("Вторая позиция"));
    // The registry takes the name only after the manager is accepted, and the page's list text
    // carries it as well.
    EXPECT_EQ(stats.MethodName(pos2), "Вторая позиция");
    EXPECT_TRUE(Methods().itemText(Methods().findData(pos2)).contains(QStringLiteral("Вторая позиция")));
    Close();
    OpenWithDraws(0);
    EXPECT_EQ(Engine().Stats().MethodName(pos2), "Вторая позиция") << "kept in the names file";

    // Typing the caption in other letters stores no name.
    renameTo(QString::fromStdString(caption).toUpper());
    // No key is left for POS2 either, so the earlier stored name is removed too.
    EXPECT_EQ(IniValue(DataFile(".flt"), "STRINGS_RUS", "POS2"), "<absent>");

    renameTo(QStringLiteral("Снова"));
    Script.HandleDialog([&](QDialog& dialog) {
        TFormManager& manager = Manager(dialog);
        SelectNode(manager, manager.MethodItem(pos2));
        // ResetName brings back the default caption on the node. Accepting then leaves no stored
        // name, as the check below shows.
        ASSERT_TRUE(manager.Actions().Trigger("ResetName"));
        EXPECT_EQ(manager.MethodItem(pos2)->text(0).toStdString(), caption);
        dialog.accept();
    });
    ASSERT_TRUE(Window->Actions().Trigger("FiltersManager"));
    EXPECT_EQ(Engine().Stats().MethodName(pos2), caption);
    EXPECT_EQ(IniValue(DataFile(".flt"), "STRINGS_RUS", "POS2"), "<absent>");
}

TEST_F(StatsFavouritesTest, ExportWritesEveryNameAndImportBringsThemBackOnlyWithOk) {
    OpenWithDraws(0);
    TStatList& stats = Engine().Stats();
    const int nums = stats.FindByCode("NUMS");
    const int even = stats.FindByCode("EVEN");
    // The export goes outside the data file so the two can be compared.
    const std::filesystem::path exported = Dir.Path() / "names.flt";

    // Export: the edited name goes to the file; the registry keeps its saved names.
    Script.HandleDialog([&](QDialog& dialog) {
        TFormManager& manager = Manager(dialog);
        SelectNode(manager, manager.MethodItem(nums));
        Script.HandleDialog([](QDialog& input) {
            dynamic_cast<QInputDialog&>(input).setTextValue(QStringLiteral("Мои числа"));
            input.accept();
        });
        // The result of Rename is not asserted here; the text check further down shows that it
        // applied.
        manager.Actions().Trigger("Rename");
        // The file name is queued before the command, so the save dialog that Export opens gets
        // it.
        Script.AnswerFileName(QString::fromStdString(exported.string()));
        ASSERT_TRUE(manager.Actions().Trigger("NamesExport"));
        // Export writes the manager's pending names but does not commit them to the registry.
        EXPECT_EQ(stats.MethodName(nums), stats.DefaultCaption(nums));
        EXPECT_EQ(manager.MethodItem(nums)->text(0), QStringLiteral("Мои числа"));
        // Rejecting drops the pending rename, so only the export file holds "Мои числа".
        dialog.reject();
    });
    ASSERT_TRUE(Window->Actions().Trigger("FiltersManager"));
    EXPECT_EQ(IniValue(exported, "STRINGS_RUS", "NUMS"), "Мои числа");
    // Names that match the default caption are exported as well.
    EXPECT_EQ(IniValue(exported, "STRINGS_RUS", "EVEN"), stats.DefaultCaption(even))
        << "every name is written";
    EXPECT_EQ(IniValue(exported, "FILTERS", "Favorites"), "<absent>") << "no marks";
    EXPECT_EQ(stats.MethodName(nums), stats.DefaultCaption(nums));

    // Import, then Cancel: nothing changes.
    const auto import = [&](bool ok) {
        Script.HandleDialog([&, ok](QDialog& dialog) {
            TFormManager& manager = Manager(dialog);
            Script.AnswerFileName(QString::fromStdString(exported.string()));
            ASSERT_TRUE(manager.Actions().Trigger("NamesImport"));
            EXPECT_EQ(manager.MethodItem(nums)->text(0), QStringLiteral("Мои числа"));
            if (ok)
                dialog.accept();
            else
                dialog.reject();
        });
        ASSERT_TRUE(Window->Actions().Trigger("FiltersManager"));
    };
    import(false);
    // Cancelling after the import leaves the registry as it was.
    EXPECT_EQ(stats.MethodName(nums), stats.DefaultCaption(nums));
    import(true);
    EXPECT_EQ(stats.MethodName(nums), "Мои числа");
    EXPECT_EQ(IniValue(DataFile(".flt"), "STRINGS_RUS", "NUMS"), "Мои числа");
    // The data file, unlike the export, stores only the names that differ from the default
    // caption.
    EXPECT_EQ(IniValue(DataFile(".flt"), "STRINGS_RUS", "EVEN"), "<absent>") << "only custom names are kept";
}

TEST_F(StatsFavouritesTest, ListOptionsFromTheManagerShapeTheListTexts) {
    OpenWithDraws(0);
    const TStatList& stats = Engine().Stats();
    const int nums = stats.FindByCode("NUMS");
    Script.HandleDialog([](QDialog& dialog) {
        TFormManager& manager = Manager(dialog);
        // These are the defaults the manager starts with: unordered, with group names and method
        // flags shown.
        EXPECT_FALSE(manager.OrderedBox()->isChecked());
        EXPECT_TRUE(manager.ShowGroupNameBox()->isChecked());
        EXPECT_TRUE(manager.ShowMethodFlagsBox()->isChecked());
        manager.OrderedBox()->setChecked(true);
        manager.ShowGroupNameBox()->setChecked(false);
        manager.ShowMethodFlagsBox()->setChecked(false);
        dialog.accept();
    });
    ASSERT_TRUE(Window->Actions().Trigger("FiltersManager"));
    // With group names and flags turned off, an item's text is the bare caption.
    EXPECT_EQ(Methods().itemText(Methods().findData(nums)).toStdString(), stats.DefaultCaption(nums));
    QStringList texts;
    for (int i = 0; i < Methods().count(); ++i) texts << Methods().itemText(i);
    QStringList sorted = texts;
    // The list counts as sorted when a stable case-insensitive sort leaves it unchanged.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return CompareTextNoCase(a.toStdString(), b.toStdString()) < 0;
    });
    EXPECT_EQ(texts, sorted);
    // The options are saved as "1" or "0" in the same data file.
    EXPECT_EQ(IniValue(DataFile(".flt"), "FILTERS", "Ordered"), "1");
    EXPECT_EQ(IniValue(DataFile(".flt"), "FILTERS", "ShowGroupName"), "0");
}

TEST_F(StatsFavouritesTest, ResetAsksAndThenListsEveryMethod) {
    OpenWithDraws(0);
    Engine().Stats().ParseFavourites("NUMS");
    Page().FillMethodLists(false, false);
    // The No answer is queued before the command; it leaves the favourites as they were.
    Script.AnswerYesNo(false);
    ASSERT_TRUE(Window->Actions().Trigger("FiltersReset"));
    EXPECT_EQ(ListedCodes(), (std::vector<std::string>{"NUMS"}));
    // Exactly one question is asked, and its text is checked.
    ASSERT_EQ(Script.Questions().size(), 1u);
    EXPECT_EQ(Script.Questions()[0].Text, "Вы действительно хотите сбросить список избранных фильтров?");

    Script.AnswerYesNo(true);
    ASSERT_TRUE(Window->Actions().Trigger("FiltersReset"));
    EXPECT_EQ(ListedCodes(), AllListedCodes(Engine().Stats()));
}

TEST_F(StatsFavouritesTest, DescriptionShowsTheMethodsHelpPageOrWhatTheProgramKnowsOfIt) {
    OpenWithDraws(0);
    ASSERT_TRUE(SelectMethod("EVEN"));
    // Opens the description window, returns its plain text and checks the window's title on every
    // call.
    const auto shownText = [&] {
        QString text;
        QString title;
        Script.HandleDialog([&](QDialog& dialog) {
            title = dialog.windowTitle();
            text = dynamic_cast<TFormFilterHelp&>(dialog).Browser()->toPlainText();
            dialog.reject();
        });
        EXPECT_TRUE(Window->Actions().Trigger("FiltersInfo"));
        EXPECT_EQ(title, "Описание методики расчета");
        return text;
    };
    // No help installed: the method's caption, code, group and flags, and a word on the help.
    const QStringList summary = shownText().split(QChar('\n'));
    EXPECT_EQ(summary, (QStringList{"Количество четных чисел в тираже (Ч:Н)", "", "Код: EVEN",
                                    "Группа: { num } Числа тиража", "Особенности: NG",
                                    "    N - можно сравнить с полным набором комбинаций",
                                    "    G - строит график", "", "Описание метода не установлено."}));

    // An unpacked help beside the help file holds one page per method.
    const std::filesystem::path help = Dir.Path() / "Vorpan_RUS.chm";
    // The help file's own bytes are never read here. The page is taken from a folder that has the
    // help file's stem and sits beside it.
    quintela::test::WriteFileBytes(help, "packed");
    std::filesystem::create_directory(Dir.Path() / "Vorpan_RUS");
    // Pages are looked up as Filters_1049_<code>.htm, so this page belongs to EVEN alone.
    quintela::test::WriteFileBytes(Dir.Path() / "Vorpan_RUS" / "Filters_1049_EVEN.htm",
                                   "<html><body><p>Чётные числа тиража</p></body></html>");
    Engine().Stats().SetHelpFile(help);
    EXPECT_EQ(shownText(), "Чётные числа тиража");

    ASSERT_TRUE(SelectMethod("NUMS"));
    const QString missingPage = shownText();
    // For a method without a page, the window falls back to the summary and names the missing file
    // at the end.
    EXPECT_TRUE(missingPage.startsWith("Числа тиража\n")) << missingPage.toStdString();
    EXPECT_TRUE(missingPage.contains("Описание метода не установлено."));
    EXPECT_TRUE(missingPage.endsWith("Страница справки не найдена: Filters_1049_NUMS.htm"))
        << "a missing page is named";
}

}  // namespace
}  // namespace quintela::gui::test
