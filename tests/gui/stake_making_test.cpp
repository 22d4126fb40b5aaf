// The commands of the "Ставки" menu that make and remove stakes: their menu and enabling, a
// stake by hand for several draws, stakes for the selected and for all combinations with and
// without the grid following them, and the three ways of deleting.
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include "app/engine.h"
#include "app/main_menus.h"
#include "stakes/multi_stake_dialog.h"
#include "stakes/stake_dialog.h"
#include "stakes/stake_filter_dialog.h"
#include "stakes/stakes_file.h"
#include "stakes/stakes_grid_model.h"
#include "stakes_fixture.h"

namespace quintela::gui::test {
namespace {

using StakeMakingTest = TStakesWindowTest;

std::vector<int> Numbers(const TStakeRecord& record) {
    return std::vector<int>(record.Numbers.Nums, record.Numbers.Nums + record.Numbers.Count);
}

std::vector<TStakeRecord> StakesOnly(const std::vector<TStakeRecord>& records) {
    std::vector<TStakeRecord> stakes;
    for (const TStakeRecord& r : records)
        if (r.Draw > 0) stakes.push_back(r);
    return stakes;
}

const std::vector<std::vector<int>> FourCombs = {
    {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}, {46, 47, 48, 49, 50}};

TEST_F(StakeMakingTest, MenuCaptionsAndEnabling) {
    OpenWithStakes({});
    QStringList inMenu;
    for (QAction* a : Window->Menus().Menu(menus::Stakes)->actions())
        if (!a->isSeparator()) inMenu << a->objectName();
    const QStringList names = {"StakeAdd", "StakeAddRandom", "StakeAddSelected", "StakeAddAll",
                               "StakeDel", "StakeFilter",    "StakeClear",       "StakesScroll"};
    const QStringList captions = {"Сделать ставку",
                                  "Сделать случайную ставку",
                                  "Сделать ставки для выделенных комбинаций",
                                  "Сделать ставки для всех комбинаций",
                                  "Удалить ставку",
                                  "Удалить по условию",
                                  "Удалить все ставки",
                                  "Прокручивать список при добавлении"};
    EXPECT_EQ(inMenu.mid(0, names.size()), names);
    for (qsizetype i = 0; i < names.size(); ++i) EXPECT_EQ(Action(names[i])->text(), captions[i]);
    EXPECT_TRUE(Action("StakesScroll")->isChecked()) << "on by default";

    SelectCombs({});
    EXPECT_TRUE(Enabled("StakeAdd"));
    EXPECT_TRUE(Enabled("StakeAddRandom"));
    EXPECT_FALSE(Enabled("StakeAddSelected")) << "no combination selected";
    for (const char* name : {"StakeDel", "StakeFilter", "StakeClear"}) EXPECT_FALSE(Enabled(name)) << name;
    SelectCombs({0});
    EXPECT_TRUE(Enabled("StakeAddSelected"));
    Close();

    OpenWithStakes(SampleStakes());
    Grid().ClearSelection();
    EXPECT_FALSE(Enabled("StakeDel")) << "no grid row selected";
    Grid().SelectRow(2);
    for (const char* name : {"StakeDel", "StakeFilter", "StakeClear"}) EXPECT_TRUE(Enabled(name)) << name;
    Window->Engine().Busy().Raise();
    for (const QString& name : names.mid(0, 7)) EXPECT_FALSE(Enabled(name)) << name.toStdString();
    Window->Engine().Busy().Lower();
}

TEST_F(StakeMakingTest, StakeForThreeDrawsMakesThreeConsecutiveStakes) {
    OpenWithStakes({});
    SetCombs(FourCombs);
    SelectCombs({1});
    Script.HandleDialog([](QDialog& d) {
        auto& dialog = dynamic_cast<TStakeDialog&>(d);
        EXPECT_EQ(dialog.NumbersEdit()->text(), "6;7;8;9;10") << "the first selected combination";
        EXPECT_EQ(dialog.DrawEdit()->value(), 11) << "the next draw";
        EXPECT_EQ(dialog.DrawsEdit()->value(), 1);
        EXPECT_EQ(dialog.CommentEdit()->text(), "Ставка \"вручную\"");
        dialog.DrawsEdit()->setValue(3);
        dialog.OkButton()->click();
    });
    ASSERT_TRUE(Window->Actions().Trigger("StakeAdd"));
    const std::vector<TStakeRecord> stakes = StakesOnly(StakeRecords());
    ASSERT_EQ(stakes.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stakes[i].Draw, 11 + i);
        EXPECT_EQ(stakes[i].Kind, StakeKindManual);
        EXPECT_EQ(Numbers(stakes[i]), (std::vector<int>{6, 7, 8, 9, 10}));
        EXPECT_EQ(stakes[i].Selection, 4);
    }
    const int rows = static_cast<int>(Window->Engine().Stakes().RecordCount());
    EXPECT_EQ(Grid().model()->rowCount(), rows);
    EXPECT_EQ(Grid().SelectedRows(), std::vector<int>{rows - 1}) << "the grid goes to the last row";
}

TEST_F(StakeMakingTest, CancelledStakeDialogMakesNothing) {
    OpenWithStakes({});
    SetCombs(FourCombs);
    Script.HandleDialog([](QDialog& d) { d.reject(); });
    ASSERT_TRUE(Window->Actions().Trigger("StakeAddRandom"));
    EXPECT_FALSE(Window->Engine().Stakes().HasRecords());
    EXPECT_TRUE(Script.AllAnswersUsed());
}

TEST_F(StakeMakingTest, RandomStakeIsOneOfTheWorkingList) {
    OpenWithStakes({});
    SetCombs(FourCombs);
    QString offered;
    Script.HandleDialog([&offered](QDialog& d) {
        auto& dialog = dynamic_cast<TStakeDialog&>(d);
        offered = dialog.NumbersEdit()->text();
        dialog.OkButton()->click();
    });
    ASSERT_TRUE(Window->Actions().Trigger("StakeAddRandom"));
    QStringList lists;
    for (const auto& comb : FourCombs) {
        QStringList n;
        for (int x : comb) n << QString::number(x);
        lists << n.join(';');
    }
    EXPECT_TRUE(lists.contains(offered)) << offered.toStdString();
    EXPECT_EQ(StakesOnly(StakeRecords()).size(), 1u);
}

TEST_F(StakeMakingTest, SelectedCombinationsMakeOneStakeEachAndTheSelectionGoes) {
    OpenWithStakes({});
    SetCombs(FourCombs);
    SelectCombs({0, 3});
    Script.HandleDialog([](QDialog& d) {
        auto& dialog = dynamic_cast<TMultiStakeDialog&>(d);
        EXPECT_EQ(dialog.DrawEdit()->value(), 11);
        EXPECT_EQ(dialog.CommentEdit()->text(), "Ставка \"вручную\"");
        dialog.DrawEdit()->setValue(15);
        dialog.CommentEdit()->setText("пара");
        dialog.OkButton()->click();
    });
    ASSERT_TRUE(Window->Actions().Trigger("StakeAddSelected"));
    const std::vector<TStakeRecord> stakes = StakesOnly(StakeRecords());
    ASSERT_EQ(stakes.size(), 2u);
    EXPECT_EQ(Numbers(stakes[0]), FourCombs[0]);
    EXPECT_EQ(Numbers(stakes[1]), FourCombs[3]);
    for (const TStakeRecord& s : stakes) {
        EXPECT_EQ(s.Draw, 15);
        EXPECT_EQ(StakeComment(s), "пара");
    }
    EXPECT_EQ(CombsList().SelectedCount(), 0);
    EXPECT_EQ(Window->Engine().Busy().Value(), 0);
    EXPECT_EQ(Window->UserPort().Progress(), nullptr) << "the loop's progress window is closed";
}

// Counts the grid's row insertions while the command runs: following the new stakes grows the
// grid once per stake, not following it grows it once at the end.
TEST_F(StakeMakingTest, AllCombinationsWithAndWithoutTheScrollOption) {
    for (const bool scroll : {true, false}) {
        OpenWithStakes({SampleStakes().front()});
        SetCombs(FourCombs);
        if (!scroll) {
            ASSERT_TRUE(Window->Actions().Trigger("StakesScroll"));
        }
        Grid().SelectRow(0);
        int insertions = 0;
        bool progressShown = false;
        QObject::connect(Grid().model(), &QAbstractItemModel::rowsInserted, [&] {
            ++insertions;
            progressShown = progressShown || Window->UserPort().Progress() != nullptr;
        });
        Script.HandleDialog([](QDialog& d) { dynamic_cast<TMultiStakeDialog&>(d).OkButton()->click(); });
        ASSERT_TRUE(Window->Actions().Trigger("StakeAddAll"));
        EXPECT_EQ(insertions, scroll ? 4 : 1) << scroll;
        if (scroll) {
            EXPECT_TRUE(progressShown) << "the loop shows its progress";
        }
        EXPECT_EQ(Window->UserPort().Progress(), nullptr);
        EXPECT_EQ(Grid().model()->rowCount(), 5) << scroll;
        EXPECT_EQ(Grid().SelectedRows(), std::vector<int>{4}) << "the final refresh goes to the last row";
        const std::vector<TStakeRecord> stakes = StakesOnly(StakeRecords());
        ASSERT_EQ(stakes.size(), 5u);
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Numbers(stakes[i + 1]), FourCombs[i]);
        Close();
    }
}

