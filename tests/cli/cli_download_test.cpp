/*
 * Tests the `download` command against a local HTTPS results server, which is built for each test
 * from a JSON table of days. Each day in the table is either a list of draws or a mode that makes
 * the server answer in a given way: 404, gzip, redirect, broken or slow. Download builds every
 * call with the server's URL and its CA file. Draws reads back what was stored on disk through a
 * fresh TEngine. AskedDays recovers from the server's log which days were asked for. The tests
 * cover request order and draw numbering, a failing day that stores nothing, certificate checks,
 * and the manual and automatic proxy routes.
 */
#include <gtest/gtest.h>

#include "app/engine.h"
#include "cli_fixture.h"
#include "core/dates.h"
#include "results_server_fixture.h"

namespace quintela::cli::cli_test {
namespace {

// One served day: a list of draws or a mode with draws.
const char* const Table = R"({"days": {
  "20040213": [{"nums": [3, 14, 25, 36, 47], "extras": [1, 2]}],
  "20040214": {"mode": "404"},
  "20040216": [{"nums": [1, 2, 3, 4, 5], "extras": [11, 12]}, {"nums": [6, 7, 8, 9, 10], "extras": null}],
  "20040217": {"mode": "gzip", "draws": [{"nums": [50, 40, 30, 20, 10], "extras": [3, 4]}]},
  "20040218": {"mode": "redirect", "draws": [{"nums": [11, 12, 13, 14, 15], "extras": [5, 6]}]},
  "20040220": {"mode": "broken", "draws": [{"nums": [1, 2, 3, 4, 6], "extras": [1, 2]}]},
  "20040221": {"mode": "slow", "draws": [{"nums": [1, 2, 3, 4, 7], "extras": [1, 2]}]},
  "20040222": [{"nums": [1, 2, 3, 4, 8], "extras": [1, 2]}, {"nums": [9, 9, 1, 2, 3], "extras": [1, 2]}]
}, "proxies": ["PROXY"]})";

// Plain copy of a stored draw. The defaulted == lets whole vectors of them be compared with
// EXPECT_EQ.
struct TDrawView {
    int Number;
    std::string Date;
    std::vector<int> Nums;
    std::vector<int> Extras;
    bool operator==(const TDrawView&) const = default;
};

class CliDownloadTest : public TCliTest {
  protected:
    // Built as a member, so each test gets its own server in a subfolder of that test's data
    // folder.
    quintela::test::TResultsServer Server{Dir / "server", Table};

    // Every call targets the local server and trusts its test authority. Extra options go after
    // these.
    TRun Download(const std::string& until, std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"download", "--until", until, "--host", Server.Url(),
                                         "--ca-file", Server.CaFile().string()};
        args.insert(args.end(), more.begin(), more.end());
        return Run(args);
    }

    // A new engine reads the draws file from disk, so the result is what the run saved. Five
    // numbers and two extras are copied from each record's arrays.
    std::vector<TDrawView> Draws() {
        TEngine engine(Dir.Path());
        engine.Archive().LoadDrawsFile();
        std::vector<TDrawView> views;
        for (const TDrawRec& d : engine.Archive().Draws())
            views.push_back({d.Number, DrawDateText(d), std::vector<int>(d.Nums, d.Nums + 5),
                             std::vector<int>(d.Extras, d.Extras + 2)});
        return views;
    }

    // The days the results server was asked for, as yyyymmdd, in order.
    std::vector<std::string> AskedDays() {
        std::vector<std::string> days;
        const std::string log = Server.Log();
        // The search restarts at at + 1, so each "startDate=" in the log is counted once, in log
        // order.
        for (size_t at = log.find("startDate="); at != std::string::npos; at = log.find("startDate=", at + 1)) {
            const std::string d = log.substr(at + 10, 16);  // dd%2Fmm%2Fyyyy
            // The day sits at offset 0, the month at 5 and the year at 10, so "13%2F02%2F2004"
            // becomes "20040213".
            days.push_back(d.substr(10, 4) + d.substr(5, 2) + d.substr(0, 2));
        }
        return days;
    }
};

