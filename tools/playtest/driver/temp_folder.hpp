#pragma once

#include <string>

/// A new, empty folder that is removed with everything in it when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    /// Creates the folders on the way, and returns the file's path.
    std::string write(const std::string& name, const std::string& bytes) const;
    /// Empty when there is no such file.
    std::string read(const std::string& name) const;

private:
    std::string path_;
};
