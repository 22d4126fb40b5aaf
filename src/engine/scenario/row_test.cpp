/*
 * Decides whether one statistics row passes a variant's level test. RowMatches gets the rule for
 * the variant's mode from LevelModeRule. It then runs a threshold or list comparison, or accepts
 * the row. Row fields arrive as text and are parsed as integers or reals, as the rule's
 * IntegerField says.
 */
#include "scenario/row_test.h"

#include "core/errors.h"
#include "core/text_forms.h"
#include "scenario/script_codes.h"
#include "scenario/text_words.h"
#include "core/ui_texts.h"

namespace quintela {

std::string NotAnIntegerText(const std::string& text) {
    return FormatText(Tx("\"%s\" не является целым числом").c_str(), text.c_str());
}

std::string NotARealText(const std::string& text) {
    return FormatText(Tx("\"%s\" не является числом").c_str(), text.c_str());
}

namespace {

// What a field that is not a number counts as in the threshold tests.
constexpr long double NotANumberLow = 0;
constexpr long double NotANumberHigh = 65535;

// Callers handle ValueKey themselves before asking for text. Only None, and values outside the
// listed cases, reach row.Value.
const std::string& FieldText(const TStatValues& row, TStatField field) {
    switch (field) {
        case TStatField::Count:
            return row.Count;
        case TStatField::CountPct:
            return row.CountPct;
        case TStatField::Deviation:
            return row.Deviation;
        case TStatField::DeviationPct:
            return row.DeviationPct;
        case TStatField::Level:
            return row.Level;
        case TStatField::LevelPct:
            return row.LevelPct;
        case TStatField::Weight:
            return row.Weight;
        case TStatField::PeriodMin:
            return row.PeriodMin;
        case TStatField::Period:
            return row.Period;
        case TStatField::PeriodMax:
            return row.PeriodMax;
        case TStatField::ValueKey:
        case TStatField::None:
            break;
    }
    return row.Value;
}

bool IsPercentField(TStatField field) {
    return field == TStatField::LevelPct || field == TStatField::DeviationPct ||
           field == TStatField::CountPct;
}

// A failed parse becomes an EQuintelaError carrying the offending text, and this aborts the whole
// row test.
int32_t RequireInt(const std::string& text) {
    const auto value = ParseInt(text);
    if (!value) throw EQuintelaError(NotAnIntegerText(text));
    return *value;
}

long double RequireReal(const std::string& text) {
    const auto value = TryReadReal(text);
    if (!value) throw EQuintelaError(NotARealText(text));
    return *value;
}

// The field as a number; nothing when it is not one (ValueKey always is).
std::optional<long double> FieldNumber(const TStatValues& row, const TLevelModeRule& rule) {
    if (rule.Field == TStatField::ValueKey) return row.ValueKey;
    const std::string& text = FieldText(row, rule.Field);
    // Integer fields must parse fully as integers; a real-looking text counts as not a number.
    if (rule.IntegerField) {
        if (const auto value = ParseInt(text)) return *value;
        return std::nullopt;
    }
    return TryReadReal(text);
}

bool ThresholdMatches(const TFilterPart& part, const TStatValues& row, const TLevelModeRule& rule) {
    // The threshold is always parsed as an integer, even for real fields. A fractional LevelValue
    // throws.
    const long double x = RequireInt(part.LevelValue);
    const bool atLeast = rule.Test == TLevelTest::AtLeast;
    // When the field is not a number, an AtMost test on an integer or percent field uses 65535, so
    // it fails for any x below that. Every other case uses 0: AtLeast with x = 3 fails (0 >= 3),
    // and AtMost on a real field with x = 3 passes (0 <= 3).
    const bool highWhenMissing = !atLeast && (rule.IntegerField || IsPercentField(rule.Field));
    const long double field =
        FieldNumber(row, rule).value_or(highWhenMissing ? NotANumberHigh : NotANumberLow);
    return atLeast ? field >= x : field <= x;
}

bool ListMatches(const TFilterPart& part, const TStatValues& row, const TLevelModeRule& rule) {
    // Entries may be separated by "," or ";". The comparison is numeric, so "3.0" equals "3" on a
    // real field. The field is parsed again for each entry, so a field that is not a number throws
    // at the first entry.
    for (const std::string& entry : SplitWords(part.LevelValue, ",;")) {
        const std::string fieldText =
            rule.Field == TStatField::ValueKey ? std::to_string(row.ValueKey) : FieldText(row, rule.Field);
        const bool equal = rule.IntegerField ? RequireInt(entry) == RequireInt(fieldText)
                                             : RequireReal(entry) == RequireReal(fieldText);
        if (equal) return true;
    }
    return false;
}

}  // namespace

bool RowMatches(const TFilterPart& part, const TStatValues& row) {
    const TLevelModeRule rule = LevelModeRule(part.LevelMode);
    switch (rule.Test) {
        case TLevelTest::AtLeast:
        case TLevelTest::AtMost:
            return ThresholdMatches(part, row, rule);
        case TLevelTest::InList:
            return ListMatches(part, row, rule);
        // All, like any value outside the switch, falls through to the final true.
        case TLevelTest::All:
            break;
    }
    return true;
}

}  // namespace quintela
