// The commands of the "Ставки" menu that make and remove stakes: a stake by hand (from the
// first selected combination, or a random one of the working list), stakes for the selected or
// for all combinations, deleting the selected rows, by a match condition or all, and the
// switch that makes the grid follow new stakes.
#pragma once
#include <random>

#include "app/main_part.h"
#include "stakes/stake_record.h"

namespace quintela::gui {

class TStakesPage;

class TStakeCommands : public TMainPart {
  public:
    TStakeCommands(TPageHost& host, TStakesPage& page);

    void CreateActions() override;

  private:
    bool StakesOpen() const;
    bool HasStakes() const;
    bool HasCombs() const;
    void SeedRandom();

    // The manual stake of the dialog, made with the single-stake flow.
    void AddStake(const TNumberSet& numbers);
    void AddFirstSelected();
    void AddRandom();
    // The multi-stake dialog, then one stake per combination (all of the working list or the
    // selected rows).
    void AddMany(bool all);
    void DeleteSelected();
    void DeleteByCondition();
    void DeleteAll();

    TStakesPage& FPage;
};

// The comment of stakes made by hand.
inline constexpr const char* ManualStakeComment = "Ставка \"вручную\"";

}  // namespace quintela::gui
