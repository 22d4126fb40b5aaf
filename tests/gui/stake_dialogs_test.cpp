// The stake dialogs: the numbers rule, the comment rule and where the focus goes when one
// fails, the live sum, the multi-stake dialog's comment, the delete-by-condition choices and
// the regular dialog's start and comment rules.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "stakes/multi_stake_dialog.h"
#include "stakes/regular_tables.h"
#include "stakes/stake_dialog.h"
#include "stakes/stake_filter_dialog.h"
#include "stakes_fixture.h"
#include "support/dialog_script.h"
#include "tables/regular_dialog.h"
#include "test_support.h"

namespace quintela::gui::test {
namespace {

// Expected message texts, compared in full against what the dialogs showed.
const QString BadCombination = "Введена некорректная комбинация!";
const QString NoComment = "Необходимо ввести комментарий!";

// Base fixture: Script records the messages the dialogs show instead of showing them. MessageTexts
// lists their texts in the order they were shown.
class StakeDialogs : public ::testing::Test {
  protected:
    QStringList MessageTexts() const {
        QStringList texts;
        for (const TShownMessage& m : Script.Messages()) texts << m.Text;
        return texts;
    }
    TDialogScript Script;
};

// A regular stake for draw 11 with numbers 3, 7, 12, 40 and 50, selection 77 and version 2. The
// tests check that the fields the dialog does not edit survive.
TStakeRecord PreparedStake() {
    TStakeRecord stake =
        MakeStakeRecord(StakeKindRegular, 11, NumberSetOf({3, 7, 12, 40, 50}), 77, 20000, "Регуляр");
    stake.Version = 2;
    return stake;
}

// Five distinct numbers from 1 to 50 are accepted, separated by semicolons or commas with any
// spaces around them, and come back sorted. Four or six numbers, repeats, 0, 51, bare spaces and
// empty fields are refused.
TEST_F(StakeDialogs, StakeDialogNumbersRule) {
    const struct {
        const char* Text;
        std::vector<int> Numbers;  // empty: refused
    } cases[] = {
        {"1; 2,3 ;4,5", {1, 2, 3, 4, 5}},
        {"50;1;49;2;48", {1, 2, 48, 49, 50}},
        {"1;2;3;4", {}},
        {"1;2;3;4;4", {}},
        {"0;1;2;3;4", {}},
        {"1;2;3;4;51", {}},
        {"1;2;3;4;5;6", {}},
        {"1 2 3 4 5", {}},
        {"1;2;;3;4", {}},
    };
    for (const auto& c : cases) {
        Script.ClearRecords();
        // A new dialog for each case keeps an accepted result from one case out of the next.
        TStakeDialog dialog(nullptr, PreparedStake(), 1);
        // The focus starts on the comment, so the check below proves that a refusal moves the
        // focus to the numbers edit.
        dialog.CommentEdit()->setFocus();
        dialog.NumbersEdit()->setText(QString::fromUtf8(c.Text));
        dialog.OkButton()->click();
        if (c.Numbers.empty()) {
            EXPECT_NE(dialog.result(), QDialog::Accepted) << c.Text;
            EXPECT_EQ(MessageTexts(), QStringList{BadCombination}) << c.Text;
            EXPECT_EQ(dialog.focusWidget(), dialog.NumbersEdit()) << c.Text;
            continue;
        }
        ASSERT_EQ(dialog.result(), QDialog::Accepted) << c.Text;
        const TNumberSet& got = dialog.Result().Numbers;
        // Only the first Count entries of Nums are filled, in ascending order.
        EXPECT_EQ(std::vector<int>(got.Nums, got.Nums + got.Count), c.Numbers) << c.Text;
    }
}

TEST_F(StakeDialogs, StakeDialogKeepsThePreparedFieldsAndTakesItsOwn) {
    TStakeDialog dialog(nullptr, PreparedStake(), 1);
    EXPECT_EQ(dialog.windowTitle(), "Добавление ставки");
    EXPECT_EQ(dialog.NumbersEdit()->text(), "3;7;12;40;50");
    // The sum is 3 + 7 + 12 + 40 + 50 = 112.
    EXPECT_EQ(dialog.SumEdit()->text(), "112");
    EXPECT_TRUE(dialog.SumEdit()->isReadOnly());
    EXPECT_EQ(dialog.DrawEdit()->value(), 11);
    EXPECT_EQ(dialog.DrawEdit()->maximum(), 2147483647);
    EXPECT_EQ(dialog.DrawsEdit()->maximum(), 65535);
    EXPECT_EQ(dialog.CommentEdit()->maxLength(), 64);

    dialog.NumbersEdit()->setText("45,1 ;x; 9;");
    // The sum follows the edit as it changes: 45 + 1 + 0 + 9 = 55. The trailing empty field adds
    // nothing.
    EXPECT_EQ(dialog.SumEdit()->text(), "55") << "a word that is no number counts 0";
    dialog.NumbersEdit()->setText("9;8;7;6;5");
    dialog.DrawEdit()->setValue(20);
    dialog.DrawsEdit()->setValue(3);
    dialog.CommentEdit()->setText("своя");
    dialog.OkButton()->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const TStakeRecord& result = dialog.Result();
    EXPECT_EQ(result.Draw, 20);
    EXPECT_EQ(dialog.Draws(), 3);
    EXPECT_EQ(std::vector<int>(result.Numbers.Nums, result.Numbers.Nums + result.Numbers.Count),
              (std::vector<int>{5, 6, 7, 8, 9}));
    EXPECT_EQ(StakeComment(result), "своя");
    // Kind, selection and version come from the prepared record, which the dialog does not edit.
    EXPECT_EQ(result.Kind, StakeKindRegular);
    EXPECT_EQ(result.Selection, 77);
    EXPECT_EQ(result.Version, 2);
}

TEST_F(StakeDialogs, EmptyCommentIsRefusedAfterTheNumbers) {
    TStakeDialog dialog(nullptr, PreparedStake(), 1);
    dialog.CommentEdit()->clear();
    // Three numbers are refused even though the comment is empty too. Only the numbers message
    // appears, so numbers are checked first.
    dialog.NumbersEdit()->setText("1;2;3");
    dialog.OkButton()->click();
    EXPECT_EQ(MessageTexts(), QStringList{BadCombination}) << "the numbers are checked first";
    Script.ClearRecords();
    dialog.NumbersEdit()->setText("1;2;3;4;5");
    // The focus is put on the numbers so the check below proves the refusal moves it to the
    // comment.
    dialog.NumbersEdit()->setFocus();
    dialog.OkButton()->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(MessageTexts(), QStringList{NoComment});
    EXPECT_EQ(dialog.focusWidget(), dialog.CommentEdit());

    Script.ClearRecords();
    // The multi-stake dialog refuses an empty comment in the same way.
    TMultiStakeDialog multi(nullptr, 12, 1, QString());
    EXPECT_EQ(multi.windowTitle(), "Добавление мультиставки");
    multi.OkButton()->click();
    EXPECT_NE(multi.result(), QDialog::Accepted);
    EXPECT_EQ(MessageTexts(), QStringList{NoComment});
    multi.CommentEdit()->setText("много");
    multi.DrawsEdit()->setValue(4);
    multi.OkButton()->click();
    ASSERT_EQ(multi.result(), QDialog::Accepted);
    // The draw comes back as the 12 given to the constructor; only the count of draws was edited.
    EXPECT_EQ(multi.Draw(), 12);
    EXPECT_EQ(multi.Draws(), 4);
    EXPECT_EQ(multi.Comment(), "много");
}

TEST_F(StakeDialogs, DeleteByConditionOffersTheFiveConditions) {
    TStakeFilterDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Удаление по условию");
    QStringList items;
    for (int i = 0; i < dialog.ConditionList()->count(); ++i) items << dialog.ConditionList()->itemText(i);
    EXPECT_EQ(items, (QStringList{"Равно [ = ]", "Более [ > ]", "Не менее [ >= ]", "Менее [ < ]",
                                  "Не более [ <= ]"}));
    EXPECT_EQ(dialog.MatchesEdit()->minimum(), 0);
    EXPECT_EQ(dialog.MatchesEdit()->maximum(), 5);
    EXPECT_EQ(dialog.OkButton()->toolTip(), "Удалить ставки");
    // Index 4 is the fifth choice, which maps to NotGreater.
    dialog.ConditionList()->setCurrentIndex(4);
    EXPECT_EQ(dialog.Condition(), TMatchCondition::NotGreater);
}

class RegularDialogTest : public StakeDialogs {
  protected:
    // Regulars is declared after Dir, Port and Busy, so they are already built when its
    // constructor uses them.
    RegularDialogTest() : Regulars(Dir.Path() / "r.ltb", Busy, Port) {}

