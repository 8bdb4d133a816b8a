/*
 * Sends form posts over HTTPS through libcurl's multi interface, so that transfers advance in
 * small steps at the start of a frame. post() passes a request to start(), which builds a Transfer
 * and attaches it to the shared multi handle, or queues it in offline_ when there is no usable
 * address. beginFrame() settles the queued requests, drops transfers whose request nobody holds,
 * drives the rest and gives each ended one to finish(). An entry in transfers_ is attached to the
 * multi handle and has to be detached before it is destroyed.
 */
#include "platform/net/WebService.h"

#include "platform/core/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace net {
namespace {

// The connection's own share of the time limit, so that a host that never answers is given up on early.
constexpr int kConnectLimitMilliseconds = 10'000;

bool isHttps(std::string_view address) {
    constexpr std::string_view kScheme = "https://";
    return address.size() > kScheme.size() && std::equal(kScheme.begin(), kScheme.end(), address.begin(),
                                                         [](char a, char b) { return a == std::tolower(b); });
}

void startCurl() {
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!started) core::fail("libcurl could not be started");
}

} // namespace

struct WebService::Multi {
    CURLM* handle = curl_multi_init();
    ~Multi() { curl_multi_cleanup(handle); }
};

struct WebService::Transfer {
    // Weak, so that a transfer does not keep its request alive; beginFrame() takes an expired one
    // as the sign to stop.
    std::weak_ptr<Request> request;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    std::string body; // The form-encoded fields; curl reads them from here.
    std::string reply;
    std::size_t replyLimit = 0;
    // Set by receive(), because curl itself reports a refused piece only as a write error.
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};

    // The easy handle goes first, while the mime parts, body and error buffer it points to still
    // exist.
    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_mime_free(mime);
    }

    // curl calls this for each piece of the reply as it comes in. With a limit of 1000 bytes and
    // 900 stored, a piece of 100 is kept and one of 101 ends the transfer.
    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        if (transfer.reply.size() + bytes > transfer.replyLimit) {
            transfer.tooLarge = true;
            return 0; // Ends the transfer with an error.
        }
        transfer.reply.append(data, bytes);
        return bytes;
    }
};

WebService::WebService(ServiceOptions options) : options_(std::move(options)) {
    while (options_.address.ends_with('/'))
        options_.address.pop_back();
    if (!hasAddress()) return;
    addressUsable_ = isHttps(options_.address);
    if (!addressUsable_) {
        core::logError("The web service's address \"{}\" does not start with https://, so nothing is sent to it",
                       options_.address);
        return;
    }
    startCurl();
    multi_ = std::make_unique<Multi>();
}

WebService::~WebService() {
    for (const auto& transfer : transfers_)
        curl_multi_remove_handle(multi_->handle, transfer->easy);
    transfers_.clear();
}

RequestPointer WebService::post(std::string_view path, const Form& form) {
    auto request = std::make_shared<Request>(std::string{path});
    if (addressUsable_) {
        start(request, form);
    } else {
        offline_.push_back(request);
    }
    return request;
}

void WebService::setStandIn(std::string_view path, std::function<std::string()> answer) {
    const auto found = std::ranges::find(standIns_, path, &decltype(standIns_)::value_type::first);
    if (found != standIns_.end()) {
        found->second = std::move(answer);
    } else {
        standIns_.emplace_back(std::string{path}, std::move(answer));
    }
}

int WebService::pendingCount() const { return static_cast<int>(transfers_.size() + offline_.size()); }

