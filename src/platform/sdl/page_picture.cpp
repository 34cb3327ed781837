#include "platform/sdl/page_picture.hpp"

#include <sys/mman.h>

namespace {

/// Touching fresh memory four kilobytes at a time can take longer than the decoding does.
void* allocateInHugePages(std::size_t bytes) {
    constexpr std::size_t hugePage = 2 << 20;
    const std::size_t rounded = (bytes + hugePage - 1) / hugePage * hugePage;
    void* block = std::aligned_alloc(hugePage, rounded);
    if (block) madvise(block, bytes, MADV_HUGEPAGE);
    return block;
}

}  // namespace

#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#define QOI_MALLOC allocateInHugePages
#define QOI_FREE std::free
#include <qoi.h>

namespace platform {

PagePicture::PagePicture(const std::string& file) {
    std::size_t size = 0;
    const Handle<void, SDL_free> bytes(made(SDL_LoadFile(file.c_str(), &size), "cannot read " + file));
    qoi_desc description{};
    pixels_.reset(static_cast<SDL_Color*>(qoi_decode(bytes.get(), int(size), &description, sizeof(SDL_Color))));
    if (!pixels_) throw std::runtime_error(file + " is damaged");
    width_ = int(description.width);
    height_ = int(description.height);
}

}  // namespace platform