TEST_F(StakeMakingTest, DeletingTheSelectedRowsAsksFirst) {
    OpenWithStakes(SampleStakes());
    Grid().clearSelection();
    Grid().selectionModel()->select(QItemSelection(Grid().model()->index(2, 0), Grid().model()->index(3, 0)),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Script.AnswerYesNo(false);
    ASSERT_TRUE(Window->Actions().Trigger("StakeDel"));
    ASSERT_EQ(Script.Questions().size(), 1u);
    EXPECT_EQ(Script.Questions()[0].Title, "Предупреждение");
    EXPECT_EQ(Script.Questions()[0].Text,
              "Удалить все выделенные записи (всего будет удалено 2 записи(ей))?");
    EXPECT_FALSE(Script.Questions()[0].DefaultYes);
    EXPECT_EQ(Window->Engine().Stakes().RecordCount(), 5);

    Script.AnswerYesNo(true);
    ASSERT_TRUE(Window->Actions().Trigger("StakeDel"));
    const std::vector<TStakeRecord> left = StakeRecords();
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0].Draw, 11);
    EXPECT_EQ(left[2].Draw, 12);
    EXPECT_EQ(Grid().model()->rowCount(), 3);

    Grid().SelectRow(0);
    Script.ClearRecords();
    Script.AnswerYesNo(true);
    ASSERT_TRUE(Window->Actions().Trigger("StakeDel"));
    EXPECT_EQ(Script.Questions()[0].Text, "Удалить выделенную запись?");
}

