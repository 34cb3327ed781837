#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "platform/desktop/curl_http.hpp"

using namespace platform;
using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

namespace {

/// A client and a server on the loopback interface.
class WebRequests : public testing::Test {
protected:
    void SetUp() override {
        server.Get("/echo", [](const Request& in, Response& out) { out.set_content(in.target, "text/plain"); });
        server.Get("/big",
                   [](const Request&, Response& out) { out.set_content(std::string(5000, 'x'), "text/plain"); });
        server.Get("/go", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
        server.Get("/stall", [this](const Request&, Response&) { released.wait(); });
        server.Post("/form", [](const Request& in, Response& out) {
            const auto file = in.get_file_value("gamedata");
            const auto type = in.is_multipart_form_data() ? file.content_type : in.get_header_value("Content-Type");
            out.set_content(type + "|" + file.filename + "|" + file.content, "text/plain");
        });
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listening = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    void TearDown() override {
        release.set_value();
        server.stop();
        listening.join();
    }

    static HttpReply fetch(const HttpRequest& request, HttpLimits limits = {.replyBytes = 1000}) {
        CurlHttp http(limits);
        const auto transfer = http.send(request);
        http.settle();
        EXPECT_FALSE(transfer->done) << "replies are handed over only at the start of a frame";
        http.poll();
        EXPECT_TRUE(transfer->done);
        return transfer->reply;
    }

    httplib::Server server;
    std::string base;
    std::thread listening;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
};

}  // namespace

TEST_F(WebRequests, SendTheQueryAsItStands) {
    const HttpReply reply = fetch({.url = base + "/echo?md5=a+b==&id="});

    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "/echo?md5=a+b==&id=");
    EXPECT_EQ(reply.contentLength, "19");
}

TEST_F(WebRequests, PostAFileOrAnEmptyForm) {
    const std::string bytes("\0\xff\r\n", 4);
    HttpRequest request{.method = HttpRequest::Method::post, .url = base + "/form"};
    EXPECT_EQ(fetch(request).body, "application/x-www-form-urlencoded||");

    request.file = HttpFile{"gamedata", "key.dat", bytes};
    EXPECT_EQ(fetch(request).body, "application/octet-stream|key.dat|" + bytes);
}

TEST_F(WebRequests, SayWhyTheyFailed) {
    const std::tuple<std::string, int, const char*> cases[] = {
        {base + "/missing", 404, "404"},
        {base + "/big", 0, "too large"},
        {base + "/go?to=file:///etc/hostname", 0, "protocol"},
        {base + "/go?to=ftp://127.0.0.1:1/", 0, "protocol"},
        {"file:///etc/hostname", 0, "no http or https address"},
        {"?a=1", 0, "no http or https address"},
    };
    for (const auto& [url, status, error] : cases) {
        const HttpReply reply = fetch({.url = url});
        EXPECT_EQ(reply.status, status) << url;
        EXPECT_THAT(reply.error, HasSubstr(error)) << url;
        EXPECT_EQ(reply.body, "") << url;
    }
}

TEST_F(WebRequests, TimeOutOnASilentServer) {
    EXPECT_THAT(fetch({.url = base + "/stall"}, {.timeout = 100ms}).error, HasSubstr("Timeout"));
}

TEST_F(WebRequests, NeitherHoldUpAFrameNorOutliveTheirOwner) {
    CurlHttp http({.timeout = 1h});
    auto stalled = http.send({.url = base + "/stall"});
    const auto quick = http.send({.url = base + "/echo"});
    while (!quick->done) http.poll();
    EXPECT_FALSE(stalled->done);

    stalled.reset();
    http.settle();
}
