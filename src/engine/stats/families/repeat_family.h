// The repeat family (group 7): which numbers of the window's last draw repeated from an
// earlier draw and how often (values members), and how many numbers a draw repeated (count
// members). The earlier draw is the one just before, or two, three or four draws back, or the
// one before with its numbers moved up or down by one or two; the three-draw members look at
// the two draws before. repeat_bases.h has the shared shapes and which draws each pass reads.
#pragma once
#include "core/draw_routines.h"
#include "stats/families/repeat_bases.h"

namespace quintela {

// ---- members comparing with one earlier draw, shift s and distance d ----------------------
template <int S, int D>
class TRepValues2Of : public TCustomRepValues2Stat {
  public:
    using TCustomRepValues2Stat::TCustomRepValues2Stat;
    int Shift() const final { return S; }
    int Distance() const final { return D; }
};

template <int S, int D>
class TRepCount2Of : public TCustomRepCount2Stat {
  public:
    using TCustomRepCount2Stat::TCustomRepCount2Stat;
    int Shift() const final { return S; }
    int Distance() const final { return D; }
};

// RPV2: numbers repeated from the draw before.
class TstRepValues2 final : public TRepValues2Of<0, 1> {
  public:
    static const TStatClass Class;
    TstRepValues2(const TStatList& list, int index) : TRepValues2Of(list, Class, index) {}
};
// PRV2O1..PRV2O3: numbers repeated from the draw 2, 3 or 4 back.
class TstRepValues2over1 final : public TRepValues2Of<0, 2> {
  public:
    static const TStatClass Class;
    TstRepValues2over1(const TStatList& list, int index) : TRepValues2Of(list, Class, index) {}
};
class TstRepValues2over2 final : public TRepValues2Of<0, 3> {
  public:
    static const TStatClass Class;
    TstRepValues2over2(const TStatList& list, int index) : TRepValues2Of(list, Class, index) {}
};
class TstRepValues2over3 final : public TRepValues2Of<0, 4> {
  public:
    static const TStatClass Class;
    TstRepValues2over3(const TStatList& list, int index) : TRepValues2Of(list, Class, index) {}
};
// PRV+1, PRV-1, PRV+2, PRV-2: numbers of the draw before, moved, that came out.
class TstRepValues2P1 final : public TRepValues2Of<+1, 1> {
  public:
    static const TStatClass Class;
    TstRepValues2P1(const TStatList& list, int index) : TRepValues2Of(list, Class, index) {}
};
class TstRepValues2N1 final : public TRepValues2Of<-1, 1> {
  public:
    static const TStatClass Class;
    TstRepValues2N1(const TStatList& list, int index) : TRepValues2Of(list, Class, index) {}
};
class TstRepValues2P2 final : public TRepValues2Of<+2, 1> {
  public:
    static const TStatClass Class;
    TstRepValues2P2(const TStatList& list, int index) : TRepValues2Of(list, Class, index) {}
};
class TstRepValues2N2 final : public TRepValues2Of<-2, 1> {
  public:
    static const TStatClass Class;
    TstRepValues2N2(const TStatList& list, int index) : TRepValues2Of(list, Class, index) {}
};

// RPC2: how many numbers repeated from the draw before.
class TstRepCount2 final : public TRepCount2Of<0, 1> {
  public:
    static const TStatClass Class;
    TstRepCount2(const TStatList& list, int index) : TRepCount2Of(list, Class, index) {}
};
// RPO1, PRC2O2, PRC2O3: how many repeated from the draw 2, 3 or 4 back.
class TstRepCount2over1 final : public TRepCount2Of<0, 2> {
  public:
    static const TStatClass Class;
    TstRepCount2over1(const TStatList& list, int index) : TRepCount2Of(list, Class, index) {}
};
class TstRepCount2over2 final : public TRepCount2Of<0, 3> {
  public:
    static const TStatClass Class;
    TstRepCount2over2(const TStatList& list, int index) : TRepCount2Of(list, Class, index) {}
};
class TstRepCount2over3 final : public TRepCount2Of<0, 4> {
  public:
    static const TStatClass Class;
    TstRepCount2over3(const TStatList& list, int index) : TRepCount2Of(list, Class, index) {}
};
// PRC+1, PRC-1, PRC+2, PRC-2: how many moved numbers of the draw before came out.
class TstRepCount2P1 final : public TRepCount2Of<+1, 1> {
  public:
    static const TStatClass Class;
    TstRepCount2P1(const TStatList& list, int index) : TRepCount2Of(list, Class, index) {}
};
class TstRepCount2N1 final : public TRepCount2Of<-1, 1> {
  public:
    static const TStatClass Class;
    TstRepCount2N1(const TStatList& list, int index) : TRepCount2Of(list, Class, index) {}
};
class TstRepCount2P2 final : public TRepCount2Of<+2, 1> {
  public:
    static const TStatClass Class;
    TstRepCount2P2(const TStatList& list, int index) : TRepCount2Of(list, Class, index) {}
};
class TstRepCount2N2 final : public TRepCount2Of<-2, 1> {
  public:
    static const TStatClass Class;
    TstRepCount2N2(const TStatList& list, int index) : TRepCount2Of(list, Class, index) {}
};

// ---- members looking at the two draws before ----------------------------------------------
// A number repeated in three draws running is in the draw before and in the one before that
// (AlsoTwoBack); repeated in no more than two, it is in the draw before but not two back.
inline bool RepeatsOverTwoDraws(const TDrawRec& before, const TDrawRec& twoBack, uint8_t n,
                                bool alsoTwoBack) {
    return NumberInDraw(n, before) && NumberInDraw(n, twoBack) == alsoTwoBack;
}

// Rows: the last draw's numbers; draw i counts for each of its numbers that repeats over its
// two draws before and is one of the last draw's.
template <bool AlsoTwoBack>
class TRepValues3Stat : public TCustomRepeatValuesStat {
  public:
    using TCustomRepeatValuesStat::TCustomRepeatValuesStat;
    void AddAllValues(int last, TStatDrawArray& rows) override { ListLastDraw(last, 0, rows); }
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override {
        TCustomRepeatValuesStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
        const int evaluated = WindowEvaluatedDraw(index);
        const TDrawRec before = GetDraw(evaluated - 1, false), twoBack = GetDraw(evaluated - 2, false);
        for (uint8_t n : FCurDraw.Nums)
            if (NumberInDraw(n, FRefDraw) && RepeatsOverTwoDraws(before, twoBack, n, AlsoTwoBack))
                MergeRow(rows, TStatKey::Of(n), true);
    }
};

// k = how many numbers of the evaluated draw (or combination) repeat over its two draws before.
template <bool AlsoTwoBack>
class TRepCount3Stat : public TCustomRepeatCountStat {
  public:
    using TCustomRepeatCountStat::TCustomRepeatCountStat;

