// The English language module over the windows: the menus, the commands and the dialogs show
// its texts, the menus keep their Russian keys, and every interface text of the translation
// file has its translation in the built module.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <utility>
#include <vector>

#include "app/engine.h"
#include "app/main_menus.h"
#include "archive/draws_csv.h"
#include "core/ui_texts.h"
#include "gui_fixture.h"
#include "shot_folder.h"
#include "support/ui_text.h"
#include "ts_element_text.h"

namespace quintela::gui::test {
namespace {

// Both paths come from the build: the module lrelease made and the file it was made from.
const QString ModulePath = QStringLiteral(QUINTELA_ENGLISH_MODULE);
// Runs the main window with the English language module installed. It checks that the menus appear
// in their fixed order with English titles and are still found by their Russian paths. It checks
// that commands and dialogs show the expected English captions, and that every message of the
// interface translation file is finished, free of Cyrillic, keeps its %n placeholders and line
// breaks, and matches what Ui returns. The fixture installs the module before any window opens and
// removes it after the window closes. An optional test saves screenshots into a folder set from
// outside.
const QString TranslationPath = QStringLiteral(QUINTELA_ENGLISH_TS);

// Unfinished is set only for type="unfinished"; other type values leave it false.
struct TMessage {
    QString Source;
    QString Translation;
    bool Unfinished = false;
};

// Source and translation elements are ignored until a message element has opened a record.
std::vector<TMessage> ReadTranslationFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<TMessage> messages;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("message")) {
            messages.emplace_back();
        } else if (xml.name() == QLatin1String("source") && !messages.empty()) {
            messages.back().Source = TsElementText(xml);
        } else if (xml.name() == QLatin1String("translation") && !messages.empty()) {
            messages.back().Unfinished =
                xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            messages.back().Translation = TsElementText(xml);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// Collects Qt-style "%" plus one digit placeholders and sorts them, so a translation may reorder
// them. For example, "%2 of %1" and "%1 ... %2" both give [%1, %2].
QStringList Placeholders(const QString& text) {
    QStringList found;
    for (const auto& match : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

class EnglishInterface : public TMainWindowTest {
  protected:
    // The module and the text translator are set before Open, so the window and the engine are
    // built with English texts.
    void SetUp() override {
        ASSERT_TRUE(FModule.load(ModulePath)) << ModulePath.toStdString();
        ASSERT_TRUE(QCoreApplication::installTranslator(&FModule));
        // As the program does with a module: the engine's texts go through it too.
        SetTextTranslator(
            [](const char* text) { return QCoreApplication::translate(UiContext, text).toStdString(); });
    }
    // The window is closed before the translator is removed.
    void TearDown() override {
        Close();
        SetTextTranslator({});
        QCoreApplication::removeTranslator(&FModule);
    }

    // Only menu-bar actions that carry a menu count as top menus.
    QStringList TopMenuTitles() const {
        QStringList titles;
        for (QAction* a : Window->menuBar()->actions())
            if (a->menu()) titles << a->menu()->title();
        return titles;
    }

  private:
    QTranslator FModule;
};

TEST_F(EnglishInterface, MenusAndCommandsShowTheirEnglishCaptions) {
    Open();
    const QStringList titles = TopMenuTitles();
    // The fixed order of the menus survives the translation.
    const QStringList order{"File",    "Draws",   "Combinations", "Statistics", "Scenarios", "Stakes",
                            "Systems", "Ratings", "Analysis",     "View",       "Tools",     "Help"};
    // Each title must be one of the known English menus, at a strictly later place in the order
    // than the one before. Menus may be absent, but the five checked below must be present.
    int last = -1;
    for (const QString& title : titles) {
        const int at = static_cast<int>(order.indexOf(title));
        EXPECT_GE(at, 0) << "not an English top menu: " << title.toStdString();
        EXPECT_GT(at, last) << title.toStdString() << " out of order";
        last = at;
    }
    for (const char* expected : {"File", "Draws", "Stakes", "Tools", "Help"})
        EXPECT_TRUE(titles.contains(QString::fromLatin1(expected))) << expected;

    // Submenus are still found by their Russian paths and show the English caption.
    EXPECT_EQ(Window->Menus().Menu(menus::Service + QStringLiteral("/Язык интерфейса"))->title(),
              "Interface language");
    // Menu lookup still takes the Russian path, while the title shown is English.
    EXPECT_EQ(Window->Menus().Menu(menus::Stakes + QStringLiteral("/Регуляры"))->title(), "Regular stakes");

    // Captions given through Ui() and captions kept in tables translated where they are shown.
    const std::pair<const char*, const char*> captions[] = {
        {"DrawsAdd", "Add"},
        {"EditConfig", "Settings"},
        {"StakeAdd", "Make a stake"},
        {"GetHelp", "Help"},
        {"AutoDownload1", "Automatically"},
        {"StakesGraphProfits", "Stake profit graph"},
        {"AnalyzeRepeats", "Repeats by draw"},
    };
    // Each command named in the table must exist and show its English text.
    for (const auto& [name, caption] : captions) {
        QAction* action = Action(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->text(), caption) << name;
    }
    EXPECT_EQ(Action("GetHelp")->statusTip(), "Open the help file");
}

TEST_F(EnglishInterface, DialogsShowTheirEnglishTexts) {
    Open();
    Script.HandleDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "System settings");
        QStringList labels;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
        EXPECT_TRUE(labels.contains("Matrix size:")) << labels.join(" | ").toStdString();
        EXPECT_TRUE(labels.contains("Stake cost:")) << labels.join(" | ").toStdString();
        QStringList groups;
        for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) groups << group->title();
        // The group title includes its leading and trailing spaces, which must match exactly.
        EXPECT_TRUE(groups.contains(" Coefficients of the \"Weight\" field "))
            << groups.join(" | ").toStdString();
        dialog.reject();
    });
    ASSERT_TRUE(Window->Actions().Trigger("EditConfig"));

