// The engine's texts through the English language module: messages, method names, captions
// and status texts come out English, the texts kept for files stay Russian, and every text of
// the engine's translation file is translated with its placeholders and control characters.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/engine.h"
#include "catalog/catalog_cells.h"
#include "catalog/script_catalog_view.h"
#include "core/ui_texts.h"
#include "scenario/scenario_commands.h"
#include "scenario/script_codes.h"
#include "settings/stakes_file_handle.h"
#include "stakes/rating_cells.h"
#include "stakes/stake_grid_cells.h"
#include "stats/stat_groups.h"
#include "stats/stats_view_columns.h"
#include "support/ui_text.h"
#include "test_support.h"
#include "ts_element_text.h"

namespace quintela::gui::test {
namespace {

// Checks that the engine's texts follow the English language module. The engine's translation file
// is read with QXmlStreamReader into source/translation records. The fixture loads the module and
// switches it on and off with UseModule, which also routes engine texts through
// QCoreApplication::translate. The first test runs each text producer once without the module and
// once with it. It compares the output to expectations built from a lookup, either the Russian
// text itself or its translation. The second test checks every record of the file for
// completeness, matching placeholders and control characters, and agreement with the loaded
// module.
struct TTsMessage {
    std::string Source;
    std::string Translation;
    bool Finished = true;
};

// Converts to std::string so file texts compare directly with the engine's std::string output.
std::string ElementText(QXmlStreamReader& xml) { return TsElementText(xml).toStdString(); }

// Only start elements are looked at: a message element opens a new record, and the following
// source and translation fill it. A file that fails to open is recorded as a non-fatal failure and
// yields whatever the reader returns.
std::vector<TTsMessage> ReadTsFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<TTsMessage> messages;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QStringLiteral("message")) messages.emplace_back();
        if (xml.name() == QStringLiteral("source")) messages.back().Source = ElementText(xml);
        if (xml.name() == QStringLiteral("translation")) {
            // Finished is true only when the translation element has no type attribute at all,
            // whatever its value would be.
            messages.back().Finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
            messages.back().Translation = ElementText(xml);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

const std::vector<TTsMessage>& EngineMessages() {
    // The function-local static parses the file once, on first use, and shares the result across
    // all tests in this file.
    static const std::vector<TTsMessage> messages = ReadTsFile(QStringLiteral(QUINTELA_ENGINE_TRANSLATIONS));
    return messages;
}

// What a text should read in the language under test: the translation or the text itself.
using TLookup = std::function<std::string(const char* russian)>;

// Linear search returning the first matching source. A missing text records a failure and returns
// an empty string, so the case fails on comparison while the loop goes on.
std::string Translated(const char* russian) {
    for (const TTsMessage& m : EngineMessages())
        if (m.Source == russian) return m.Translation;
    ADD_FAILURE() << "not in the translation file: " << russian;
    return {};
}

// Replaces only the first occurrence. If the placeholder is absent it records a failure and
// returns the text unchanged. For example, "%d" becomes "3" in the delete question for three rows.
std::string Replaced(std::string text, const std::string& what, const std::string& by) {
    const size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what << " in " << text;
    return at == std::string::npos ? text : text.replace(at, what.size(), by);
}

// Matches the Unicode Cyrillic block U+0400–U+04FF.
bool HasCyrillic(const std::string& text) {
    return QString::fromStdString(text).contains(QRegularExpression(QStringLiteral("[\u0400-\u04FF]")));
}

class EngineTextsEnglish : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Module.load(QStringLiteral(QUINTELA_LANGUAGE_MODULE)));
        // The statistics list is built here because MethodShown looks methods up in it by code.
        Engine.Stats().Build();
    }
    // Switching the module off again keeps the translator from leaking into later tests.
    void TearDown() override { UseModule(false); }

    // As the program does at start-up with a module, or without one.
    void UseModule(bool on) {
        // On installs the translator and sends engine texts through it under UiContext. Off
        // removes it and clears the engine's translator with an empty function.
        if (on) {
            QCoreApplication::installTranslator(&Module);
            SetTextTranslator(
                [](const char* text) { return QCoreApplication::translate(UiContext, text).toStdString(); });
        } else {
            QCoreApplication::removeTranslator(&Module);
            SetTextTranslator({});
        }
    }
    std::string MethodShown(const char* code) {
        // FindByCode gives a negative entry for an unknown code, which the check below reports.
        const int entry = Engine.Stats().FindByCode(code);
        EXPECT_GE(entry, 0) << code;
        return Engine.Stats().DisplayName(entry, false);
    }

    QTranslator Module;
    quintela::test::TTempDir Dir;
    // Dir is declared before Engine, so the directory exists when Engine is constructed with its
    // path, since members are initialised in declaration order.
    TEngine Engine{Dir.Path()};
};

