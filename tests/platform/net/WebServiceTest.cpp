#include "platform/net/WebService.h"
#include "support/FrameWatch.h"
#include "support/HttpsPeer.h"
#include "support/WorldTest.h"

namespace {

using net::Request;

// Short, so that a reply that never ends fails soon; a frame that waited for it would take this long.
constexpr int kTimeLimitMilliseconds = 1500;
// 1500 / 4.0 = 375 ms, so a frame that sat out the time limit would overshoot it fourfold.
constexpr double kLongestFrameAllowedMs = kTimeLimitMilliseconds / 4.0;

class WebServiceTest : public support::WorldTest {
protected:
    // The address ends in a slash and the posted paths start with one, so the two meet in a double
    // slash unless the service joins them.
    net::WebService& addService(std::filesystem::path trusted, std::size_t replyLimit = 1 << 20) {
        return world.addSystem<net::WebService>(net::ServiceOptions{.address = peer.address() + "/",
                                                                    .trustedCertificates = std::move(trusted),
                                                                    .timeLimitMilliseconds = kTimeLimitMilliseconds,
                                                                    .replyLimitBytes = replyLimit});
    }

    bool finish(const net::RequestPointer& request) {
        return watch.runUntil(world, [&] { return request->isDone(); });
    }

    support::HttpsPeer peer;
    support::FrameWatch watch;
};

TEST_F(WebServiceTest, PostsTextFieldsFormEncodedAndBytesAsAMultipartForm) {
    net::WebService& service = addService(peer.trusted());
    peer.reply("/text", 200, "first reply");
    peer.reply("/bytes", 201, "second reply");

    net::Form text;
    // Unescaped, the & would start a new field, the = could split it and the + would read as a
    // space; é needs more than one byte in UTF-8.
    text.addText("Cache-Control", "no-cache, no-store").addText("odd", "a b&c=d+é");
    const net::RequestPointer first = service.post("/text", text);
    // A zero, a line break and two dashes could each cut the content short if it were handled as
    // text or taken for the start of a multipart boundary.
    const std::vector<std::uint8_t> bytes{0, 1, 2, 255, '\r', '\n', '-', '-'};
    net::Form files;
    files.addText("message", "line one\nline two").addBytes("file", bytes, "picture.jpg", "image/jpeg");
    const net::RequestPointer second = service.post("/bytes", files);
    EXPECT_FALSE(first->isDone()) << "a request ends in a later frame";

    ASSERT_TRUE(finish(first));
    ASSERT_TRUE(finish(second));
    EXPECT_EQ(first->state(), Request::State::Answered);
    EXPECT_EQ(first->text(), "first reply");
    EXPECT_EQ(second->text(), "second reply");
    EXPECT_EQ(second->status(), 201);

    // Both requests are under way together and may arrive in either order, so they are told apart
    // by path.
    const std::vector<support::HttpsPeer::Seen> seen = peer.seen();
    ASSERT_EQ(seen.size(), 2u);
    const auto& form = seen[0].path == "/text" ? seen[0] : seen[1];
    const auto& multipart = seen[0].path == "/text" ? seen[1] : seen[0];
    EXPECT_THAT(form.contentType, testing::StartsWith("application/x-www-form-urlencoded"));
    EXPECT_EQ(form.fields,
              (std::map<std::string, std::string>{{"Cache-Control", "no-cache, no-store"}, {"odd", "a b&c=d+é"}}));
    EXPECT_THAT(multipart.contentType, testing::StartsWith("multipart/form-data"));
    EXPECT_EQ(multipart.fields.at("message"), "line one\nline two");
    ASSERT_EQ(multipart.files.count("file"), 1u);
    EXPECT_EQ(multipart.files.at("file").content, std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(multipart.files.at("file").filename, "picture.jpg");
    EXPECT_EQ(multipart.files.at("file").content_type, "image/jpeg");
    EXPECT_EQ(service.pendingCount(), 0);
}

TEST_F(WebServiceTest, FailsWithoutHoldingUpAFrame) {
    struct Case {
        const char* what;
        int status;
        std::string body;
        support::HttpsPeer::Kind kind = support::HttpsPeer::Kind::Reply;
        bool trusted = true;
        std::size_t replyLimit = 1 << 20;
    };
    // The fields left out take the defaults: a plain reply, a trusted certificate and a limit of 1
    // << 20 bytes. The last case sends 5000 bytes against a limit of 4096; the endless one is left
    // to the time limit.
    const std::vector<Case> cases{
        {"a certificate the client does not trust", 200, "fine", support::HttpsPeer::Kind::Reply, false},
        {"status 500", 500, "trouble"},
        {"status 404", 404, ""},
        {"a redirect", 302, ""},
        {"a reply that never ends", 200, "", support::HttpsPeer::Kind::NeverEnding},
        {"a reply over the size limit", 200, std::string(5000, 'x'), support::HttpsPeer::Kind::Reply, true, 4096},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A world and a watch of its own for each case, so that the longest frame belongs to that
        // case alone.
        scene::World fresh;
        support::FrameWatch frames;
        auto& service = fresh.addSystem<net::WebService>(
            net::ServiceOptions{.address = peer.address(),
                                .trustedCertificates = test.trusted ? peer.trusted() : peer.untrusted(),
                                .timeLimitMilliseconds = kTimeLimitMilliseconds,
                                .replyLimitBytes = test.replyLimit});
        peer.reply("/case", test.status, test.body, test.kind);
        const net::RequestPointer request = service.post("/case", net::Form{}.addText("a", "b"));
        ASSERT_TRUE(frames.runUntil(fresh, [&] { return request->isDone(); }));
        EXPECT_EQ(request->state(), Request::State::Failed);
        // No part of the body may come out of a failed request, not even the "trouble" sent with
        // status 500.
        EXPECT_EQ(request->text(), "");
        EXPECT_FALSE(request->failure().empty());
        EXPECT_LT(frames.longestMs(), kLongestFrameAllowedMs) << "over " << frames.frames() << " frames";
        RecordProperty(std::string{"longest_frame_ms: "} + test.what, std::to_string(frames.longestMs()));
        std::printf("%s: failed in %d frames, the longest %.2f ms: %s\n", test.what, frames.frames(),
                    frames.longestMs(), request->failure().c_str());
    }
    EXPECT_FALSE(log.takeWarnings().empty());
}

TEST_F(WebServiceTest, WithoutAnAddressStandInsAnswerOnTheNextFrameAndAllElseFails) {
    auto& service = world.addSystem<net::WebService>();
    service.setStandIn("/clock", [] { return std::string{"noon"}; });
    const net::RequestPointer clock = service.post("/clock", {});
    const net::RequestPointer other = service.post("/other", {});
    EXPECT_FALSE(clock->isDone());
    EXPECT_FALSE(other->isDone());
    runFrames(1);
    EXPECT_EQ(clock->state(), Request::State::Answered);
    EXPECT_EQ(clock->text(), "noon");
    EXPECT_EQ(other->state(), Request::State::Failed);
}

TEST_F(WebServiceTest, AnAddressThatIsNotHttpsSendsNothing) {
    auto& service = world.addSystem<net::WebService>(net::ServiceOptions{.address = "http://127.0.0.1:1"});
    // The fault is logged when the service is added, before anything is posted.
    EXPECT_THAT(log.takeErrors(), testing::ElementsAre(testing::HasSubstr("does not start with https://")));
    service.setStandIn("/clock", [] { return std::string{"noon"}; });
    const net::RequestPointer clock = service.post("/clock", {});
    runFrames(1);
    EXPECT_EQ(clock->state(), Request::State::Failed) << "an address was given, so nothing stands in for it";
}

TEST_F(WebServiceTest, ARequestNobodyWaitsForIsGivenUp) {
    net::WebService& service = addService(peer.trusted());
    peer.reply("/slow", 200, "", support::HttpsPeer::Kind::NeverEnding);
    net::RequestPointer request = service.post("/slow", {});
    runFrames(3);
    EXPECT_EQ(service.pendingCount(), 1);
    // Letting go of the caller's pointer is what cancels the request; the service has to notice it
    // within the next frame instead of waiting for the time limit.
    request.reset();
    runFrames(1);
    EXPECT_EQ(service.pendingCount(), 0);
}

} // namespace
