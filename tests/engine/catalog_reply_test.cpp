/*
 * Unit tests for the catalog reply helpers: escaping, scanning tagged replies into rows, reading
 * typed values from rows, the Base64 codec and time conversion. Most tests pass literal inputs
 * straight to a helper, so no server runs. Only the time-zone test changes process state, through
 * TScopedTimeZone, which restores TZ when it leaves scope. Failures are checked by catching
 * ECatalogError and comparing its text, so these tests pin down the exact message strings.
 */
#include "catalog/catalog_reply.h"

#include <gtest/gtest.h>

#include "catalog_fixture.h"

namespace quintela {
namespace {

// Bytes 0 to 6 become a backslash and the digit, 7 to 13 take the C letter escapes, and 27 becomes
// \e. Quote, apostrophe, question mark and backslash each get a leading backslash. The expected
// text is streamed on failure so the broken case can be found.
TEST(CatalogEscape, EachSpecialByteHasItsSequenceAndOthersPass) {
    struct TCase {
        std::string In;
        std::string Out;
    };
    // The first input is built with an explicit length of 7 so its leading zero byte is kept.
    const TCase cases[] = {
        {std::string("\0\1\2\3\4\5\6", 7), "\\0\\1\\2\\3\\4\\5\\6"},
        {"\a\b\t\n\v\f\r", "\\a\\b\\t\\n\\v\\f\\r"},
        {"\x1b", "\\e"},
        {"say \"hi\"", "say \\\"hi\\\""},
        {"it's", "it\\'s"},
        {"why?", "why\\?"},
        {"a\\b", "a\\\\b"},
        {"line1\nline2", "line1\\nline2"},
        // 14..26 and 28..31 are not escaped.
        {"\x0e\x1a\x1c\x1f", "\x0e\x1a\x1c\x1f"},
        {"Сценарий №1", "Сценарий №1"},
        {"", ""},
    };
    for (const TCase& c : cases) EXPECT_EQ(CatalogEscape(c.In), c.Out) << c.Out;
}

// Tag names match whatever their case, and text outside the result or between rows is ignored.
// Element text is trimmed, as the padded name shows. Empty and self-closing elements still become
// keys, so the second row holds four keys, and an absent key reads as empty.
TEST(CatalogReply, RowsAndElementsAreRead) {
    const auto rows = ScanCatalogReply(
        "junk<RESULT>\r\n<row><id>7</id><Title>QQ==</Title><key_cl_name> Иван </key_cl_name></row>"
        "text<row><id>8</id><empty></empty><short/><error/></row></Result>tail");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(RowInt(rows[0], "id", 0), 7);
    EXPECT_EQ(RowText(rows[0], "title"), "QQ==");
    EXPECT_EQ(RowText(rows[0], "key_cl_name"), "Иван");
    EXPECT_EQ(RowInt(rows[1], "id", 0), 8);
    EXPECT_EQ(RowText(rows[1], "empty"), "");
    EXPECT_EQ(rows[1].count("short"), 1u);
    EXPECT_EQ(rows[1].size(), 4u);
    EXPECT_EQ(RowText(rows[1], "missing"), "");
}

// No result element, or rows with no elements, give an empty list, not an error.
TEST(CatalogReply, RepliesWithoutRowsGiveNone) {
    for (const char* reply :
         {"", "<html>service down</html>", "<result></result>", "<result><row></row></result>"})
        EXPECT_TRUE(ScanCatalogReply(reply).empty()) << reply;
}

TEST(CatalogReply, BrokenRepliesNameTheMissingMarker) {
    struct TCase {
        std::string Reply;
        std::string Message;
    };
    // Two 5000-character rows with no closing result tag check that a long reply still reports the
    // missing result end.
    const std::string longRow = "<row><descr>" + std::string(5000, 'x') + "</descr></row>";
    // Each message names the innermost unclosed marker in lower case, whatever case the reply
    // used.
    const TCase cases[] = {
        {"<result><row><id>1</id></row>", "Ответ каталога неполон: после \"<result>\" нет \"</result>\""},
        {"<result>" + longRow + longRow, "Ответ каталога неполон: после \"<result>\" нет \"</result>\""},
        {"<result><row><id>1</id></result>", "Ответ каталога неполон: после \"<row>\" нет \"</row>\""},
        {"<result><row><id>1</row></result>", "Ответ каталога неполон: после \"<id>\" нет \"</id>\""},
        {"<result><row><Title>QQ==</row></result>",
         "Ответ каталога неполон: после \"<title>\" нет \"</title>\""},
    };
    for (const TCase& c : cases) {
        try {
            ScanCatalogReply(c.Reply);
            ADD_FAILURE() << "accepted: " << c.Reply;
        } catch (const ECatalogError& e) {
            EXPECT_EQ(e.what(), c.Message);
        }
    }
}

// A non-empty error element becomes an ECatalogError whose text is exactly the service's text.
TEST(CatalogReply, AnErrorElementCarriesTheServiceText) {
    try {
        ScanCatalogReply("<result><row><error>Удалять может только автор</error></row></result>");
        FAIL() << "no error";
    } catch (const ECatalogError& e) {
        EXPECT_STREQ(e.what(), "Удалять может только автор");
    }
    // An empty error element is no failure.
    EXPECT_EQ(ScanCatalogReply("<result><row><error></error><id>3</id></row></result>").size(), 1u);
}

// RowInt returns the default for text that is not a whole number, for empty text, for a missing
// key, and for a value past the 32-bit range such as 99999999999. RowFloat accepts a dot or a
// comma as the decimal separator.
TEST(CatalogReply, IntegersFallBackToTheirDefault) {
    const TCatalogRow row = {{"a", "12"}, {"b", "-3"}, {"c", "x1"}, {"d", ""}, {"e", "99999999999"}};
    EXPECT_EQ(RowInt(row, "a", -1), 12);
    EXPECT_EQ(RowInt(row, "b", 0), -3);
    EXPECT_EQ(RowInt(row, "c", 5), 5);
    EXPECT_EQ(RowInt(row, "d", 6), 6);
    EXPECT_EQ(RowInt(row, "e", 7), 7);
    EXPECT_EQ(RowInt(row, "none", -1), -1);
    EXPECT_DOUBLE_EQ(RowFloat({{"f", "4.25"}}, "f"), 4.25);
    EXPECT_DOUBLE_EQ(RowFloat({{"f", "3,5"}}, "f"), 3.5);
}

// Lengths 0 to 299 cover every remainder modulo 3, so every padding shape is tested. Bytes follow
// (i*37+11) & 0xFF: index 0 gives 11 and index 1 gives 48.
TEST(CatalogBase64, RoundTripsEveryLength) {
    std::string bytes;
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes) << i;
        bytes += static_cast<char>((i * 37 + 11) & 0xFF);
    }
}

