#include "platform/sdl/page_picture.hpp"

#include <sys/mman.h>

#include <cstdint>

namespace {

constexpr std::uintptr_t hugePage = 2 << 20;

struct Mapping {
    void* start;
    std::size_t bytes;
};

/// Touching fresh memory four kilobytes at a time can take longer than the decoding does. The pixels are mapped on
/// their own, so that they are in large pages whatever the allocator's settings, and go back to the system at once.
void* mapInHugePages(std::size_t bytes) {
    const std::size_t mapped = bytes + sizeof(Mapping) + hugePage;
    void* start = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) return nullptr;
    const auto first = reinterpret_cast<std::uintptr_t>(start) + sizeof(Mapping);
    auto* pixels = reinterpret_cast<char*>((first + hugePage - 1) & ~(hugePage - 1));
    madvise(pixels, bytes, MADV_HUGEPAGE);
    reinterpret_cast<Mapping*>(pixels)[-1] = {start, mapped};
    return pixels;
}

}  // namespace

#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#define QOI_MALLOC mapInHugePages
#define QOI_FREE platform::unmapPixels
// The bake tool has a decoder of its own, which allocates as the C library does. Where both are linked, the names
// keep each caller with its own.
#define qoi_decode decodeMappedQoi
#define qoi_encode encodeMappedQoi
#include <qoi.h>

namespace platform {

void unmapPixels(void* pixels) {
    if (!pixels) return;
    const Mapping mapping = static_cast<Mapping*>(pixels)[-1];
    munmap(mapping.start, mapping.bytes);
}

PagePicture::PagePicture(std::string_view bytes, const std::string& file) {
    qoi_desc description{};
    pixels_.reset(
        static_cast<SDL_Color*>(qoi_decode(bytes.data(), int(bytes.size()), &description, sizeof(SDL_Color))));
    if (!pixels_) throw std::runtime_error(file + " is damaged");
    width_ = int(description.width);
    height_ = int(description.height);
}

}  // namespace platform
