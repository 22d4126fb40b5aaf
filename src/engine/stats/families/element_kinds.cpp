/*
 * Builds the three element kinds, each a table from byte value to element plus an inclusive range
 * of elements to examine, and writes elements as text. Numbers map to themselves, while channels
 * and segments copy the class table the settings give and pass their range through KindOfClasses.
 */
#include "stats/families/element_kinds.h"

#include <algorithm>
#include <cstdio>

#include "core/game.h"
#include "stats/families/number_classes.h"
#include "stats/stat_list.h"

namespace quintela {

namespace {

// First is clamped to 1..MaxNumberClass and Last to 0..MaxNumberClass, so a class range whose Hi
// is 0 leaves Last below First and no element is examined.
TElementKind KindOfClasses(const TNumberClasses& classes, int first, int last) {
    TElementKind kind;
    kind.Of = classes.Of;
    kind.First = std::clamp(first, 1, MaxNumberClass);
    kind.Last = std::clamp(last, 0, MaxNumberClass);
    return kind;
}

}  // namespace

std::string TElementKind::Text(int element) const {
    char text[16];
    std::snprintf(text, sizeof text, TwoDigits ? "%.2d" : "%d", element);
    return text;
}

TElementKind NumberElementKind(const TStatList&) {
    TElementKind kind;
    for (int n = 1; n <= MaxNumber; ++n) kind.Of[n] = static_cast<uint8_t>(n);
    kind.First = 1;
    kind.Last = MaxNumber;
    return kind;
}

TElementKind ChannelElementKind(const TStatList& list) {
    const TNumberClasses channels = ChannelClasses(list.Config().ChannelSize);
    TElementKind kind = KindOfClasses(channels, channels.Range.Lo, channels.Range.Hi);
    kind.TwoDigits = true;
    return kind;
}

TElementKind SegmentElementKind(const TStatList& list) {
    const TSegmentMap& map = list.Config().Segments;
    const auto [lowest, highest] = std::minmax_element(map.begin(), map.end());
    // Segments 2..4 in the map give First min(9, 2) = 2 and Last max(1, 4) = 4.
    return KindOfClasses(SegmentClasses(map), std::min(9, int{*lowest}), std::max(1, int{*highest}));
}

std::string ElementTimesText(const TElementKind& kind, const TStatKey& key) {
    return kind.Text(key.P1) + " x " + std::to_string(key.P2);
}

}  // namespace quintela
