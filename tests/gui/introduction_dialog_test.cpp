// The introduction dialog of the first starts: shown while FirstRun is set, its help and page
// buttons, and its box that stops it from coming again.
#include <QCheckBox>
#include <QPushButton>

#include "app/introduction_dialog.h"
#include "gui_fixture.h"
#include "shot_folder.h"

namespace quintela::gui::test {
namespace {

using IntroductionDialog = TMainWindowTest;

// Searches every push button among the dialog's descendants for an exact caption match and returns
// the first one found. It returns null when none matches, so callers can check that a button is
// absent as well as present.
QPushButton* ButtonCaptioned(QDialog& dialog, const QString& caption) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == caption) return button;
    return nullptr;
}

TEST_F(IntroductionDialog, ComesWhileFirstRunIsSetUntilTheBoxIsTicked) {
    struct TCase {
        bool Tick;
        int FirstRunAfter;
    };
    // Two passes: an unticked box leaves FirstRun at 1, a ticked box stores 0. Each pass rewrites
    // the layout file with FirstRun=1 before opening, so the second pass never starts from the
    // value the first one stored.
    for (const TCase c : {TCase{false, 1}, TCase{true, 0}}) {
        SCOPED_TRACE(c.Tick);
        quintela::test::WriteFileBytes(DataFile(".frm"), "[TFormMain]\r\nFirstRun=1\r\n");
        int shown = 0;
        // Runs when the dialog comes up during Open. It counts each showing, sets the box and
        // closes with reject, so the stored FirstRun depends on the box alone and not on an
        // accept.
        Script.HandleDialog([&](QDialog& dialog) {
            ++shown;
            auto& intro = dynamic_cast<TIntroductionDialog&>(dialog);
            EXPECT_EQ(intro.windowTitle(), "Справочная информация");
            EXPECT_FALSE(intro.HelpButton()->isEnabled());  // no help beside the test program
            EXPECT_EQ(intro.DoNotShowBox()->text(), "Больше не показывать данный диалог");
            intro.DoNotShowBox()->setChecked(c.Tick);
            intro.reject();
        });
        Open();
        EXPECT_EQ(shown, 1);
        // The default of -1 tells a missing key apart from a stored 0.
        EXPECT_EQ(Window->ReadLayoutInt(QStringLiteral("FirstRun"), -1), c.FirstRunAfter);
        Close();
    }
    // Not set: not shown.
    quintela::test::WriteFileBytes(DataFile(".frm"), "[TFormMain]\r\nFirstRun=0\r\n");
    Open();
    EXPECT_TRUE(Script.Unexpected().empty());
}

TEST_F(IntroductionDialog, OffersOnlyTheGivenWebPagesAndOpensOnlyWebAddresses) {
    quintela::test::WriteFileBytes(DataFile(".frm"), "[TFormMain]\r\nFirstRun=1\r\n");
    // The site entry is a web address and the forum entry is a file address. Both buttons must
    // exist, but clicking them opens only the web address and refuses the other with a message.
    quintela::test::WriteFileBytes(DataFile(".ini"),
                                   "[INTRODUCTION]\r\nSiteUrl=https://quintela.example/\r\nForumUrl=file:///etc/passwd\r\n");
    bool noForumWhenMissing = false;
    std::vector<QString> opened;
    std::vector<TShownMessage> messages;
    Script.HandleDialog([&](QDialog& dialog) {
        QPushButton* site = ButtonCaptioned(dialog, "Сайт программы");
        QPushButton* forum = ButtonCaptioned(dialog, "Форум пользователей");
        ASSERT_NE(site, nullptr);
        ASSERT_NE(forum, nullptr);
        // A screenshot is taken only when a shot folder is configured.
        if (!ShotFolder().isEmpty()) ShootDialog(dialog, QStringLiteral("introduction-dialog"));
        site->click();
        forum->click();
        // These are read inside the handler, right after the two clicks and before the dialog
        // closes.
        opened = Script.OpenedFiles();
        messages = Script.Messages();
        // A second dialog built with empty links must show neither the site button nor the forum
        // button, and its help button must be enabled. The const_cast is needed because
        // ButtonCaptioned takes a non-const dialog.
        const TIntroductionDialog bare(nullptr, true, TIntroductionLinks{}, [] {}, [](const QString&) {});
        noForumWhenMissing = ButtonCaptioned(const_cast<TIntroductionDialog&>(bare), "Форум пользователей") == nullptr &&
                             ButtonCaptioned(const_cast<TIntroductionDialog&>(bare), "Сайт программы") == nullptr &&
                             bare.HelpButton()->isEnabled();
        dialog.reject();
    });
    Open();
    EXPECT_EQ(opened, std::vector<QString>{"https://quintela.example/"});
    ASSERT_EQ(messages.size(), 1u);  // the file address is refused
    EXPECT_TRUE(messages[0].Text.contains("http://")) << messages[0].Text.toStdString();
    EXPECT_TRUE(noForumWhenMissing);
}

}  // namespace
}  // namespace quintela::gui::test
