/*
 * Reads, writes and finds files, splits and hashes text, runs work in parallel and caches results.
 * The cache builds on the others: it names its files by digest and relies on writeFile to publish
 * each result whole.
 */
#include "support.hpp"

#include <glib.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace bake {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SourceError(file, "cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(fs::absolute(file).parent_path());
    // The draft lies beside its target, as a rename cannot cross file systems, and its random
    // number keeps writers of the same file apart.
    const fs::path draft = file.string() + "." + std::to_string(g_random_int());
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    out.close();
    // Tested after closing, since the last buffered bytes are written only then.
    if (!out) throw SourceError(file, "cannot be written");
    fs::rename(draft, file);
}

std::vector<fs::path> findFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directories list their entries in no set order; sorting makes every bake run alike.
    std::ranges::sort(files);
    return files;
}

std::string resourceName(const fs::path& file, const fs::path& folder) {
    return file.lexically_relative(folder).replace_extension().generic_string();
}

std::vector<std::string> split(std::string_view text, char separator) {
    // One piece exists from the start, so an empty text gives one empty piece, and "a," split at
    // commas gives two.
    std::vector<std::string> pieces(1);
    for (char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), g_ascii_tolower);
    return text;
}

std::string digest(std::string_view bytes) {
    // The length is passed so that bytes behind a zero byte count too.
    char* hex = g_compute_checksum_for_string(G_CHECKSUM_SHA1, bytes.data(), std::ssize(bytes));
    std::string result = hex;
    g_free(hex);
    return result;
}

void inParallel(size_t count, const std::function<void(size_t)>& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        // Each index is claimed by exactly one thread, which alone writes its place in the
        // failures, so no lock is needed. Exceptions are caught here because one that leaves a
        // thread ends the program. The other indices are still worked through after a failure.
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };
    // The number of cores may be reported as 0 when it is unknown.
    std::vector<std::thread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& thread : threads) thread = std::thread(drain);
    for (auto& thread : threads) thread.join();
    for (const auto& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

fs::path Cache::defaultFolder() {
    return fs::path(g_get_user_cache_dir()) / "marivend-bake";
}

std::string Cache::fetch(const std::string& inputs, const std::function<std::string()>& make) const {
    const std::string key = digest(inputs);
    const fs::path file = folder_ / key.substr(0, 2) / key.substr(2);
    // An empty file counts as a miss, so an empty result is made anew at each call. If making it
    // throws, nothing is stored.
    if (fs::exists(file) && fs::file_size(file) > 0) return readFile(file);
    std::string result = make();
    writeFile(file, result);
    return result;
}

}  // namespace bake
