// The system dialog: the list tidied when it loses the focus, the digits-only fields, the
// read-only form, the link rule, the OK checks with the focus on the refused field and the
// result rules, the list's context menu and a covering search filling the dialog.
#include "systems/system_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include "key_press.h"
#include "support/dialog_script.h"
#include "systems/covering_check.h"
#include "systems/covering_dialog.h"
#include "systems/covering_run.h"
#include "systems/system_link.h"
#include "systems/system_list_edit.h"
#include "test_support.h"

namespace quintela::gui::test {
namespace {

// Every shown field is set; the list has two five-number lines within 1..7, Created is a time in
// seconds and LastDownload is left at its default, which the read-only test expects to show as
// empty.
TSystemData FilledSystem() {
    TSystemData data;
    data.Id = 42;
    data.Numbers = 7;
    data.Block = 3;
    data.Combinations = 2;
    data.Title = "Семь чисел";
    data.Author = "Автор";
    data.AuthorMail = "author@example.org";
    data.Description = "Описание";
    data.Link = "https://example.org/system";
    data.Created = 1'700'000'000;
    data.Downloads = 12;
    data.ListText = "01 02 03 04 05\n03 04 05 06 07\n";
    return data;
}

// Sends the focus-out straight to the list without moving the real focus; this is what makes the
// dialog tidy the list.
void LeaveList(TSystemDialog& dialog) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(dialog.ListEdit(), &out);
}

// A typed character as the keyboard sends it: the key and its text.
void Type(QWidget& widget, Qt::Key key, const QString& text) {
    // The event carries both the key and its text, because a line edit inserts the event's text
    // and the digit filter is judged on it.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &press);
}

// Trace: "1 2 3 4" (four numbers) and "2 3 4 5 6 7" (six) are dropped, the blank line goes, and
// commas, dashes and spaces all separate. The two kept lines are padded to two digits. Numbers
// shows 12, the highest number and not the count of distinct ones (ten), and Combinations shows 2
// lines.
TEST(SystemDialog, LeavingTheListTidiesItAndCountsItsNumbers) {
    TDialogScript script;
    TSystemDialog dialog(nullptr, TSystemData{}, true);
    dialog.ListEdit()->setPlainText("1 2 3 4\n1,2,3,4,5\n\n 6-7-8-9-12 \n2 3 4 5 6 7");
    LeaveList(dialog);
    EXPECT_EQ(dialog.ListEdit()->toPlainText(), "01 02 03 04 05\n06 07 08 09 12");
    EXPECT_EQ(dialog.NumbersEdit()->text(), "12");
    EXPECT_EQ(dialog.CombinationsEdit()->text(), "2");

    // A bad token leaves the text as typed, keeps the earlier count of 12 and raises one message
    // titled "Ошибка".
    dialog.ListEdit()->setPlainText("01 02 03 04 05\n1 2 x 4 5");
    LeaveList(dialog);
    EXPECT_EQ(dialog.ListEdit()->toPlainText(), "01 02 03 04 05\n1 2 x 4 5") << "an error keeps the list";
    EXPECT_EQ(dialog.NumbersEdit()->text(), "12");
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].Title, "Ошибка");

    // With false as the third argument the dialog is read-only, and leaving the list changes
    // nothing.
    TSystemDialog readOnly(nullptr, TSystemData{}, false);
    readOnly.ListEdit()->setPlainText("1,2,3,4,5");
    LeaveList(readOnly);
    EXPECT_EQ(readOnly.ListEdit()->toPlainText(), "1,2,3,4,5") << "a read-only list stays as it is";
}

