#include "framework/profile/save_store.hpp"

#include <filesystem>

#include "engine/log.hpp"
#include "framework/profile/file_utils.hpp"
#include "framework/profile/save_streams.hpp"

namespace fs = std::filesystem;

namespace {

/// The bytes of the file, if there is one.
std::optional<std::string> readIfPresent(const std::string& path) {
    try {
        return FileUtils::readIfPresent(path);
    } catch (const std::system_error& failure) {
        throw SaveUnreadable(failure.what());
    }
}

/// Whether `reader` took the bytes.
bool accepts(const SaveStore::Reader& reader, const std::string& bytes, const std::string& path) {
    try {
        reader(bytes);
        return true;
    } catch (const SaveError& error) {
        logError("Cannot load {}: {}", path, error.what());
        return false;
    }
}

/// Gives a file a second name. The first is never missing meanwhile, which would look like a new player.
void duplicate(const std::string& from, const std::string& to) {
    std::error_code noLinks;
    fs::create_hard_link(from, to, noLinks);
    if (noLinks) fs::copy_file(from, to);
}

}  // namespace

SaveStore::Outcome SaveStore::load(const Reader& reader) const {
    std::error_code error;
    fs::create_directories(fs::path(m_path).parent_path(), error);
    const std::optional<std::string> bytes = readIfPresent(m_path);
    if (!bytes) return Outcome::none;
    if (accepts(reader, *bytes, m_path)) return Outcome::loaded;

    std::optional<std::string> previous = readIfPresent(previousPath());
    if (previous && !accepts(reader, *previous, previousPath())) previous.reset();
    try {
        keepDamagedFile();
        if (previous) {
            FileUtils::CreateFileWithBinary(m_path, *previous);
        } else {
            fs::remove(m_path);
        }
    } catch (const std::system_error& failure) {
        logError("Cannot put the damaged save aside: {}", failure.what());
    }
    return previous ? Outcome::recovered : Outcome::lost;
}

void SaveStore::save(const std::string& bytes) const {
    // The previous copy is only a courtesy: failing to keep it must not cost the save itself.
    try {
        if (fs::exists(m_path)) keepAsPrevious();
    } catch (const std::system_error& failure) {
        logWarning("Cannot keep the previous save: {}", failure.what());
    }
    FileUtils::CreateFileWithBinary(m_path, bytes);
}

void SaveStore::keepDamagedFile() const {
    std::string name = m_path + ".damaged";
    for (int number = 2; fs::exists(name); ++number) name = m_path + ".damaged-" + std::to_string(number);
    duplicate(m_path, name);
}

void SaveStore::keepAsPrevious() const {
    const std::string draft = previousPath() + ".new";
    fs::remove(draft);
    duplicate(m_path, draft);
    fs::rename(draft, previousPath());
    fs::remove(draft);  // A rename between two names of one file leaves both.
}
