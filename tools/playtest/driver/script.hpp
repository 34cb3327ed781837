#pragma once

#include <iosfwd>

class Driver;

/// Runs one command a line; empty lines and those that start with # are skipped. `tree` writes to `out`.
/// The first command that fails throws DriverError with its line number.
void runScript(Driver& driver, std::istream& script, std::ostream& out);

/// The commands, for --help.
extern const char* const scriptHelp;