TEST_F(EngineTextsEnglish, TheEngineTextsFollowTheModuleAndTheFileTextsStayRussian) {
    struct TCase {
        const char* Name;
        std::function<std::string()> Shown;
        std::function<std::string(const TLookup& text)> Expected;
        bool KeptForFiles;
    };
    const TCase cases[] = {
        {"question with a count", [] { return DeleteQuestionText(3); },
         [](const TLookup& t) {
             return Replaced(t("Удалить все выделенные записи (всего будет удалено %d записи(ей))?"), "%d", "3");
         },
         false},
        {"message around a reason", [] { return ExclusiveAccessMessage("x.dat"); },
         [](const TLookup& t) {
             return t("Невозможно получить монопольный доступ к файлам данных!\r\rПричина: ") + "x.dat" +
                    t("\r\rВозможные причины данной ошибки: \r\r1) Вы пытаетесь запустить вторую копию программы из "
                      "одного и того же каталога. Корректная работа нескольких копий программы возможна только из "
                      "разных каталогов.\r\r2) Для программы нет прав на запись в том каталоге, где она "
                      "расположена. Например: в Windows 7 и выше по умолчанию запрещена запись в c:\\Program "
                      "Files.\r\rПрограмма будет закрыта!");
         },
         false},
        {"method name in the statistics list", [this] { return MethodShown("NUMS"); },
         [](const TLookup& t) { return "{ num } " + t("Числа тиража"); }, false},
        {"indexed method name", [this] { return MethodShown("POS3"); },
         [](const TLookup& t) {
             // For code POS3 the "%0:d" placeholder is filled with 3.
             return "{ num } " + Replaced(t("Число в %0:d позиции тиража"), "%0:d", "3");
         },
         false},
        {"group caption", [] { return GroupCaption(2); },
         [](const TLookup& t) { return "{ dif } " + t("Разности между числами тиража"); }, false},
        {"status text", [] { return StakesCountText(7); },
         [](const TLookup& t) { return t("Ставок: ") + "7"; }, false},
        {"statistics column", [] { return StatsViewColumnCaption(scDeviation); },
         [](const TLookup& t) { return t("Отклонение"); }, false},
        {"rating column", [] { return RatingColumnCaption(0); },
         [](const TLookup& t) { return t("Комментарий"); }, false},
        {"scenario option caption", [] { return ResultCombsLongCaption(0); },
         [](const TLookup& t) { return t("Выбрать одну случайную комбинацию"); }, false},
        {"catalog cells of an own universal hidden scenario",
         [] {
             TScriptInfo info;
             info.Mine = true;
             info.Universal = true;
             info.YourRating = -1;
             const std::vector<std::string> cells = ScriptCatalogCells(info);
             // Cells 0, 3 and 9 of the catalog row are joined with '|' so one comparison covers
             // all three texts.
             return cells.at(0) + "|" + cells.at(3) + "|" + cells.at(9);
         },
         [](const TLookup& t) { return t("Мой") + "|" + t("Универсальный") + "|" + t("Скрытый"); }, false},
        {"status of a downloaded catalog system",
         [] {
             TSystemInfo info;
             info.Id = 5;
             return SystemCatalogCells(info, true).at(6);
         },
         [](const TLookup& t) { return t("Загружена"); }, false},
        {"question before loading a catalog scenario",
         [] {
             TScriptInfo info;
             info.Title = "Test";
             return ScriptDownloadQuestion(info, {"a", "b"}, {});
         },
         [](const TLookup& t) {
             return Replaced(
                 Replaced(t("Заменить рабочий сценарий сценарием \"%s\" (строк: %zu)?"), "%s", "Test"), "%zu",
                 "2");
         },
         false},
        {"rating column in the CSV file", [] { return RatingColumnFileCaption(0); },
         [](const TLookup& t) { return t("Комментарий"); }, true},
        {"option in the scenario log", [] { return ResultCombsLogCaption(0); },
         [](const TLookup& t) { return t("Выбрать одну случайную комбинацию"); }, true},
    };
    // The Russian lookup returns the text itself, so the same expectation builder serves both
    // languages.
    const TLookup russian = [](const char* text) { return std::string(text); };
    const TLookup english = [](const char* text) { return Translated(text); };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        UseModule(false);
        const std::string builtIn = c.Shown();
        // Without the module every case must give its Russian built-in text.
        EXPECT_EQ(builtIn, c.Expected(russian));
        UseModule(true);
        const std::string shown = c.Shown();
        // With the module, texts kept for files must stay Russian and all others must be the
        // English translation.
        EXPECT_EQ(shown, c.Expected(c.KeptForFiles ? russian : english));
        // Cyrillic must remain exactly in the texts kept for files and be gone from all others.
        EXPECT_EQ(HasCyrillic(shown), c.KeptForFiles) << shown;
    }
}

