// The window implementation of the user port: status text, wait cursor, boxes, the progress
// and wait windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "core/errors.h"
#include "support/busy_counter.h"
#include "support/dialog_script.h"
#include "support/progress_window.h"
#include "support/qt_user_port.h"
#include "support/wait_window.h"

namespace quintela::gui {
namespace {

// The port is built on Owner; Script records the boxes the port shows and answers them.
struct UserPortTest : ::testing::Test {
    QWidget Owner;
    TQtUserPort Port{&Owner};
    TDialogScript Script;
};

TEST_F(UserPortTest, StatusTextGoesToTheSinkAndTheCursorFollowsTheBusyCounter) {
    QStringList statuses;
    std::vector<bool> busyChanges;
    Port.SetStatusSink([&](const QString& t) { statuses << t; });
    Port.SetBusyListener([&](bool b) { busyChanges.push_back(b); });
    IUserPort* port = &Port;
    TBusyCounter counter(port);
    {
        // Nested busy scopes: only the outermost sets the status text, the wait cursor and the
        // listener, so busyChanges holds one true and one false. Leaving the scope clears the
        // status to "".
        TBusyScope outer(counter, Port, "Загрузка файла тиражей...");
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        TBusyScope inner(counter, Port);
        EXPECT_TRUE(Port.CursorIsBusy());
    }
    EXPECT_FALSE(Port.CursorIsBusy());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(statuses, (QStringList{"Загрузка файла тиражей...", ""}));
    EXPECT_EQ(busyChanges, (std::vector<bool>{true, false}));
}

TEST_F(UserPortTest, MessageBoxesCarryTheirTitles) {
    Port.ShowMessage(TMessageKind::Error, "a\r\rb");
    Port.ShowMessage(TMessageKind::Information, "i");
    Port.ShowMessage(TMessageKind::Warning, "w");
    Port.ShowMessage(TMessageKind::Caution, "c");
    ASSERT_EQ(Script.Messages().size(), 4u);
    EXPECT_EQ(Script.Messages()[0].Title, "Ошибка");
    // Each "\r" in the text is shown as "\n".
    EXPECT_EQ(Script.Messages()[0].Text, "a\n\nb");
    EXPECT_EQ(Script.Messages()[1].Title, "Информация");
    EXPECT_EQ(Script.Messages()[2].Title, "Внимание!");
    EXPECT_EQ(Script.Messages()[3].Title, "Предупреждение");

    Script.AnswerYesNo(false);
    // One queued "no" answers the first question. The second finds no answer, gets the default
    // true and is recorded as unexpected.
    EXPECT_FALSE(Port.AskYesNo("Подтверждение", "Вопрос?", true));
    EXPECT_TRUE(Port.AskYesNo("Подтверждение", "Без ответа?", true)) << "no queued answer: the default";
    EXPECT_EQ(Script.Unexpected().size(), 1u);
}

TEST_F(UserPortTest, OneProgressWindowAtATimeThatStopsAtItsMaximum) {
    Port.ProgressOpen("Создание файлов...", 10, false);
    ASSERT_NE(Port.Progress(), nullptr);
    EXPECT_FALSE(Port.Progress()->CancelButton()->isVisible());
    try {
        // A second ProgressOpen while one is open throws EQuintelaError instead of replacing the
        // first.
        Port.ProgressOpen("Второе", 5, false);
        ADD_FAILURE() << "a second progress window must fail";
    } catch (const EQuintelaError& e) {
        EXPECT_STREQ(e.what(), "Окно индикатора уже создано!");
    }
    EXPECT_EQ(Port.Progress()->Text(), "Создание файлов...");
    Port.ProgressStep(4);
    Port.ProgressStep(4);
    EXPECT_EQ(Port.Progress()->Position(), 8);
    // Steps add up, 4 + 4 = 8, but a third step of 4 would give 12 and is held at the maximum of
    // 10.
    Port.ProgressStep(4);
    EXPECT_EQ(Port.Progress()->Position(), 10);
    Port.ProgressText("Другой текст");
    EXPECT_EQ(Port.Progress()->Text(), "Другой текст");
    EXPECT_FALSE(Port.ProgressCancelled());
    Port.ProgressClose();
    EXPECT_EQ(Port.Progress(), nullptr);
    Port.ProgressOpen("Снова", 1, false);
    EXPECT_NE(Port.Progress(), nullptr) << "after closing, a new one may open";
    Port.ProgressClose();
}

TEST_F(UserPortTest, CancelButtonDisablesItselfAndMarksTheRequest) {
    Port.ProgressOpen("Загрузка...", 3, true);
    QPushButton* cancel = Port.Progress()->CancelButton();
    EXPECT_EQ(cancel->text(), "Отмена");
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_FALSE(Port.ProgressCancelled());
    cancel->click();
    // A click sets the cancel flag and disables the button, so it cannot be pressed twice;
    // ProgressClose clears the flag again.
    EXPECT_TRUE(Port.ProgressCancelled());
    EXPECT_FALSE(cancel->isEnabled());
    Port.ProgressClose();
    EXPECT_FALSE(Port.ProgressCancelled());
}

TEST_F(UserPortTest, WaitWindowAppearsOnFirstTextAndCloses) {
    EXPECT_EQ(Port.WaitWindow(), nullptr);
    // The wait window is created only by the first WaitText, later texts replace its text, and
    // WaitClose destroys it.
    Port.WaitText("Поиск proxy-серверов...");
    ASSERT_NE(Port.WaitWindow(), nullptr);
    EXPECT_EQ(Port.WaitWindow()->Text(), "Поиск proxy-серверов...");
    Port.WaitText("Загрузка страницы...");
    EXPECT_EQ(Port.WaitWindow()->Text(), "Загрузка страницы...");
    Port.WaitClose();
    EXPECT_EQ(Port.WaitWindow(), nullptr);
}

}  // namespace
}  // namespace quintela::gui
