// A statistic registry over a chosen archive, for the statistics tests.
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/records.h"
#include "recording_port.h"
#include "settings/settings_file.h"
#include "stats/custom_stat.h"
#include "stats/stat_list.h"
#include "support/busy_counter.h"
#include "test_support.h"

namespace quintela::test {

// A draw with a number, five main numbers in drawn order and two extras.
TDrawRec MakeDraw(int number, std::initializer_list<int> nums, std::initializer_list<int> extras = {1, 2});

// The real archive of past draws (draws-history.csv), oldest first.
const TDrawsArray& RealDraws();

// Every combination of five numbers 1..50, ascending, in lexicographic order.
const TCombsArray& AllCombinations();

class TStatsFixture {
  public:
    explicit TStatsFixture(TDrawsArray draws = {});

    TStatList& List() { return FList; }
    TDrawsArray& Draws() { return FDraws; }
    TRecordingPort& Recorder() { return FRecorder; }
    TBusyCounter& Busy() { return FBusy; }
    IUserPort*& PortPointer() { return FPort; }
    const TTempDir& Dir() const { return FDir; }

    // Registry position of a code; fails the test when absent.
    int EntryOf(const std::string& code) const;
    std::unique_ptr<TCustomStat> Create(const std::string& code) const;

  private:
    TTempDir FDir;
    TRecordingPort FRecorder;
    IUserPort* FPort = &FRecorder;
    TBusyCounter FBusy{FPort};
    TSettingsFile FSettings;
    TDrawsArray FDraws;
    TStatList FList;
};

}  // namespace quintela::test