void WebService::start(const std::shared_ptr<Request>& request, const Form& form) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->replyLimit = options_.replyLimitBytes;
    transfer->easy = curl_easy_init();
    CURL* easy = transfer->easy;
    if (!easy) {
        request->fail(0, "no transfer could be made");
        return;
    }

    // curl copies the strings given to it as options, POSTFIELDS excepted, so the local url may go
    // away after this function.
    const std::string url = options_.address + request->path();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.trustedCertificates.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, options_.trustedCertificates.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeLimitMilliseconds));
    // The default total of 15,000 ms leaves 10,000 ms to connect; a total of 5,000 ms leaves
    // 5,000.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::min(options_.timeLimitMilliseconds, kConnectLimitMilliseconds)));
    // This refuses a reply whose announced length is too big; receive() catches one that grows
    // past the limit without announcing it.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.replyLimitBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    // curl keeps this raw pointer. The Transfer lives on the heap, so it stays put when its owner
    // moves into transfers_ or that vector grows.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);

    if (form.isMultipart()) {
        transfer->mime = curl_mime_init(easy);
        for (const Form::Field& field : form.fields()) {
            curl_mimepart* part = curl_mime_addpart(transfer->mime);
            curl_mime_name(part, field.name.c_str());
            curl_mime_data(part, field.value.data(), field.value.size());
            if (field.isBytes) {
                curl_mime_filename(part, field.fileName.c_str());
                if (!field.contentType.empty()) curl_mime_type(part, field.contentType.c_str());
            }
        }
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, transfer->mime);
    } else {
        // Fields a = "x y" and b = "1&2" become "a=x%20y&b=1%262"; escaping keeps a separator
        // inside a value from splitting it.
        for (const Form::Field& field : form.fields()) {
            char* name = curl_easy_escape(easy, field.name.data(), static_cast<int>(field.name.size()));
            char* value = curl_easy_escape(easy, field.value.data(), static_cast<int>(field.value.size()));
            if (!transfer->body.empty()) transfer->body += '&';
            transfer->body.append(name ? name : "").append("=").append(value ? value : "");
            curl_free(name);
            curl_free(value);
        }
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
        // curl does not copy this text, so it is set only once the body is complete, and the body
        // is not touched afterwards.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.c_str());
    }

    if (curl_multi_add_handle(multi_->handle, easy) != CURLM_OK) {
        request->fail(0, "the transfer could not be started");
        return;
    }
    transfers_.push_back(std::move(transfer));
}

void WebService::beginFrame() {
    answerOffline();
    if (transfers_.empty()) return;

    // Given up by everyone who asked: no one reads the outcome, so the transfer ends here.
    std::erase_if(transfers_, [this](const std::unique_ptr<Transfer>& transfer) {
        if (!transfer->request.expired()) return false;
        curl_multi_remove_handle(multi_->handle, transfer->easy);
        return true;
    });

    int running = 0;
    curl_multi_perform(multi_->handle, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_->handle, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto found = std::ranges::find(transfers_, message->easy_handle, &Transfer::easy);
        if (found == transfers_.end()) continue;
        // The message belongs to curl and does not survive removing the handle, so its result is
        // read first.
        finish(**found, message->data.result);
        curl_multi_remove_handle(multi_->handle, (*found)->easy);
        transfers_.erase(found);
    }
}

void WebService::finish(Transfer& transfer, int code) {
    const std::shared_ptr<Request> request = transfer.request.lock();
    if (!request) return;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    const int httpStatus = static_cast<int>(status);

    std::string why;
    // The size limit is asked about first, since a refused piece also gives a code other than
    // CURLE_OK and would be reported as a write error.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        why = fmt::format("the reply is larger than {} bytes", options_.replyLimitBytes);
    } else if (code != CURLE_OK) {
        why = transfer.error[0] ? std::string{transfer.error} : curl_easy_strerror(static_cast<CURLcode>(code));
    } else if (httpStatus < 200 || httpStatus > 299) {
        why = fmt::format("the service answered with status {}", httpStatus);
    }

    if (why.empty()) {
        request->answer(httpStatus, std::move(transfer.reply));
    } else {
        core::logWarning("The web service's {} failed: {}", request->path(), why);
        request->fail(httpStatus, std::move(why));
    }
}

void WebService::answerOffline() {
    for (const std::shared_ptr<Request>& request : std::exchange(offline_, {})) {
        const auto standIn = std::ranges::find(standIns_, request->path(), &decltype(standIns_)::value_type::first);
        if (hasAddress()) {
            request->fail(0, "the web service's address is not an https address");
        } else if (standIn != standIns_.end()) {
            request->answer(200, standIn->second());
        } else {
            request->fail(0, "there is no web service");
        }
    }
}

} // namespace net
