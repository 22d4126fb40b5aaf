// Pictures of the stake dialogs and of the "Регуляры" page for a look by eye: taken only when
// the variable QUINTELA_SCREENSHOTS names a folder.
#include <QPushButton>
#include <QTabWidget>

#include "app/engine.h"
#include "shot_folder.h"
#include "stakes/multi_stake_dialog.h"
#include "stakes/regular_tables.h"
#include "stakes/stake_dialog.h"
#include "stakes/stake_filter_dialog.h"
#include "stakes_fixture.h"
#include "support/virtual_list_view.h"
#include "tables/regular_dialog.h"
#include "tables/tables_page.h"

namespace quintela::gui::test {
namespace {

// Every test here is skipped when no folder is named, so normal runs take no pictures.
class StakeDialogsScreenshots : public TStakesWindowTest {
  protected:
    void SetUp() override {
        if (ShotFolder().isEmpty()) GTEST_SKIP() << "QUINTELA_SCREENSHOTS is not set";
    }
    static void Shoot(QDialog& dialog, const QString& name) { ShootDialog(dialog, name); }
};

// Each dialog is built with no parent, filled with sample values, shown, grabbed and hidden.
TEST_F(StakeDialogsScreenshots, Dialogs) {
    TStakeDialog stake(nullptr,
                       MakeStakeRecord(StakeKindManual, 1742, NumberSetOf({5, 14, 23, 32, 41}), 17, 20000,
                                       "Ставка \"вручную\""),
                       1);
    Shoot(stake, "stake-dialog");
    TMultiStakeDialog multi(nullptr, 1742, 1, QStringLiteral("Ставка \"вручную\""));
    Shoot(multi, "multi-stake-dialog");
    TStakeFilterDialog filter(nullptr);
    Shoot(filter, "stake-filter-dialog");

    // The regular dialog needs a regular table to check comments against. Here it is an empty file
    // in a temporary folder, with a user port that shows nothing.
    quintela::test::TTempDir dir;
    IUserPort* port = &SilentUserPort();
    TBusyCounter busy(port);
    TRegularTables regulars(dir.Path() / "r.ltb", busy, port);
    TRegularDialogResult prepared;
    prepared.Comment = "Регулярная ставка";
    // false builds the dialog for several selected combinations. true with a start set builds it
    // for a single one.
    TRegularDialog several(nullptr, NewRegular(prepared), regulars, false);
    Shoot(several, "regular-dialog-selected");
    prepared.Start = TCombRec{{4, 9, 16, 25, 36}};
    TRegularDialog single(nullptr, NewRegular(prepared), regulars, true);
    Shoot(single, "regular-dialog");
}

TEST_F(StakeDialogsScreenshots, RegularsPage) {
    OpenWithStakes({});
    TEngine& engine = Window->Engine();
    // A step of 0 marks the rule that follows the last draw; the others step by +3 and -7.
    const std::pair<const char*, int> rules[] = {{"Шаг +3", 3}, {"Шаг -7", -7}, {"Последний тираж", 0}};
    for (const auto& [comment, step] : rules) {
        TRegularDialogResult r;
        r.Comment = comment;
        r.Step = step;
        r.LastDraw = step == 0;
        r.Start = TCombRec{{3, 10, 20, 30, 46}};
        engine.Regulars().Append(NewRegular(r));
    }
    // Saved to disk so the page reload below reads the three rules.
    engine.Regulars().Save();
    TTablesPage* page = nullptr;
    for (const auto& part : Window->Parts())
        if (auto* p = dynamic_cast<TTablesPage*>(part.get())) page = p;
    ASSERT_NE(page, nullptr);
    // Hidden and shown again: the page loads what was saved.
    ASSERT_TRUE(Window->Actions().Trigger("TabTables"));
    ASSERT_TRUE(Window->Actions().Trigger("TabTables"));
    // With the first rule selected, the stake-add command opens the stake dialog, and the handler
    // confirms it with OK so the page shows the added stake.
    page->List()->selectRow(0);
    Script.HandleDialog([](QDialog& d) { dynamic_cast<TStakeDialog&>(d).OkButton()->click(); });
    ASSERT_TRUE(Window->Actions().Trigger("TablesStakeAdd"));
    // A fixed size keeps pictures from different runs comparable.
    Window->resize(1200, 600);
    Window->ShowRestored();
    SaveShot(*Window, "regulars-page");
}

}  // namespace
}  // namespace quintela::gui::test
