// A combination workspace on its own, with a port that records what it showed.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "combs/comb_store.h"
#include "recording_port.h"

namespace quintela::test {

// Keeps each Information message in Infos while still passing every message to the recording base,
// so a test can read just those texts.
struct TCombsPort : TRecordingPort {
    std::vector<std::string> Infos;
    void ShowMessage(TMessageKind kind, const std::string& text) override {
        TRecordingPort::ShowMessage(kind, text);
        if (kind == TMessageKind::Information) Infos.push_back(text);
    }
};

struct TCombsFixture {
    TCombsPort Port;
    IUserPort* PortPointer = &Port;
    // Members are built in declaration order, so PortPointer exists before Busy takes it, and Busy
    // exists before Store takes it.
    TBusyCounter Busy{PortPointer};
    TCombStore Store{Busy, PortPointer};

    // Replaces the working list (no undo, no history).
    void SetList(const std::vector<TCombRec>& combs) {
        Store.ReserveCombs(combs.size(), 0);
        for (const TCombRec& c : combs) Store.AppendComb(c);
    }
    // Copies the store's current entries into a plain vector, so tests can compare whole lists
    // with ==.
    std::vector<TCombRec> List() const {
        const auto e = Store.Combs().Entries();
        return {e.begin(), e.end()};
    }
};

inline TCombRec Comb(int a, int b, int c, int d, int e) {
    return TCombRec{{uint8_t(a), uint8_t(b), uint8_t(c), uint8_t(d), uint8_t(e)}};
}

inline TDrawRec Draw(int number, int a, int b, int c, int d, int e) {
    TDrawRec draw;
    draw.Number = number;
    const uint8_t nums[] = {uint8_t(a), uint8_t(b), uint8_t(c), uint8_t(d), uint8_t(e)};
    for (int i = 0; i < 5; ++i) draw.Nums[i] = nums[i];
    // Every draw built here gets extras 1 and 2; only the number and the five main numbers vary.
    draw.Extras[0] = 1;
    draw.Extras[1] = 2;
    return draw;
}

}  // namespace quintela::test
