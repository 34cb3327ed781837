#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"

struct RigData;

/// One picture file of an atlas.
struct AtlasPage {
    std::string atlas;
    std::string file;  ///< Full path.
    int width = 0, height = 0;
};

/// A picture on an atlas page. `trim` and `origin` are in units from the top left corner of its box, y down.
struct Sprite {
    std::string name;
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;  ///< Pixels of the page.
    Rect uv;
    Vec2 size{0, 0};
    Rect trim;
    Vec2 origin{0, 0};
    Insets slice;

    bool sliced() const { return slice.left + slice.top + slice.right + slice.bottom > 0; }
};

/// Finds every baked resource by name, without regard to case.
///
/// An unknown name is reported once and then reads as a blank one does: as nothing.
class Catalogue {
public:
    /// Reads the folder's catalogue.json; throws std::runtime_error with one clear line when it cannot.
    explicit Catalogue(const std::string& folder);
    ~Catalogue();

    /// Whether the name is known, as anything at all. Asking is never reported.
    bool has(std::string_view name) const;
    /// An empty name is a blank.
    const Sprite* sprite(std::string_view name) const;
    const RigData* rig(std::string_view name) const;
    /// The full path of a sound, or an empty text.
    std::string soundFile(std::string_view name) const;
    std::optional<std::string> text(std::string_view name) const;
    /// The full paths of a font and its fallbacks.
    std::vector<std::string> fontFiles(std::string_view name) const;
    const std::vector<AtlasPage>& pages() const;

    /// Hears of each unknown name. The engine sets it, and forgets what was reported before.
    void setUnknownListener(std::function<void(const std::string&)> listener) const;

private:
    struct Index;
    std::unique_ptr<Index> index_;
};
