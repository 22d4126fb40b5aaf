#include "net/text_markers.h"

#include <gtest/gtest.h>

#include "app/draws_page.h"
#include "core/dates.h"
#include "core/errors.h"

namespace quintela {
namespace {

struct TExtractCase {
    const char* Text;
    const char* Start;
    const char* End;
    int Mode;
    const char* Expected;
};

TEST(TextMarkers, ExtractBetweenCases) {
    const TExtractCase cases[] = {
        {"<a>x</a>", "<A>", "</A>", MarkerRaise, "x"},                   // letter case ignored
        {"<a>x y", "<a>", "</a>", MarkerEmpty, ""},                      // no end marker
        {"<a>x y", "<a>", "</a>", 7, ""},                                // above 2 behaves as 1
        {"<a>x y ", "<a>", "</a>", MarkerRest, "x y"},                   // the rest, trimmed
        {"none here", "<a>", "</a>", MarkerRaise, ""},                   // no start marker
        {"<a> tail ", "<a>", "", MarkerRaise, "tail"},                   // empty end marker
        {"<a>\"ab\"\"c\"</a>", "<a>", "</a>", MarkerRaise, "ab\"c"},     // outer and doubled quotes
        {"<a>a\"b</a>", "<a>", "</a>", MarkerRaise, "a\"b"},             // not wrapped: quotes stay
        {"<a>\"</a>", "<a>", "</a>", MarkerRaise, "\""},                 // one character stays
        {"</a><a>1</a><a>2</a>", "<a>", "</a>", MarkerRaise, "1"},       // end after the start
    };
    for (const TExtractCase& c : cases)
        EXPECT_EQ(ExtractBetween(c.Text, c.Start, c.End, c.Mode), c.Expected) << c.Text << " mode " << c.Mode;
}

TEST(TextMarkers, MissingEndMarkerRaisesWithTextAndMarkers) {
    try {
        ExtractBetween("<a>x", "<a>", "</a>", MarkerRaise);
        FAIL() << "no error";
    } catch (const EQuintelaError& e) {
        EXPECT_STREQ(e.what(), "Не удалось найти пару идентификаторов \"<a>\" - \"</a>\" в тексте\r\r[<a>x]!");
    }
}

TEST(TextMarkers, CutBetweenTakesTheFirstAndLeavesTheRest) {
    std::string text = "<li>1</li><LI>2</LI>";
    EXPECT_EQ(CutBetween(text, "<li>", "</li>", MarkerRaise), "1");
    EXPECT_EQ(text, "<LI>2</LI>");
    EXPECT_EQ(CutBetween(text, "<li>", "</li>", MarkerRaise), "2");
    EXPECT_EQ(text, "");

    std::string rest = "x<li>3 and more";
    EXPECT_EQ(CutBetween(rest, "<li>", "</li>", MarkerRest), "3 and more");
    EXPECT_EQ(rest, "");  // everything was taken

    std::string kept = "x<li>3";
    EXPECT_EQ(CutBetween(kept, "<li>", "</li>", MarkerEmpty), "");
    EXPECT_EQ(kept, "x<li>3");
}

TEST(TextMarkers, CutUntilNextStopsAtTheNextMarker) {
    std::string text = "head|a|b";
    EXPECT_EQ(CutUntilNext(text, "|"), "a");
    EXPECT_EQ(text, "|b");
    EXPECT_EQ(CutUntilNext(text, "|"), "b");
    EXPECT_EQ(text, "");
    EXPECT_EQ(CutUntilNext(text, "|"), "");
}

TEST(TextMarkers, ExtractNestedAppliesInnerMarkersToTheOuterResult) {
    const std::string block = "<p>Lucky</p><ul><li>1</li></ul></div><ul>other</ul>";
    EXPECT_EQ(ExtractNested(block, "<P>LUCKY</P>", "</div>", MarkerRaise, "</ul>", "<ul>"), "<li>1</li>");
    EXPECT_EQ(ExtractNested(block, "<b>", "</div>", MarkerRaise, "</ul>", "<ul>"), "");
    EXPECT_THROW(ExtractNested("<p>Lucky</p><ul>1", "<p>Lucky</p>", "", MarkerRaise, "</ul>", "<ul>"),
                 EQuintelaError);
}

std::string Block(const std::string& mains, const std::string& extras) {
    std::string html = "<div class=\"cuerpoRegionIzq\"><p>Lucky combination</p><ul>" + mains + "</ul></div>";
    if (!extras.empty()) html += "<div class=\"cuerpoRegionMed\"><ul>" + extras + "</ul></div>";
    return html + "<div class=\"cuerpoRegionDerecha\">";
}

std::string Page(const std::string& blocks) {
    return "<html><div id=\"drawsList\">" + blocks + "<!-- while JQuery is not added to the grid... --></html>";
}

TEST(DrawsPage, ReadsDrawsInPageOrderNumberedFromTheGivenNumber) {
    const std::string page = Page(Block("<li>5</li><li>1</li><li>50</li><li>7</li><li>9</li>", "<li>12</li><li>1</li>") +
                                  Block("<li>2</li><li>3</li><li>4</li><li>6</li><li>8</li>", ""));
    const std::vector<TDrawRec> draws = ParseDrawsPage(page, 20040213, 41);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].Number, 41);
    EXPECT_EQ(draws[1].Number, 42);
    EXPECT_EQ(DrawDateText(draws[0]), "13/02/2004");
    EXPECT_EQ(std::vector<int>(draws[0].Nums, draws[0].Nums + 5), (std::vector<int>{5, 1, 50, 7, 9}));
    EXPECT_EQ(std::vector<int>(draws[0].Extras, draws[0].Extras + 2), (std::vector<int>{12, 1}));
    EXPECT_EQ(std::vector<int>(draws[1].Extras, draws[1].Extras + 2), (std::vector<int>{0, 0}));
    EXPECT_TRUE(ParseDrawsPage("<html>no draws</html>", 20040213, 1).empty());
    EXPECT_TRUE(ParseDrawsPage(Page(""), 20040213, 1).empty());
}

TEST(DrawsPage, ImpossibleNumbersRefuseThePageNamingTheDay) {
    const char* badMains[] = {
        "<li>1</li><li>1</li><li>2</li><li>3</li><li>4</li>",   // repeated
        "<li>0</li><li>1</li><li>2</li><li>3</li><li>4</li>",   // below range
        "<li>51</li><li>1</li><li>2</li><li>3</li><li>4</li>",  // above range
        "<li>x</li><li>1</li><li>2</li><li>3</li><li>4</li>",   // not a number
    };
    const std::string good = Block("<li>2</li><li>3</li><li>4</li><li>6</li><li>8</li>", "");
    for (const char* mains : badMains) {
        try {
            ParseDrawsPage(Page(good + Block(mains, "<li>1</li><li>2</li>")), 20040302, 1);
            ADD_FAILURE() << mains;
        } catch (const EQuintelaError& e) {
            EXPECT_NE(std::string(e.what()).find("02/03/2004"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(ParseDrawsPage(Page(Block("<li>2</li><li>3</li><li>4</li><li>6</li><li>8</li>",
                                           "<li>13</li><li>1</li>")),
                                20040302, 1),
                 EQuintelaError);
}

TEST(DrawsPage, RequestQueryEncodesTheDayTwice) {
    EXPECT_EQ(DrawsPageQuery(20040213),
              "/en/buscador?startDate=13%2F02%2F2004&gameId=02&type=search&endDate=13%2F02%2F2004");
}

}  // namespace
}  // namespace quintela
