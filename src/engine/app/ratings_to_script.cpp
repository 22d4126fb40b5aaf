#include "app/ratings_to_script.h"

#include <algorithm>

#include "core/text_encoding.h"
#include "scenario/filter_item.h"
#include "scenario/script_line.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text.substr(start, at - start)).append(to);
        start = at + from.size();
    }
    return out.append(text.substr(start));
}

size_t WordCount(const std::string& body) {
    return static_cast<size_t>(std::count(body.begin(), body.end(), '|')) + 1;
}

}  // namespace

std::string RatingCommentToScriptLine(const std::string& comment) {
    std::string lineComment;
    std::string body;
    if (const size_t at = comment.find('@'); at != std::string::npos) {
        lineComment = Trim(std::string_view(comment).substr(0, at));
        body = Trim(std::string_view(comment).substr(at + 1));
    } else {
        body = comment;
    }
    // " + " has no letters, so ignoring letter case changes nothing here.
    body = ReplaceAll(body, " + ", "|");
    while (WordCount(body) <= ScriptLineWords - 2) body += "| ";
    return body + "|" + lineComment;
}

bool ScriptLineHasFilter(const std::string& line, const IStatMethodLookup& methods) {
    for (int slot = 1; slot <= FiltersPerLine; ++slot) {
        const TFilterItem item = TextToFilterItem(ScriptLineWord(line, FilterWord(slot)), methods);
        if (!FilterItemToText(item).empty()) return true;
    }
    return false;
}

std::string RefusedRatingLineMessage(const std::string& comment) {
    return Tx("Строку\r\r") + comment + Tx("\r\rневозможно добавить в сценарий!");
}

TRatingsToScriptResult RatingsToScript(const TRatings& ratings, const std::vector<int>& rows,
                                       TScenarioStore& scenario, const IStatMethodLookup& methods,
                                       TBusyCounter& busy, IUserPort& port) {
    TBusyScope scope(busy, port, Tx("Генерация новых строк в сценарии..."));
    TRatingsToScriptResult result;
    for (int row : rows) {
        const std::string comment = RatingComment(ratings.Line(row));
        const std::string line = RatingCommentToScriptLine(comment);
        if (!ScriptLineHasFilter(line, methods)) {
            result.Refused.push_back(comment);
            continue;
        }
        scenario.Append(line);
        ++result.Added;
    }
    return result;
}

}  // namespace quintela
