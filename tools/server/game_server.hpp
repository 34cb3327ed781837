#pragma once

#include <memory>
#include <string>

/// The far end of the cloud copy and the gift codes, for development and tests. It listens on loopback only, from
/// its construction to its destruction.
class GameServer {
public:
    /// A way to misbehave, to see how the game copes.
    enum class Fault { none, error, noLength, silence };

    struct Options {
        int port = 0;  ///< 0 takes any free port.
        std::string dataFolder;
        std::string codesFile;  ///< A code and its reward number on each line; read at every request.
        Fault fault = Fault::none;
    };

    /// Throws std::runtime_error when the port or the folder cannot be had.
    explicit GameServer(Options options);
    ~GameServer();

    /// "http://127.0.0.1:" and the port.
    std::string address() const;

private:
    class Handlers;
    std::unique_ptr<Handlers> m_handlers;
};
