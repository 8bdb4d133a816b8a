#pragma once

#include "platform/core/TemporaryFolder.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace support {

// A real HTTPS server on the loopback, with a certificate made for it at run time, and a second certificate that
// nobody presents: trusting that one instead makes the server's untrusted. Every post is recorded, and each path
// answers as it is told (404 until then).
class HttpsPeer {
public:
    // One request as the server saw it: its fields, whether form-encoded or multipart.
    struct Seen {
        std::string path;
        std::string contentType;
        std::map<std::string, std::string> fields;
        std::map<std::string, httplib::MultipartFormData> files;
    };

    enum class Kind { Reply, NeverEnding };

    HttpsPeer() {
        makeCertificate("server");
        makeCertificate("stranger");
        server_ = std::make_unique<httplib::SSLServer>(certificate("server").c_str(), key("server").c_str());
        server_->Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            answer(request, response);
        });
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread{[this] { server_->listen_after_bind(); }};
        while (!server_->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }

    ~HttpsPeer() {
        stopping_ = true;
        server_->stop();
        thread_.join();
    }

    std::string address() const { return "https://127.0.0.1:" + std::to_string(port_); }
    std::filesystem::path trusted() const { return certificate("server"); }
    std::filesystem::path untrusted() const { return certificate("stranger"); }

    void reply(const std::string& path, int status, std::string body, Kind kind = Kind::Reply) {
        const std::lock_guard lock{mutex_};
        replies_[path] = {status, std::move(body), kind};
    }

    std::vector<Seen> seen() const {
        const std::lock_guard lock{mutex_};
        return seen_;
    }

private:
    struct Reply {
        int status = 404;
        std::string body;
        Kind kind = Kind::Reply;
    };

    void makeCertificate(const std::string& name) const {
        const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
                                    " -addext subjectAltName=IP:127.0.0.1 -keyout '" +
                                    key(name).string() + "' -out '" + certificate(name).string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) throw std::runtime_error{"openssl could not make a certificate"};
    }

    std::filesystem::path certificate(const std::string& name) const { return folder_.path() / (name + ".pem"); }
    std::filesystem::path key(const std::string& name) const { return folder_.path() / (name + "-key.pem"); }

    void answer(const httplib::Request& request, httplib::Response& response) {
        Reply reply;
        {
            const std::lock_guard lock{mutex_};
            Seen& seen = seen_.emplace_back();
            seen.path = request.path;
            seen.contentType = request.get_header_value("Content-Type");
            for (const auto& [name, value] : request.params)
                seen.fields[name] = value;
            for (const auto& [name, file] : request.files) {
                if (file.filename.empty()) {
                    seen.fields[name] = file.content;
                } else {
                    seen.files[name] = file;
                }
            }
            if (const auto found = replies_.find(request.path); found != replies_.end()) reply = found->second;
        }
        response.status = reply.status;
        // Closed after each reply, so that stopping the server never waits for an idle connection.
        response.set_header("Connection", "close");
        if (reply.kind == Kind::NeverEnding) {
            // A byte now and then, for as long as the server runs.
            response.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds{20});
                return !stopping_ && sink.write("2", 1);
            });
            return;
        }
        response.set_content(reply.body, "text/plain");
    }

    core::TemporaryFolder folder_;
    std::unique_ptr<httplib::SSLServer> server_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_ = false;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<Seen> seen_;
};

} // namespace support
