/*
 * Runs the game's web client against real servers on the loopback interface, one plain and, where
 * a test needs it, one with https. Most tests go through fetch, which sends a request, waits for
 * it to settle and polls once for the reply. SecureServer brings a self-signed certificate,
 * PickyLibcurl steps in front of libcurl's option setting to refuse an option or trust that
 * certificate, and LogCapture reads what was logged. The plain server's count of served requests
 * shows whether anything reached it.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <cstdarg>
#include <future>
#include <sstream>

#include "platform/desktop/curl_http.hpp"
#include "platform/desktop/libcurl.hpp"
#include "playtest/driver/temp_folder.hpp"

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
        // Blocks the server's handler until TearDown releases it, so the client sees a connection
        // that stays silent.
        server.Get("/stall", [this](const Request&, Response&) { released.wait(); });
        server.Post("/form", [](const Request& in, Response& out) {
            const auto file = in.get_file_value("gamedata");
            const auto type = in.is_multipart_form_data() ? file.content_type : in.get_header_value("Content-Type");
            out.set_content(type + "|" + file.filename + "|" + file.content, "text/plain");
        });
        server.set_logger([this](const Request&, const Response&) { ++served; });
        // Binding comes before the thread starts, so the port is known and base is complete when a
        // test uses it.
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listening = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    void TearDown() override {
        // The release must come before the stop and the join, or a handler still held by /stall
        // would keep the listening thread from ending.
        release.set_value();
        server.stop();
        listening.join();
    }

    static HttpReply fetch(const HttpRequest& request, HttpLimits limits = {.replyBytes = 1000},
                           const Libcurl& library = libcurl()) {
        CurlHttp http(limits, library);
        const auto transfer = http.send(request);
        // settle lets the transfer finish, but it is poll that marks it done; the check in between
        // shows that the reply is held back until then.
        http.settle();
        EXPECT_FALSE(transfer->done) << "replies are handed over only at the start of a frame";
        http.poll();
        EXPECT_TRUE(transfer->done);
        return transfer->reply;
    }

    httplib::Server server;
    std::string base;
    std::atomic<int> served = 0;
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
    // The issuer is the certificate's own subject, which makes it self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key);
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

/// An https server on loopback, with a certificate of its own.
class SecureServer {
public:
    SecureServer() : key_(EVP_EC_gen("P-256"), EVP_PKEY_free), certificate_(selfSigned(key_.get())) {}

    ~SecureServer() {
        if (!server_) return;
        server_->stop();
        serving_.join();
    }

    httplib::SSLServer& start() {
        server_.emplace(certificate_.get(), key_.get());
        base = "https://127.0.0.1:" + std::to_string(server_->bind_to_any_port("127.0.0.1"));
        serving_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::yield();
        return *server_;
    }

    /// Writes the certificate where a client can be told to trust it.
    std::string trust(const TempFolder& folder) const {
        const std::string path = folder.file("trusted.pem");
        FILE* file = std::fopen(path.c_str(), "w");
        PEM_write_X509(file, certificate_.get());
        std::fclose(file);
        return path;
    }

    std::string base;

private:
    // Declared ahead of the certificate, because members are initialised in this order and the
    // certificate is signed with the key.
    KeyHandle key_;
    CertificateHandle certificate_;
    std::optional<httplib::SSLServer> server_;
    std::thread serving_;
};

/// libcurl as the game loads it, except that it will not take one option, and may trust one more certificate.
struct PickyLibcurl {
    // Static because setopt takes the place of a plain function pointer and gets no object, so one
    // PickyLibcurl at a time sets the rules.
    static inline CURLoption refused{};
    static inline std::string trusted;

    static CURLcode setopt(CURL* easy, CURLoption option, ...) {
        std::va_list arguments;
        va_start(arguments, option);
        // The option's number tells the type of its value.
        const bool isLong = option < CURLOPTTYPE_OBJECTPOINT;
        // libcurl numbers its options by type: those below CURLOPTTYPE_OBJECTPOINT take a long,
        // and the rest are read here as pointers, callbacks included. An argument read as the
        // wrong type would be undefined behaviour.
        const long number = isLong ? va_arg(arguments, long) : 0;
        void* pointer = isLong ? nullptr : va_arg(arguments, void*);
        va_end(arguments);
        if (option == refused) return CURLE_UNKNOWN_OPTION;
        // A transfer needs an address, so setting it is the moment to add the trusted certificate
        // to the same handle.
        if (option == CURLOPT_URL && !trusted.empty()) libcurl().easy_setopt(easy, CURLOPT_CAINFO, trusted.c_str());
        return isLong ? libcurl().easy_setopt(easy, option, number) : libcurl().easy_setopt(easy, option, pointer);
    }

    PickyLibcurl(CURLoption refusing, std::string trusting = "") {
        // An empty option equals no real one, so nothing is refused and only the trust applies.
        refused = refusing;
        trusted = std::move(trusting);
        library.easy_setopt = &setopt;
    }

    Libcurl library = libcurl();
};

/// Collects what the game logs while it lives.
class LogCapture {
public:
    LogCapture() : previous_(spdlog::default_logger()) {
        spdlog::set_default_logger(
            std::make_shared<spdlog::logger>("capture", std::make_shared<spdlog::sinks::ostream_sink_mt>(lines_)));
    }
    ~LogCapture() { spdlog::set_default_logger(previous_); }

    std::string text() const { return lines_.str(); }

private:
    std::shared_ptr<spdlog::logger> previous_;
    std::ostringstream lines_;
};

}  // namespace

TEST_F(WebRequests, SendTheQueryAsItStands) {
    const HttpReply reply = fetch({.url = base + "/echo?md5=a+b==&id="});

    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.status, 200);
    // The plus and the equals signs come back unescaped; the target has 19 characters, which is
    // the content length.
    EXPECT_EQ(reply.body, "/echo?md5=a+b==&id=");
    EXPECT_EQ(reply.contentLength, "19");
}

TEST_F(WebRequests, PostAFileOrAnEmptyForm) {
    // The length is given because the first byte is zero and would end the string at once.
    const std::string bytes("\0\xff\r\n", 4);
    HttpRequest request{.method = HttpRequest::Method::post, .url = base + "/form"};
    EXPECT_EQ(fetch(request).body, "application/x-www-form-urlencoded||");

    request.file = HttpFile{"gamedata", "key.dat", bytes};
    EXPECT_EQ(fetch(request).body, "application/octet-stream|key.dat|" + bytes);
}

TEST_F(WebRequests, SayWhyTheyFailed) {
    // fetch caps replies at 1000 bytes, so the 5000 of /big are too many. Only the 404 keeps its
    // status; where the transfer is broken off or does not start, the status is 0, and the body is
    // empty in each case.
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
    SecureServer impostor;
    impostor.start();
    // No trust is passed on, so the standard check has to reject the self-signed certificate
    // before any status arrives.
    const HttpReply reply = fetch({.url = impostor.base});
    EXPECT_EQ(reply.status, 0);
    EXPECT_THAT(reply.error, HasSubstr("certificate"));
}

TEST_F(WebRequests, AreRefusedWhenALimitCannotBeSet) {
    const std::pair<CURLoption, const char*> cases[] = {
        {CURLOPT_PROTOCOLS_STR, "the protocols could not be set"},
        {CURLOPT_REDIR_PROTOCOLS_STR, "the protocols of redirects could not be set"},
        {CURLOPT_TIMEOUT_MS, "the time-out could not be set"},
        {CURLOPT_WRITEFUNCTION, "the reply cap could not be set"},
        {CURLOPT_SSL_VERIFYPEER, "the certificate check could not be set"},
        {CURLOPT_MIMEPOST, "the form could not be set"},
    };
    const HttpRequest upload{
        .method = HttpRequest::Method::post, .url = base + "/form", .file = HttpFile{"gamedata", "f", "x"}};
    for (const auto& [option, why] : cases) {
        const PickyLibcurl curl(option);
        const LogCapture log;
        // An upload is used so that the form option is set as well; the refusal has to reach both
        // the reply and the log.
        const HttpReply reply = fetch(upload, {}, curl.library);
        EXPECT_EQ(reply.status, 0) << why;
        EXPECT_THAT(reply.error, HasSubstr(why));
        EXPECT_THAT(log.text(), HasSubstr("A web request was refused: " + std::string(why)));
    }
    EXPECT_EQ(served, 0) << "nothing was sent";

    const PickyLibcurl lacksQuickExit(CURLOPT_QUICK_EXIT);
    const LogCapture log;
    EXPECT_EQ(fetch(upload, {}, lacksQuickExit.library).body, "application/octet-stream|f|x")
        << "an option that only saves time is not needed";
}

TEST_F(WebRequests, FollowARedirectFromHttpsOnlyToHttps) {
    SecureServer secure;
    secure.start().Get("/go", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
    const TempFolder folder;
    const PickyLibcurl trusting({}, secure.trust(folder));

    // %3F hides the second question mark from the first request. The chain runs from https to
    // https, which is followed, and then to the plain server, which must not be reached: served
    // stays at 0.
    const HttpReply kept = fetch({.url = secure.base + "/go?to=/go%3Fto=" + base + "/echo"}, {}, trusting.library);
    EXPECT_THAT(kept.error, HasSubstr("Unsupported protocol"));
    EXPECT_EQ(served, 0);

    // Here the chain starts plain, moves to https and is sent on to /nothing there; the 404 shows
    // that each hop was followed.
    const HttpReply upgraded =
        fetch({.url = base + "/go?to=" + secure.base + "/go%3Fto=/nothing"}, {}, trusting.library);
    EXPECT_EQ(upgraded.status, 404) << "from plain http a redirect may lead to https: " << upgraded.error;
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

    // Letting go of the handle gives the request up; otherwise settle would wait for it for up to
    // an hour.
    stalled.reset();
    http.settle();
}

/// libcurl and the libraries it brings would stay in memory for the whole run; most runs send nothing.
TEST(WebClient, LoadsLibcurlOnlyForItsFirstRequest) {
    const auto loaded = [] {
        // RTLD_NOLOAD yields a handle only if the library is already in memory, and such a handle
        // counts as a use, so it is closed again.
        void* library = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD);
        if (library) dlclose(library);
        return library != nullptr;
    };
    // ctest runs each test in a process of its own; run together with the others, an earlier one has loaded it.
    if (loaded()) GTEST_SKIP() << "libcurl was loaded by an earlier test in this process";
    CurlHttp http;
    http.poll();
    EXPECT_FALSE(loaded());
    // A request with no address, as when none is set, fails without it.
    for (const std::string url : {"", "ftp://127.0.0.1/"}) {
        // The address is turned down before libcurl is needed, and the reply is ready at the next
        // poll.
        const auto unaddressed = http.send({.url = url});
        http.poll();
        EXPECT_TRUE(unaddressed->done);
        EXPECT_EQ(unaddressed->reply.error, "no http or https address is set");
    }
    EXPECT_FALSE(loaded());

    // Nothing listens on port 1, so this fails at once, but only once the library is there.
    const auto refused = http.send({.url = "http://127.0.0.1:1/"});
    http.settle();
    http.poll();
    EXPECT_TRUE(refused->done);
    EXPECT_TRUE(loaded());
}