// For both fields, typing 1, a, minus, 2 and a space leaves only "12"; Backspace still works and
// leaves "1". The length field stays at 5 and is read-only.
TEST(SystemDialog, NumberFieldsTakeDigitsOnlyAndLetEnterAndEscapeThrough) {
    TDialogScript script;
    TSystemDialog dialog(nullptr, TSystemData{}, true);
    for (QLineEdit* edit : {dialog.NumbersEdit(), dialog.BlockEdit()}) {
        edit->clear();
        Type(*edit, Qt::Key_1, "1");
        Type(*edit, Qt::Key_A, "a");
        Type(*edit, Qt::Key_Minus, "-");
        Type(*edit, Qt::Key_2, "2");
        Type(*edit, Qt::Key_Space, " ");
        EXPECT_EQ(edit->text(), "12") << edit->objectName().toStdString();
        Type(*edit, Qt::Key_Backspace, "\b");
        EXPECT_EQ(edit->text(), "1");
    }
    EXPECT_EQ(dialog.LengthEdit()->text(), "5");
    EXPECT_TRUE(dialog.LengthEdit()->isReadOnly());

    // The dialog has to be shown and active for Enter to reach the OK button; since the title is
    // empty, OK refuses and reports the title.
    ASSERT_TRUE(ShowActive(dialog));
    Type(*dialog.NumbersEdit(), Qt::Key_Return, "\r");
    ASSERT_EQ(script.Messages().size(), 1u) << "Enter reaches the OK button";
    EXPECT_EQ(script.Messages()[0].Text, "Название системы должно быть указано обязательно!");
    Type(*dialog.NumbersEdit(), Qt::Key_Escape, "\x1b");
    EXPECT_FALSE(dialog.isVisible()) << "Escape closes the dialog";
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// A read-only record shows every figure; the creation time is 19 characters long, and a
// LastDownload of 0 shows as empty text. Read-only line edits and the list take the dialog's
// window colour as their base.
TEST(SystemDialog, ReadOnlyFormShowsTheRecordAndOffersOnlyClosing) {
    const TSystemData data = FilledSystem();
    TSystemDialog dialog(nullptr, data, false);
    EXPECT_EQ(dialog.windowTitle(), "Система");
    EXPECT_EQ(dialog.TitleEdit()->text(), "Семь чисел");
    EXPECT_EQ(dialog.NumbersEdit()->text(), "7");
    EXPECT_EQ(dialog.BlockEdit()->text(), "3");
    EXPECT_EQ(dialog.CombinationsEdit()->text(), "2");
    EXPECT_EQ(dialog.DownloadsEdit()->text(), "12");
    EXPECT_EQ(dialog.CreatedEdit()->text(), SystemTimeText(data.Created));
    EXPECT_EQ(dialog.CreatedEdit()->text().size(), 19);
    EXPECT_EQ(dialog.LastDownloadEdit()->text(), "") << "0 shows nothing";
    const QColor background = dialog.palette().color(QPalette::Window);
    for (QLineEdit* edit : {dialog.TitleEdit(), dialog.NumbersEdit(), dialog.BlockEdit(), dialog.AuthorEdit(),
                            dialog.LinkEdit()}) {
        EXPECT_TRUE(edit->isReadOnly()) << edit->objectName().toStdString();
        EXPECT_EQ(edit->palette().color(QPalette::Base), background) << edit->objectName().toStdString();
    }
    EXPECT_TRUE(dialog.DescriptionEdit()->isReadOnly());
    EXPECT_TRUE(dialog.ListEdit()->isReadOnly());
    EXPECT_EQ(dialog.ListEdit()->palette().color(QPalette::Base), background);
    EXPECT_TRUE(dialog.OkButton()->isHidden());
    EXPECT_TRUE(dialog.CreateButton()->isHidden());
    EXPECT_EQ(dialog.CloseButton()->toolTip(), "Закрыть окно");
    ASSERT_TRUE(ShowActive(dialog));
    // With OK and Create hidden, the focus starts on Close.
    EXPECT_EQ(QApplication::focusWidget(), dialog.CloseButton());

    TSystemDialog editable(nullptr, data, true);
    EXPECT_FALSE(editable.TitleEdit()->isReadOnly());
    EXPECT_FALSE(editable.ListEdit()->isReadOnly());
    EXPECT_FALSE(editable.OkButton()->isHidden());
    // Even when editable, the combination count stays read-only.
    EXPECT_TRUE(editable.CombinationsEdit()->isReadOnly());
}

TEST(SystemDialog, OnlyWebAddressesAreOpened) {
    for (const char* link : {"http://example.org", "https://example.org/a?b=1", " HTTPS://Example.org/ "})
        EXPECT_TRUE(WebLink(QString::fromUtf8(link))) << link;
    for (const char* link : {"", "example.org", "file:///etc/passwd", "javascript:alert(1)",
                             "ftp://example.org", "mailto:a@example.org", "http://", "C:\\Windows\\calc.exe"})
        EXPECT_FALSE(WebLink(QString::fromUtf8(link))) << link;

    TDialogScript script;
    TSystemDialog dialog(nullptr, FilledSystem(), false);
    std::vector<QUrl> opened;
    // The opener is swapped for a recorder, so clicking the link records the URL instead of
    // opening it.
    dialog.SetUrlOpener([&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(dialog.LinkButton()->isEnabled()) << "read-only, the link still opens";
    dialog.LinkButton()->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toString(), "https://example.org/system");

    TSystemDialog editable(nullptr, TSystemData{}, true);
    editable.SetUrlOpener([&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    // An empty link disables the button; any text enables it, but a file: address is refused with
    // LinkRefusedText and the recorder still holds just the one URL.
    EXPECT_FALSE(editable.LinkButton()->isEnabled());
    editable.LinkEdit()->setText("file:///etc/passwd");
    EXPECT_TRUE(editable.LinkButton()->isEnabled());
    editable.LinkButton()->click();
    EXPECT_EQ(opened.size(), 1u) << "nothing else opened";
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].Text, LinkRefusedText);
}

// A title of one space counts as missing, and Created is 0, so acceptance has to set it to the
// current time.
TEST(SystemDialog, OkMovesTheFocusToTheRefusedFieldAndKeepsIdAndMail) {
    TDialogScript script;
    TSystemData data = FilledSystem();
    data.Created = 0;
    data.Title = " ";
    TSystemDialog dialog(nullptr, data, true);
    ASSERT_TRUE(ShowActive(dialog));
    // Each step repairs the field refused before it and spoils the next one; after each click OK
    // refuses, the dialog stays open and the focus lands on the named field. The order is title,
    // numbers 51, block 5 against 7 numbers, empty author, empty description, empty list.
    const std::pair<std::function<void()>, QWidget*> steps[] = {
        {[] {}, dialog.TitleEdit()},
        {[&] { dialog.TitleEdit()->setText("Новая"), dialog.NumbersEdit()->setText("51"); },
         dialog.NumbersEdit()},
        {[&] { dialog.NumbersEdit()->setText("7"), dialog.BlockEdit()->setText("5"); }, dialog.BlockEdit()},
        {[&] { dialog.BlockEdit()->setText("3"), dialog.AuthorEdit()->clear(); }, dialog.AuthorEdit()},
        {[&] { dialog.AuthorEdit()->setText("Я"), dialog.DescriptionEdit()->clear(); },
         dialog.DescriptionEdit()},
        {[&] { dialog.DescriptionEdit()->setPlainText("Да"), dialog.ListEdit()->clear(); },
         dialog.ListEdit()},
    };
    for (const auto& [change, field] : steps) {
        change();
        dialog.OkButton()->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), field) << field->objectName().toStdString();
    }
    // One message per refused click: six in all.
    EXPECT_EQ(script.Messages().size(), std::size(steps));
    dialog.ListEdit()->setPlainText("1 2 3 4 5\n3 4 5 6 7");
    // The list is tidied before OK, which gives the padded text and a combination count of 2.
    LeaveList(dialog);
    // Taken before the click, so a Created value set during acceptance is at least this value.
    const int64_t before = QDateTime::currentSecsSinceEpoch();
    dialog.OkButton()->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const TSystemData& result = dialog.Result();
    // Id and AuthorMail have no editable field, so they come through from the data the dialog was
    // given.
    EXPECT_EQ(result.Id, 42);
    EXPECT_EQ(result.AuthorMail, "author@example.org");
    EXPECT_EQ(result.Title, "Новая");
    EXPECT_EQ(result.Numbers, 7);
    EXPECT_EQ(result.Combinations, 2);
    EXPECT_EQ(result.ListText, "01 02 03 04 05\n03 04 05 06 07");
    EXPECT_GE(result.Created, before) << "an empty creation time becomes now";
    EXPECT_EQ(result.LastDownload, 0);
}