    // The radio buttons of the proxy dialog come from a table of captions.
    Script.HandleDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Proxy server settings");
        const std::pair<const char*, const char*> choices[] = {
            {"rbNoProxy", "Do not use a proxy server"},
            {"rbAutoProxy", "Find the server automatically (may be slow)"},
            {"rbManualProxy", "Use this proxy server:"},
        };
        for (const auto& [name, caption] : choices) {
            const auto* button = dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
            ASSERT_NE(button, nullptr) << name;
            EXPECT_EQ(button->text(), caption) << name;
        }
        dialog.reject();
    });
    ASSERT_TRUE(Window->Actions().Trigger("EditProxy"));
    // Both dialog handlers must have been used, so both dialogs really opened.
    EXPECT_TRUE(Script.AllAnswersUsed());
}

TEST_F(EnglishInterface, EveryTextOfTheTranslationFileIsTranslatedInTheModule) {
    const std::vector<TMessage> messages = ReadTranslationFile(TranslationPath);
    ASSERT_FALSE(messages.empty());
    // Any character in the Cyrillic block means text was left untranslated.
    const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    for (const TMessage& m : messages) {
        const std::string source = m.Source.toStdString();
        EXPECT_FALSE(m.Unfinished) << source;
        EXPECT_FALSE(m.Translation.isEmpty()) << source;
        EXPECT_FALSE(m.Translation.contains(cyrillic)) << source << " -> " << m.Translation.toStdString();
        EXPECT_EQ(Placeholders(m.Translation), Placeholders(m.Source)) << source;
        EXPECT_EQ(m.Translation.count(QChar('\n')), m.Source.count(QChar('\n'))) << source;
        EXPECT_EQ(m.Translation.count(QChar('\r')), m.Source.count(QChar('\r'))) << source;
        // The module in use gives the same text: it was built from this file.
        EXPECT_EQ(Ui(m.Source.toUtf8().constData()), m.Translation) << source;
    }
}

TEST_F(EnglishInterface, Screenshots) {
    if (ShotFolder().isEmpty()) GTEST_SKIP() << "QUINTELA_SCREENSHOTS is not set";
    {
        // The block ends this engine before Open, so the window's own engine starts on the data
        // directory that already holds the imported draws.
        TEngine engine(Dir.Path());
        ImportDrawsCsv(engine.Archive(), quintela::test::DrawsHistoryCsv());
    }
    Open();
    Window->resize(1200, 760);
    Window->ShowRestored();
    SaveShot(*Window, "english-main-window");
    // Each command's dialog is shot and then cancelled, and the result of Trigger is not checked
    // here.
    for (const char* command : {"EditConfig", "EditProxy", "DrawsAdd"}) {
        Script.HandleDialog([command](QDialog& dialog) {
            ShootDialog(dialog, QStringLiteral("english-%1").arg(QString::fromLatin1(command)));
            dialog.reject();
        });
        Window->Actions().Trigger(QString::fromLatin1(command));
    }
}

}  // namespace
}  // namespace quintela::gui::test
