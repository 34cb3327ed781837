#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// A failure whose message already names the file to mend.
class SourceError : public std::runtime_error {
public:
    SourceError(const fs::path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem) {}
};

/// Runs `work`, laying whatever goes wrong in it at the door of `file`.
template <class Work>
auto blaming(const fs::path& file, Work work) {
    try {
        return work();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        throw SourceError(file, error.what());
    }
}

std::string readFile(const fs::path& file);

/// Replaces the file in one step, so that no reader ever sees half of it.
void writeFile(const fs::path& file, std::string_view bytes);

/// The files with this extension anywhere below `folder`, sorted; none if there is no such folder.
std::vector<fs::path> findFiles(const fs::path& folder, std::string_view extension);

/// The path of `file` below `folder`, without its extension.
std::string resourceName(const fs::path& file, const fs::path& folder);

/// Keeps empty pieces.
std::vector<std::string> split(std::string_view text, char separator);
std::vector<std::string> words(const std::string& text);
std::string lowerCase(std::string text);
std::string digest(std::string_view bytes);

/// Calls `work` with every index below `count`, on all cores. Throws the failure of the lowest index.
void inParallel(size_t count, const std::function<void(size_t)>& work);

/// Keeps the results of slow work under a hash of all that went into them. Builds may share one at the same time.
class Cache {
public:
    explicit Cache(fs::path folder) : folder_(std::move(folder)) {}
    static fs::path defaultFolder();

    std::string fetch(const std::string& inputs, const std::function<std::string()>& make) const;

private:
    fs::path folder_;
};

}  // namespace bake
