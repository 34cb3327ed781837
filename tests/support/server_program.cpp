/*
 * Runs the game server as a child process for as long as the object lives. The constructor starts
 * it on port 0, which lets the system pick a free port, and waits for the line that tells its
 * address. The destructor asks it to stop and expects a clean exit.
 */
#include "support/server_program.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

ServerProgram::ServerProgram(const std::string& saves, const std::string& codes, GameServer::Fault fault) {
    const char* faults[] = {"none", "error", "no-length", "silence"};
    const std::string program = path();
    std::vector<std::string> words = {program, "--data", saves, "--port", "0", "--fault", faults[int(fault)]};
    if (!codes.empty()) words.insert(words.end(), {"--codes", codes});
    // These pointers lead into the strings of words, which must stay unchanged until execv() has
    // read them.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int output[2];
    if (pipe(output) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    m_process = fork();
    if (m_process == 0) {
        dup2(output[1], STDOUT_FILENO);
        execv(program.c_str(), arguments.data());
        // Reached only if execv() fails. _exit() ends the child without running the test program's
        // exit handlers.
        _exit(127);
    }
    // With the parent's copy of the write end open, the read below would never see the end if the
    // server died early.
    close(output[1]);
    std::string line;
    for (char character; read(output[0], &character, 1) == 1 && character != '\n';) line += character;
    close(output[0]);
    const std::string said = "Listening on ";
    if (!line.starts_with(said)) throw std::runtime_error("the server did not start: " + line);
    m_address = line.substr(said.size());
}

ServerProgram::~ServerProgram() {
    kill(m_process, SIGTERM);
    int status = 0;
    waitpid(m_process, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the server ends in order";
}

int ServerProgram::port() const {
    return std::stoi(m_address.substr(m_address.rfind(':') + 1));
}

long ServerProgram::peakMemory() const {
    std::ifstream status("/proc/" + std::to_string(m_process) + "/status");
    for (std::string word; status >> word;) {
        if (word == "VmHWM:" && status >> word) return std::stol(word);
    }
    return -1;
}

std::string ServerProgram::path() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "server";
}
