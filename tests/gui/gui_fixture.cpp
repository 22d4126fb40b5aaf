#include "gui_fixture.h"

#include <QItemSelectionModel>

#include "core/dates.h"
#include "core/game.h"
#include "settings/ini_file.h"

namespace quintela::gui::test {

TDrawRec SampleDraw(int number) {
    TDrawRec draw;
    draw.Number = number;
    for (int k = 0; k < NumsInDraw; ++k)
        draw.Nums[k] = static_cast<uint8_t>((number * 7 + k * 11) % MaxNumber + 1);
    draw.Extras[0] = static_cast<uint8_t>(number % MaxExtra + 1);
    draw.Extras[1] = static_cast<uint8_t>((number + 5) % MaxExtra + 1);
    SetDrawDateText(draw, DateToDrawText(NumToDate(IncNumDate(FirstDrawDateNum, 7 * (number - 1)))));
    return draw;
}

std::vector<TDrawRec> SampleDraws(int count) {
    std::vector<TDrawRec> draws;
    for (int i = 1; i <= count; ++i) draws.push_back(SampleDraw(i));
    return draws;
}

std::string DrawsFileBytes(const std::vector<TDrawRec>& draws) {
    return std::string(reinterpret_cast<const char*>(draws.data()), draws.size() * sizeof(TDrawRec));
}

void WriteDrawsFile(const std::filesystem::path& dir, const std::vector<TDrawRec>& draws) {
    quintela::test::WriteFileBytes(dir / "Quintela_5r50.ldr", DrawsFileBytes(draws));
}

// Whether start-up will ask "Обновить список тиражей?": no unattended mode and the layout's
// download choice 0.
static bool AsksToDownload(const std::filesystem::path& layoutFile, const TCommandLine& commandLine) {
    if (commandLine.LoadOnly || commandLine.FullRecreate || commandLine.FullRefresh) return false;
    TIniFile layout(layoutFile);
    layout.Load();
    return layout.ReadInt("TFormMain", "DownloadDrawsOnStart", 0) == 0;
}

TFormMain& TMainWindowTest::Open(TCommandLine commandLine) {
    if (AsksToDownload(DataFile(".frm"), commandLine)) Script.AnswerYesNo(false);
    Window = std::make_unique<TFormMain>(Dir.Path(), commandLine, TStartMode::Manual);
    Window->RunPhase2();
    EXPECT_TRUE(Script.AllAnswersUsed());
    Script.ClearRecords();
    return *Window;
}

TVirtualListView& TMainWindowTest::DrawsList() const {
    auto* list = Window->findChild<TVirtualListView*>(QStringLiteral("lvDraws"));
    EXPECT_NE(list, nullptr);
    return *list;
}

QAction* TMainWindowTest::Action(const QString& name) const {
    QAction* action = Window->Actions().Find(name);
    EXPECT_NE(action, nullptr) << name.toStdString();
    return action;
}

bool TMainWindowTest::Enabled(const QString& name) const {
    Window->Actions().UpdateAll();
    return Action(name)->isEnabled();
}

void TMainWindowTest::SelectRows(const std::vector<int>& rows) const {
    TVirtualListView& list = DrawsList();
    list.ClearSelection();
    for (int row : rows)
        list.selectionModel()->select(list.model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (!rows.empty())
        list.selectionModel()->setCurrentIndex(list.model()->index(rows.front(), 0),
                                               QItemSelectionModel::NoUpdate);
}

std::filesystem::path TMainWindowTest::DataFile(const std::string& extension) const {
    return Dir.Path() / ("Quintela_5r50" + extension);
}

}  // namespace quintela::gui::test
