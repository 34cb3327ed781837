#include "platform/desktop/folder_lock.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

FolderLock::FolderLock(const std::string& folder, DeviceLanguage language) {
    // The folder itself, which cannot be deleted under the game as a file inside it could, taking the lock along.
    // Not inherited, so that a browser that the game opens cannot keep the folder locked after it.
    folder_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) {
        throw StartRefused(fmt::format("cannot lock the data folder {}: {}", folder, std::strerror(errno)));
    }
    if (flock(folder_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(folder_);
    throw StartRefused(language == DeviceLanguage::chinese
                           ? fmt::format("数据文件夹 {} 正被另一个运行中的游戏使用。", folder)
                           : fmt::format("the game is already running with the data folder {}", folder));
}

FolderLock::~FolderLock() {
    close(folder_);
}

}  // namespace platform
