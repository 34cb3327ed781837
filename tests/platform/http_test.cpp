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

using KeyHandle = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using CertificateHandle = std::unique_ptr<X509, decltype(&X509_free)>;

/// In date and made out to the loopback address, so that only its signer is wrong.
CertificateHandle selfSigned(EVP_PKEY* key) {
    CertificateHandle certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key);
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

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

TEST_F(WebRequests, RefuseACertificateThatNobodyVouchesFor) {
    const KeyHandle key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    httplib::SSLServer impostor(selfSigned(key.get()).get(), key.get());
    const int port = impostor.bind_to_any_port("127.0.0.1");
    const std::jthread serving([&] { impostor.listen_after_bind(); });
    while (!impostor.is_running()) std::this_thread::yield();

    const HttpReply reply = fetch({.url = "https://127.0.0.1:" + std::to_string(port)});
    impostor.stop();
    EXPECT_EQ(reply.status, 0);
    EXPECT_THAT(reply.error, HasSubstr("certificate"));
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
