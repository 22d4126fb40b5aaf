// How the scenario model sees the statistic method registry: a filter names its method by
// code, and decoding a filter resolves that code to a registry entry.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace quintela {

// A registry entry as a filter holds it.
struct TMethodRef {
    int Entry = -1;    // position in the registry (0-based); -1 for none
    std::string Code;  // the entry's code: NUMS, POS3, PRV+1, ...
    bool IsSet() const { return Entry >= 0; }
    bool operator==(const TMethodRef&) const = default;
};

class IStatMethodLookup {
  public:
    virtual ~IStatMethodLookup() = default;
    // The first entry, in registry order, whose code equals (ignoring letter case) the part of
    // the text before its first ":" (the whole text without one); nothing when none does.
    virtual std::optional<TMethodRef> FindMethod(std::string_view text) const = 0;
};

}  // namespace quintela
