/*
 * Keeps the renderer's textures and makes them on first request, while keepOnly loads the atlas
 * pages it is asked for ahead of drawing. Pages may have been decoded on other threads beforehand:
 * atlasPage takes such a result if there is one and reads the file otherwise. The blend mode
 * picked at construction decides the form of the pixels, premultiplied as the pages have them or
 * straightened before upload. Grey copies are read back from a loaded page, so making one draws
 * into a scratch texture for a moment.
 */
#include "platform/sdl/textures.hpp"

#include <algorithm>
#include <utility>

#include "platform/desktop/heap.hpp"

namespace platform {
namespace {

constexpr int pixelBytes = sizeof(SDL_Color);

/// Sets premultiplied blending for solid shapes where the renderer has it, and returns the mode in use.
SDL_BlendMode chooseBlending(SDL_Renderer& renderer) {
    // The source is added as it is and the target scaled by 1 - alpha, for colour and alpha alike.
    // A renderer that cannot do this refuses the mode, and that failure makes the choice.
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (SDL_SetRenderDrawBlendMode(&renderer, premultiplied) == 0) return premultiplied;
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    return SDL_BLENDMODE_BLEND;
}

bool among(const std::vector<std::string>& atlases, const AtlasPage& page) {
    return std::ranges::find(atlases, page.atlas) != atlases.end();
}

}  // namespace

SDL_Color straightened(SDL_Color color) {
    if (color.a == 0 || color.a == 255) return color;
    // Part 64 with alpha 128 becomes 64 * 255 / 128 = 127. The cap is for a part larger than its
    // alpha, whose result would not fit a byte. Alpha 0 has returned above, so nothing is divided
    // by zero.
    const auto undo = [&](int part) { return static_cast<Uint8>(std::min(255, part * 255 / color.a)); };
    return {undo(color.r), undo(color.g), undo(color.b), color.a};
}

void finishDrawing(SDL_Renderer& renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_Color pixel{};
    // Reading a pixel back makes SDL send its queued commands and wait for the result; the pixel
    // itself is not used.
    SDL_RenderReadPixels(&renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, pixelBytes);
}

EarlyPages startDecoding(const Assets& assets, const std::vector<std::string>& atlases) {
    EarlyPages pages;
    for (int index = 0; const AtlasPage& page : assets.catalogue.pages()) {
        if (among(atlases, page)) {
            // The index is copied because the loop moves on, but the assets are used by reference
            // and must outlive these futures. An error in decoding is kept until get().
            pages[index] =
                std::async(std::launch::async, [&, index] { return PagePicture(assets.pages.read(index), page.file); });
        }
        // Counts skipped pages too, so that the keys are the catalogue's page numbers.
        ++index;
    }
    return pages;
}

Textures::Textures(SDL_Renderer& renderer, Assets& assets)
    : renderer_(renderer),
      catalogue_(assets.catalogue),
      files_(assets.pages),
      font_(assets.font),
      blend_(chooseBlending(renderer)) {
    keepHeapSmall();
}

void Textures::keepOnly(const std::vector<std::string>& atlases) {
    const auto released =
        std::erase_if(atlasPages_, [&](const auto& page) { return !among(atlases, catalogue_.pages()[page.first]); });
    greyCopies_.clear();
    if (released > 0) {
        // A driver may hold on to the pictures of its last frame until it has drawn another.
        SDL_RenderClear(&renderer_);
        finishDrawing(renderer_);
    }

    // A page is in memory twice while it loads, so the large ones come first, when there is most room.
    std::multimap<int, int, std::greater<>> wanted;
    for (int index = 0; const AtlasPage& page : catalogue_.pages()) {
        // Keyed by area, so 2048 x 2048 goes before 1024 x 1024. Pages of equal area must all
        // stay, hence a multimap.
        if (among(atlases, page)) wanted.emplace(page.width * page.height, index);
        ++index;
    }
    trimHeap();
    // Pages kept from before return at once.
    for (const auto& [area, index] : wanted) atlasPage(index);
}

std::size_t Textures::atlasBytes() const {
    std::size_t bytes = 0;
    for (const auto& loaded : atlasPages_) {
        const AtlasPage& page = catalogue_.pages()[loaded.first];
        // A page of 2048 x 2048 counts as 16 MiB.
        bytes += std::size_t{pixelBytes} * page.width * page.height;
    }
    return bytes;
}

SDL_Texture* Textures::get(const TextureId& id) {
    switch (id.kind) {
        case TextureId::Kind::Atlas: return atlasPage(id.page);
        case TextureId::Kind::Glyphs: return glyphPage(id.page);
        case TextureId::Kind::GreySprite: return greyCopy(*id.sprite);
        case TextureId::Kind::Solid: break;
    }
    return nullptr;
}

SDL_Texture* Textures::atlasPage(int index) {
    TextureHandle& texture = atlasPages_[index];
    if (texture) return texture.get();

    // Taken out of the map because a future gives its result once; a page released and wanted
    // again is read from its file. get() waits for the decoding and rethrows its error.
    const auto early = earlyPages_.extract(index);
    const PagePicture picture =
        early ? early.mapped().get() : PagePicture(files_.read(index), catalogue_.pages().at(index).file);
    if (!premultiplied()) std::ranges::transform(picture.pixels(), picture.pixels().begin(), straightened);
    texture = create(picture.width(), picture.height());
    SDL_UpdateTexture(texture.get(), nullptr, picture.pixels().data(), picture.width() * pixelBytes);
    return texture.get();
}

SDL_Texture* Textures::glyphPage(int index) {
    constexpr int side = GlyphPage::side;
    GlyphPage& page = font_.pages().at(index);
    TextureHandle& texture = glyphPages_[index];
    if (!texture) texture = create(side, side);
    // The first upload covers the whole page, so the changes listed so far are dropped. Strips
    // keep the buffer in copyGlyphs small; their height must divide the side, or the last would
    // reach past the page.
    if (!std::exchange(page.hasTexture, true)) {
        constexpr int strip = 32;
        for (int y = 0; y < side; y += strip) copyGlyphs(page, {{0, y}, {side, strip}}, *texture);
        page.changed.clear();
    }
    for (const GlyphPage::Cell& cell : std::exchange(page.changed, {})) copyGlyphs(page, cell, *texture);
    return texture.get();
}

void Textures::copyGlyphs(const GlyphPage& page, const GlyphPage::Cell& cell, SDL_Texture& texture) const {
    const SDL_Rect area{cell.corner.x, cell.corner.y, cell.size.x, cell.size.y};
    const Uint8 solidWhite = premultiplied() ? 0 : 255;
    std::vector<SDL_Color> pixels(static_cast<std::size_t>(area.w) * area.h);
    for (int y = 0; y < area.h; ++y) {
        const Uint8* coverage = &page.coverage[(area.y + y) * GlyphPage::side + area.x];
        std::transform(coverage, coverage + area.w, &pixels[y * area.w], [solidWhite](Uint8 alpha) {
            // Coverage 96 gives (96, 96, 96, 96) premultiplied and (255, 255, 255, 96) straight.
            const Uint8 white = alpha | solidWhite;
            return SDL_Color{white, white, white, alpha};
        });
    }
    SDL_UpdateTexture(&texture, &area, pixels.data(), area.w * pixelBytes);
}

SDL_Texture* Textures::greyCopy(const Sprite& sprite) {
    // The sprite's address is the key, so sprites must not move while copies exist.
    TextureHandle& texture = greyCopies_[&sprite];
    if (texture) return texture.get();

    std::vector<SDL_Color> pixels = readBack(sprite);
    for (SDL_Color& pixel : pixels) {
        // The weights add up to 256, so white stays 255, and where no part exceeds the alpha the
        // grey does not either. Pure red gives 255 * 77 / 256 = 76.
        pixel.r = pixel.g = pixel.b = static_cast<Uint8>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) / 256);
    }
    texture = create(sprite.width, sprite.height);
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), sprite.width * pixelBytes);
    return texture.get();
}

