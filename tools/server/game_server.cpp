#include "server/game_server.hpp"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/sha.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using httplib::Request, httplib::Response;

namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr size_t largestRequest = 1 << 20;

void answer(Response& response, int status, const std::string& text) {
    response.status = status;
    response.set_content(text, "text/plain");
}

/// A digest of the account, so that nothing a client sends can steer a path.
std::string fileNameFor(const Request& request) {
    std::string account;
    for (const char* key : {"game", "accountType", "accountid"}) {
        const std::string value = request.get_param_value(key);
        account += std::to_string(value.size()) + ":" + value;
    }
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(account.data()), account.size(), digest.data());
    return fmt::format("{:02x}.dat", fmt::join(digest, ""));
}

}  // namespace

/// The routes, and the thread that serves them.
class GameServer::Handlers {
public:
    explicit Handlers(Options options) : m_options(std::move(options)) {
        fs::create_directories(m_options.dataFolder);
        m_http.set_payload_max_length(largestRequest);
        m_http.set_keep_alive_max_count(1);
        m_http.Post("/upload", route(&Handlers::upload));
        m_http.Post("/download", route(&Handlers::download));
        m_http.Get("/qztWeb/servlet/getCodeReward", route(&Handlers::redeem));
        listen();
    }

    ~Handlers() {
        m_stopping = true;
        m_stopping.notify_all();
        m_http.stop();
        m_thread.join();
    }

    int port() const { return m_options.port; }

private:
    void listen() {
        int& port = m_options.port;
        const bool bound = port ? m_http.bind_to_port(loopback, port) : (port = m_http.bind_to_any_port(loopback)) > 0;
        if (!bound) throw std::runtime_error("cannot listen on the port");
        m_thread = std::thread([this] { m_http.listen_after_bind(); });
        while (!m_http.is_running()) std::this_thread::yield();  // Until then stop() would do nothing.
    }

    httplib::Server::Handler route(void (Handlers::*handle)(const Request&, Response&)) {
        return [this, handle](const Request& request, Response& response) {
            if (m_options.fault != Fault::none) return misbehave(response);
            const std::scoped_lock lock(m_files);
            (this->*handle)(request, response);
        };
    }

    void misbehave(Response& response) {
        if (m_options.fault == Fault::silence) m_stopping.wait(false);
        if (m_options.fault != Fault::noLength) return answer(response, 500, "error");
        response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            sink.os << "no length";
            sink.done();
            return true;
        });
    }

    void upload(const Request& request, Response& response) {
        if (!request.has_file("gamedata")) return answer(response, 400, "error: no gamedata");
        const fs::path draft = fs::path(m_options.dataFolder) / "incoming";
        std::ofstream file(draft, std::ios::binary);
        file << request.get_file_value("gamedata").content;
        file.close();
        std::error_code error;
        if (file) fs::rename(draft, draft.parent_path() / fileNameFor(request), error);
        if (!file || error) return answer(response, 500, "error: not stored");
        answer(response, 200, "success");
    }

    void download(const Request& request, Response& response) {
        std::ifstream file(fs::path(m_options.dataFolder) / fileNameFor(request), std::ios::binary);
        if (!file) return answer(response, 404, "error: no save");
        response.set_content(std::string(std::istreambuf_iterator<char>(file), {}), "application/octet-stream");
    }

    void redeem(const Request& request, Response& response) {
        std::ifstream file(m_options.codesFile);
        for (std::string line; std::getline(file, line);) {
            std::string code, reward;
            std::istringstream words(line);
            if (line.starts_with('#') || !(words >> code >> reward)) continue;
            if (code == request.get_param_value("code")) return answer(response, 200, reward);
        }
        answer(response, 200, "error");
    }

    Options m_options;
    httplib::Server m_http;
    std::mutex m_files;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

GameServer::GameServer(Options options) : m_handlers(std::make_unique<Handlers>(std::move(options))) {}

GameServer::~GameServer() = default;

std::string GameServer::address() const {
    return fmt::format("http://{}:{}", loopback, m_handlers->port());
}
