/*
 * Pulls the draws of one day out of the results page in three steps. It cuts the page down to the
 * draws area, cuts one block per draw off that area, and reads the main and extra numbers from
 * each block's <li> items. Every draw gets the requested day as its date and consecutive numbers
 * from firstNumber. One invalid draw discards the whole page by throwing.
 */
#include "app/draws_page.h"

#include <charconv>
#include <cstdio>

#include "core/dates.h"
#include "core/errors.h"
#include "core/game.h"
#include "net/http_client.h"
#include "net/text_markers.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

constexpr const char* AreaStart = "<div id=\"drawsList\">";
constexpr const char* AreaEnd = "<!-- while JQuery is not added to the grid... -->";
constexpr const char* BlockStart = "<div class=\"cuerpoRegionIzq\">";
constexpr const char* BlockEnd = "<div class=\"cuerpoRegionDerecha\">";
constexpr const char* MainsStart = "<p>Lucky combination</p>";
constexpr const char* ExtrasStart = "<div class=\"cuerpoRegionMed\">";

// Formats a date number as day/month/year with zero padding, for example 20040213 as "13/02/2004".
std::string DayText(int day) {
    const TDate date = NumToDate(day);
    char text[16];
    std::snprintf(text, sizeof text, "%.2d/%.2d/%.4d", date.Day, date.Month, date.Year);
    return text;
}

// A decimal number, or 0 when the text is not one.
int NumberOf(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Main numbers must be in 1..MaxNumber and distinct from each other. The extras are valid either
// when the first two are both zero, or when each is in 1..MaxExtra; repeated extras are not
// checked.
bool ValidNumbers(const TDrawRec& draw) {
    for (int i = 0; i < NumsInDraw; ++i) {
        if (draw.Nums[i] < 1 || draw.Nums[i] > MaxNumber) return false;
        for (int j = 0; j < i; ++j)
            if (draw.Nums[j] == draw.Nums[i]) return false;
    }
    const bool noExtras = draw.Extras[0] == 0 && draw.Extras[1] == 0;
    if (noExtras) return true;
    for (int i = 0; i < ExtrasInDraw; ++i)
        if (draw.Extras[i] < 1 || draw.Extras[i] > MaxExtra) return false;
    return true;
}

// CutBetween takes area by reference and removes the item it reads, so successive calls read the
// next <li> of the list.
uint8_t TakeNumber(std::string& area) {
    const int value = NumberOf(CutBetween(area, "<li>", "</li>", MarkerRaise));
    // Out-of-range values become 0 so the range test below refuses them.
    return value >= 1 && value <= 255 ? static_cast<uint8_t>(value) : 0;
}

}  // namespace

// The same date is sent as both start and end, so the query covers exactly one day.
std::string DrawsPageQuery(int day) {
    const std::string date = UrlEncode(DayText(day));
    return "/en/buscador?startDate=" + date + "&gameId=02&type=search&endDate=" + date;
}

std::vector<TDrawRec> ParseDrawsPage(const std::string& page, int day, int firstNumber) {
    std::vector<TDrawRec> draws;
    std::string area = ExtractBetween(page, AreaStart, AreaEnd, MarkerRaise);
    while (!area.empty()) {
        // With MarkerEmpty, a missing block gives an empty string, which ends the loop after the
        // last draw.
        const std::string block = CutBetween(area, BlockStart, BlockEnd, MarkerEmpty);
        if (block.empty()) break;
        std::string mains = ExtractNested(block, MainsStart, "</div>", MarkerRaise, "</ul>", "<ul>");
        // A block without the main-numbers marker is skipped. Numbering uses draws.size(), so
        // skipped blocks leave no gaps.
        if (mains.empty()) continue;
        TDrawRec draw;
        draw.Number = firstNumber + static_cast<int>(draws.size());
        SetDrawDateText(draw, DayText(day));
        for (int i = 0; i < NumsInDraw; ++i) draw.Nums[i] = TakeNumber(mains);
        std::string extras = ExtractNested(block, ExtrasStart, "</div>", MarkerRaise, "</ul>", "<ul>");
        // Without an extras list, the extras keep the record's defaults, and ValidNumbers accepts
        // them only when the first two are both zero.
        if (!extras.empty())
            for (int i = 0; i < ExtrasInDraw; ++i) draw.Extras[i] = TakeNumber(extras);
        // Throwing here drops every draw already parsed from this page, so a day is stored whole
        // or not at all.
        if (!ValidNumbers(draw))
            throw EQuintelaError(Tx("Страница результатов за ") + DayText(day) +
                                 Tx(" содержит недопустимые номера тиража; тиражи этого дня не сохранены"));
        draws.push_back(draw);
    }
    return draws;
}

}  // namespace quintela
