#pragma once

#include <string>
#include <vector>

class Catalogue;

namespace platform {

/// The files of the atlas pages, opened as soon as the catalogue has been read and held for as long as it is.
///
/// Baking the assets again while the game runs puts new files in their places, and may pack every sprite somewhere
/// else. A page that is released with its scene and loaded again later is read from the file that was opened, so it
/// still holds the sprites where the catalogue says they are.
class PageFiles {
public:
    explicit PageFiles(const Catalogue& catalogue);
    ~PageFiles();
    PageFiles(const PageFiles&) = delete;
    PageFiles& operator=(const PageFiles&) = delete;

    /// The whole file of a page, or throws std::runtime_error. Any thread may call it, at the same time as others.
    std::string read(int page) const;

private:
    struct File {
        std::string path;
        int descriptor;
    };
    std::vector<File> files_;
};

}  // namespace platform
