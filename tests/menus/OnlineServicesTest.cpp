/*
 * Runs the services of the first scene, the remote configuration, the server time and the
 * screenshot upload, against an HTTPS peer in the test's own process, or with no address at all.
 * Each test sets the peer's replies, lets the services send their requests, then runs frames until
 * the results show in static members, events and GlobalVars. Because that state is shared by the
 * whole process, it has to be reset around each test and between the cases of a loop. The clock is
 * fixed at kNow, so time differences compare exactly, and two tests also bound the longest frame,
 * so that waiting for the network cannot pass unnoticed.
 */
#include "menus/AdMediationController.h"
#include "menus/GetServerTime.h"
#include "menus/PromotionSalesEffectController.h"
#include "menus/TakeScreenshot.h"
#include "platform/core/Assets.h"
#include "platform/core/ProcessState.h"
#include "platform/net/WebService.h"
#include "platform/window/Application.h"
#include "state/GlobalVars.h"
#include "support/DrawingTest.h"
#include "support/FrameWatch.h"
#include "support/HttpsPeer.h"

#include <stb_image.h>

namespace {

using menus::AdMediationController;
using menus::GetServerTime;
using Kind = support::HttpsPeer::Kind;

constexpr int kTimeLimitMilliseconds = 1500;
// 1500 / 4 gives 375 ms. A frame that waited for a silent peer until the time limit would take
// about four times that, so the bound tells a blocking request from one that runs beside the
// frames.
constexpr double kLongestFrameAllowedMs = kTimeLimitMilliseconds / 4.0;
const std::string kNoCache = "no-cache, no-store, must-revalidate";
const auto kNow = *core::parseTimeStampText("2026-03-01T12:00:00Z");

// The services of the game's first scene against a web service on the loopback, or against none.
class OnlineServicesTest : public support::DrawingTest {
protected:
    // The reset comes before the base builds its world, and in TearDown after the base has
    // finished, so neither an earlier test's results nor this test's own reach another one.
    void SetUp() override {
        core::resetProcessState();
        DrawingTest::SetUp();
    }
    void TearDown() override {
        DrawingTest::TearDown();
        core::resetProcessState();
    }

    void addService(bool trusted = true) {
        world.addSystem<net::WebService>(
            net::ServiceOptions{.address = peer.address(),
                                .trustedCertificates = trusted ? peer.trusted() : peer.untrusted(),
                                .timeLimitMilliseconds = kTimeLimitMilliseconds});
    }

    scene::Object& addServices() {
        world.addSystem<window::Application>(core::IVec2{1280, 720});
        scene::Object& object = world.create("OnlineServices");
        object.add<AdMediationController>();
        object.add<GetServerTime>();
        // The events are static, while the handlers write to this fixture's counts. The
        // subscriptions are made before a test calls GetNetworkTime, so no answer is missed.
        GetServerTime::ServerTimeReadyEvent.subscribe(&counter, [this] { ++ready; });
        GetServerTime::ServerTimeErrorEvent.subscribe(&counter, [this] { ++errors; });
        return object;
    }

    bool frameUntil(const std::function<bool()>& condition) { return watch.runUntil(world, condition); }

    // Frames are drawn, so that a screenshot can be taken.
    bool drawnUntil(const std::function<bool()>& condition) {
        // The condition is checked after the frame is drawn, so a screenshot requested before the
        // call has a picture to read by the time its upload is looked for.
        return watch.runUntil(world, [&] {
            if (renderer) renderer->draw(world, context->target());
            return condition();
        });
    }

