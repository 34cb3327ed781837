/*
 * Keeps files in a folder of its own under the system's temporary directory, for as long as the
 * object lives.
 */
#include "playtest/driver/temp_folder.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

// mkdtemp replaces the six X in path_ itself, so path_ then holds the real name.
TempFolder::TempFolder() : path_(fs::temp_directory_path() / "marivend-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure without throwing from the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& name, const std::string& bytes) const {
    fs::create_directories(fs::path(file(name)).parent_path());
    std::ofstream(file(name), std::ios::binary) << bytes;
    return file(name);
}

std::string TempFolder::read(const std::string& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(file(name), std::ios::binary).rdbuf();
    return bytes.str();
}
