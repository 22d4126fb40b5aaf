// Shared pieces of the GUI tests: sample draws, and a main window opened offscreen in a
// fresh folder with every dialog answered by a script.
#pragma once
#include <gtest/gtest.h>

#include <QAction>
#include <memory>
#include <vector>

#include "app/form_main.h"
#include "core/records.h"
#include "support/action_registry.h"
#include "support/dialog_script.h"
#include "support/virtual_list_view.h"
#include "test_support.h"

namespace quintela::gui::test {

// Draw i of count (1-based): number i, five distinct numbers, two extras, a weekly date.
TDrawRec SampleDraw(int number);
std::vector<TDrawRec> SampleDraws(int count);
// Writes the draws file of a folder (24 bytes per draw).
void WriteDrawsFile(const std::filesystem::path& dir, const std::vector<TDrawRec>& draws);
std::string DrawsFileBytes(const std::vector<TDrawRec>& draws);

class TMainWindowTest : public ::testing::Test {
  protected:
    // Creates the window in the folder and runs both start-up phases; the start-up question
    // about downloading is answered No.
    TFormMain& Open(TCommandLine commandLine = {});
    // Destroys the window (the shut-down saves the layout and releases the files).
    void Close() { Window.reset(); }

    TVirtualListView& DrawsList() const;
    QAction* Action(const QString& name) const;
    bool Enabled(const QString& name) const;
    // Selects shown rows of the draws list.
    void SelectRows(const std::vector<int>& rows) const;
    std::filesystem::path DataFile(const std::string& extension) const;

    quintela::test::TTempDir Dir;
    TDialogScript Script;
    std::unique_ptr<TFormMain> Window;
};

}  // namespace quintela::gui::test
