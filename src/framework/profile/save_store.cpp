#include "framework/profile/save_store.hpp"

#include <filesystem>

#include "engine/log.hpp"
#include "framework/profile/save_streams.hpp"
#include "platform/file_utils.hpp"

namespace fs = std::filesystem;

namespace {

/// What a file holds for `reader`.
enum class Found { nothing, sound, damaged };

Found look(const SaveStore::Reader& reader, const std::string& path, std::string& bytes) {
    try {
        std::optional<std::string> file = FileUtils::readIfPresent(path, maxSaveBytes);
        if (!file) return Found::nothing;
        bytes = std::move(*file);
    } catch (const FileTooLarge& failure) {
        logError("Cannot load a save: {}", failure.what());
        return Found::damaged;
    } catch (const std::system_error& failure) {
        throw SaveUnreadable(failure.what());
    }
    try {
        reader(bytes);
        return Found::sound;
    } catch (const SaveError& error) {
        logError("Cannot load {}: {}", path, error.what());
        return Found::damaged;
    }
}

}  // namespace

SaveStore::Outcome SaveStore::load(const Reader& reader) const {
    std::error_code error;
    fs::create_directories(fs::path(m_path).parent_path(), error);
    std::string saveBytes, previousBytes;
    const Found save = look(reader, m_path, saveBytes);
    // A save that has gone, deleted by hand or by a tool, is missed as much as a damaged one.
    const Found previous = save == Found::sound ? Found::nothing : look(reader, previousPath(), previousBytes);
    // The game holds the data folder, so a draft here is one that a write which was cut short left behind.
    FileUtils::removeDraft(m_path);
    FileUtils::removeDraft(previousPath());
    if (save == Found::sound) return Outcome::loaded;
    if (save == Found::nothing && previous == Found::nothing) return Outcome::none;
    try {
        if (save == Found::damaged) FileUtils::keepDamaged(m_path);
        if (previous == Found::sound) {
            FileUtils::CreateFileWithBinary(m_path, previousBytes);
        } else if (save == Found::damaged) {
            fs::remove(m_path);
        } else {
            // Only the previous copy was there, and it is damaged: it goes aside too, so that no later save takes it.
            FileUtils::keepDamaged(previousPath());
            fs::remove(previousPath());
        }
    } catch (const std::exception& failure) {
        logError("Cannot put the files of the save in order: {}", failure.what());
    }
    if (previous != Found::sound) return Outcome::lost;
    return save == Found::damaged ? Outcome::recovered : Outcome::restored;
}

void SaveStore::save(const std::string& bytes) const {
    // The previous copy is only a courtesy: failing to keep it must not cost the save itself.
    try {
        if (fs::exists(m_path)) keepAsPrevious();
    } catch (const std::system_error& failure) {
        FileUtils::removeDraft(previousPath());
        logWarning("Cannot keep the previous save: {}", failure.what());
    }
    FileUtils::CreateFileWithBinary(m_path, bytes);
}

void SaveStore::keepAsPrevious() const {
    const std::string draft = FileUtils::draftOf(previousPath());
    fs::remove(draft);
    // A second name, so that the save is never missing meanwhile, which would look like a new player.
    FileUtils::duplicate(m_path, draft);
    fs::rename(draft, previousPath());
    fs::remove(draft);  // A rename between two names of one file leaves both.
}
