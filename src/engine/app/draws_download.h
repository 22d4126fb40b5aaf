// Downloading new draws day by day from the operator's results page, from the day after
// the newest draw up to today, through the proxy settings, saving after every day that
// brought draws, and checking the stakes at the end.
#pragma once
#include <functional>
#include <string>

#include "net/net_settings.h"
#include "net/proxy_settings.h"
#include "core/ui_texts.h"

namespace quintela {

class TEngine;
class TDrawsArchive;

inline constexpr const char* DownloadWaitText = TX_NOOP("Загрузка архива тиражей...");

struct TDownloadOptions {
    TNetSettings Net;
    int LastDay = 0;  // yyyymmdd of the last day asked for; 0: today by the engine's clock
    // After every day that brought draws (date number, draws added).
    std::function<void(int day, int added)> OnDayAdded;
};

struct TDownloadResult {
    int Added = 0;
    bool Cancelled = false;     // the wait window's cancel button
    std::string DeclinedError;  // the error the retry question was answered No to
};

// The first day to ask for: the day after the newest draw that has a date, 13/02/2004 when
// none has.
int FirstDownloadDay(const TDrawsArchive& archive);

// One day: requests the page through the proxy, appends its draws (the last built first)
// and returns their number. An empty page when no proxy could be had.
int DownloadDay(TEngine& engine, TProxy& proxy, const TDownloadOptions& options, int day, int attempt);

// The day loop. 404 counts as an empty day; other failures try the next automatic proxy
// or ask whether to repeat the day.
TDownloadResult DownloadDraws(TEngine& engine, TProxy& proxy, const TDownloadOptions& options);

// The command: busy counter and wait window around the loop, the stake check always at the end.
TDownloadResult DrawsDownload(TEngine& engine, TProxy& proxy, const TDownloadOptions& options);

}  // namespace quintela