TEST_F(StakeMakingTest, DeleteByConditionStartsAtEqualAndZeroEachTime) {
    OpenWithStakes(SampleStakes());
    Script.HandleDialog([](QDialog& d) {
        auto& dialog = dynamic_cast<TStakeFilterDialog&>(d);
        EXPECT_EQ(dialog.ConditionList()->currentText(), "Равно [ = ]");
        EXPECT_EQ(dialog.MatchesEdit()->value(), 0);
        dialog.ConditionList()->setCurrentIndex(2);  // >=
        dialog.MatchesEdit()->setValue(3);
        dialog.OkButton()->click();
    });
    ASSERT_TRUE(Window->Actions().Trigger("StakeFilter"));
    std::vector<TStakeRecord> left = StakeRecords();
    ASSERT_EQ(left.size(), 4u) << "the stake with three matches goes";
    EXPECT_EQ(left[2].Kind, StakeKindScenario);

    Script.HandleDialog([](QDialog& d) {
        auto& dialog = dynamic_cast<TStakeFilterDialog&>(d);
        EXPECT_EQ(dialog.ConditionList()->currentIndex(), 0) << "not the previous choice";
        EXPECT_EQ(dialog.MatchesEdit()->value(), 0);
        d.reject();
    });
    ASSERT_TRUE(Window->Actions().Trigger("StakeFilter"));
    EXPECT_EQ(StakeRecords().size(), 4u);
}

TEST_F(StakeMakingTest, ClearingAsksForEveryRecord) {
    OpenWithStakes(SampleStakes());
    Script.AnswerYesNo(false);
    ASSERT_TRUE(Window->Actions().Trigger("StakeClear"));
    ASSERT_EQ(Script.Questions().size(), 1u);
    EXPECT_EQ(Script.Questions()[0].Text,
              "Удалить все выделенные записи (всего будет удалено 5 записи(ей))?");
    EXPECT_EQ(Window->Engine().Stakes().RecordCount(), 5);
    Script.AnswerYesNo(true);
    ASSERT_TRUE(Window->Actions().Trigger("StakeClear"));
    EXPECT_FALSE(Window->Engine().Stakes().HasRecords());
    EXPECT_EQ(Grid().model()->rowCount(), 1) << "the header's one empty row";
    EXPECT_EQ(Window->StatusPanelText(TStatusPanel::StakesCount), "Ставок: 0");
}

TEST_F(StakeMakingTest, DoubleClickOnACombinationMakesAStake) {
    OpenWithStakes({});
    SetCombs(FourCombs);
    SelectCombs({2});
    Script.HandleDialog([](QDialog& d) {
        auto& dialog = dynamic_cast<TStakeDialog&>(d);
        EXPECT_EQ(dialog.NumbersEdit()->text(), "11;12;13;14;15");
        d.reject();
    });
    emit CombsList().RowActivated(2);
    EXPECT_TRUE(Script.AllAnswersUsed());
}

}  // namespace
}  // namespace quintela::gui::test
