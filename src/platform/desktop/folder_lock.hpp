#pragma once

#include <string>

#include "platform/desktop/installation.hpp"

namespace platform {

/// Keeps any other copy of the game off a data folder while it lives, so that two never write over each other's save.
/// The lock is the operating system's, so it goes with the process however that ends.
class FolderLock {
public:
    /// Throws StartRefused, saying so in `language`, when another copy holds the folder. Where the file system has no
    /// locks, it holds nothing.
    FolderLock(const std::string& folder, DeviceLanguage language);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int folder_ = -1;
};

}  // namespace platform