TEST_F(CliDownloadTest, EmptyArchiveTakesEveryServedDayInOrder) {
    const TRun run = Download("20040219");
    ASSERT_EQ(run.Code, 0) << run.Err;
    // Only days that gave draws are printed. The 14th answers 404, and the 15th and 19th are not
    // in the table, so the total is 1 + 2 + 1 + 1 = 5.
    EXPECT_EQ(run.Out, "13/02/2004\t1\n16/02/2004\t2\n17/02/2004\t1\n18/02/2004\t1\nВсего\t5\n");
    // Extras given as null in the table are stored as 0, 0.
    const std::vector<TDrawView> expected = {
        {1, "13/02/2004", {3, 14, 25, 36, 47}, {1, 2}},
        {3, "16/02/2004", {6, 7, 8, 9, 10}, {0, 0}},  // two on one day: N+2 is appended first
        {2, "16/02/2004", {1, 2, 3, 4, 5}, {11, 12}},
        {4, "17/02/2004", {50, 40, 30, 20, 10}, {3, 4}},  // compressed answer
        {5, "18/02/2004", {11, 12, 13, 14, 15}, {5, 6}},  // after a redirect
    };
    EXPECT_EQ(Draws(), expected);
    // Every day up to --until is asked for once, including the 404 day and the days the table
    // lacks.
    EXPECT_EQ(AskedDays(), (std::vector<std::string>{"20040213", "20040214", "20040215", "20040216", "20040217",
                                                     "20040218", "20040219"}));

    // A second run starts after the newest draw's day.
    const std::string before = Server.Log();
    const TRun again = Download("20040219");
    ASSERT_EQ(again.Code, 0) << again.Err;
    EXPECT_EQ(again.Out, "Всего\t0\n");
    // The newest stored draw is dated the 18th, so the second run asks nothing for that day.
    EXPECT_EQ(Server.Log().substr(before.size()).find("startDate=18"), std::string::npos);
    // Seven days from the first run, plus the 19th once more.
    EXPECT_EQ(AskedDays().size(), 8u);  // only 19/02 once more
    EXPECT_EQ(AskedDays().back(), "20040219");
    EXPECT_EQ(Draws().size(), 5u);
}