TEST(CatalogBase64, KnownTextsAndLineBreaks) {
    EXPECT_EQ(Base64Encode("Man"), "TWFu");
    EXPECT_EQ(Base64Encode("Ma"), "TWE=");
    EXPECT_EQ(Base64Encode("M"), "TQ==");
    EXPECT_EQ(Base64Decode("TW\r\nFu"), "Man");
    EXPECT_EQ(Base64Decode("TWE"), "Ma");  // padding may be left out
}

// Refused inputs include a stray single character, a character outside the alphabet, padding
// before the end and too much padding.
TEST(CatalogBase64, InvalidTextIsRefused) {
    for (const char* text : {"T", "TWFu!", "TW=u", "TQ===", "=TWF", "TR==", "TWF=TWFu", "TWE==="})
        EXPECT_THROW(Base64Decode(text), ECatalogError) << text;
}

// Decoded bytes must form valid UTF-8, and each failure text must contain the element name. Text
// that is not Base64 at all also fails.
TEST(CatalogBase64, ElementMustHoldUtf8) {
    EXPECT_EQ(RowBase64Text({{"title", Base64Encode("Тест")}}, "title"), "Тест");
    for (const std::string& bytes : {std::string("\xD2\xE5\xF1\xF2"), std::string("\xC0\x80"),
                                     std::string("ab\xE2\x82"), std::string("\xED\xA0\x80")}) {
        try {
            RowBase64Text({{"descr", Base64Encode(bytes)}}, "descr");
            ADD_FAILURE() << "accepted";
        } catch (const ECatalogError& e) {
            EXPECT_NE(std::string(e.what()).find("descr"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(RowBase64Text({{"script", "%%%"}}, "script"), ECatalogError);
}

// Anything other than a real YYYY-MM-DD hh:mm:ss date gives 0. Example: 2024-03-01 00:00:00 UTC is
// 1709251200, so two seconds earlier gives 1709251198.
TEST(CatalogTimes, UtcTextsBecomeSeconds) {
    struct TCase {
        const char* Text;
        int64_t Seconds;
    };
    const TCase cases[] = {
        {"1970-01-01 00:00:00", 0},
        {"2024-02-29 23:59:58", 1709251198},
        {"2001-09-09 01:46:40", 1000000000},
        {"", 0},
        {"2024-02-29", 0},
        {"2024-13-01 00:00:00", 0},
        {"2023-02-29 10:00:00", 0},
        {"2024-04-31 10:00:00", 0},
        {"2024-04-30 10:00:60", 0},
        {"2024/02/29 10:00:00", 0},
        {"20x4-02-29 10:00:00", 0},
    };
    for (const TCase& c : cases) EXPECT_EQ(RowUtcTime({{"created", c.Text}}, "created"), c.Seconds) << c.Text;
}

// The POSIX zone UTC-3 is three hours east of UTC, so 1000000000 (01:46:40 UTC) prints as
// 04:46:40. Zero prints as empty text.
TEST(CatalogTimes, LocalTextFollowsTheTimeZone) {
    const test::TScopedTimeZone zone("UTC-3");
    EXPECT_EQ(CatalogTimeText(1000000000), "2001-09-09 04:46:40");
    EXPECT_EQ(CatalogTimeText(0), "");
}

}  // namespace
}  // namespace quintela
