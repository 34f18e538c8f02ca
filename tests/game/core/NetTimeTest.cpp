/*
 * Runs the start-up step of the time service against a local HTTP server that answers with broken
 * replies and then a good one. The step must finish after each of them, but TimeUtil may count as
 * synchronised after the good one alone.
 */
#include <httplib.h>

#include "engine/io/Settings.h"
#include "game/core/time/NetTimeService.h"
#include "game/core/time/TimeUtil.h"
#include "support/Frames.h"
#include "support/Network.h"
#include "support/Serving.h"

namespace game {
namespace {

TEST(NetTime, NoReplyHoldsUpStartUpAndOnlyAGoodOneSetsTheClock) {
    // The good reply has to stay last: the loop expects IsSync to be false for the others, and
    // they run first.
    const List<std::string> replies = {"",
                                       "<html>",
                                       "[]",
                                       R"({"data":null})",
                                       R"({"data":{"currentTime":"soon"}})",
                                       R"({"data":{"currentTime":{}}})",
                                       R"({"data":{"currentTime":"2031-05-06 07:08:09"}})"};
    httplib::Server server;
    // The digit in the path is the index into replies, so this pattern serves at most ten of them.
    server.Get(R"(/(\d))", [&](const httplib::Request& request, httplib::Response& response) {
        response.set_content(replies[std::stoi(request.matches[1])], "application/json");
    });
    const support::Serving serving(server);

    for (int i = 0; i < replies.Count(); ++i) {
        Settings::Set("server.timeUrl", serving.Url(fmt::format("/{}", i)));
        const Ref<AsyncLoadProcess> step = New<AsyncLoadProcess>();
        NetTimeService::Instance().Init(step);
        ASSERT_TRUE(support::RunUntilAnswered([&] { return step->IsDone(); })) << replies[i];
        EXPECT_EQ(TimeUtil::IsSync, replies[i] == replies.Last()) << replies[i];
    }
    EXPECT_EQ(TimeUtil::GetUtcTimeNow().Year(), 2031);
}

}  // namespace
}  // namespace game
