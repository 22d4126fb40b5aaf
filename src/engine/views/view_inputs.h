// What an analysis view was last built from. A view rebuilds when forced or when the inputs it
// depends on differ from those of its last build; views that ignore one of the values leave it 0.
#pragma once

namespace quintela {

struct TViewInputs {
    int DrawsCount = -1;  // -1: never built
    int DrawsOffset = 0;
    int Depth = 0;
    bool operator==(const TViewInputs&) const = default;
};

// The inputs of a view's last build.
class TViewMemo {
  public:
    // True when a build is due (forced, or the inputs differ); the inputs are then remembered.
    bool NeedsBuild(const TViewInputs& now, bool force) {
        if (!force && now == FLast) return false;
        FLast = now;
        return true;
    }
    const TViewInputs& Last() const { return FLast; }

  private:
    TViewInputs FLast;
};

}  // namespace quintela
