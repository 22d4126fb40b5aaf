// Qt's own texts (standard buttons, file dialogs) are Russian like the rest of the program.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "stats_fixture.h"
#include "support/dialogs.h"

namespace quintela::gui::test {
namespace {

// Builds a throwaway button box holding only this one standard button and reads its caption. The
// text therefore comes from whatever Qt translation is installed at that moment, not from the
// program's own strings.
std::string ButtonText(QDialogButtonBox::StandardButton button) {
    QDialogButtonBox box(button);
    return box.button(button)->text().toStdString();
}

// Looks the label up by object name among all descendants. A missing label yields a marker such as
// "<no lookInLabel>", so the comparison fails with a readable value instead of dereferencing null.
std::string LabelText(const QWidget& parent, const char* name) {
    const auto* label = parent.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text().toStdString() : std::string("<no ") + name + ">";
}

TEST(QtTexts, StandardButtonsAndFileDialogsAreRussian) {
    EXPECT_EQ(ButtonText(QDialogButtonBox::Cancel), "Отмена");
    EXPECT_EQ(ButtonText(QDialogButtonBox::Close), "Закрыть");
    EXPECT_EQ(ButtonText(QDialogButtonBox::Ok), "OK");
    auto question = MakeQuestionBox(nullptr, "Вопрос", "Удалить?", true);
    // The Yes and No captions carry an ampersand mnemonic, unlike OK above, so the expected texts
    // include it.
    EXPECT_EQ(question->button(QMessageBox::Yes)->text().toStdString(), "&Да");
    EXPECT_EQ(question->button(QMessageBox::No)->text().toStdString(), "&Нет");

    // Qt's own file dialog, the one shown where the system offers none.
    QFileDialog files(nullptr, "Сохранить", QString(), "Комбинации (*.txt)");
    // The option makes the dialog use Qt's widget-based form, whose child labels and button box
    // the checks below find by object name.
    files.setOption(QFileDialog::DontUseNativeDialog);
    // Save mode is what gives the accept button the "&Сохранить" caption checked at the end.
    files.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_EQ(LabelText(files, "lookInLabel"), "Перейти к:");
    EXPECT_EQ(LabelText(files, "fileNameLabel"), "&Имя файла:");
    EXPECT_EQ(LabelText(files, "fileTypeLabel"), "Типы файлов:");
    // With no name given, findChild returns the first button box among the dialog's descendants.
    auto* buttons = files.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().toStdString(), "Отмена");
    EXPECT_EQ(buttons->button(QDialogButtonBox::Save)->text().toStdString(), "&Сохранить");
}

using ProgramDialogs = TStatsPageTest;

// The program's dialogs use Qt's standard buttons, whose texts the translations give.
TEST_F(ProgramDialogs, ButtonsAreTheStandardRussianOnes) {
    OpenWithDraws(5);
    SelectRows({0});
    const QStringList standard{"OK", "Отмена", "Закрыть"};
    for (const char* command :
         {"CombsGen", "EditConfig", "DrawsAdd", "DrawsInfo", "FiltersManager", "FiltersInfo", "ScriptAdd"}) {
        QStringList texts;
        // The handler is registered before the command runs. It collects every button caption of
        // every button box in the dialog, then rejects the dialog so the loop can go on to the
        // next command.
        Script.HandleDialog([&](QDialog& dialog) {
            for (const QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
                for (const QAbstractButton* button : box->buttons()) texts << button->text();
            dialog.reject();
        });
        EXPECT_TRUE(Window->Actions().Trigger(command)) << command;
        // An empty list would mean the dialog had no standard button box at all, which the test
        // counts as a failure too.
        EXPECT_FALSE(texts.isEmpty()) << command;
        for (const QString& text : texts)
            EXPECT_TRUE(standard.contains(text)) << command << ": " << text.toStdString();
    }
    EXPECT_TRUE(Script.AllAnswersUsed());
}

}  // namespace
}  // namespace quintela::gui::test
