#pragma once

#include <sys/types.h>

#include <string>

#include "server/game_server.hpp"

/// The server program beside the test program, run as a developer runs it, on a free port.
class ServerProgram {
public:
    ServerProgram(const std::string& saves, const std::string& codes = "", GameServer::Fault fault = {});
    ~ServerProgram();
    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;

    const std::string& address() const { return m_address; }
    int port() const;
    /// The most memory it has held at once, in kB.
    long peakMemory() const;

    /// The path of the program.
    static std::string path();

private:
    pid_t m_process = -1;
    std::string m_address;
};
