/*
 * Stores each account's save as one file in the data folder, gives it back on request, and looks
 * gift codes up in a text file. The connection loop's thread hands every whole request to route(),
 * which picks the answer by method and path, or misbehaves on purpose when a fault is set. Nothing
 * is cached between requests: saves and codes are read from disk each time.
 */
#include "server/game_server.hpp"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "server/connection_loop.hpp"

namespace fs = std::filesystem;

namespace {

constexpr const char* loopback = "127.0.0.1";

OutgoingReply text(int status, std::string body) {
    return {.status = status, .body = std::move(body)};
}

/// A digest of the account, so that nothing a client sends can steer a path.
std::string fileNameFor(const IncomingRequest& request) {
    std::string account;
    for (const char* key : {"game", "accountType", "accountid"}) {
        const std::string value = request.param(key);
        // Each value is preceded by its length, so that different accounts cannot run together:
        // "ab", "c", "" gives "2:ab1:c0:", while "a", "bc", "" gives "1:a2:bc0:". A parameter that
        // is absent counts as empty.
        account += std::to_string(value.size()) + ":" + value;
    }
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(account.data()), account.size(), digest.data());
    // Two hex digits for each of the 32 bytes, so every name has the same length and no
    // separators.
    return fmt::format("{:02x}.dat", fmt::join(digest, ""));
}

/// Makes the data folder before anything is served, so that a folder that cannot be had stops the start.
GameServer::Options withFolder(GameServer::Options options) {
    fs::create_directories(options.dataFolder);
    return options;
}

}  // namespace

/// The routes, and the loop that serves them. The loop has one thread, so the routes never run two at a time.
class GameServer::Handlers {
public:
    // The folder and the options must be ready before m_loop is built, because its thread may call
    // route() at once. The order in which the members are declared ensures this.
    explicit Handlers(Options options)
        : m_options(withFolder(std::move(options))),
          m_loop(loopback, m_options.port, [this](const IncomingRequest& request) { return route(request); }) {}

    int port() const { return m_loop.port(); }

private:
    std::optional<OutgoingReply> route(const IncomingRequest& request) {
        // Comes before any look at the request, so even an unknown address gets the fault.
        if (m_options.fault != Fault::none) return misbehave();
        const bool posted = request.method == "POST";
        if (posted && request.path == "/upload") return upload(request);
        if (posted && request.path == "/download") return download(request);
        if (request.method == "GET" && request.path == "/qztWeb/servlet/getCodeReward") return redeem(request);
        return text(404, "error: no such address");
    }

    std::optional<OutgoingReply> misbehave() const {
        switch (m_options.fault) {
            // No answer at all makes the loop keep the connection open in silence.
            case Fault::silence: return std::nullopt;
            case Fault::noLength: return OutgoingReply{.body = "no length", .withLength = false};
            default: return text(500, "error");
        }
    }

    OutgoingReply upload(const IncomingRequest& request) const {
        const std::optional<std::string> save = request.formFile("gamedata");
        if (!save) return text(400, "error: no gamedata");
        // The save is written under a draft name and then renamed over the old one, so a write
        // that fails leaves the previous save as it was. One draft name is enough, as uploads
        // never overlap.
        const fs::path draft = fs::path(m_options.dataFolder) / "incoming";
        std::ofstream file(draft, std::ios::binary);
        file << *save;
        // Closed before the check, since the last bytes may only be written, and fail, at this
        // point.
        file.close();
        std::error_code error;
        if (file) fs::rename(draft, draft.parent_path() / fileNameFor(request), error);
        if (!file || error) return text(500, "error: not stored");
        return text(200, "success");
    }

    OutgoingReply download(const IncomingRequest& request) const {
        std::ifstream file(fs::path(m_options.dataFolder) / fileNameFor(request), std::ios::binary);
        if (!file) return text(404, "error: no save");
        return {.body = std::string(std::istreambuf_iterator<char>(file), {}), .type = "application/octet-stream"};
    }

    OutgoingReply redeem(const IncomingRequest& request) const {
        std::ifstream file(m_options.codesFile);
        for (std::string line; std::getline(file, line);) {
            std::string code, reward;
            std::istringstream words(line);
            // Comments and lines with fewer than two words are skipped; words after the second are
            // ignored. The first line with the code wins.
            if (line.starts_with('#') || !(words >> code >> reward)) continue;
            if (code == request.param("code")) return text(200, reward);
        }
        // An unknown code is also answered with status 200, so the client has to tell it by the
        // body. A codes file that cannot be opened ends here too.
        return text(200, "error");
    }

    Options m_options;
    // Declared last and so destroyed first: its thread is joined while the options it reads still
    // exist.
    ConnectionLoop m_loop;
};

GameServer::GameServer(Options options) : m_handlers(std::make_unique<Handlers>(std::move(options))) {}

// Defined here, where Handlers is complete, as unique_ptr needs that to delete it.
GameServer::~GameServer() = default;

std::string GameServer::address() const {
    return fmt::format("http://{}:{}", loopback, m_handlers->port());
}
