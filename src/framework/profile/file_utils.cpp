/*
 * Reads whole files into strings and replaces files through a draft that is renamed over the
 * target. Failures travel as std::system_error built from errno, which has to be taken before
 * another call can change it. Only `read` turns them into an empty result.
 */
#include "framework/profile/file_utils.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File openFile(const std::string& path, const char* mode) {
    // When the open fails the pointer is null, and unique_ptr then never calls fclose.
    return {std::fopen(path.c_str(), mode), std::fclose};
}

bool writeAndSync(std::FILE* file, std::string_view bytes) {
    // The order matters: fflush hands the C buffer to the system, and only then can fsync push it
    // to the disk.
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
           fsync(fileno(file)) == 0;
}

/// Makes a rename outlast a power cut, where the file system allows it.
void syncFolderOf(const std::filesystem::path& path) {
    const int folder = open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    // Failing to open the folder is no error, since the new file is already in place by then.
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace

std::optional<std::string> FileUtils::read(const std::string& path) {
    try {
        return readIfPresent(path);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

std::optional<std::string> FileUtils::readIfPresent(const std::string& path) {
    const auto failed = [&path] { return std::system_error(errno, std::generic_category(), "cannot read " + path); };
    const File file = openFile(path, "rb");
    if (!file && errno == ENOENT) return std::nullopt;
    if (!file) throw failed();
    std::string bytes;
    char buffer[4096];
    while (const size_t size = std::fread(buffer, 1, sizeof buffer, file.get())) bytes.append(buffer, size);
    // fread returns 0 both at the end and on an error; only ferror tells them apart.
    if (std::ferror(file.get())) throw failed();
    return bytes;
}

void FileUtils::CreateFileWithBinary(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    const File file = openFile(draft, "wb");
    if (!file || !writeAndSync(file.get(), bytes) || std::rename(draft.c_str(), path.c_str()) != 0) {
        // unlink may overwrite errno, so the cause is kept first.
        const int error = errno;
        unlink(draft.c_str());
        throw std::system_error(error, std::generic_category(), "cannot write " + path);
    }
    syncFolderOf(path);
}
