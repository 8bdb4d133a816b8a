#pragma once

#include "platform/net/Form.h"
#include "platform/net/Request.h"
#include "platform/scene/System.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace net {

struct ServiceOptions {
    // "https://host[:port][/folder]"; paths are appended to it. Empty: there is no web service.
    std::string address;

    // A file of PEM certificates to trust in place of the system's own, such as a test server's.
    std::filesystem::path trustedCertificates;

    // A request that has not ended by then fails, whether it is still connecting or its reply is still coming.
    int timeLimitMilliseconds = 15'000;

    // A reply larger than this fails; nothing this game asks for comes near it.
    std::size_t replyLimitBytes = 1 << 20;
};

// The game's web service: HTTPS form posts with text replies. Requests run beside the frames and never hold one up:
// the service moves them on at the start of each frame without waiting, and a request ends in a later frame than the
// one that posted it. Certificates are checked against the trusted ones and the host's name; only https is spoken,
// redirects are not followed, and any status other than 2xx is a failure.
//
// Without an address, a path that has a stand-in is answered by it on the next frame, and every other request fails
// on the next frame, so the game behaves as when the service cannot be reached.
class WebService : public scene::System {
public:
    explicit WebService(ServiceOptions options = {});
    ~WebService() override;

    bool hasAddress() const { return !options_.address.empty(); }

    // The path starts with "/".
    RequestPointer post(std::string_view path, const Form& form);

    // What answers the path while there is no address.
    void setStandIn(std::string_view path, std::function<std::string()> answer);

    // Requests not yet ended.
    int pendingCount() const;

    void beginFrame() override;

private:
    struct Transfer;
    struct Multi;

    void start(const std::shared_ptr<Request>& request, const Form& form);
    void finish(Transfer& transfer, int code);
    void answerOffline();

    ServiceOptions options_;
    bool addressUsable_ = false;
    std::unique_ptr<Multi> multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<std::shared_ptr<Request>> offline_;
    std::vector<std::pair<std::string, std::function<std::string()>>> standIns_;
};

} // namespace net