TEST_F(CliDownloadTest, FailuresReachTheRetryQuestionAndStoreNothingOfThatDay) {
    struct TCase {
        const char* NewestDate;  // of the archive before the run: the day before the failing one
        const char* Until;
        std::vector<std::string> More;
        const char* Message;
    };
    // In each case --until is the failing day itself, so that day is the only one asked for.
    const TCase cases[] = {
        {"19/02/2004", "20040220", {}, "Не удалось найти пару идентификаторов"},
        {"20/02/2004", "20040221", {"--read-timeout", "1000"}, "Operation too slow"},
        {"21/02/2004", "20040222", {}, "22/02/2004"},  // the second draw of the day is impossible
    };
    for (const TCase& c : cases) {
        // Removing the draws file empties the archive between cases. The import then puts back a
        // single draw dated NewestDate.
        std::filesystem::remove(Dir / "Quintela_5r50.ldr");
        quintela::test::WriteFileBytes(Dir / "in.csv", std::string("1;\"") + c.NewestDate + "\";1;2;3;4;5;1;2\r\n");
        ASSERT_EQ(Run({"import-csv", (Dir / "in.csv").string()}).Code, 0);
        const TRun run = Download(c.Until, c.More);
        EXPECT_NE(run.Code, 0) << c.Until;
        EXPECT_NE(run.Err.find("Ошибка загрузки архива тиражей с сайта"), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
        const std::vector<TDrawView> draws = Draws();
        // Even the valid first draw of the 22nd is not kept: a failing day stores none of its
        // draws.
        ASSERT_EQ(draws.size(), 1u) << c.Until;
        EXPECT_EQ(draws.back().Date, c.NewestDate);
    }
}

TEST_F(CliDownloadTest, UnknownAuthorityIsRefused) {
    quintela::test::MakeTestAuthority(Dir / "other");
    // A CA file from a different test authority does not verify the server's certificate, so the
    // download stops before anything is stored.
    const TRun run = Run({"download", "--until", "20040213", "--host", Server.Url(), "--ca-file",
                          (Dir / "other" / "ca.pem").string()});
    EXPECT_NE(run.Code, 0);
    EXPECT_NE(run.Err.find("SSL certificate problem"), std::string::npos) << run.Err;
    EXPECT_TRUE(Draws().empty());
    // Without the test authority only the system's are trusted.
    const TRun plain = Run({"download", "--until", "20040213", "--host", Server.Url()});
    EXPECT_NE(plain.Code, 0);
    EXPECT_NE(plain.Err.find("SSL certificate problem"), std::string::npos) << plain.Err;
}

TEST_F(CliDownloadTest, ManualProxyWithCredentialsCarriesTheRequests) {
    struct TCase {
        const char* Password;
        int Code;
        size_t Draws;
    };
    // The wrong password gives code 1 and no draw, while the right one stores the single draw of
    // the 13th.
    const TCase cases[] = {{"secret", 0, 1}, {"wrong", 1, 0}};
    for (const TCase& c : cases) {
        std::filesystem::remove(Dir / "Quintela_5r50.ldr");
        // ProxyMode=2 with a fixed host, port and user name. The port is that of the server's own
        // proxy.
        quintela::test::WriteFileBytes(Dir / "Quintela_5r50.ini",
                                       "[PROXY]\r\nProxyMode=2\r\nProxyServer=127.0.0.1\r\nProxyPort=" +
                                           std::to_string(Server.ProxyPort()) +
                                           "\r\nProxyUsername=tester\r\nProxyPassword=" + c.Password + "\r\n");
        const std::string before = Server.Log();
        const TRun run = Download("20040213");
        EXPECT_EQ(run.Code, c.Code) << run.Err;
        EXPECT_EQ(Draws().size(), c.Draws);
        const std::string log = Server.Log().substr(before.size());
        // The tunnel target port is the part of the server URL after its last ':'.
        const std::string connect = "CONNECT 127.0.0.1:" + Server.Url().substr(Server.Url().rfind(':') + 1);
        // In the new part of the log, the CONNECT line is followed by " tester" for the accepted
        // password, and by a space and a line end for the refused one.
        EXPECT_NE(log.find(connect + (c.Code == 0 ? " tester" : " \n")), std::string::npos) << log;
    }
}

TEST_F(CliDownloadTest, AutomaticProxyComesFromTheListAndADeadOneIsPassedOver) {
    // An open proxy, like the free ones; the list names a dead one first.
    const std::string table =
        R"({"days": {"20040213": [{"nums": [3, 14, 25, 36, 47], "extras": [1, 2]}]},)"
        R"( "proxies": ["127.0.0.1:1", "PROXY"]})";
    quintela::test::TResultsServer open(Dir / "open", table, "");
    // ProxyMode=1 takes the proxy from a list, and the list host is the same local server.
    quintela::test::WriteFileBytes(Dir / "Quintela_5r50.ini", "[PROXY]\r\nProxyMode=1\r\n[DOWNLOAD]\r\nProxyListHost=" +
                                                                  open.Url() + "\r\n");
    const TRun run = Run({"download", "--until", "20040213", "--host", open.Url(), "--ca-file", open.CaFile().string()});
    ASSERT_EQ(run.Code, 0) << run.Err;
    // The run succeeds even though the list names port 1 first, so that entry was passed over.
    ASSERT_EQ(Draws().size(), 1u);
    EXPECT_EQ(Draws().front().Nums, (std::vector<int>{3, 14, 25, 36, 47}));

    const std::string log = open.Log();
    const size_t list = log.find("GET /?");
    const size_t tunnel = log.find("CONNECT 127.0.0.1:" + open.Url().substr(open.Url().rfind(':') + 1));
    ASSERT_NE(list, std::string::npos) << log;
    ASSERT_NE(tunnel, std::string::npos) << log;
    EXPECT_LT(list, tunnel);  // the list is read before the proxy is used
    // The search asks for https proxies with the uptime and response limits.
    const std::string query = log.substr(list, log.find('\n', list) - list);
    EXPECT_EQ(query, "GET /?protocol=https&min_uptime=75&max_response_time=0");
    // The day itself was asked for through the tunnel, not directly.
    EXPECT_NE(log.find("startDate=13%2F02%2F2004", tunnel), std::string::npos) << log;
}

TEST_F(CliDownloadTest, AutomaticProxyWithAnEmptyListStopsWithTheReason) {
    // The list answers with no proxies at all, and no day is served.
    const std::string table = R"({"days": {}, "proxies": []})";
    quintela::test::TResultsServer open(Dir / "open", table, "");
    quintela::test::WriteFileBytes(Dir / "Quintela_5r50.ini", "[PROXY]\r\nProxyMode=1\r\n[DOWNLOAD]\r\nProxyListHost=" +
                                                                  open.Url() + "\r\n");
    const TRun run = Run({"download", "--until", "20040213", "--host", open.Url(), "--ca-file", open.CaFile().string()});
    EXPECT_NE(run.Code, 0);
    // The run stops with the list's reason before any day request is made.
    EXPECT_NE(run.Err.find("Не найдено ни одного proxy-сервера"), std::string::npos) << run.Err;
    EXPECT_EQ(open.Log().find("startDate="), std::string::npos);  // no day was asked for
    EXPECT_TRUE(Draws().empty());
}

}  // namespace
}  // namespace quintela::cli::cli_test