// Reading from the loaded page spares keeping a second copy of every atlas in memory.
std::vector<SDL_Color> Textures::readBack(const Sprite& sprite) {
    SDL_Texture* page = atlasPage(sprite.page);
    const TextureHandle scratch = create(sprite.width, sprite.height, SDL_TEXTUREACCESS_TARGET);
    const SDL_Rect source{sprite.x, sprite.y, sprite.width, sprite.height};
    std::vector<SDL_Color> pixels(static_cast<std::size_t>(sprite.width) * sprite.height);

    SDL_SetRenderTarget(&renderer_, scratch.get());
    // Copies colour and alpha unchanged instead of blending them with whatever the new texture
    // holds. The page gets its usual mode back below, since it is drawn from again.
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(&renderer_, page, &source, nullptr);
    // Reads the current target, so it must come before the target is set back.
    SDL_RenderReadPixels(&renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), sprite.width * pixelBytes);
    SDL_SetTextureBlendMode(page, blend_);
    // Goes back to the default target, not to the one set before, so this must not be called while
    // drawing into another texture.
    SDL_SetRenderTarget(&renderer_, nullptr);
    return pixels;
}

TextureHandle Textures::create(int width, int height, SDL_TextureAccess access) {
    TextureHandle texture(
        made(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, access, width, height), "cannot make a texture"));
    SDL_SetTextureBlendMode(texture.get(), blend_);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace platform
