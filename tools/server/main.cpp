/*
 * Turns the command line into the server's options, then keeps the server running until SIGINT or
 * SIGTERM arrives, or reports in one line why it could not start.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "server/game_server.hpp"

int main(int argc, char** argv) {
    using Fault = GameServer::Fault;
    const std::map<std::string, Fault> faults = {
        {"none", Fault::none}, {"error", Fault::error}, {"no-length", Fault::noLength}, {"silence", Fault::silence}};
    GameServer::Options options{.port = 8080};
    std::string fault = "none";

    CLI::App cli("Stores cloud saves and answers gift codes on loopback. It has no authentication.");
    cli.add_option("--data", options.dataFolder, "Folder for the uploaded saves")->required();
    cli.add_option("--codes", options.codesFile, "File of gift codes")->check(CLI::ExistingFile);
    cli.add_option("--port", options.port, "Port; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    cli.add_option("--fault", fault, "Answer every request badly")->check(CLI::IsMember(faults));
    // Returns from main by itself after a help request or a bad argument.
    CLI11_PARSE(cli, argc, argv);
    // Cannot miss: the option was checked against this same map, and the default is in it.
    options.fault = faults.at(fault);

    // Blocked before the server's threads exist, so that only sigwait receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    try {
        // Lives until the end of the try block, so a signal leads to an orderly stop in which the
        // destructor joins the server's thread.
        const GameServer server(options);
        std::cout << "Listening on " << server.address() << std::endl;
        int received = 0;
        sigwait(&endings, &received);
    } catch (const std::exception& error) {
        std::cerr << "server: " << error.what() << '\n';
        return 1;
    }
}
