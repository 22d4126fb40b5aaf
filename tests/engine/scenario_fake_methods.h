// A small stand-in for the method registry: a few codes in a fixed order.
#pragma once
#include <string>
#include <vector>

#include "scenario/method_lookup.h"
#include "scenario/text_words.h"

namespace quintela::test {

class TFakeMethods : public IStatMethodLookup {
  public:
    TFakeMethods() : FCodes{"NUMS", "SUM2", "CHN1", "CHN10"} {}
    std::optional<TMethodRef> FindMethod(std::string_view text) const override {
        const std::string_view code = text.substr(0, text.find(':'));
        for (std::size_t i = 0; i < FCodes.size(); ++i)
            if (SameTextAscii(code, FCodes[i])) return TMethodRef{static_cast<int>(i), FCodes[i]};
        return std::nullopt;
    }

  private:
    std::vector<std::string> FCodes;
};

}  // namespace quintela::test
