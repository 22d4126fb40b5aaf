// An engine over a temporary program folder for the norm-file tests, with a port that also
// records the progress window, and helpers that lay out norm files by hand.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/engine.h"
#include "recording_port.h"
#include "test_support.h"

namespace quintela::test {

struct TProgressRecordingPort : TRecordingPort {
    std::vector<std::pair<std::string, int>> Opened;  // caption, steps
    int Steps = 0;
    int Closed = 0;
    void ProgressOpen(const std::string& text, int steps, bool) override { Opened.emplace_back(text, steps); }
    void ProgressStep(int steps) override { Steps += steps; }
    void ProgressClose() override { ++Closed; }
};

// A norm file as the program must write it: records (key P1 only, count), then the trailer.
std::string NormFileBytes(const std::vector<std::pair<uint16_t, int32_t>>& records, int32_t fmin,
                          int32_t fmax);

// A file that stands for a norm file built earlier: a whole file that no pass gives (no
// values at all, and the trailer that goes with none).
inline const std::string OldNormFile = NormFileBytes({}, 2147483647, 0);

class NormsTest : public ::testing::Test {
  protected:
    TTempDir Dir;
    TProgressRecordingPort Port;
    TEngine Engine{Dir.Path(), &Port};

    void SetUp() override { Engine.Stats().Build(); }

    TNormFiles& Norms() { return Engine.NormFiles(); }
    int Entry(const std::string& code);
    std::filesystem::path File(const std::string& code) { return Norms().NormFileName(Entry(code)); }
    // Codes of the entries with the N flag, in registry order.
    std::vector<std::string> NormCodes();
    // OldNormFile for every N entry except the codes given.
    void PlaceOldFilesExcept(const std::set<std::string>& codes);
    // The codes whose file no longer holds OldNormFile.
    std::set<std::string> RebuiltCodes();
    // The codes of the built files a maintenance reported.
    std::set<std::string> CodesOf(const std::vector<TBuiltNormFile>& built);
};

}  // namespace quintela::test
