// What the window shows while a loop makes many stakes: a progress window over the loop's
// steps, and the stakes grid following the new stakes when the scroll option
// ("Прокручивать список при добавлении") is on. The grid's final refresh is the caller's.
#pragma once
#include <cstddef>
#include <string>

namespace quintela::gui {

class TPageHost;

class TBulkStakeView {
  public:
    TBulkStakeView(TPageHost& host, const std::string& text, size_t steps);
    ~TBulkStakeView();
    TBulkStakeView(const TBulkStakeView&) = delete;
    TBulkStakeView& operator=(const TBulkStakeView&) = delete;

    // After each appended stake; done counts the loop's steps so far.
    void Appended(size_t done);

  private:
    TPageHost& FHost;
    bool FScroll;
    bool FOwnsProgress = false;
    size_t FSteps;
    size_t FShownSteps = 0;
    size_t FStepSize;
};

}  // namespace quintela::gui
