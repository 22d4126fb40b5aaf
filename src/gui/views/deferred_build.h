// The rule of the analysis pages: a page builds only while it is in front; a build asked for
// behind another page waits until the page comes to the front, and a forced one stays forced.
#pragma once
#include <optional>

namespace quintela::gui {

class TDeferredBuild {
  public:
    // Whether to build now (and then whether forced); nothing while the page is not in front.
    std::optional<bool> Take(bool shown, bool force) {
        if (!shown) {
            FForcePending = FForcePending || force;
            return std::nullopt;
        }
        const bool forced = force || FForcePending;
        FForcePending = false;
        return forced;
    }

    // A forced build is due at the next Take while the page is in front (showing a page).
    void Force() { FForcePending = true; }
    bool Pending() const { return FForcePending; }

  private:
    bool FForcePending = false;
};

}  // namespace quintela::gui