    // The given numbers are copied into the first slots of Start. An empty list leaves Start at
    // its default.
    TTableStakeRecord Prepared(std::initializer_list<uint8_t> start) const {
        TRegularDialogResult r;
        r.Comment = "Регулярная ставка";
        std::copy(start.begin(), start.end(), r.Start.Nums);
        return NewRegular(r);
    }

    quintela::test::TTempDir Dir;
    IUserPort* Port = &SilentUserPort();
    TBusyCounter Busy{Port};
    TRegularTables Regulars;
};

TEST_F(RegularDialogTest, SeveralSelectedCombinationsAreNamedNotEdited) {
    TRegularDialog dialog(nullptr, Prepared({}), Regulars, false);
    EXPECT_EQ(dialog.windowTitle(), "Добавление регулярной ставки");
    EXPECT_EQ(dialog.StartEdit()->text(), "{...Выделенные комбинации...}");
    EXPECT_TRUE(dialog.ConstantStartButton()->isChecked());
    EXPECT_FALSE(dialog.StartEdit()->isEnabled());
    dialog.OkButton()->click();
    // With several combinations selected, the start edit only names them, so OK does not check it.
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << "the named combinations are not checked";
    EXPECT_EQ(dialog.Result().Comment, "Регулярная ставка");
    // Without changes, the step stays 1 and the last-draw choice stays off.
    EXPECT_EQ(dialog.Result().Step, 1);
    EXPECT_FALSE(dialog.Result().LastDraw);
}

TEST_F(RegularDialogTest, OneSelectedCombinationIsEditedWhileTheConstantStartIsChosen) {
    TRegularDialog dialog(nullptr, Prepared({4, 9, 16, 25, 36}), Regulars, true);
    EXPECT_EQ(dialog.StartEdit()->text(), "4;9;16;25;36");
    EXPECT_TRUE(dialog.StartEdit()->isEnabled());
    EXPECT_EQ(dialog.StepEdit()->minimum(), -50);
    EXPECT_EQ(dialog.StepEdit()->maximum(), 50);
    dialog.LastDrawButton()->setChecked(true);
    // Choosing the last draw disables the start edit; choosing the constant start again enables
    // it.
    EXPECT_FALSE(dialog.StartEdit()->isEnabled());
    dialog.ConstantStartButton()->setChecked(true);
    // Four numbers are refused under the same five-number rule as the stake dialog.
    dialog.StartEdit()->setText("4;9;16;25");
    dialog.OkButton()->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(MessageTexts(), QStringList{BadCombination});
    EXPECT_EQ(dialog.focusWidget(), dialog.StartEdit());
    // Mixed separators are accepted and the numbers are sorted, giving 3, 10, 20, 30, 40.
    dialog.StartEdit()->setText("40, 3; 20 ,10;30");
    dialog.StepEdit()->setValue(-7);
    dialog.OkButton()->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const TCombRec expected{{3, 10, 20, 30, 40}};
    EXPECT_EQ(dialog.Result().Start, expected);
    EXPECT_EQ(dialog.Result().Step, -7);
}

TEST_F(RegularDialogTest, CommentMustBeGivenAndUniqueRegardlessOfCase) {
    TRegularDialogResult existing;
    existing.Comment = "Регуляр Альфа";
    // The existing record makes "Регуляр Альфа" a taken comment.
    Regulars.Append(NewRegular(existing));
    TRegularDialog dialog(nullptr, Prepared({}), Regulars, false);
    EXPECT_EQ(dialog.CommentEdit()->maxLength(), 64);
    dialog.CommentEdit()->clear();
    dialog.OkButton()->click();
    EXPECT_EQ(MessageTexts(), QStringList{NoComment});
    Script.ClearRecords();
    // This differs from the existing comment only by letter case and must still be refused.
    dialog.CommentEdit()->setText("рЕГУЛЯР альфа");
    dialog.OkButton()->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(MessageTexts(), QStringList{"Запись с таким комментарией уже присутствует в списке!\n"
                                          "Выберите другой комментарий."});
    dialog.CommentEdit()->setText("Регуляр Бета");
    dialog.OkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace quintela::gui::test