TEST(SystemDialog, ListMenuCommandsFollowTheListAndTheClipboard) {
    TDialogScript script;
    // The clipboard is filled before the dialog, so Paste is enabled from the first UpdateMenu.
    QApplication::clipboard()->setText("1 2 3 4 5");
    TSystemDialog editable(nullptr, TSystemData{}, true);
    TSystemListEdit& list = *editable.ListEdit();
    // UpdateMenu recomputes the command states. With an empty list, Copy, Select all and Save are
    // off, while Paste and Load are on.
    list.UpdateMenu();
    EXPECT_FALSE(list.CopyAction()->isEnabled());
    EXPECT_TRUE(list.PasteAction()->isEnabled());
    EXPECT_FALSE(list.SelectAllAction()->isEnabled());
    EXPECT_TRUE(list.LoadAction()->isEnabled());
    EXPECT_FALSE(list.SaveAction()->isEnabled());
    list.PasteAction()->trigger();
    EXPECT_EQ(list.toPlainText(), "1 2 3 4 5");
    list.UpdateMenu();
    EXPECT_TRUE(list.SelectAllAction()->isEnabled());
    EXPECT_FALSE(list.CopyAction()->isEnabled()) << "nothing selected yet";
    list.SelectAllAction()->trigger();
    list.UpdateMenu();
    EXPECT_TRUE(list.CopyAction()->isEnabled());
    EXPECT_TRUE(list.SaveAction()->isEnabled());

    quintela::test::TTempDir dir;
    const QString path = QString::fromStdString((dir / "list.txt").string());
    script.AnswerFileName(path);
    list.SaveAction()->trigger();
    // Saving writes the text with CRLF line ends and a final line end.
    EXPECT_EQ(quintela::test::ReadFileBytes(dir / "list.txt"), "1 2 3 4 5\r\n");
    quintela::test::WriteFileBytes(dir / "list.txt", "06 07 08 09 10\r\n01 02 03 04 05\r\n");
    script.AnswerFileName(path);
    list.LoadAction()->trigger();
    // Loading turns CRLF into LF and drops the final line end; the order is kept, so the lines are
    // not sorted.
    EXPECT_EQ(list.toPlainText(), "06 07 08 09 10\n01 02 03 04 05");

    // Read-only, Paste and Load are off, but Save stays on because the list is not empty.
    TSystemDialog readOnly(nullptr, FilledSystem(), false);
    readOnly.ListEdit()->UpdateMenu();
    EXPECT_FALSE(readOnly.ListEdit()->PasteAction()->isEnabled());
    EXPECT_FALSE(readOnly.ListEdit()->LoadAction()->isEnabled());
    EXPECT_TRUE(readOnly.ListEdit()->SaveAction()->isEnabled());
    // Both queued file-name answers were used: one by Save and one by Load.
    EXPECT_TRUE(script.AllAnswersUsed());
}

