/*
 * Fetches missing draws one day at a time, from the day after the newest dated draw up to the
 * requested last day. Each day goes through the proxy logic and the page parser, and the results
 * are appended to the archive. The archive is saved and its views recalculated only after a day
 * that brought draws. DrawsDownload wraps the loop in the busy scope and the wait window, and
 * checks the stakes whether the loop returns or throws.
 */
#include "app/draws_download.h"

#include <cstdio>

#include "app/draws_page.h"
#include "app/engine.h"
#include "app/stakes_check.h"
#include "core/dates.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

// Only marked for translation here; Tx translates it when the question is built.
constexpr const char* RetryQuestion = TX_NOOP("Ошибка загрузки архива тиражей с сайта: \"%s\"\r\rПовторить попытку?");

std::string DayText(int day) { return DateToDrawText(NumToDate(day)); }

// The error text replaces the first "%s" of the translated question.
std::string RetryText(const std::string& error) {
    std::string text = Tx(RetryQuestion);
    text.replace(text.find("%s"), 2, error);
    return text;
}

int TodayNum(const TEngine& engine) {
    const TLocalDateTime now = engine.Clock().Now();
    return DateToNum(TDate{now.Year, now.Month, now.Day});
}

// Redirects and cookies are switched on for every request. The cancel callback pumps the port's
// events before it polls the wait window, so the window stays responsive during a transfer.
THttpOptions DownloadOptions(TEngine& engine, const TDownloadOptions& options) {
    THttpOptions http = NetOptions(options.Net);
    http.FollowRedirects = true;
    http.Cookies = true;
    IUserPort& port = engine.Port();
    http.Cancelled = [&port] {
        port.ProcessEvents();
        return port.WaitCancelled();
    };
    return http;
}

}  // namespace

// Scans from the newest draw backwards and skips draws with no date text. An empty archive, or one
// with no dated draw, starts at FirstDrawDateNum.
int FirstDownloadDay(const TDrawsArchive& archive) {
    const TDrawsArray& draws = archive.Draws();
    for (auto it = draws.rbegin(); it != draws.rend(); ++it)
        if (!DrawDateText(*it).empty()) return IncNumDate(DateToNum(DrawTextToDate(DrawDateText(*it))), 1);
    return FirstDrawDateNum;
}

int DownloadDay(TEngine& engine, TProxy& proxy, const TDownloadOptions& options, int day, int attempt) {
    IUserPort& port = engine.Port();
    port.SetStatusText(Tx("Загрузка тиражей ") + DayText(day) + " - " + DayText(day) + "...");
    const std::string url = options.Net.ResultsHost + DrawsPageQuery(day);
    THttpOptions http = DownloadOptions(engine, options);
    // When no proxy can be had, the day counts as empty and the loop moves on to the next day.
    if (!ApplyProxy(proxy, url, attempt, options.Net, http, port)) return 0;
    const std::string page = HttpGetText(url, http);

    TDrawsArchive& archive = engine.Archive();
    // Numbering continues the archive: with 300 draws stored, the first parsed draw gets number
    // 301.
    const std::vector<TDrawRec> draws = ParseDrawsPage(page, day, archive.Count() + 1);
    port.SetStatusText(Tx("Сохранение файла тиражей..."));
    // Appends from the last parsed draw back to the first.
    for (auto it = draws.rbegin(); it != draws.rend(); ++it) archive.AppendDraw(*it);
    return static_cast<int>(draws.size());
}

TDownloadResult DownloadDraws(TEngine& engine, TProxy& proxy, const TDownloadOptions& options) {
    TDownloadResult result;
    IUserPort& port = engine.Port();
    TDrawsArchive& archive = engine.Archive();
    // LastDay 0 means today, by the engine's clock, which tests can replace.
    const int lastDay = options.LastDay > 0 ? options.LastDay : TodayNum(engine);
    int attempt = 1;
    int day = FirstDownloadDay(archive);
    while (day <= lastDay) {
        if (port.WaitCancelled()) {
            result.Cancelled = true;
            break;
        }
        try {
            const int added = DownloadDay(engine, proxy, options, day, attempt);
            // The proxy is saved after the first day that completes without an exception, even if
            // that day had no draws.
            if (!proxy.Saved) SaveProxySettings(engine.Settings(), proxy, false);  // remember a proxy that worked
            if (added > 0) {
                result.Added += added;
                archive.SaveDrawsFile();
                archive.RecalculateViews(false);
                if (options.OnDayAdded) options.OnDayAdded(day, added);
            }
        } catch (const EHttpCancelled&) {
            result.Cancelled = true;
            break;
        } catch (const std::exception& e) {
            // A 404 falls through to the day increment, as an empty day. Any other error repeats
            // the same day: continue skips the increment, and attempt keeps counting across days.
            const auto* http = dynamic_cast<const EHttpError*>(&e);
            if (!http || !http->NotFound()) {
                ++attempt;
                if (NextProxyCandidate(proxy)) continue;
                if (port.AskYesNo(Tx("Ошибка"), RetryText(e.what()), true)) continue;
                result.DeclinedError = e.what();
                break;
            }
        }
        day = IncNumDate(day, 1);
    }
    // Automatic proxy candidates live only for this download.
    proxy.Candidates.clear();
    return result;
}

// The stake check and WaitClose run before the exception is rethrown and also on a normal return.
// The busy scope ends only after both.
TDownloadResult DrawsDownload(TEngine& engine, TProxy& proxy, const TDownloadOptions& options) {
    IUserPort& port = engine.Port();
    TDownloadResult result;
    {
        TBusyScope busy(engine.Busy(), port, Tx(DownloadWaitText));
        port.WaitText(Tx(DownloadWaitText));
        try {
            result = DownloadDraws(engine, proxy, options);
        } catch (...) {
            CheckAllStakes(engine);
            port.WaitClose();
            throw;
        }
        CheckAllStakes(engine);
        port.WaitClose();
    }
    return result;
}

}  // namespace quintela
