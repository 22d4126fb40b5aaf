#include "stakes/bulk_stake_view.h"

#include <QWidget>
#include <algorithm>
#include <climits>

#include "app/page_host.h"
#include "core/errors.h"
#include "settings/main_window_keys.h"

namespace quintela::gui {

namespace {
namespace keys = main_window_keys;
// The bar moves in hundredths of the loop: repainting it for each of millions of stakes would
// cost more than the stakes.
constexpr size_t ProgressParts = 100;
}  // namespace

TBulkStakeView::TBulkStakeView(TPageHost& host, const std::string& text, size_t steps)
    : FHost(host),
      FScroll(host.ReadLayoutBool(QString::fromLatin1(keys::StakesScrollEnabled.Name),
                                  keys::StakesScrollEnabled.Default)),
      FSteps(std::min<size_t>(steps, INT_MAX)),
      FStepSize(std::max<size_t>(1, FSteps / ProgressParts)) {
    // Another window's progress already showing: the loop goes without its own.
    try {
        FHost.UserPort().ProgressOpen(text, static_cast<int>(FSteps), false);
        FOwnsProgress = true;
    } catch (const EQuintelaError&) {
    }
}

TBulkStakeView::~TBulkStakeView() {
    if (FOwnsProgress) FHost.UserPort().ProgressClose();
}

void TBulkStakeView::Appended(size_t done) {
    if (FScroll) FHost.RefreshStakesGrid(false, true);
    done = std::min(done, FSteps);
    if (done - FShownSteps < FStepSize && done != FSteps) return;
    if (FOwnsProgress) FHost.UserPort().ProgressStep(static_cast<int>(done - FShownSteps));
    FShownSteps = done;
}

}  // namespace quintela::gui
