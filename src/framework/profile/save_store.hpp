#pragma once

#include <functional>
#include <stdexcept>
#include <string>

/// A save that is there but cannot be read. Unlike a damaged one, it is neither set aside nor replaced.
struct SaveUnreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps the save file, and beside it the previous good one to fall back on.
class SaveStore {
public:
    enum class Outcome {
        none,  ///< There is no save yet.
        loaded,
        recovered,  ///< The save was damaged, and the previous one has taken its place.
        restored,   ///< The save was missing, and the previous one has taken its place.
        lost,       ///< The save was damaged, and there is no other.
    };
    /// Takes the bytes of a save, or throws SaveError and leaves everything as it was.
    using Reader = std::function<void(const std::string& bytes)>;

    explicit SaveStore(std::string path) : m_path(std::move(path)) {}

    /// Hands the newest sound save to `reader`. A damaged one is kept under another name, and so is one too long to
    /// be a save, which is not read. Drafts left behind are removed. Throws SaveUnreadable, a link to nowhere
    /// included, and then every file is as it was.
    Outcome load(const Reader& reader) const;
    /// Keeps the old file as the previous one where it can. Throws std::system_error, and then the old file is still
    /// whole.
    void save(const std::string& bytes) const;

private:
    std::string previousPath() const { return m_path + ".previous"; }
    void keepAsPrevious() const;

    std::string m_path;
};
