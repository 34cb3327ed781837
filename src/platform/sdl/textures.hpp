#pragma once

#include <future>
#include <map>
#include <vector>

#include "engine/catalogue.hpp"
#include "engine/devices.hpp"
#include "engine/render/draw_list.hpp"
#include "platform/desktop/assets.hpp"
#include "platform/font.hpp"
#include "platform/sdl/handles.hpp"
#include "platform/sdl/page_picture.hpp"

namespace platform {

/// Atlas pages that other threads are decoding, by their number in the catalogue.
using EarlyPages = std::map<int, std::future<PagePicture>>;

/// Needs no window, so it can go on while one is being opened.
EarlyPages startDecoding(const Assets& assets, const std::vector<std::string>& atlases);

/// The pictures the renderer holds: atlas pages, greyed copies of single sprites and the font's pages.
class Textures : public AtlasStore {
public:
    Textures(SDL_Renderer& renderer, Assets& assets);

    void takeOver(EarlyPages pages) { earlyPages_ = std::move(pages); }
    void keepOnly(const std::vector<std::string>& atlases) override;

    /// Loads the picture if need be. A solid batch has none.
    SDL_Texture* get(const TextureId& id);
    /// False on the software renderer, which blends only colours with straight alpha.
    bool premultiplied() const { return blend_ != SDL_BLENDMODE_BLEND; }
    /// The memory that the loaded atlas pages take.
    std::size_t atlasBytes() const;

private:
    SDL_Texture* atlasPage(int index);
    SDL_Texture* glyphPage(int index);
    void copyGlyphs(const GlyphPage& page, const GlyphPage::Cell& cell, SDL_Texture& texture) const;
    SDL_Texture* greyCopy(const Sprite& sprite);
    std::vector<SDL_Color> readBack(const Sprite& sprite);
    TextureHandle create(int width, int height, SDL_TextureAccess access = SDL_TEXTUREACCESS_STATIC);

    SDL_Renderer& renderer_;
    const Catalogue& catalogue_;
    const PageFiles& files_;
    Font& font_;
    SDL_BlendMode blend_;
    EarlyPages earlyPages_;
    std::map<int, TextureHandle> atlasPages_;
    std::map<int, TextureHandle> glyphPages_;
    std::map<const Sprite*, TextureHandle> greyCopies_;
};

/// Waits until the driver has drawn all that it was given.
void finishDrawing(SDL_Renderer& renderer);

/// Turns a premultiplied colour into one with straight alpha.
SDL_Color straightened(SDL_Color color);

}  // namespace platform
