#include "platform/desktop/page_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/catalogue.hpp"

namespace platform {

PageFiles::PageFiles(const Catalogue& catalogue) {
    // One that cannot be opened is reported when its page is first wanted, as any missing picture is.
    for (const AtlasPage& page : catalogue.pages())
        files_.push_back({page.file, open(page.file.c_str(), O_RDONLY | O_CLOEXEC)});
}

PageFiles::~PageFiles() {
    for (const File& file : files_) {
        if (file.descriptor >= 0) close(file.descriptor);
    }
}

std::string PageFiles::read(int page) const {
    const File& file = files_.at(page);
    struct stat status {};
    if (file.descriptor < 0 || fstat(file.descriptor, &status) != 0)
        throw std::runtime_error("cannot read " + file.path);
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    // Reading at an offset moves no position that threads share.
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t part = pread(file.descriptor, &bytes[done], bytes.size() - done, off_t(done));
        if (part <= 0) throw std::runtime_error("cannot read " + file.path);
        done += std::size_t(part);
    }
    return bytes;
}

}  // namespace platform
