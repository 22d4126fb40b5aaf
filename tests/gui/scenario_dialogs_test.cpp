// The line dialog (TFormScript) and the filter dialog (TFormFilter): their controls, the
// values they open with, the filter dialog's key filter, enabling and OK checks, and the
// way a filter edited in the filter dialog lands in the line.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "app/engine.h"
#include "scenario/filter_dialog.h"
#include "scenario/scenario_store.h"
#include "scenario/script_codes.h"
#include "scenario/script_line_dialog.h"
#include "scenario_fixture.h"
#include "stats/stat_list.h"
#include "stats/stats_view_columns.h"

namespace quintela::gui::test {
namespace {

using ScenarioDialogs = TScenarioPageTest;

// Returns every item caption in combo order, so whole lists can be compared at once.
QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

// Sends one key press per character, with key code 0 and the character as its text. Each character
// goes through the edit's own key handling and any filter on it, which setText would bypass.
void TypeText(QWidget* edit, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
    }
}

// Sends a synchronous left double click at (5,5) inside the widget, with the global position
// mapped from it.
void DoubleClick(QWidget* widget) {
    const QPointF at(5, 5);
    QMouseEvent click(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &click);
}

// Starts each test on an empty scenario and builds filter dialogs directly on the engine's
// statistics list.
class FilterDialog : public TScenarioPageTest {
  protected:
    void SetUp() override { OpenWith({}); }
    const TStatList& Stats() const { return Window->Engine().Stats(); }
    // MethodList(false) is the order of the dialog's method combo, so positions in it are combo
    // indices.
    std::vector<int> Methods() const { return Stats().MethodList(false); }
    // A filter dialog shown as for the user (every dialog box of it is recorded).
    std::unique_ptr<TFormFilter> Show(const std::string& text, TStatsPageChoice choice = {0, 1000}) {
        // The choice is the statistics page's method index and draw count, {0, 1000} by default.
        // The dialog is shown non-modally, so the test can set controls and click OK itself.
        auto dialog = std::make_unique<TFormFilter>(Window.get(), Stats(), choice, text);
        dialog->show();
        return dialog;
    }
};

TEST_F(FilterDialog, OpensOnTheStatisticsPageChoiceWithItsDefaults) {
    const auto& cdl = Stats().CDL();
    // The choice {2, 500} must become method index 2 and the draw count "500". The other controls
    // open on their defaults.
    auto d = Show("", {2, 500});
    EXPECT_EQ(d->windowTitle(), "Фильтр");
    QStringList methodNames;
    for (int entry : Methods()) methodNames << QString::fromStdString(Stats().DisplayName(entry, true));
    ASSERT_GT(methodNames.size(), 2);
    EXPECT_EQ(Items(d->DrawsStatType()), methodNames);
    EXPECT_EQ(d->DrawsStatType()->currentIndex(), 2);
    EXPECT_EQ(d->DrawsLen()->text(), "500");
    ASSERT_EQ(d->DrawsSortOrder()->count(), StatsViewColumnCount);
    EXPECT_EQ(d->DrawsSortOrder()->itemText(8), "Вес");
    EXPECT_EQ(d->DrawsSortOrder()->currentIndex(), 1);
    EXPECT_EQ(Items(d->Direction()), (QStringList{"Сверху-вниз", "Снизу-вверх"}));
    EXPECT_EQ(d->Direction()->currentIndex(), 0);
    EXPECT_EQ(Items(d->FilterMode()), (QStringList{"Удалить выделенные", "Оставить выделенные"}));
    EXPECT_EQ(d->FilterMode()->currentIndex(), 0);
    EXPECT_FALSE(d->MultiSelect()->isChecked());
    ASSERT_EQ(d->LevelMode()->count(), 32);
    EXPECT_EQ(d->LevelMode()->itemText(1), "\"Глубина\": не менее заданного значения");
    EXPECT_EQ(d->LevelMode()->itemText(31), "\"Значения\": из заданного списка значений");
    EXPECT_EQ(d->LevelMode()->currentIndex(), 0);
    EXPECT_EQ(d->LevelValue()->text(), "");
    EXPECT_FALSE(d->CDLOverride()->isChecked());
    EXPECT_DOUBLE_EQ(d->CoefEdit(0)->value(), static_cast<double>(cdl.Count));
    EXPECT_DOUBLE_EQ(d->CoefEdit(2)->value(), static_cast<double>(cdl.Level));
    EXPECT_EQ(d->CoefEdit(1)->decimals(), 3);
    ASSERT_EQ(d->StopMode()->count(), 6);
    EXPECT_EQ(d->StopMode()->itemText(5), "Процентному соотношению в списке статистики");
    EXPECT_EQ(d->StopMode()->currentIndex(), 0);
    EXPECT_EQ(d->StopValue()->value(), 1);
    EXPECT_EQ(d->StopValue()->minimum(), 1);
    EXPECT_EQ(d->StopValue()->maximum(), 2147483647);
    EXPECT_FALSE(d->CDLOverride()->isEnabled()) << "mode 0 is not a weight mode";
    EXPECT_FALSE(d->CoefEdit(0)->isEnabled());
}

TEST_F(FilterDialog, LoadsAFilterAndWritesItBackUnchanged) {
    const std::vector<int> methods = Methods();
    // Gives a method's combo index. For a code whose entry is not in the list, the result equals
    // the list's size.
    const auto positionOf = [&](const char* code) {
        const int entry = Stats().FindByCode(code);
        return static_cast<int>(std::find(methods.begin(), methods.end(), entry) - methods.begin());
    };
    // The expectations below show how this text loads. "BMF8" gives sort column 8, bottom-up,
    // multi-select and keep mode. "EVEN:5,10,15" gives the method and the draw list. "WDV:1,2"
    // gives level mode 21 with values 1,2. "ST:3" gives stop mode 3 with value 3. The five numbers
    // give three weights, percent on and abs off, with the override checked.
    auto d = Show("BMF8#EVEN:5,10,15#WDV:1,2#ST:3#1.5:0.5:2:1:0");
    EXPECT_EQ(d->DrawsStatType()->currentIndex(), positionOf("EVEN"));
    EXPECT_EQ(d->DrawsLen()->text(), "5,10,15");
    EXPECT_EQ(d->DrawsSortOrder()->currentIndex(), 8);
    EXPECT_EQ(d->Direction()->currentIndex(), 1);
    EXPECT_TRUE(d->MultiSelect()->isChecked());
    EXPECT_EQ(d->FilterMode()->currentIndex(), 1);
    EXPECT_EQ(d->LevelMode()->currentIndex(), 21);
    EXPECT_EQ(d->LevelValue()->text(), "1,2");
    EXPECT_TRUE(d->CDLOverride()->isChecked());
    EXPECT_TRUE(d->CDLOverride()->isEnabled());
    EXPECT_TRUE(d->CoefEdit(0)->isEnabled());
    EXPECT_DOUBLE_EQ(d->CoefEdit(0)->value(), 1.5);
    EXPECT_DOUBLE_EQ(d->CoefEdit(1)->value(), 0.5);
    EXPECT_DOUBLE_EQ(d->CoefEdit(2)->value(), 2.0);
    EXPECT_TRUE(d->CoefPercents()->isChecked());
    EXPECT_FALSE(d->CoefAbs()->isChecked());
    EXPECT_EQ(d->StopMode()->currentIndex(), 3);
    EXPECT_EQ(d->StopValue()->value(), 3);

    // With every control untouched, OK must write each text back exactly. The texts cover ranges
    // with a step, value lists, an empty level value and negative weights.
    for (const std::string text : {"BMF8#EVEN:5,10,15#WDV:1,2#ST:3#1.5:0.5:2:1:0", "TSD12#NUMS:10#LMV:3#SF:1",
                                   "TSF0#NUMS:1-10;3#LVA:1;2;3#SC:7", "BSD19#DIGS:100#LNO:#SZ:1",
                                   "TMD1#NUMS:20#WMV:2#SV:4#1.23456:-0.5:0:0:1"}) {
        auto again = Show(text);
        again->OkButton()->click();
        EXPECT_EQ(again->result(), QDialog::Accepted) << text;
        EXPECT_EQ(again->FilterText(), text);
    }
    EXPECT_TRUE(Script.Messages().empty());
}

// A method the list cannot show is named instead of putting another method in its place:
// OK gives the filter back as it was until the user picks a method.
TEST_F(FilterDialog, MethodMissingFromTheListIsNamedAndOkKeepsTheFilter) {
    // With favourites limited to NUMS and DIGS, EVEN is a known method outside the list and SUMM
    // is not known at all.
    Window->Engine().Stats().ParseFavourites("NUMS,DIGS");
    struct Case {
        std::string Text;
        QString Note;
    };
    const Case cases[] = {
        {"TSD1#SUMM:10#LMV:3#SF:1", "Неизвестный метод: SUMM"},
        {"BMF8#EVEN:5,10#WDV:1,2#ST:3#1.5:0.5:2:1:0", "Метод не входит в избранные статистики: EVEN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        auto d = Show(c.Text, {1, 700});
        EXPECT_EQ(d->DrawsStatType()->currentIndex(), -1) << "no other method stands in";
        EXPECT_TRUE(d->MethodNote()->isVisibleTo(d.get()));
        EXPECT_EQ(d->MethodNote()->text(), c.Note);
        d->StopValue()->setValue(9);  // other values alone do not replace the method
        d->OkButton()->click();
        EXPECT_EQ(d->result(), QDialog::Accepted);
        EXPECT_EQ(d->FilterText(), c.Text);
    }
    EXPECT_TRUE(Script.Messages().empty());

    // Picking a method makes a new filter; an unknown method had no windows of its own, so
    // the statistics page's count stays.
    auto picked = Show("TSD1#SUMM:10#LMV:3#SF:1", {1, 700});
    // Picking index 0 rebuilds the method part from the statistics page's count 700 instead of the
    // filter's 10. The rest, TSD1, LMV:3 and SF:1, is kept.
    picked->DrawsStatType()->setCurrentIndex(0);
    picked->OkButton()->click();
    EXPECT_EQ(picked->FilterText(), "TSD1#" + Stats().Code(Methods().front()) + ":700#LMV:3#SF:1");

    auto listed = Show("TSD1#NUMS:10#LMV:3#SF:1");
    EXPECT_FALSE(listed->MethodNote()->isVisibleTo(listed.get()));
}

TEST_F(FilterDialog, ChangedValuesMakeTheFilterText) {
    // The choice {1, 300} puts Methods()[1] and 300 draws into the new filter.
    auto d = Show("", {1, 300});
    d->DrawsSortOrder()->setCurrentIndex(6);
    d->Direction()->setCurrentIndex(1);
    d->FilterMode()->setCurrentIndex(1);
    d->LevelMode()->setCurrentIndex(20);
    d->LevelValue()->setText("4");
    d->CDLOverride()->setChecked(true);
    d->CoefEdit(0)->setValue(2.5);
    d->CoefEdit(1)->setValue(0);
    d->CoefEdit(2)->setValue(-1.25);
    d->CoefAbs()->setChecked(true);
    d->CoefPercents()->setChecked(false);
    d->StopMode()->setCurrentIndex(4);
    d->StopValue()->setValue(12);
    d->OkButton()->click();
    ASSERT_EQ(d->result(), QDialog::Accepted);
    // Traced: direction 1 and filter mode 1 without multi-select give the prefix BSF, followed by
    // sort column 6. Level mode 20 with 4 gives WLV:4, and stop mode 4 with 12 gives SV:12. The
    // weights follow only because the override is on, with abs written last as 1 and percents as
    // 0.
    EXPECT_EQ(d->FilterText(), "BSF6#" + Stats().Code(Methods()[1]) + ":300#WLV:4#SV:12#2.5:0:-1.25:0:1");

    auto noOverride = Show("TSD1#NUMS:10#WMV:2#SF:1");
    noOverride->OkButton()->click();
    EXPECT_EQ(noOverride->FilterText(), "TSD1#NUMS:10#WMV:2#SF:1")
        << "weights are written only with the override";
}

TEST_F(FilterDialog, OkRefusesBadInputAndStaysOpenOnTheControlConcerned) {
    const QString badRange = "Введен некорректный диапазон значений!";
    struct Case {
        const char* Name;
        std::function<void(TFormFilter&)> Change;
        QString Message;  // empty: accepted
        QString Focus;
    };
    // Each case starts from a valid filter and changes one thing. An empty Message means OK must
    // accept the filter without a message box.
    std::vector<Case> cases = {
        {"draws 0", [](TFormFilter& d) { d.DrawsLen()->setText("0"); }, badRange, "edDrawsLen"},
        {"draws empty", [](TFormFilter& d) { d.DrawsLen()->setText(""); }, badRange, "edDrawsLen"},
        {"draws range without step", [](TFormFilter& d) { d.DrawsLen()->setText("10-20"); }, badRange,
         "edDrawsLen"},
        {"draws 0,5", [](TFormFilter& d) { d.DrawsLen()->setText("0,5"); }, "", ""},
        {"mode 1 with 1-10",
         [](TFormFilter& d) {
             d.LevelMode()->setCurrentIndex(1);
             d.LevelValue()->setText("1-10");
         },
         badRange, "edLevelValue"},
        {"mode 0 without values",
         [](TFormFilter& d) {
             d.LevelMode()->setCurrentIndex(0);
             d.LevelValue()->setText("");
         },
         "", ""},
        {"multi-selection stopping by combinations",
         [](TFormFilter& d) {
             d.MultiSelect()->setChecked(true);
             d.StopMode()->setCurrentIndex(1);
         },
         "В режиме мультивыделения остановка сценария по количеству комбинаций или чисел не может быть "
         "выполнена!\nВыберите другой способ останова.",
         "cbStopMode"},
        {"multi-selection stopping by steps",
         [](TFormFilter& d) {
             d.MultiSelect()->setChecked(true);
             d.StopMode()->setCurrentIndex(3);
         },
         "", ""},
        {"value list of a single-valued method",
         [](TFormFilter& d) {
             d.LevelMode()->setCurrentIndex(31);
             d.LevelValue()->setText("7");
         },
         "", ""},
    };
    // A method whose values cannot be typed refuses the value-list mode.
    const std::vector<int> methods = Methods();
    for (size_t i = 0; i < methods.size(); ++i)
        if (!Stats().ClassOf(methods[i]).IsSingleValue()) {
            const int position = static_cast<int>(i);
            cases.push_back({"value list of a composite method",
                             [position](TFormFilter& d) {
                                 d.DrawsStatType()->setCurrentIndex(position);
                                 d.LevelMode()->setCurrentIndex(31);
                                 d.LevelValue()->setText("7");
                             },
                             "Для данного вида статистики не доступен режим выделения по списку значений!",
                             "cbLevelMode"});
            break;
        }

    for (const Case& c : cases) {
        // Records are cleared and a fresh dialog is opened per case, so each refusal is counted
        // alone.
        Script.ClearRecords();
        auto d = Show("TSD1#NUMS:10#LMV:3#SF:1");
        c.Change(*d);
        d->OkButton()->click();
        if (c.Message.isEmpty()) {
            EXPECT_EQ(d->result(), QDialog::Accepted) << c.Name;
            EXPECT_TRUE(Script.Messages().empty()) << c.Name;
            continue;
        }
        // A refusal keeps the dialog open with one "Ошибка" box, moves focus to the named control,
        // and leaves no filter text.
        EXPECT_TRUE(d->isVisible()) << c.Name;
        EXPECT_NE(d->result(), QDialog::Accepted) << c.Name;
        ASSERT_EQ(Script.Messages().size(), 1u) << c.Name;
        EXPECT_EQ(Script.Messages()[0].Title, "Ошибка");
        EXPECT_EQ(Script.Messages()[0].Text, c.Message) << c.Name;
        ASSERT_NE(d->focusWidget(), nullptr) << c.Name;
        EXPECT_EQ(d->focusWidget()->objectName(), c.Focus) << c.Name;
        EXPECT_TRUE(d->FilterText().empty());
    }
}

TEST_F(FilterDialog, DialogWithoutAnyMethodRefusesOk) {
    IUserPort* port = &Window->UserPort();
    // A statistics list that is constructed but never built offers no methods, so the method combo
    // is empty.
    const TStatList unbuilt(Window->Engine().Settings(), port);
    TFormFilter d(Window.get(), unbuilt, {0, 1000}, "");
    d.show();
    EXPECT_EQ(d.DrawsStatType()->count(), 0);
    d.OkButton()->click();
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(Script.Messages().size(), 1u);
    EXPECT_EQ(Script.Messages()[0].Text, "Не выбран метод расчета статистики (cb: cbDrawsStatType)!");
}

TEST_F(FilterDialog, ValueFieldsTakeOnlyDigitsAndListSigns) {
    auto d = Show("");
    for (QLineEdit* edit : {d->DrawsLen(), d->LevelValue()}) {
        edit->clear();
        // Letters, spaces and the dot are dropped while digits, ',', ';' and '-' pass, so
        // "1a,2;b-3 x.4" becomes "1,2;-34".
        TypeText(edit, "1a,2;b-3 x.4");
        EXPECT_EQ(edit->text(), "1,2;-34") << edit->objectName().toStdString();
        // Backspace carries the control character "\b" as its text. It must pass the filter so
        // editing still works, removing the trailing "4".
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        QCoreApplication::sendEvent(edit, &backspace);
        EXPECT_EQ(edit->text(), "1,2;-3") << "control characters pass";
    }
}

TEST_F(FilterDialog, WeightControlsFollowTheModeAndTheOverride) {
    auto d = Show("");
    struct Step {
        int Mode;
        bool Override;
        bool OverrideEnabled;
        bool WeightsEnabled;
    };
    // In the table, modes 19 to 21 enable the override, and the weights follow it only in those
    // modes. Mode 5 with the override checked still leaves everything disabled.
    for (const Step& s :
         {Step{19, false, true, false}, Step{19, true, true, true}, Step{20, true, true, true},
          Step{21, false, true, false}, Step{5, true, false, false}, Step{0, false, false, false}}) {
        d->LevelMode()->setCurrentIndex(s.Mode);
        // The override is checked even while disabled, which shows a disabled override does not
        // enable the weights.
        d->CDLOverride()->setChecked(s.Override);
        EXPECT_EQ(d->CDLOverride()->isEnabled(), s.OverrideEnabled) << "mode " << s.Mode;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(d->CoefEdit(i)->isEnabled(), s.WeightsEnabled) << "mode " << s.Mode;
        EXPECT_EQ(d->CoefPercents()->isEnabled(), s.WeightsEnabled);
        EXPECT_EQ(d->CoefAbs()->isEnabled(), s.WeightsEnabled);
    }
}

TEST_F(ScenarioDialogs, LineDialogShowsEveryOptionOfTheLine) {
    // The line is split on '|' into the start options, seven filter slots and the comment. " "
    // fields show as empty edits, and slots 1 and 6 hold filters.
    OpenWith({"EXCL:12#LAST#CLR#NEX|TSD12#NUMS:10#LMV:3#SF:1| | | | |TSD1#DIGS:5#LNO:#SF:1| |Первая"});
    Select({0});
    HandleLineDialog([](TFormScript& d) {
        QStringList startCaptions, actionCaptions;
        for (int i = 0; i < 3; ++i) startCaptions << QString::fromStdString(StartCombsDialogCaption(i));
        for (int i = 0; i < 9; ++i) actionCaptions << QString::fromStdString(ResultCombsLongCaption(i));
        EXPECT_EQ(Items(d.StartCombsType()), startCaptions);
        EXPECT_EQ(Items(d.ResultCombsMode()), actionCaptions);
        EXPECT_EQ(d.StartCombsType()->itemText(1), "Удалить N последних тиражей (для прогнозов)");
        EXPECT_EQ(d.ResultCombsMode()->itemText(8), "Не делать ставок (для последовательного выполнения)");
        EXPECT_EQ(d.Comments()->text(), "Первая");
        // The expectations tie EXCL:12 to start type 1 with 12 draws, and CLR and NEX to the two
        // check boxes.
        EXPECT_EQ(d.StartCombsType()->currentIndex(), 1);
        EXPECT_EQ(d.DrawsExclude()->value(), 12);
        EXPECT_EQ(d.DrawsExclude()->maximum(), 2147483647);
        EXPECT_EQ(d.ResultCombsMode()->currentIndex(), 2);
        EXPECT_TRUE(d.ClearStakes()->isChecked());
        EXPECT_TRUE(d.NewOnly()->isChecked());
        EXPECT_EQ(d.ClearStakes()->text(),
                  "Удалить все ставки перед выполнением (накопление только рейтинга)");
        EXPECT_EQ(d.NewOnly()->text(),
                  "Только новые ставки (пропускать те ставки, которые уже есть в списке)");
        QStringList filters;
        for (int slot = 1; slot <= 7; ++slot) filters << d.FilterEdit(slot)->text();
        EXPECT_EQ(filters,
                  (QStringList{"TSD12#NUMS:10#LMV:3#SF:1", "", "", "", "", "TSD1#DIGS:5#LNO:#SF:1", ""}));
        EXPECT_EQ(d.FilterButton(4)->text(), "...");
    });
    ASSERT_TRUE(Window->Actions().Trigger("ScriptEdit"));
    // OK with unchanged controls writes back the line as it was read, " " fields included.
    EXPECT_EQ(Lines().front(),
              "EXCL:12#LAST#CLR#NEX|TSD12#NUMS:10#LMV:3#SF:1| | | | |TSD1#DIGS:5#LNO:#SF:1| |Первая")
        << "OK without changes keeps the line";
}

TEST_F(ScenarioDialogs, FilterButtonsAndDoubleClicksEditTheirOwnFilter) {
    OpenWith({"FULL:0#RAND|TSD1#NUMS:10#LMV:3#SF:1| | | | | | |"});
    Select({0});
    QString loadedDraws;
    HandleLineDialog([&](TFormScript& d) {
        // Filter dialogs open in this order, slot 6 then slot 1, and the two filter handlers below
        // are queued in the same order.
        DoubleClick(d.FilterEdit(6));  // the filter dialog on the empty slot 6
        d.FilterButton(1)->click();    // the filter dialog on slot 1, cancelled
    });
    HandleFilterDialog([](TFormFilter& f) {
        f.DrawsStatType()->setCurrentIndex(2);
        f.DrawsLen()->setText("30");
        f.LevelMode()->setCurrentIndex(13);
        f.LevelValue()->setText("2");
    });
    // False makes this second dialog be cancelled after the draw count is changed, so slot 1's
    // "99" never lands.
    HandleFilterDialog(
        [&](TFormFilter& f) {
            loadedDraws = f.DrawsLen()->text();
            f.DrawsLen()->setText("99");
        },
        false);
    ASSERT_TRUE(Window->Actions().Trigger("ScriptEdit"));
    EXPECT_TRUE(Script.AllAnswersUsed());
    // The cancelled dialog still opened with slot 1's count 10, which proves it was loaded from
    // that slot.
    EXPECT_EQ(loadedDraws, "10") << "slot 1's filter was loaded";
    const std::string third = Window->Engine().Stats().Code(Window->Engine().Stats().MethodList(false)[2]);
    // The empty slot 6 got a new filter: TSD1 and SF:1 as defaults, the third method with 30
    // draws, and level mode 13 with 2 written as CMV:2.
    EXPECT_EQ(Lines().front(),
              "FULL:0#RAND|TSD1#NUMS:10#LMV:3#SF:1| | | | |TSD1#" + third + ":30#CMV:2#SF:1| |");
}

TEST_F(ScenarioDialogs, NewFilterStartsFromTheStatisticsPageAndIsCheckedBeforeItLands) {
    OpenWith({});
    // The statistics page's controls, as that page names them.
    auto* methods = FindOrMake<QComboBox>(*Window, "cbDrawsStatType");
    if (methods->count() == 0) methods->addItems({"a", "b", "c", "d"});
    methods->setCurrentIndex(3);
    auto* length = FindOrMake<QSpinBox>(*Window, "edDrawsStatLen");
    length->setRange(1, 100000);
    length->setValue(250);

    int openedMethod = -1;
    QString openedDraws;
    std::vector<QString> refusals;
    HandleLineDialog([](TFormScript& d) { d.FilterButton(1)->click(); });
    Script.HandleDialog([&](QDialog& dialog) {
        auto& f = dynamic_cast<TFormFilter&>(dialog);
        openedMethod = f.DrawsStatType()->currentIndex();
        openedDraws = f.DrawsLen()->text();
        f.LevelMode()->setCurrentIndex(1);
        // The first OK is refused because level mode 1 needs a value. The dialog stays open with
        // focus on edLevelValue, and the second OK with "3" is accepted.
        f.OkButton()->click();  // no values for mode 1
        // The focused control's name is recorded only while the dialog is still shown after the
        // refused OK.
        refusals.push_back(f.isVisible() && f.focusWidget() ? f.focusWidget()->objectName() : QString());
        f.LevelValue()->setText("3");
        f.OkButton()->click();
    });
    ASSERT_TRUE(Window->Actions().Trigger("ScriptAdd"));

    EXPECT_EQ(openedMethod, 3);
    EXPECT_EQ(openedDraws, "250");
    EXPECT_EQ(refusals, std::vector<QString>{"edLevelValue"});
    const auto& stats = Window->Engine().Stats();
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"FULL:0#RAND|TSD1#" + stats.Code(stats.MethodList(false)[3]) +
                                        ":250#LMV:3#SF:1| | | | | | |"}));
    // The scenario file must hold the same lines as the list after the new line lands.
    ExpectFileEqualsList();
}

}  // namespace
}  // namespace quintela::gui::test