  protected:
    TNumberValues WeightsFor(int evaluated) const override {
        const TDrawRec before = GetDraw(evaluated - 1, false), twoBack = GetDraw(evaluated - 2, false);
        TNumberValues weights{};
        for (uint8_t n : before.Nums)
            weights[n] = RepeatsOverTwoDraws(before, twoBack, n, AlsoTwoBack) ? 1 : 0;
        return weights;
    }
};

// RPV3 and RPC3: repeated in three draws running.
class TstRepValues3 final : public TRepValues3Stat<true> {
  public:
    static const TStatClass Class;
    TstRepValues3(const TStatList& list, int index) : TRepValues3Stat(list, Class, index) {}
};
class TstRepCount3 final : public TRepCount3Stat<true> {
  public:
    static const TStatClass Class;
    TstRepCount3(const TStatList& list, int index) : TRepCount3Stat(list, Class, index) {}
};
// PRL2 and PRB2: repeated from the draw before, but not in the draw two back.
class TstRepValues2B3 final : public TRepValues3Stat<false> {
  public:
    static const TStatClass Class;
    TstRepValues2B3(const TStatList& list, int index) : TRepValues3Stat(list, Class, index) {}
};
class TstRepCount2B3 final : public TRepCount3Stat<false> {
  public:
    static const TStatClass Class;
    TstRepCount2B3(const TStatList& list, int index) : TRepCount3Stat(list, Class, index) {}
};

}  // namespace quintela
