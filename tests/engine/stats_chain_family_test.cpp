// The chain family: registry answers and key texts, the described examples on small archives,
// every member against its rule written out independently over the real archive (under the
// default settings and others), the rows listed in advance, and the filter, prepared and not,
// against the window's own outcomes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/draw_routines.h"
#include "core/text_forms.h"
#include "kernel_test_lists.h"
#include "stats/families/chain_family.h"
#include "stats/stat_list.h"
#include "stats/stat_passes.h"
#include "stats_family_checks.h"

namespace quintela::test {
namespace {

using TNums = std::array<int, 5>;

// ---- the members, written out from their descriptions --------------------------------------
enum class TKind { Number, Channel, Segment };
// Chooses the test ChainRule applies. Equal positions compares the element at one position of the
// draw before the outcome with the same position of the window's last draw. Without position looks
// for each element of the draw before anywhere in the last draw. Class count compares how many
// numbers fall in the indexed channel or segment. Inside looks up each number itself, not its
// element, of the draw before in the last draw.
enum class TRegime { EqualPositions, WithoutPosition, ClassCount, Inside };

// One entry per code format of the group. WindowRowsFollowTheChainRules finds the entry by the
// registry class's format and turns it into a rule, so a format missing here throws there.
struct TMember {
    std::string CodeFormat;
    // Chooses what ElementOf compares: the number itself, its channel under the channel size, or
    // its segment under the map.
    TKind Kind;
    TRegime Regime;
    int Length;                // draws in a chain
    bool OnePosition = false;  // equal positions: only the position Index
    int Mode = 0;              // inside: 0 all, 1 successes, 2 failures, 3 count
};

// The entries follow the registry's order, since RegistryEntriesCaptionsAndClassAnswers compares
// this sequence with the group's formats, one per run of entries. For an indexed format the
// entry's index is a position 1..5 when OnePosition is set, and a channel or segment number for
// class counts. All inside members compare channels.
const std::vector<TMember> Members = {
    {"SDV2", TKind::Number, TRegime::WithoutPosition, 2},
    {"SDP2", TKind::Number, TRegime::EqualPositions, 2},
    {"SDN%d", TKind::Number, TRegime::EqualPositions, 2, true},
    {"SDP3", TKind::Number, TRegime::EqualPositions, 3},
    {"SDM%d", TKind::Number, TRegime::EqualPositions, 3, true},
    {"SCV2", TKind::Channel, TRegime::WithoutPosition, 2},
    {"SCP2", TKind::Channel, TRegime::EqualPositions, 2},
    {"SCN%d", TKind::Channel, TRegime::EqualPositions, 2, true},
    {"SCP3", TKind::Channel, TRegime::EqualPositions, 3},
    {"SCM%d", TKind::Channel, TRegime::EqualPositions, 3, true},
    {"SC2C%d", TKind::Channel, TRegime::ClassCount, 2},
    {"SC3C%d", TKind::Channel, TRegime::ClassCount, 3},
    {"SDA2", TKind::Channel, TRegime::Inside, 2, false, 0},
    {"SDG2", TKind::Channel, TRegime::Inside, 2, false, 1},
    {"SDZ2", TKind::Channel, TRegime::Inside, 2, false, 2},
    {"SDC2", TKind::Channel, TRegime::Inside, 2, false, 3},
    {"SSV2", TKind::Segment, TRegime::WithoutPosition, 2},
    {"SSP2", TKind::Segment, TRegime::EqualPositions, 2},
    {"SSN%d", TKind::Segment, TRegime::EqualPositions, 2, true},
    {"SSP3", TKind::Segment, TRegime::EqualPositions, 3},
    {"SSM%d", TKind::Segment, TRegime::EqualPositions, 3, true},
    {"SS2C%d", TKind::Segment, TRegime::ClassCount, 2},
    {"SS3C%d", TKind::Segment, TRegime::ClassCount, 3},
};

// Searches by the exact format text, such as "SDN%d", not by an expanded code such as "SDN3".
const TMember& MemberOf(const std::string& codeFormat) {
    const auto it = std::find_if(Members.begin(), Members.end(),
                                 [&](const TMember& m) { return m.CodeFormat == codeFormat; });
    // A format of the group with no entry here stops the test with an exception, so no member goes
    // unchecked.
    if (it == Members.end()) throw std::logic_error("no member " + codeFormat);
    return *it;
}

// Holds the two settings the chain members read. The default is channels of five numbers, with
// every number in segment 1, so one segment covers all fifty numbers.
struct TLayout {
    int ChannelSize = 5;
    // The map is indexed by number minus one, as ElementOf and OtherLayout use it.
    TSegmentMap Segments = [] {
        TSegmentMap m;
        m.fill(1);
        return m;
    }();
};

// Channel 7 numbers wide; segments 2 (1..10 and 46..50), 5 (11..30) and 7 (31..45).
TLayout OtherLayout() {
    TLayout l;
    l.ChannelSize = 7;
    // Numbers 46..50 go back to segment 2, so a segment need not be one run of numbers. The used
    // segments 2, 5 and 7 are not consecutive, and the index range check expects 2..7 from this
    // map.
    for (int n = 1; n <= 50; ++n)
        l.Segments[n - 1] = static_cast<uint8_t>(n <= 10 ? 2 : n <= 30 ? 5 : n <= 45 ? 7 : 2);
    return l;
}

// Writes the settings into the list's configuration and rebuilds the list. Objects created earlier
// keep what they read when they were made, as SettingsAreTakenWhenTheObjectIsMade checks, so a
// test must call this before it creates the objects it compares.
void ApplyLayout(TStatsFixture& f, const TLayout& l) {
    TConfigData& config = f.List().Settings().Config();
    config.ChannelSize = l.ChannelSize;
    config.Segments = l.Segments;
    f.List().Build();
}

// Maps a number to the element a member compares. Channels round up: with size 5, 23 gives
// (23+4)/5 = 5 and 46 gives 10; with size 7, 46 gives 7.
int ElementOf(TKind kind, const TLayout& l, int n) {
    if (kind == TKind::Number) return n;
    // The zeros that DrawAt pads a missing draw with map to element 0, which the channel formula
    // never gives for a number 1..50.
    if (n < 1 || n > 50) return 0;
    return kind == TKind::Channel ? (n + l.ChannelSize - 1) / l.ChannelSize : l.Segments[n - 1];
}

// An index out of range gives five zeros instead of failing, so the rule can read the draw before
// the archive's first draw. Otherwise the numbers come ascending or in drawn order, as sorted
// says.
TNums DrawAt(const TDrawsArray& draws, int index, bool sorted) {
    if (index < 0 || index >= static_cast<int>(draws.size())) return {0, 0, 0, 0, 0};
    return NumbersOf(draws[index], sorted);
}

// A two-draw chain leaves the third part zero; this helper always leaves the fourth part zero.
TStatKey Key(int a, int b, int c = 0) {
    return {static_cast<uint16_t>(a), static_cast<uint16_t>(b), static_cast<uint16_t>(c), 0};
}

// The values of outcome draw i at window end `last` of member m with index `index`.
TDrawRule ChainRule(const TMember& m, int index, const TLayout& l) {
    // The lambda copies the member, index and layout, so the rule stays valid after the loop that
    // built it moves on. Here i is the outcome draw and last is the window's last draw: the chain
    // is read from the draws before i and matched against the draws ending at last.
    return [m, index, l](const TDrawsArray& draws, int i, int last, bool sorted) {
        std::vector<TRuleValue> out;
        // A two-draw chain needs the draw before the outcome, and a three-draw chain also needs
        // the one before that. Without them the outcome gives no values, so the archive's first
        // draw never counts, and its second draw never counts for length 3.
        if (i - 1 < 0 || (m.Length == 3 && i - 2 < 0)) return out;
        // Only the members that compare elements read the earlier draws as SortedDraws says.
        const bool asked = m.Regime == TRegime::EqualPositions || m.Regime == TRegime::WithoutPosition;
        // The outcome and the window's last draw always follow the sorted flag.
        const TNums cur = DrawAt(draws, i, sorted), ref = DrawAt(draws, last, sorted);
        // For class counts and inside members these stay in drawn order even when sorted is asked.
        // For the inside members this fixes the order of the rows, as the twoNumbers case shows.
        const TNums before = DrawAt(draws, i - 1, asked && sorted),
                    twoBefore = DrawAt(draws, i - 2, asked && sorted);
        // The draw before the window's end. Only three-draw chains read it, matching it against
        // the draw two before the outcome.
        const TNums refBefore = DrawAt(draws, last - 1, asked && sorted);
        auto a = [&](int n) { return ElementOf(m.Kind, l, n); };
        auto add = [&](const TStatKey& key) { out.push_back({key, true}); };
        switch (m.Regime) {
            // Worked example from DescribedThreeDrawTransitions, outcome draw 2. At position 2 the
            // draw before has 19, as does the last draw, and the draw two before has 7, as does
            // the one before the last, so SDP3 adds 7-19 -> 23. At position 1, 2 against 5 adds
            // nothing.
            case TRegime::EqualPositions:
                for (int j = 0; j < 5; ++j) {
                    // The index is the 1-based position of the member's code, so SDN3 looks only
                    // at j = 2.
                    if (m.OnePosition && j != index - 1) continue;
                    // A position only counts when the draw before and the window's last draw agree
                    // there.
                    if (a(before[j]) != a(ref[j])) continue;
                    if (m.Length == 2)
                        add(Key(a(before[j]), a(cur[j])));
                    else if (a(twoBefore[j]) == a(refBefore[j]))
                        add(Key(a(twoBefore[j]), a(before[j]), a(cur[j])));
                }
                break;
            case TRegime::WithoutPosition:
                // Each element of the draw before that occurs anywhere in the last draw is paired
                // with each of the five outcome elements. Repeated elements repeat keys: with one
                // segment for all numbers, five agreeing elements times five outcome elements give
                // SSV2 its 1 -> 1 x25.
                for (int x : before)
                    if (std::any_of(ref.begin(), ref.end(), [&](int r) { return a(r) == a(x); }))
                        for (int y : cur) add(Key(a(x), a(y)));
                break;
            // The situation is the count of numbers whose element equals the member's index; the
            // outcome is the same count in the outcome draw.
            case TRegime::ClassCount: {
                auto n = [&](const TNums& d) {
                    return static_cast<int>(
                        std::count_if(d.begin(), d.end(), [&](int x) { return a(x) == index; }));
                };
                // When the counts differ between the draw before and the last draw, for example 2
                // numbers in channel 1 against 3, the outcome gets no value.
                if (n(before) != n(ref)) break;
                if (m.Length == 2)
                    add(Key(n(before), n(cur)));
                else if (n(twoBefore) == n(refBefore))
                    add(Key(n(twoBefore), n(before), n(cur)));
                break;
            }
            // Worked example with channels of five. Of the draw before, 14 3 26 37 49, only 14 is
            // in the last draw, 14 5 22 31 44. 14 lies in channel 3, numbers 11..15, so the
            // outcome 2 12 15 33 48 gives the successes 14 -> 12 and 14 -> 15, and SDC2 gets the
            // count 14 -> 2.
            case TRegime::Inside:
                for (int x : before) {
                    // The situation is compared by number, not by channel: a number of the draw
                    // before counts only when that very number is in the last draw.
                    if (std::find(ref.begin(), ref.end(), x) == ref.end()) continue;
                    int same = 0;
                    for (int y : cur)
                        if (a(y) == a(x)) {
                            ++same;
                            // Modes 0 and 1 add every success. A repeated number counts too, since
                            // 14 shares its own channel.
                            if (m.Mode == 0 || m.Mode == 1) add(Key(x, y));
                        }
                    // Mode 3 adds the count even when it is zero, so each situation number yields
                    // exactly one row.
                    if (m.Mode == 3) add(Key(x, same));
                    // Only modes 0 and 2 write a failure, with outcome 0.
                    if ((m.Mode == 0 || m.Mode == 2) && same == 0) add(Key(x, 0));
                }
                break;
        }
        return out;
    };
}

// Draws numbered from 1, main numbers in drawn order.
TDrawsArray Archive(std::initializer_list<std::initializer_list<int>> draws) {
    // MakeDraw gives each draw the next number, starting from 1. The numbers stay in the order
    // given, which the unsorted cases read as drawn order.
    TDrawsArray out;
    for (const auto& nums : draws) out.push_back(MakeDraw(static_cast<int>(out.size()) + 1, nums));
    return out;
}

// "text xcount" of every row, in row order.
std::vector<std::string> RowTexts(const TCustomStat& stat, const TStatDrawArray& rows) {
    // Rows listed in advance carry count 0 and show as "5 -> 0 x0".
    std::vector<std::string> out;
    for (const TStatDraw& row : rows) out.push_back(stat.ValueText(row) + " x" + std::to_string(row.Count));
    return out;
}

// The rows draw `index` alone gives at window end `last`.
TStatDrawArray DrawRows(TCustomStat& stat, int index, int last, bool sorted) {
    // Each call gets fresh scratch state, so the rows depend on this draw and window end alone,
    // not on draws added earlier. The rows come in the order the member adds them.
    TStatDrawArray rows;
    TStatWork work;
    TLastValueArray lastValues;
    stat.AddDrawValues(index, last, sorted, rows, work, lastValues);
    return rows;
}

// The group's codes in registry order.
std::vector<std::string> ChainCodes(const TStatList& list) {
    // This file treats group index 10 as the chain family; the registry test checks that the group
    // holds exactly the formats in Members.
    std::vector<std::string> codes;
    for (int i = 0; i < list.Count(); ++i)
        if (list.GroupIndex(i) == 10) codes.push_back(list.Code(i));
    return codes;
}

// ---- registry --------------------------------------------------------------------------------

TEST(ChainFamily, RegistryEntriesCaptionsAndClassAnswers) {
    // The code list below expects this fixture's settings to give ten channels and one segment.
    TStatsFixture f;
    const TStatList& list = f.List();
    std::vector<std::string> formats;
    // Entries of one indexed member follow each other, so a format is kept only when it differs
    // from the previous one: SDN1..SDN5 yield a single SDN%d.
    for (int i = 0; i < list.Count(); ++i)
        if (list.GroupIndex(i) == 10 && (formats.empty() || formats.back() != list.ClassOf(i).CodeFormat()))
            formats.push_back(list.ClassOf(i).CodeFormat());
    std::vector<std::string> expectedFormats;
    for (const TMember& m : Members) expectedFormats.push_back(m.CodeFormat);
    EXPECT_EQ(formats, expectedFormats);
    // Fifty numbers in channels of five make ten channel counts; the single segment gives SS2C and
    // SS3C only index 1.
    EXPECT_EQ(ChainCodes(list),
              (std::vector<std::string>{
                  "SDV2",  "SDP2",  "SDN1",  "SDN2",  "SDN3",  "SDN4",   "SDN5",  "SDP3",  "SDM1",  "SDM2",
                  "SDM3",  "SDM4",  "SDM5",  "SCV2",  "SCP2",  "SCN1",   "SCN2",  "SCN3",  "SCN4",  "SCN5",
                  "SCP3",  "SCM1",  "SCM2",  "SCM3",  "SCM4",  "SCM5",   "SC2C1", "SC2C2", "SC2C3", "SC2C4",
                  "SC2C5", "SC2C6", "SC2C7", "SC2C8", "SC2C9", "SC2C10", "SC3C1", "SC3C2", "SC3C3", "SC3C4",
                  "SC3C5", "SC3C6", "SC3C7", "SC3C8", "SC3C9", "SC3C10", "SDA2",  "SDG2",  "SDZ2",  "SDC2",
                  "SSV2",  "SSP2",  "SSN1",  "SSN2",  "SSN3",  "SSN4",   "SSN5",  "SSP3",  "SSM1",  "SSM2",
                  "SSM3",  "SSM4",  "SSM5",  "SS2C1", "SS3C1"}));
    // The group sits in the registry after SGM1 and before VRN1.
    EXPECT_LT(f.EntryOf("SGM1"), f.EntryOf("SDV2"));
    EXPECT_LT(f.EntryOf("SS3C1"), f.EntryOf("VRN1"));

    struct TName {
        std::string Code;
        std::string Text;
    };
    const std::vector<TName> names = {
        {"SDV2", "{ mov } Переходы чисел между 2 тиражами без учета позиции [ D ]"},
        {"SDP2", "{ mov } Переходы чисел между 2 тиражами с учетом позиции [ SD ]"},
        {"SDN3", "{ mov } Переходы чисел между 2 тиражами в 3 позиции [ SD ]"},
        {"SDP3", "{ mov } Переходы чисел между 3 тиражами с учетом позиции [ SD ]"},
        {"SDM5", "{ mov } Переходы чисел между 3 тиражами в 5 позиции [ SD ]"},
        {"SCV2", "{ mov } Переходы каналов между 2 тиражами без учета позиции [ D ]"},
        {"SCP2", "{ mov } Переходы каналов между 2 тиражами с учетом позиции [ SD ]"},
        {"SCN1", "{ mov } Переходы каналов между 2 тиражами в 1 позиции [ SD ]"},
        {"SCP3", "{ mov } Переходы каналов между 3 тиражами с учетом позиции [ SD ]"},
        {"SCM2", "{ mov } Переходы каналов между 3 тиражами в 2 позиции [ SD ]"},
        {"SC2C10", "{ mov } Переходы кол-ва чисел в 10 канале между 2 тиражами [ D ]"},
        {"SC3C2", "{ mov } Переходы кол-ва чисел в 2 канале между 3 тиражами [ D ]"},
        {"SDA2", "{ mov } Переходы чисел в пределах каналов (все) [ D ]"},
        {"SDG2", "{ mov } Переходы чисел в пределах каналов (N-M, удачные) [ D ]"},
        {"SDZ2", "{ mov } Переходы чисел в пределах каналов (N-0, не удачные) [ D ]"},
        {"SDC2", "{ mov } Переходы чисел в пределах каналов (количество) [ D ]"},
        {"SSV2", "{ mov } Переходы сегментов между 2 тиражами без учета позиции [ D ]"},
        {"SSP2", "{ mov } Переходы сегментов между 2 тиражами с учетом позиции [ SD ]"},
        {"SSN4", "{ mov } Переходы сегментов между 2 тиражами в 4 позиции [ SD ]"},
        {"SSP3", "{ mov } Переходы сегментов между 3 тиражами с учетом позиции [ SD ]"},
        {"SSM1", "{ mov } Переходы сегментов между 3 тиражами в 1 позиции [ SD ]"},
        {"SS2C1", "{ mov } Переходы кол-ва чисел в 1 сегменте между 2 тиражами [ D ]"},
        {"SS3C1", "{ mov } Переходы кол-ва чисел в 1 сегменте между 3 тиражами [ D ]"},
    };
    // Captions are compared as stored text, with the second argument true.
    for (const TName& n : names) EXPECT_EQ(list.DisplayName(f.EntryOf(n.Code), true), n.Text);

    const auto mixed = MixedCombs(2000, 5);
    for (const std::string& code : ChainCodes(list)) {
        const int entry = f.EntryOf(code);
        const TStatClass& c = list.ClassOf(entry);
        // The third letter of the format marks the positional members, P, N or M, as in SDP2,
        // SCN%d and SSM%d. Only these ask for sorted draws as well as the reference draw.
        const bool positional =
            c.CodeFormat()[2] == 'P' || c.CodeFormat()[2] == 'N' || c.CodeFormat()[2] == 'M';
        EXPECT_EQ(c.MethodFlags(), positional ? (mfSorted | mfRefDraw) : mfRefDraw) << code;
        EXPECT_EQ(c.EffectiveFlags(), c.MethodFlags()) << code;
        EXPECT_FALSE(c.IsSingleValue()) << code;
        const bool indexed = c.CodeFormat().find("%d") != std::string::npos;
        EXPECT_EQ(c.IsIndexed(), indexed) << code;
        std::string help = c.CodeFormat();
        // The help format shows the index as x, so SDN%d becomes SDNx.
        if (indexed) help.replace(help.find("%d"), 2, "x");
        EXPECT_EQ(c.HelpCodeFormat(), help) << code;
        const auto stat = f.Create(code);
        // The text "7" converts to 0 for every member of the group.
        EXPECT_EQ(stat->TextToValue("7"), 0) << code;
        // No full-set distribution: combinations give no values.
        EXPECT_TRUE(RunFullSetPass(*stat, mixed).empty()) << code;
    }

    // Index ranges under other settings: channels 1..8 of seven numbers, none without a
    // usable size; the segments the map uses, lowest to highest.
    const TStatClass& channelCounts = TstChain2CnlCnt::Class;
    // Index ranges come from the configuration passed here, not from the fixture. Fifty numbers in
    // channels of seven make ceil(50/7) = 8 channels.
    TConfigData config;
    config.ChannelSize = 7;
    EXPECT_EQ(channelCounts.IndexRange(config), (TIndexRange{1, 8}));
    EXPECT_EQ(TstChain3CnlCnt::Class.IndexRange(config), (TIndexRange{1, 8}));
    // A channel size of 0 gives the empty range 0..-1; since Lo is above Hi, a loop such as the
    // one in DefaultRegistryCodes adds no code.
    config.ChannelSize = 0;
    EXPECT_EQ(channelCounts.IndexRange(config), (TIndexRange{0, -1}));
    // OtherLayout's map uses segments 2, 5 and 7, so the range runs from 2 to 7.
    config.Segments = OtherLayout().Segments;
    EXPECT_EQ(TstChain2SgmCnt::Class.IndexRange(config), (TIndexRange{2, 7}));
    EXPECT_EQ(TstChain3SgmCnt::Class.IndexRange(config), (TIndexRange{2, 7}));
    // Positional members index positions 1..5 under these settings too.
    EXPECT_EQ(TstChain3Pos::Class.IndexRange(config), (TIndexRange{1, 5}));

    // Each inside code must carry the mode that its Members entry gives ChainRule. The reference
    // dynamic_cast throws std::bad_cast if the created object is not of that class, which fails
    // the test.
    const std::vector<std::pair<std::string, uint8_t>> modes = {
        {"SDA2", 0}, {"SDG2", 1}, {"SDZ2", 2}, {"SDC2", 3}};
    for (const auto& [code, mode] : modes)
        EXPECT_EQ(dynamic_cast<const TCustomChainChannels2Inside&>(*f.Create(code)).InsideMode(), mode)
            << code;
}

// Number keys print plain and channel keys with two digits, so 3 shows as "03"; counts and
// segments print plain. Three-part keys join the situation parts with '-' before the arrow. For
// the inside members the situation is a two-digit number and a failure's outcome shows as 00,
// while SDC2's count stays plain.
TEST(ChainFamily, KeyTexts) {
    struct TCase {
        std::string Code;
        TStatKey Key;
        std::string Text;
    };
    const std::vector<TCase> cases = {
        {"SDV2", Key(14, 23), "14 -> 23"},     {"SDP2", Key(7, 3), "7 -> 3"},
        {"SDN2", Key(50, 1), "50 -> 1"},       {"SDP3", Key(7, 19, 23), "7-19 -> 23"},
        {"SDM1", Key(1, 2, 3), "1-2 -> 3"},    {"SCV2", Key(3, 7), "03 -> 07"},
        {"SCP2", Key(10, 1), "10 -> 01"},      {"SCN5", Key(14, 0), "14 -> 00"},
        {"SCP3", Key(3, 5, 7), "03-05 -> 07"}, {"SCM3", Key(1, 1, 10), "01-01 -> 10"},
        {"SC2C1", Key(2, 5), "2 -> 5"},        {"SC3C1", Key(1, 2, 0), "1-2 -> 0"},
        {"SDA2", Key(14, 12), "14 -> 12"},     {"SDA2", Key(7, 0), "07 -> 00"},
        {"SDG2", Key(3, 5), "03 -> 05"},       {"SDZ2", Key(14, 0), "14 -> 00"},
        {"SDC2", Key(14, 2), "14 -> 2"},       {"SSV2", Key(14, 2), "14 -> 2"},
        {"SSP2", Key(1, 9), "1 -> 9"},         {"SSP3", Key(1, 2, 0), "1-2 -> 0"},
        {"SSM2", Key(3, 3, 3), "3-3 -> 3"},    {"SS2C1", Key(5, 0), "5 -> 0"},
        {"SS3C1", Key(1, 2, 0), "1-2 -> 0"},
    };
    // Only the key is set; the rest of each row keeps its defaults.
    TStatsFixture f;
    for (const TCase& c : cases) {
        TStatDraw row;
        row.Key = c.Key;
        EXPECT_EQ(f.Create(c.Code)->ValueText(row), c.Text) << c.Code;
    }
}

// ---- the described examples --------------------------------------------------------------------

struct TDrawCase {
    std::string What;
    std::string Code;
    TDrawsArray Draws;
    int Index;  // the outcome draw; the window ends at the newest draw
    bool Sorted;
    // The expected rows as RowTexts writes them, in the order the member adds them.
    std::vector<std::string> Rows;
};

// Each case gets its own fixture over its own draws. Only the channel size is set, the map keeps
// one segment for every number, and the window ends at the newest draw.
void ExpectDrawCases(const std::vector<TDrawCase>& cases, int channelSize = 5) {
    for (const TDrawCase& c : cases) {
        TStatsFixture f(c.Draws);
        TLayout l;
        l.ChannelSize = channelSize;
        ApplyLayout(f, l);
        const auto stat = f.Create(c.Code);
        const int last = static_cast<int>(c.Draws.size()) - 1;
        EXPECT_EQ(RowTexts(*stat, DrawRows(*stat, c.Index, last, c.Sorted)), c.Rows)
            << c.Code << ": " << c.What << (c.Sorted ? " (sorted)" : "");
    }
}

// The outcome 3 19 28 35 46 follows 7 12 23 40 45; the window ends with 7 19 23 31 44.
const TDrawsArray Described = Archive({{7, 12, 23, 40, 45}, {3, 19, 28, 35, 46}, {7, 19, 23, 31, 44}});
// The same draws in another drawn order: only position 2 agrees unsorted.
const TDrawsArray Shuffled = Archive({{12, 7, 23, 40, 45}, {19, 3, 46, 35, 28}, {19, 7, 44, 31, 23}});

TEST(ChainFamily, DescribedTransitionsOfNumbersChannelsAndSegments) {
    // Only 7 and 23 of the draw before, 7 12 23 40 45, occur in the last draw, 7 19 23 31 44. Each
    // is paired with the five outcome numbers, ascending as the outcome is written, for ten rows.
    const std::vector<std::string> sdv2 = {"7 -> 3 x1",   "7 -> 19 x1", "7 -> 28 x1",  "7 -> 35 x1",
                                           "7 -> 46 x1",  "23 -> 3 x1", "23 -> 19 x1", "23 -> 28 x1",
                                           "23 -> 35 x1", "23 -> 46 x1"};
    // In Shuffled, read in drawn order, only position 2 holds the same number, 7, in the draw
    // before and in the last draw. Sorting brings back the Described draws and their rows.
    const std::vector<TDrawCase> cases = {
        {"positions 1 and 3 agree", "SDP2", Described, 1, false, {"7 -> 3 x1", "23 -> 28 x1"}},
        {"position 1", "SDN1", Described, 1, false, {"7 -> 3 x1"}},
        {"position 2 differs", "SDN2", Described, 1, false, {}},
        {"position 3", "SDN3", Described, 1, true, {"23 -> 28 x1"}},
        {"7 and 23 are in the last draw", "SDV2", Described, 1, false, sdv2},
        {"drawn order: position 2 only", "SDP2", Shuffled, 1, false, {"7 -> 3 x1"}},
        {"sorted: the described draws again", "SDP2", Shuffled, 1, true, {"7 -> 3 x1", "23 -> 28 x1"}},
        {"sorted", "SDV2", Shuffled, 1, true, sdv2},
        {"drawn order",
         "SDV2",
         Shuffled,
         1,
         false,
         {"7 -> 19 x1", "7 -> 3 x1", "7 -> 46 x1", "7 -> 35 x1", "7 -> 28 x1", "23 -> 19 x1", "23 -> 3 x1",
          "23 -> 46 x1", "23 -> 35 x1", "23 -> 28 x1"}},
        // Channels of five: 2 3 5 8 9, outcome 1 4 6 7 10, last draw 2 4 5 7 9.
        {"channels at positions 1, 3 and 5",
         "SCP2",
         Described,
         1,
         false,
         {"02 -> 01 x1", "05 -> 06 x1", "09 -> 10 x1"}},
        {"channel at position 5", "SCN5", Described, 1, false, {"09 -> 10 x1"}},
        {"channels 2, 5 and 9 are in the last draw",
         "SCV2",
         Described,
         1,
         false,
         {"02 -> 01 x1", "02 -> 04 x1", "02 -> 06 x1", "02 -> 07 x1", "02 -> 10 x1", "05 -> 01 x1",
          "05 -> 04 x1", "05 -> 06 x1", "05 -> 07 x1", "05 -> 10 x1", "09 -> 01 x1", "09 -> 04 x1",
          "09 -> 06 x1", "09 -> 07 x1", "09 -> 10 x1"}},
        // One segment for every number: each number of the draw before agrees.
        {"every position agrees", "SSP2", Described, 1, false, {"1 -> 1 x5"}},
        {"five numbers times five", "SSV2", Described, 1, false, {"1 -> 1 x25"}},
        {"in one position", "SSN4", Described, 1, false, {"1 -> 1 x1"}},
    };
    ExpectDrawCases(cases);
}

// Position 2 shows 7 then 19 at the window's end; the chain 7, 19, 23 before it counts.
TEST(ChainFamily, DescribedThreeDrawTransitions) {
    // Window end draw 4 shows 5 19 at positions 1 and 2, after 4 7 in draw 3. So position 2
    // matches the chain 7, 19 of draws 0 and 1 before outcome draw 2.
    const TDrawsArray draws = Archive({{1, 7, 20, 30, 40},
                                       {2, 19, 21, 31, 41},
                                       {3, 23, 24, 32, 42},
                                       {4, 7, 33, 34, 43},
                                       {5, 19, 35, 36, 44}});
    // Outcome 1 has only one draw before it and outcome 0 has none, so a three-draw member gives
    // nothing for them.
    const std::vector<TDrawCase> cases = {
        {"7-19 at position 2", "SDP3", draws, 2, false, {"7-19 -> 23 x1"}},
        {"position 2", "SDM2", draws, 2, true, {"7-19 -> 23 x1"}},
        {"position 1 does not agree", "SDM1", draws, 2, false, {}},
        // Channels of five: 1 2 4 6 8 / 1 4 5 7 9 / 1 5 5 7 9 / 1 2 7 7 9 / 1 4 7 8 9.
        {"channels at positions 1 and 2", "SCP3", draws, 2, false, {"01-01 -> 01 x1", "02-04 -> 05 x1"}},
        {"channel at position 2", "SCM2", draws, 2, false, {"02-04 -> 05 x1"}},
        {"no draw two before the second", "SDP3", draws, 1, false, {}},
        {"no draw before the first", "SDP3", draws, 0, false, {}},
        {"one segment for every number", "SSP3", draws, 2, false, {"1-1 -> 1 x5"}},
    };
    ExpectDrawCases(cases);
}

// Channels of five; the window ends with 14 in the last draw and 14 in the draw before the
// outcome.
TEST(ChainFamily, DescribedTransitionsInsideChannels) {
    // The outcome sits between the same draw before and the same last draw. Only 14 is in both, so
    // every case is about channel 3, numbers 11..15.
    auto draws = [](std::initializer_list<int> outcome) {
        return Archive({{14, 3, 26, 37, 49}, outcome, {14, 5, 22, 31, 44}});
    };
    // 12 and 15 both lie in 14's channel.
    const TDrawsArray hit = draws({2, 12, 15, 33, 48});
    // No number falls in 11..15, so this is a failure.
    const TDrawsArray miss = draws({2, 20, 33, 41, 48});
    // 14 itself comes back, which counts as a success and as a count of 1.
    const TDrawsArray repeat = draws({33, 2, 14, 41, 48});
    // 23 and 7 of the draw before are in the last draw; 24 shares 23's channel, 9 and 6 share 7's.
    const TDrawsArray twoNumbers = Archive({{23, 12, 7, 40, 45}, {24, 9, 6, 35, 28}, {44, 7, 23, 31, 19}});
    // Rows follow the draw before in drawn order, 23 then 7, and within each the outcome's numbers
    // as read. Sorting reorders only the outcome, so 06 comes before 09.
    const std::vector<TDrawCase> cases = {
        {"two successes", "SDA2", hit, 1, false, {"14 -> 12 x1", "14 -> 15 x1"}},
        {"two successes", "SDG2", hit, 1, false, {"14 -> 12 x1", "14 -> 15 x1"}},
        {"no failure", "SDZ2", hit, 1, false, {}},
        {"two successes", "SDC2", hit, 1, false, {"14 -> 2 x1"}},
        {"a failure", "SDA2", miss, 1, false, {"14 -> 00 x1"}},
        {"no success", "SDG2", miss, 1, false, {}},
        {"a failure", "SDZ2", miss, 1, false, {"14 -> 00 x1"}},
        {"none in the channel", "SDC2", miss, 1, false, {"14 -> 0 x1"}},
        {"a repeat is a success", "SDG2", repeat, 1, false, {"14 -> 14 x1"}},
        {"a repeat is a success", "SDC2", repeat, 1, true, {"14 -> 1 x1"}},
        {"the draw before in drawn order, the outcome as asked",
         "SDA2",
         twoNumbers,
         1,
         false,
         {"23 -> 24 x1", "07 -> 09 x1", "07 -> 06 x1"}},
        {"the draw before in drawn order, the outcome as asked",
         "SDA2",
         twoNumbers,
         1,
         true,
         {"23 -> 24 x1", "07 -> 06 x1", "07 -> 09 x1"}},
        {"no draw before the first", "SDA2", hit, 0, false, {}},
    };
    ExpectDrawCases(cases);
}

// A window over the whole of an archive of equal draws: the first draw adds nothing, nor the
// second for three-draw chains; counts of the channel are listed first, in advance.
TEST(ChainFamily, WindowFromTheFirstArchiveDraw) {
    // Three identical draws, so every chain agrees and the positional rows repeat each number.
    // SDP2 counts outcomes 1 and 2, while SDP3 counts only outcome 2.
    const TDrawsArray same = Archive({{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}});
    struct TCase {
        std::string Code;
        std::vector<std::string> Rows;
    };
    // For SC2C1 all five numbers lie in channel 1, so situation 5 gives 5 -> 5 from two outcomes,
    // after the rows 5 -> 0..4 listed in advance with count 0. Channel 2 holds no number, so SC2C2
    // counts 0 -> 0 twice. SS3C1 lists only outcome 0 in advance.
    const std::vector<TCase> cases = {
        {"SDP2", {"1 -> 1 x2", "2 -> 2 x2", "3 -> 3 x2", "4 -> 4 x2", "5 -> 5 x2"}},
        {"SDP3", {"1-1 -> 1 x1", "2-2 -> 2 x1", "3-3 -> 3 x1", "4-4 -> 4 x1", "5-5 -> 5 x1"}},
        {"SC2C1", {"5 -> 0 x0", "5 -> 1 x0", "5 -> 2 x0", "5 -> 3 x0", "5 -> 4 x0", "5 -> 5 x2"}},
        {"SC3C1", {"5-5 -> 0 x0", "5-5 -> 1 x0", "5-5 -> 2 x0", "5-5 -> 3 x0", "5-5 -> 4 x0", "5-5 -> 5 x1"}},
        {"SC2C2", {"0 -> 0 x2", "0 -> 1 x0", "0 -> 2 x0", "0 -> 3 x0", "0 -> 4 x0", "0 -> 5 x0"}},
        {"SS3C1", {"5-5 -> 0 x0", "5-5 -> 5 x1"}},
        {"SDC2", {"1 -> 5 x2", "2 -> 5 x2", "3 -> 5 x2", "4 -> 5 x2", "5 -> 5 x2"}},
    };
    TStatsFixture f(same);
    for (const TCase& c : cases)
        for (bool sorted : {false, true}) {
            const auto stat = f.Create(c.Code);
            EXPECT_EQ(RowTexts(*stat, RunWindowPass(*stat, StatWindow(3, 0, 3), sorted).Rows), c.Rows)
                << c.Code;
        }
}

// AddAllValues: the count members list the situation of the window's end with every outcome
// a channel can hold, a segment only with 0; the other members list nothing.
TEST(ChainFamily, RowsListedInAdvance) {
    // Two numbers of the last draw in 1..5 and none in 6..10; two of the one before in 6..10.
    const TDrawsArray draws = Archive({{7, 8, 30, 40, 50}, {3, 44, 5, 22, 31}});
    // Segment 1 holds 3 and 5 of the last draw and none of the draw before. Segment 2 holds three
    // numbers of each, so SS3C2 lists 3-3 -> 0.
    TLayout firstTen;  // segment 1: 1..10, segment 2: the rest
    for (int n = 1; n <= 50; ++n) firstTen.Segments[n - 1] = n <= 10 ? 1 : 2;
    struct TCase {
        std::string Code;
        TLayout Layout;
        std::vector<std::string> Rows;
    };
    // In channels of three, channel 1 is 1..3 and holds only the 3 of the last draw, so outcomes
    // 0..3 are listed.
    const TLayout channelsOfThree = [] {
        TLayout l;
        l.ChannelSize = 3;
        return l;
    }();
    // Under the default settings, 3 and 5 put two numbers of the last draw in channel 1, so SC2C1
    // lists 2 -> 0..5. For SC3C2, 7 and 8 of the draw before lie in channel 2 and no number of the
    // last draw does, which gives 2-0.
    const std::vector<TCase> cases = {
        {"SC2C1", {}, {"2 -> 0 x0", "2 -> 1 x0", "2 -> 2 x0", "2 -> 3 x0", "2 -> 4 x0", "2 -> 5 x0"}},
        {"SC3C2",
         {},
         {"2-0 -> 0 x0", "2-0 -> 1 x0", "2-0 -> 2 x0", "2-0 -> 3 x0", "2-0 -> 4 x0", "2-0 -> 5 x0"}},
        {"SC2C1", channelsOfThree, {"1 -> 0 x0", "1 -> 1 x0", "1 -> 2 x0", "1 -> 3 x0"}},
        {"SS2C1", {}, {"5 -> 0 x0"}},
        {"SS3C1", {}, {"5-5 -> 0 x0"}},
        {"SS2C1", firstTen, {"2 -> 0 x0"}},
        {"SS3C2", firstTen, {"3-3 -> 0 x0"}},
        {"SDV2", {}, {}},
        {"SDP3", {}, {}},
        {"SCP2", {}, {}},
        {"SCM1", {}, {}},
        {"SDA2", {}, {}},
        {"SDC2", {}, {}},
        {"SSV2", {}, {}},
        {"SSN1", {}, {}},
    };
    // Each case needs a new fixture, because ApplyLayout changes the list's settings.
    for (const TCase& c : cases) {
        TStatsFixture f(draws);
        ApplyLayout(f, c.Layout);
        const auto stat = f.Create(c.Code);
        TStatDrawArray rows;
        // The situation is read at window end 1, the newest draw.
        stat->AddAllValues(1, rows);
        EXPECT_EQ(RowTexts(*stat, rows), c.Rows) << c.Code;
    }
}

// The channel size and the segment map are the ones of the registry when the object is made.
TEST(ChainFamily, SettingsAreTakenWhenTheObjectIsMade) {
    TStatsFixture f(Described);
    // Both objects are made under channels of five and one segment, before the settings change.
    const auto channels = f.Create("SCP2");
    const auto segments = f.Create("SSP2");
    ApplyLayout(f, OtherLayout());
    // The old objects still give the rows of the old settings.
    EXPECT_EQ(RowTexts(*channels, DrawRows(*channels, 1, 2, false)),
              (std::vector<std::string>{"02 -> 01 x1", "05 -> 06 x1", "09 -> 10 x1"}));
    EXPECT_EQ(RowTexts(*segments, DrawRows(*segments, 1, 2, false)), std::vector<std::string>{"1 -> 1 x5"});
    // Channels of seven: 1 2 4 6 7 / 1 3 4 5 7 / 1 3 4 5 7; segments 2 5 5 7 7 / 2 5 5 7 2 / 2 5 5 7 7.
    const auto now = f.Create("SCP2");
    // Under channels of seven, the draw before (1 2 4 6 7) and the last draw (1 3 4 5 7) agree at
    // positions 1, 3 and 5.
    EXPECT_EQ(RowTexts(*now, DrawRows(*now, 1, 2, false)),
              (std::vector<std::string>{"01 -> 01 x1", "04 -> 04 x1", "07 -> 07 x1"}));
    const auto segmentsNow = f.Create("SSP2");
    // The segments agree at every position (2 5 5 7 7 in both), so the outcome's 2 5 5 7 2 gives 2
    // -> 2, 5 -> 5 twice, 7 -> 7 and 7 -> 2.
    EXPECT_EQ(RowTexts(*segmentsNow, DrawRows(*segmentsNow, 1, 2, false)),
              (std::vector<std::string>{"2 -> 2 x1", "5 -> 5 x2", "7 -> 7 x1", "7 -> 2 x1"}));
}

// ---- every member against its rule --------------------------------------------------------------

// Counts, depths, last draws and periods of every row over the real archive, at the newest
// draws and back to the first draw of the archive, in both orders, under two settings.
TEST(ChainFamily, WindowRowsFollowTheChainRules) {
    // Each member is checked under the default layout and under OtherLayout, whose channels of
    // seven and non-consecutive segments change both the elements and the index ranges.
    for (const TLayout& layout : {TLayout{}, OtherLayout()}) {
        TStatsFixture f(RealDraws());
        ApplyLayout(f, layout);
        const int all = static_cast<int>(f.Draws().size());
        for (int i = 0; i < f.List().Count(); ++i) {
            if (f.List().GroupIndex(i) != 10) continue;
            const TMember& m = MemberOf(f.List().ClassOf(i).CodeFormat());
            // ChainRule reads the entry's index as the position, channel or segment. The layout
            // passed to it must be the one applied to the fixture.
            const TDrawRule rule = ChainRule(m, f.List().Entry(i).Index, layout);
            for (bool sorted : {false, true}) {
                // The window starts from the archive's first draws, where early outcomes have no
                // chain, and is also checked over the newest 40 draws.
                ExpectWindowFollowsRule(f, f.List().Code(i), rule, 0, 300, sorted);
                ExpectWindowFollowsRule(f, f.List().Code(i), rule, all - 40, all, sorted);
            }
        }
    }
}

// Every row a window pass gives is one CanHaveValue allows; keys no chain can give are not.
TEST(ChainFamily, ValuesProducedAreTheOnesAllowed) {
    for (const TLayout& layout : {TLayout{}, OtherLayout()}) {
        TStatsFixture f(RealDraws());
        ApplyLayout(f, layout);
        const int all = static_cast<int>(f.Draws().size());
        for (const std::string& code : ChainCodes(f.List())) {
            const auto stat = f.Create(code);
            // Windows over the archive at three offsets, 0, 700 and all - 3.
            for (int offset : {0, 700, all - 3}) {
                const TWindowPassResult pass = RunWindowPass(*stat, StatWindow(all, offset, all), false);
                for (const TStatDraw& row : pass.Rows)
                    EXPECT_TRUE(stat->CanHaveValue(row.Key)) << code << " " << stat->ValueText(row);
            }
        }
    }
    struct TCase {
        std::string Code;
        TStatKey Key;
        bool Allowed;
    };
    // These keys fall outside the rules. 0 and 51 are not numbers, and a two-draw member takes no
    // third part. Channel 11 does not exist with channels of five, and a count of 6 exceeds five
    // numbers. 20 is not in 14's channel, a failure is no success and a success no failure, and
    // with one segment no outcome can be segment 2.
    const std::vector<TCase> cases = {
        {"SDV2", Key(50, 1), true},
        {"SDV2", Key(0, 5), false},
        {"SDP2", Key(51, 5), false},
        {"SDP2", Key(5, 5, 1), false},
        {"SDP3", Key(5, 5, 5), true},
        {"SDP3", Key(5, 5), false},
        {"SDM1", TStatKey{5, 5, 5, 1}, false},
        {"SCP2", Key(10, 1), true},
        {"SCP2", Key(11, 1), false},
        {"SCV2", Key(0, 1), false},
        {"SCP3", Key(1, 2, 10), true},
        {"SC2C1", Key(5, 5), true},
        {"SC2C1", Key(6, 0), false},
        {"SC3C1", Key(0, 5, 5), true},
        {"SC3C1", Key(0, 6, 0), false},
        {"SC2C1", Key(1, 1, 1), false},
        {"SDA2", Key(14, 0), true},
        {"SDA2", Key(14, 12), true},
        {"SDA2", Key(14, 20), false},
        {"SDG2", Key(14, 0), false},
        {"SDG2", Key(14, 15), true},
        {"SDZ2", Key(14, 12), false},
        {"SDZ2", Key(14, 0), true},
        {"SDC2", Key(14, 5), true},
        {"SDC2", Key(14, 6), false},
        {"SDC2", Key(0, 1), false},
        {"SSV2", Key(1, 1), true},
        {"SSV2", Key(1, 2), false},
        {"SS2C1", Key(5, 0), true},
        {"SS2C1", Key(5, 6), false},
        {"SS3C1", Key(5, 5, 5), true},
    };
    // These cases assume channels of five and a single segment.
    TStatsFixture f;
    for (const TCase& c : cases)
        EXPECT_EQ(f.Create(c.Code)->CanHaveValue(c.Key), c.Allowed)
            << c.Code << " " << c.Key.P1 << "," << c.Key.P2 << "," << c.Key.P3 << "," << c.Key.P4;
}

// ---- the filter ------------------------------------------------------------------------------

// Whether the selection keeps the combination, asked of a prepared filter (one at a time and
// as a block) and of an object that was not prepared for it; all three must agree.
bool Keeps(TStatsFixture& f, const std::string& code, const std::vector<TStatDraw>& selected, int last,
           const TCombRec& comb) {
    // Each call makes fresh objects from the fixture's current settings.
    const auto prepared = f.Create(code);
    const TStatFilter filter(*prepared, selected, last, false, false);
    // The flag starts at 9, so a block that writes nothing cannot pass for 0 or 1.
    uint8_t flag = 9;
    filter.MatchBlock(&comb, 1, &flag);
    const bool one = filter.Matches(comb);
    EXPECT_EQ(flag, one ? 1 : 0) << code << " " << CombToText(comb);
    // A second object, never given a filter, answers from the selection passed to it.
    const auto direct = f.Create(code);
    const TStatSelection selection(selected);
    EXPECT_EQ(direct->MatchesCombination(comb, selection, last, false, false), one)
        << code << " " << CombToText(comb);
    return one;
}

// Only the outcome part of the selected rows decides; for the inside members the situation
// part must be a number of the last draw.
TEST(ChainFamily, FilterKeepsCombinationsWithASelectedOutcome) {
    struct TCase {
        std::string What;
        std::string Code;
        std::vector<TStatKey> Selected;
        TCombRec Comb;
        bool Keeps;
    };
    // Only the outcome part decides: for SCP3's key 9-3 -> 9 the outcome is channel 9, numbers
    // 41..45, which 11 20 30 40 46 lacks. For the inside members, the failure key 14 -> 0 and
    // SDC2's count keys keep a combination with a number of 14's channel, 11..15, and reject one
    // without. A situation number that is not in the last draw keeps nothing.
    const std::vector<TCase> cases = {
        {"23 anywhere", "SDP3", {Key(7, 19, 23)}, {{1, 2, 3, 4, 23}}, true},
        {"23 anywhere", "SDP3", {Key(7, 19, 23)}, {{23, 30, 31, 32, 33}}, true},
        {"the situation is not looked at", "SDP3", {Key(7, 19, 23)}, {{7, 19, 30, 31, 32}}, false},
        {"another outcome", "SDM2", {Key(7, 19, 23), Key(1, 1, 32)}, {{7, 19, 30, 31, 32}}, true},
        {"position not looked at", "SDP2", {Key(7, 23)}, {{23, 30, 31, 32, 33}}, true},
        {"only the outcome", "SDV2", {Key(23, 7)}, {{1, 2, 3, 4, 23}}, false},
        {"only the outcome", "SDN1", {Key(23, 7)}, {{1, 2, 3, 7, 24}}, true},
        {"a number of channel 3", "SCP2", {Key(1, 3)}, {{1, 2, 3, 4, 15}}, true},
        {"no number of channel 3", "SCP2", {Key(1, 3)}, {{1, 2, 3, 4, 16}}, false},
        {"a number of channel 3", "SCM4", {Key(9, 9, 3)}, {{11, 20, 30, 40, 50}}, true},
        {"part 2 of a three-part key is the situation",
         "SCP3",
         {Key(9, 3, 9)},
         {{11, 20, 30, 40, 46}},
         false},
        {"every number is in segment 1", "SSV2", {Key(1, 1)}, {{1, 2, 3, 4, 5}}, true},
        {"no segment 2", "SSP3", {Key(1, 1, 2)}, {{1, 2, 3, 4, 5}}, false},
        {"two numbers in 6..10", "SC2C2", {Key(5, 2)}, {{6, 7, 20, 30, 40}}, true},
        {"one number in 6..10", "SC2C2", {Key(5, 2)}, {{6, 20, 30, 40, 50}}, false},
        {"three numbers in 6..10", "SC2C2", {Key(5, 2)}, {{6, 7, 8, 30, 40}}, false},
        {"none in 6..10", "SC3C2", {Key(1, 1, 0)}, {{1, 20, 30, 40, 50}}, true},
        {"all five in segment 1", "SS2C1", {Key(0, 5)}, {{1, 20, 30, 40, 50}}, true},
        {"a failure keeps the channel", "SDA2", {Key(14, 0)}, {{11, 20, 30, 40, 50}}, true},
        {"a failure keeps the channel", "SDZ2", {Key(14, 0)}, {{10, 20, 30, 40, 50}}, false},
        {"a success keeps its number", "SDA2", {Key(14, 12)}, {{12, 20, 30, 40, 50}}, true},
        {"a success keeps its number only", "SDG2", {Key(14, 12)}, {{11, 20, 30, 40, 50}}, false},
        {"14 -> 0 of the count", "SDC2", {Key(14, 0)}, {{13, 20, 30, 40, 50}}, true},
        {"14 -> 3 of the count", "SDC2", {Key(14, 3)}, {{13, 20, 30, 40, 50}}, true},
        {"14 -> 3 of the count", "SDC2", {Key(14, 3)}, {{16, 20, 30, 40, 50}}, false},
        {"15 is not in the last draw", "SDA2", {Key(15, 0)}, {{11, 12, 13, 14, 15}}, false},
        {"15 is not in the last draw", "SDG2", {Key(15, 12)}, {{11, 12, 13, 14, 15}}, false},
        {"5 is", "SDG2", {Key(15, 12), Key(5, 9)}, {{9, 12, 13, 14, 15}}, true},
        {"nothing selected", "SDV2", {}, {{1, 2, 3, 4, 5}}, false},
        {"nothing selected", "SDA2", {}, {{11, 12, 13, 14, 15}}, false},
    };
    // The last draw holds 14 and 5.
    TStatsFixture f(Archive({{14, 3, 26, 37, 49}, {14, 5, 22, 31, 44}}));
    for (const TCase& c : cases) {
        std::vector<TStatDraw> rows(c.Selected.size());
        // Only the keys are set; the count and the rest stay at their defaults.
        for (size_t i = 0; i < rows.size(); ++i) rows[i].Key = c.Selected[i];
        // Window end 1 is the newest draw, 14 5 22 31 44.
        EXPECT_EQ(Keeps(f, c.Code, rows, 1, c.Comb), c.Keeps)
            << c.Code << ": " << c.What << ", " << CombToText(c.Comb);
    }
}

// The window path and the filter path meet: every outcome draw is kept by each row it gave
// alone, except the rows that say no number of the outcome shared the channel.
TEST(ChainFamily, EachOutcomeDrawIsKeptByTheRowsItGave) {
    for (const TLayout& layout : {TLayout{}, OtherLayout()}) {
        TStatsFixture f(RealDraws());
        ApplyLayout(f, layout);
        // The window ends nine draws before the newest, and the 701 outcome draws up to it are
        // checked.
        const int last = static_cast<int>(f.Draws().size()) - 1 - 9;
        std::map<std::string, int> rowsOfMember;  // some positions have no chain for this window end
        for (int entry = 0; entry < f.List().Count(); ++entry) {
            if (f.List().GroupIndex(entry) != 10) continue;
            const std::string code = f.List().Code(entry);
            const bool inside = MemberOf(f.List().ClassOf(entry).CodeFormat()).Regime == TRegime::Inside;
            const auto stat = f.Create(code);
            int& rows = rowsOfMember[f.List().ClassOf(entry).CodeFormat()];
            for (int i = last - 700; i <= last; ++i) {
                // The draw is copied and sorted, so the combination is built from ascending
                // numbers; the rows are asked for sorted as well.
                TDrawRec draw = f.Draws()[i];
                SortDrawNumbers(draw);
                const TCombRec comb = DrawToComb(draw);
                for (const TStatDraw& row : DrawRows(*stat, i, last, true)) {
                    ++rows;
                    // An inside row with outcome 0 is a failure or a zero count: it says the
                    // outcome had no number in the situation's channel, so it must not keep that
                    // outcome.
                    const bool failure = inside && row.Key.P2 == 0;
                    EXPECT_EQ(Keeps(f, code, {row}, last, comb), !failure)
                        << code << " " << stat->ValueText(row) << " " << CombToText(comb);
                }
            }
        }
        // Each member format met in the group adds a map entry, even one with no rows. So this
        // counts the formats, and the next line requires rows for each.
        EXPECT_EQ(rowsOfMember.size(), Members.size());
        for (const auto& [member, rows] : rowsOfMember) EXPECT_GT(rows, 0) << member;
    }
}

// A member prepared for one selection and window end answers rightly for others: the block
// builds its own test, the one-at-a-time match follows the rule itself.
TEST(ChainFamily, FilterAnswersForAnotherSelectionAndWindowEnd) {
    TStatsFixture f(RealDraws());
    const int last = static_cast<int>(f.Draws().size()) - 1;
    const std::vector<TCombRec> combs = AllAndMixedCombinations();
    for (const std::string code : {"SDV2", "SDP3", "SDN2", "SCP2", "SCM4", "SC2C3", "SC3C1", "SDA2", "SDG2",
                                   "SDZ2", "SDC2", "SSV2", "SSP3", "SS2C1"}) {
        const auto prepared = f.Create(code);
        // The first selection prepares the filter. The other selections, and an earlier window
        // end, ask it questions it was not prepared for.
        const auto selections = TypicalSelections(f, code);
        const TStatFilter filter(*prepared, selections[0], last, false, false);
        for (size_t k = 0; k < selections.size(); ++k)
            for (int otherLast : {last, last - 7}) {
                // The prepared selection itself at another window end, or another selection.
                const TStatSelection own(selections[k]);
                // For k == 0 the filter's own selection object is passed, so the prepared case is
                // compared as well.
                const TStatSelection& selection = k == 0 ? filter.Selection() : own;
                const auto fresh = f.Create(code);
                // A filter built fresh for this selection and window end gives the wanted flags.
                const TStatFilter expected(*fresh, selections[k], otherLast, false, false);
                // Both arrays start at 9, so any unwritten flag shows as a difference.
                std::vector<uint8_t> flags(combs.size(), 9), wanted(combs.size(), 9);
                prepared->MatchCombinationBlock(combs.data(), combs.size(), flags.data(), selection,
                                                otherLast, false, false);
                expected.MatchBlock(combs.data(), combs.size(), wanted.data());
                EXPECT_EQ(flags, wanted) << code << " last " << otherLast << ", selection " << k;
                size_t differ = 0;
                // The one-at-a-time answers are sampled at every 211th combination.
                for (size_t i = 0; i < combs.size(); i += 211)
                    differ += prepared->MatchesCombination(combs[i], selection, otherLast, false, false) !=
                              (wanted[i] == 1);
                EXPECT_EQ(differ, 0u) << code << " last " << otherLast << ", selection " << k;
            }
    }
}

// The block filter with the vector and the plain kernels, in uneven blocks, against one
// combination at a time, under other settings.
TEST(ChainFamily, BlockFilterEqualsOneByOneUnderOtherSettings) {
    TStatsFixture f(RealDraws());
    // Channels of seven and segments 2, 5 and 7, so indexes such as SC2C8 and SS3C7 exist here.
    ApplyLayout(f, OtherLayout());
    const std::vector<TCombRec> combs = AllAndMixedCombinations();
    for (const std::string code :
         {"SCV2", "SCP3", "SC2C8", "SC3C4", "SDA2", "SDC2", "SSV2", "SSM3", "SS2C5", "SS3C7"})
        ExpectBlockFilterEqualsOneByOne(f, code, combs, TypicalSelections(f, code));
}

}  // namespace
}  // namespace quintela::test
