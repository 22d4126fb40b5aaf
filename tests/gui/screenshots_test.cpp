// Pictures of the main window and its dialogs for a look by eye: runs only when the variable
// QUINTELA_SCREENSHOTS names a folder, and writes PNG files there.
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QSpinBox>
#include <QTableWidget>

#include "app/engine.h"
#include "app/shredding_apply.h"
#include "archive/draws_csv.h"
#include "gui_fixture.h"
#include "settings/stakes_file_handle.h"
#include "support/dialogs.h"
#include "support/progress_window.h"
#include "support/qt_text.h"
#include "support/wait_window.h"

namespace quintela::gui::test {
namespace {

using Screenshots = TMainWindowTest;

// Returns an empty string when the variable is unset, and the test treats that as the sign to
// skip.
QString ShotFolder() { return qEnvironmentVariable("QUINTELA_SCREENSHOTS"); }

void Save(QWidget& widget, const QString& name) {
    // Runs pending layout and paint events first, so the grab shows the widget's current state.
    QCoreApplication::processEvents();
    const QString path = QDir(ShotFolder()).filePath(name + ".png");
    EXPECT_TRUE(widget.grab().save(path)) << path.toStdString();
}

TEST_F(Screenshots, MainWindowAndDialogs) {
    if (ShotFolder().isEmpty()) GTEST_SKIP() << "QUINTELA_SCREENSHOTS is not set";
    {
        // The engine exists only inside this block. It imports the sample draws into the folder
        // and is destroyed before Open() builds the window over the same folder.
        TEngine engine(Dir.Path());
        ImportDrawsCsv(engine.Archive(), quintela::test::DrawsHistoryCsv());
    }
    Open();
    Window->resize(1200, 760);
    Window->ShowRestored();
    // Finds the offset spin box by its object name and sets an offset of 2, so the main window
    // picture shows a shifted archive.
    Window->findChild<QSpinBox*>("edDrawsOffset")->setValue(2);
    SelectRows({5});
    Window->Actions().UpdateAll();
    Save(*Window, "main-window");

    // Each handler is queued before the trigger that opens its modal dialog. It saves the picture
    // and rejects the dialog, so nothing is changed.
    Script.HandleDialog([](QDialog& d) {
        Save(d, "draw-dialog");
        d.reject();
    });
    Window->Actions().Trigger("DrawsEdit");
    Script.HandleDialog([](QDialog& d) {
        Save(d, "draw-info");
        d.reject();
    });
    Window->Actions().Trigger("DrawsInfo");
    Script.HandleDialog([](QDialog& d) {
        Save(d, "config-dialog");
        d.reject();
    });
    Window->Actions().Trigger("EditConfig");
    Script.HandleDialog([](QDialog& d) {
        Save(d, "shredding-dialog");
        d.reject();
    });
    Window->Actions().Trigger("EditShredding");

    // The command is triggered twice: once to take the picture without colours, and once more to
    // switch colours back.
    Window->Actions().Trigger("ViewColorDraws");
    Save(*Window, "main-window-no-colours");
    Window->Actions().Trigger("ViewColorDraws");

    // Opens the progress window with 10 steps and moves it to step 4, so the picture shows a
    // partly filled bar.
    Window->UserPort().ProgressOpen("Создание файлов полного набора комбинаций...", 10, true);
    Window->UserPort().ProgressStep(4);
    Save(*Window->UserPort().Progress(), "progress-window");
    Window->UserPort().ProgressClose();
    Window->UserPort().WaitText("Загрузка страницы результатов...");
    Save(*Window->UserPort().WaitWindow(), "wait-window");
    Window->UserPort().WaitClose();

    // The message boxes are built directly and shown without a modal loop, so they can be grabbed
    // at once.
    auto refusal = MakeMessageBox(Window.get(), TMessageKind::Error, MessageText(ExclusiveAccessMessage(
        "файл \"Quintela_5r50.lsk\" занят другой копией программы (Resource temporarily unavailable)")));
    refusal->show();
    Save(*refusal, "exclusive-access-error");
    // The first formula has no closing parenthesis. Its picture is taken only when the check
    // returns an error.
    if (const auto error = CheckShreddingSettings({{{{"(n1+n2+n3)/(n4+n5", 2}, {"n4+n5", 2}, {"n1", 2}}}})) {
        auto formulaError = MakeMessageBox(Window.get(), TMessageKind::Error, MessageText(error->Message));
        formulaError->show();
        Save(*formulaError, "shredding-formula-error");
    }
    // The question text comes from the archive for a count of 3.
    auto question = MakeQuestionBox(Window.get(), MessageTitle(TMessageKind::Caution),
                                    ToQ(TDrawsArchive::DeleteQuestion(3)), false);
    question->show();
    Save(*question, "delete-question");
}

}  // namespace
}  // namespace quintela::gui::test
