#include "platform/desktop/folder_lock.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

FolderLock::FolderLock(const std::string& folder) {
    const std::string path = folder + "/marivend.lock";
    // Not inherited, so that a browser that the game opens cannot keep the folder locked after it.
    file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file_ < 0) throw StartRefused(fmt::format("cannot lock the data folder {}: {}", folder, std::strerror(errno)));
    if (flock(file_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(file_);
    throw StartRefused(fmt::format("the game is already running with the data folder {}", folder));
}

FolderLock::~FolderLock() {
    close(file_);
}

}  // namespace platform