TEST(SystemDialog, ACoveringFillsTheListNumbersBlockAndAnEmptyTitle) {
    TSystemDialog dialog(nullptr, TSystemData{}, true);
    // The three blocks fill the list in the order given and padded; "04 05 06 07 01" is not
    // sorted. Combinations counts the blocks, and the empty title becomes "Покрытие C(7,5,3)".
    dialog.TakeCovering({{1, 2, 3, 4, 5}, {1, 2, 3, 6, 7}, {4, 5, 6, 7, 1}}, 7, 3, 3);
    EXPECT_EQ(dialog.ListEdit()->toPlainText(), "01 02 03 04 05\n01 02 03 06 07\n04 05 06 07 01");
    EXPECT_EQ(dialog.NumbersEdit()->text(), "7");
    EXPECT_EQ(dialog.BlockEdit()->text(), "3");
    EXPECT_EQ(dialog.CombinationsEdit()->text(), "3");
    EXPECT_EQ(dialog.TitleEdit()->text(), "Покрытие C(7,5,3)");
    dialog.TitleEdit()->setText("Своя");
    // A title that is not empty is kept on a later covering.
    dialog.TakeCovering({{1, 2, 3, 4, 5}}, 9, 2, 4);
    EXPECT_EQ(dialog.TitleEdit()->text(), "Своя");
}

TEST(SystemDialog, TheCoveringParametersFollowEachOther) {
    // A count of 0 falls back to 10 numbers, while 12 is taken as given.
    TCoveringDialog none(nullptr, 0);
    EXPECT_EQ(none.NumbersEdit()->value(), 10);
    TCoveringDialog dialog(nullptr, 12);
    EXPECT_EQ(dialog.NumbersEdit()->value(), 12);
    EXPECT_EQ(dialog.GuaranteeEdit()->value(), 3);
    EXPECT_EQ(dialog.DrawnEdit()->value(), 3);
    EXPECT_EQ(dialog.SecondsEdit()->value(), 10);
    EXPECT_EQ(dialog.GuaranteeEdit()->minimum(), 2);
    EXPECT_EQ(dialog.GuaranteeEdit()->maximum(), 5);
    // Raising the guarantee to 4 pulls the drawn count up to 4. Then drawn 9 with numbers lowered
    // to 8 is cut to 8, and Options reads all three spin boxes.
    dialog.GuaranteeEdit()->setValue(4);
    EXPECT_EQ(dialog.DrawnEdit()->value(), 4) << "m is at least t";
    dialog.DrawnEdit()->setValue(9);
    dialog.NumbersEdit()->setValue(8);
    EXPECT_EQ(dialog.DrawnEdit()->value(), 8) << "m is at most n";
    const TCoveringSearchOptions options = dialog.Options();
    EXPECT_EQ(options.Numbers, 8);
    EXPECT_EQ(options.Guarantee, 4);
    EXPECT_EQ(options.Drawn, 8);
}

// Stopped at once, the search still hands back a proven covering: the greedy one.
TEST(SystemDialog, AStoppedSearchGivesAProvenCovering) {
    TCoveringSearchOptions options;
    options.Numbers = 16;
    options.Guarantee = 3;
    options.Drawn = 3;
    options.Seconds = 600;
    // The callback presses Stop as soon as the progress window exists; the result must still be
    // non-empty and pass its check, in less than the 600-second limit.
    const TCoveringSearchResult result = RunCoveringSearch(
        nullptr, options, [](TCoveringProgressWindow& window) { window.StopButton()->click(); });
    ASSERT_FALSE(result.Blocks.empty());
    EXPECT_TRUE(result.Check.Holds());
    EXPECT_LT(result.Seconds, 600) << "stopped, not run out";
}

}  // namespace
}  // namespace quintela::gui::test