    // The declaration order matters: the clock is built before providedClock refers to it, and
    // destroyed after it.
    core::WallClock clock{kNow};
    core::Provided<core::WallClock> providedClock{clock};
    support::HttpsPeer peer;
    support::FrameWatch watch;
    core::Tracked counter;
    int ready = 0;
    int errors = 0;
};

// The text starts right after the opening parenthesis because an XML declaration must be the first
// thing in its document. The promotion mixes three kinds of text: the CDATA part gives
// <color=#ff0000>Big literally, &amp; becomes &, and the two declared entities keep their written
// form.
constexpr const char* kDocument = R"(<?xml version="1.0"?>
<!DOCTYPE AdMediation [<!ENTITY secret SYSTEM "file:///etc/hostname"><!ENTITY loud "LOUD">]>
<AdMediation>
  <AppOptions><ActivatedPromotion><![CDATA[<color=#ff0000>Big]]> &amp; &secret;&loud; Sale</ActivatedPromotion></AppOptions>
</AdMediation>)";

TEST_F(OnlineServicesTest, AsksTheServiceForItsDocumentAndTimeWithTheExactFields) {
    addService();
    peer.reply(AdMediationController::kMediationPath, 200, kDocument);
    peer.reply(GetServerTime::kTimePath, 200, "2026-03-01 11:50:00\n");
    scene::Object& services = addServices();
    services.get<GetServerTime>()->GetNetworkTime();
    // Both answers are awaited together, as either may come first; for the same reason the
    // requests are picked out by path below, not by position.
    ASSERT_TRUE(frameUntil([&] { return AdMediationController::adsData.has_value() && ready == 1; }));

    const auto seen = peer.seen();
    ASSERT_EQ(seen.size(), 2u);
    const auto& config = seen[0].path == AdMediationController::kMediationPath ? seen[0] : seen[1];
    const auto& time = seen[0].path == GetServerTime::kTimePath ? seen[0] : seen[1];
    EXPECT_EQ(config.path, "/mediations/services/getAdMediationXML_Veltro.php");
    // The whole map is compared, so an additional field fails the test just as a missing one does.
    // Only the configuration request carries gameID.
    EXPECT_EQ(config.fields, (std::map<std::string, std::string>{{"Cache-Control", kNoCache},
                                                                 {"gameID", "android.com.Quorvell.TalmorixShooter"}}));
    EXPECT_EQ(time.path, "/mediations/services/getServerTime.php");
    EXPECT_EQ(time.fields, (std::map<std::string, std::string>{{"Cache-Control", kNoCache}}));

    // Entities of the document's own declaration stay as written, and the name is shown without its markup working.
    const std::string promotion = "<color=#ff0000>Big & &secret;&loud; Sale";
    EXPECT_EQ(state::GlobalVars.activatedPromotion.get(), promotion);
    scene::Object& intro = world.create("Intro");
    auto& label = intro.add<ui::Text>();
    intro.addConfigured<menus::PromotionSalesEffectController>(
        [&](auto& effect) { effect.promotionNameTextLabel = label; });
    EXPECT_EQ(label.plainText(), promotion);

    // Local 12:00 minus the served 11:50 is 10 minutes, and converting takes that off again: 12:00
    // becomes 11:50. The reply's trailing newline must not stop it from being read.
    EXPECT_EQ(GetServerTime::LocalTimeMinusServerTime, std::chrono::minutes{10});
    EXPECT_EQ(GetServerTime::ConvertLocalToServerTime(kNow), *core::parseTimeStampText("2026-03-01T11:50:00Z"));
    EXPECT_EQ(errors, 0);
    EXPECT_LT(watch.longestMs(), kLongestFrameAllowedMs);
}

TEST_F(OnlineServicesTest, EachFailureEndsAsSpecifiedWithoutHoldingUpAFrame) {
    struct Case {
        const char* what;
        int status;
        std::string body;
        Kind kind = Kind::Reply;
        bool trusted = true;
        bool usesDefaultDocument = true; // Else the process goes without a document.
    };
    // The first two cases send a valid document, so only the certificate or the status can turn it
    // down. The last has status 200 and a body that arrives whole but cannot be parsed, so its
    // text is kept without any parsed data, and the default document does not step in.
    const std::vector<Case> cases{
        {"a certificate the client does not trust", 200, kDocument, Kind::Reply, false},
        {"status 500", 500, kDocument},
        {"a reply that never ends", 200, "", Kind::NeverEnding},
        {"a reply of garbage", 200, "\x01<<not a document&&\xff", Kind::Reply, true, false},
    };
    const std::string defaultDocument = *core::readAsset(AdMediationController::kDefaultDocumentAsset);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        core::resetProcessState();
        // Set after the reset, which could otherwise wipe it. The mark separates two outcomes: the
        // default document overwrites it with an empty name, while an unparsable reply leaves it
        // alone.
        state::GlobalVars.activatedPromotion = "Before";
        scene::World fresh;
        support::FrameWatch frames;
        fresh.addSystem<window::Application>(core::IVec2{1280, 720});
        fresh.addSystem<net::WebService>(
            net::ServiceOptions{.address = peer.address(),
                                .trustedCertificates = test.trusted ? peer.trusted() : peer.untrusted(),
                                .timeLimitMilliseconds = kTimeLimitMilliseconds});
        peer.reply(AdMediationController::kMediationPath, test.status, test.body, test.kind);
        peer.reply(GetServerTime::kTimePath, test.status, test.body, test.kind);
        int timeErrors = 0;
        GetServerTime::ServerTimeErrorEvent.subscribe(&counter, [&] { ++timeErrors; });
        scene::Object& services = fresh.create("OnlineServices");
        services.add<AdMediationController>();
        services.add<GetServerTime>().GetNetworkTime();

        // Text in gameAdsXML is the sign that the configuration request has ended, so the reset
        // above must have emptied it, or the previous case's text would satisfy this half of the
        // wait at once.
        ASSERT_TRUE(
            frames.runUntil(fresh, [&] { return timeErrors == 1 && !AdMediationController::gameAdsXML.empty(); }));
        // Running on until nothing is pending makes the frame times cover both requests to their
        // end, including the one that runs into its time limit.
        ASSERT_TRUE(frames.runUntil(fresh, [&] { return fresh.system<net::WebService>().pendingCount() == 0; }));
        EXPECT_EQ(GetServerTime::LocalTimeMinusServerTime, std::chrono::milliseconds{0});
        if (test.usesDefaultDocument) {
            EXPECT_EQ(AdMediationController::gameAdsXML, defaultDocument);
            ASSERT_TRUE(AdMediationController::adsData.has_value());
            EXPECT_EQ(AdMediationController::adsData->appVersion->versionNumber, "null");
            EXPECT_EQ(state::GlobalVars.activatedPromotion.get(), "");
        } else {
            EXPECT_EQ(AdMediationController::gameAdsXML, test.body);
            EXPECT_FALSE(AdMediationController::adsData.has_value());
            EXPECT_EQ(state::GlobalVars.activatedPromotion.get(), "Before");
        }
        EXPECT_LT(frames.longestMs(), kLongestFrameAllowedMs);
        std::printf("%s: over %d frames the longest took %.2f ms\n", test.what, frames.frames(), frames.longestMs());
        // The handler refers to timeErrors, which ends with this pass of the loop, while counter
        // lives on for the whole test.
        GetServerTime::ServerTimeErrorEvent.clear();
    }
    log.takeWarnings();
}

TEST_F(OnlineServicesTest, WithoutAnAddressTheDeviceClockAnswersAndTheDefaultDocumentStands) {
    world.addSystem<net::WebService>();
    scene::Object& services = addServices();
    services.get<GetServerTime>()->GetNetworkTime();
    // Even with nothing to ask, the answer is not given inside GetNetworkTime, so a caller may
    // subscribe just after the call and still hear it.
    EXPECT_EQ(ready, 0) << "answered on a later frame";
    runFrames(2);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(GetServerTime::serverTime, "2026-03-01T12:00:00Z");
    EXPECT_EQ(GetServerTime::LocalTimeMinusServerTime, std::chrono::milliseconds{0});

    ASSERT_TRUE(AdMediationController::adsData.has_value());
    const menus::AdMediation& document = *AdMediationController::adsData;
    EXPECT_EQ(document.appVersion->versionNumber, "null");
    EXPECT_EQ(state::GlobalVars.activatedPromotion.get(), "");
    // Nine seconds give the popups time to open; with the default document neither may.
    wait(9);
    EXPECT_EQ(AdMediationController::instance->UpdateAvailablePopUpInst.get(), nullptr);
    EXPECT_EQ(AdMediationController::instance->RateBoxPopUpInst.get(), nullptr);
}

TEST_F(OnlineServicesTest, UploadsTheScreenAsA960By640JpegWithTheErrorAndVersion) {
    addService();
    peer.reply(menus::TakeScreenshot::kUploadPath, 200, "stored");
    // A plain background fills the picture with one known colour, so a single pixel is enough to
    // check it.
    addCamera().background = core::Color::fromHex(0xC02020);
    scene::Object& object = world.create("Screenshot");
    auto& screenshot = object.add<menus::TakeScreenshot>();
    screenshot.errorMessage = "Something broke";
    screenshot.makeScreenshot();
    // The arrival at the peer is awaited first. Before the upload starts nothing is pending, so
    // the second wait alone could pass at once.
    ASSERT_TRUE(drawnUntil([&] { return !peer.seen().empty(); }));
    ASSERT_TRUE(drawnUntil([&] { return world.system<net::WebService>().pendingCount() == 0; }));

    const auto seen = peer.seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].path, "/services/Talmorix/uploadCrashScreen.php");
    EXPECT_THAT(seen[0].contentType, testing::StartsWith("multipart/form-data"));
    EXPECT_EQ(seen[0].fields,
              (std::map<std::string, std::string>{{"errorMessage", "Something broke"}, {"gameVersion", "1.2.10"}}));
    ASSERT_EQ(seen[0].files.count("file"), 1u);
    const std::string& jpeg = seen[0].files.at("file").content;
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 3 asks for three bytes per pixel whatever the file holds, which the index below
    // relies on; channels still reports the file's own count.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(jpeg.data()),
                                            static_cast<int>(jpeg.size()), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "not a JPEG";
    EXPECT_EQ(width, 960);
    EXPECT_EQ(height, 640);
    EXPECT_EQ(channels, 3);
    // Row 320, column 480 is the centre of 960 by 640: (320 * 960 + 480) * 3 = 923040 is its first
    // byte. The values are copied, so the buffer can be freed before the comparison.
    const render::Pixel middle{pixels[(320 * 960 + 480) * 3], pixels[(320 * 960 + 480) * 3 + 1],
                               pixels[(320 * 960 + 480) * 3 + 2], 255};
    stbi_image_free(pixels);
    // JPEG is lossy, so the colour is compared with a tolerance of 16 and not for equality.
    EXPECT_TRUE(support::isNear(middle, render::Pixel::from(core::Color::fromHex(0xC02020)), 16))
        << int(middle.r) << " " << int(middle.g) << " " << int(middle.b);
}

} // namespace