TEST_F(EngineTextsEnglish, EveryEngineTextIsTranslatedWithItsPlaceholdersAndControlCharacters) {
    // Matches "%%", the "%0:d" and "%0:s" forms, and printf-style conversions with flags, width,
    // precision, an optional l or ll, and s, d, f or x; for example "%-5.2lf" matches as one
    // placeholder.
    const QRegularExpression placeholder(QStringLiteral("%(?:%|0:[ds]|[-+ #0]*\\d*(?:\\.\\d+)?(?:ll|l)?[sdfx])"));
    auto placeholders = [&](const std::string& text) {
        std::vector<std::string> found;
        for (auto it = placeholder.globalMatch(QString::fromStdString(text)); it.hasNext();)
            found.push_back(it.next().captured().toStdString());
        return found;
    };
    auto count = [](const std::string& text, char c) { return std::count(text.begin(), text.end(), c); };
    UseModule(true);
    const std::vector<TTsMessage>& messages = EngineMessages();
    ASSERT_FALSE(messages.empty());
    std::map<std::string, int> seen;
    for (const TTsMessage& m : messages) {
        SCOPED_TRACE(m.Source);
        // Counting each source in seen ensures no text appears twice in the file.
        EXPECT_EQ(++seen[m.Source], 1) << "the text comes once";
        EXPECT_TRUE(m.Finished);
        EXPECT_FALSE(m.Translation.empty());
        // The translation must differ from the source, so an untranslated copy is caught.
        EXPECT_NE(m.Translation, m.Source);
        EXPECT_EQ(placeholders(m.Translation), placeholders(m.Source));
        // Counts of '\r' and '\n' must match, as engine messages use them to lay out lines.
        EXPECT_EQ(count(m.Translation, '\r'), count(m.Source, '\r'));
        EXPECT_EQ(count(m.Translation, '\n'), count(m.Source, '\n'));
        // The module the program loads holds the same translation.
        EXPECT_EQ(Tx(m.Source.c_str()), m.Translation);
    }
}

}  // namespace
}  // namespace quintela::gui::test
