#include "platform/file_utils.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

/// A file descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }
    /// Closes now, and says whether that worked: some file systems report a failed write only here.
    bool close() { return ::close(std::exchange(descriptor_, -1)) == 0; }

private:
    int descriptor_;
};

/// The one error of a link that leads to no file, which the system reports as a missing file.
class DanglingLink : public std::error_category {
public:
    const char* name() const noexcept override { return "link"; }
    std::string message(int) const override { return "a link to a missing file"; }
};

/// A named pipe would hold the start until something wrote to it, and is no file to keep a save in.
class NamedPipe : public std::error_category {
public:
    const char* name() const noexcept override { return "pipe"; }
    std::string message(int) const override { return "a pipe, not a file"; }
};

std::system_error failure(int error, const std::string& what) {
    return {error, std::generic_category(), what};
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(size_t(written));
    }
    return true;
}

/// Makes a rename outlast a power cut, where the file system allows it.
void syncFolderOf(const fs::path& path) {
    const Descriptor folder(open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) fsync(folder.get());
}

}  // namespace

std::optional<std::string> FileUtils::read(const std::string& path) {
    try {
        return readIfPresent(path);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

std::optional<std::string> FileUtils::readIfPresent(const std::string& path, std::size_t limit) {
    // Without O_NONBLOCK a named pipe would not open until something wrote to it; a regular file does not mind it.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file && errno == ENOENT) {
        struct stat link;
        if (lstat(path.c_str(), &link) != 0) return std::nullopt;
        static const DanglingLink dangling;
        throw std::system_error(ENOENT, dangling, "cannot read " + path);
    }
    if (!file) throw failure(errno, "cannot read " + path);
    const auto tooLarge = [&] { return FileTooLarge(path + " holds more than " + std::to_string(limit) + " bytes"); };
    struct stat status;
    if (fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode) && size_t(status.st_size) > limit) throw tooLarge();
    if (fstat(file.get(), &status) == 0 && S_ISFIFO(status.st_mode)) {
        static const NamedPipe pipe;
        throw std::system_error(EINVAL, pipe, "cannot read " + path);
    }
    // Devices and pipes have no size to go by, so the reading stops at the limit too.
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t size = ::read(file.get(), buffer, sizeof buffer);
        if (size < 0 && errno == EINTR) continue;
        if (size < 0) throw failure(errno, "cannot read " + path);
        if (size == 0) return bytes;
        if (size_t(size) > limit - bytes.size()) throw tooLarge();
        bytes.append(buffer, size_t(size));
    }
}

void FileUtils::CreateFileWithBinary(const std::string& path, std::string_view bytes) {
    const std::string draft = draftOf(path);
    if (unlink(draft.c_str()) != 0 && errno != ENOENT) throw failure(errno, "cannot write " + path);
    // Made anew here, so that a link put in its place meanwhile is not written through.
    Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!file) throw failure(errno, "cannot write " + path);
    if (!writeAll(file.get(), bytes) || fsync(file.get()) != 0 || !file.close() ||
        std::rename(draft.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(draft.c_str());
        throw failure(error, "cannot write " + path);
    }
    syncFolderOf(path);
}

void FileUtils::removeDraft(const std::string& path) {
    std::error_code keptFolder;
    fs::remove(draftOf(path), keptFolder);
}

std::string FileUtils::keepDamaged(const std::string& path) {
    std::string name = path + ".damaged";
    for (int number = 2; fs::exists(fs::symlink_status(name)); ++number) {
        name = path + ".damaged-" + std::to_string(number);
    }
    duplicate(path, name);
    return name;
}

void FileUtils::duplicate(const std::string& from, const std::string& to) {
    std::error_code noLinks;
    fs::create_hard_link(from, to, noLinks);
    if (noLinks) fs::copy_file(from, to);
}
