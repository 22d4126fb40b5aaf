#include "support/busy_counter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace quintela {
namespace {

struct TRecorder : IUserPort {
    std::vector<std::string> Events;
    void SetStatusText(const std::string& t) override { Events.push_back("status:" + t); }
    void BusyChanged(bool b) override { Events.push_back(b ? "busy" : "idle"); }
};

TEST(BusyScope, RestoresCounterAndStatusEvenWhenWorkFails) {
    TRecorder rec;
    IUserPort* port = &rec;
    TBusyCounter counter(port);
    try {
        TBusyScope outer(counter, rec, "Загрузка...");
        TBusyScope inner(counter, rec);
        EXPECT_EQ(counter.Value(), 2);
        throw std::runtime_error("fail");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(counter.Value(), 0);
    EXPECT_EQ(rec.Events, (std::vector<std::string>{"busy", "status:Загрузка...", "status:", "idle"}));
}

}  // namespace
}  // namespace quintela
