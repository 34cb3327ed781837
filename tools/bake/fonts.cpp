/*
 * Copies two installed fonts into the output and enters them as one list, Latin first.
 */
#include "catalogue.hpp"
#include "steps.hpp"

namespace bake {
namespace {

/// Distributions sort their fonts into different folders.
fs::path findFont(const fs::path& name, const std::string& package) {
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        for (const fs::path& file : findFiles(root, name.extension().string())) {
            // The first match ends the search, so /usr/share is preferred to /usr/local/share.
            if (file.filename() == name) return file;
        }
    }
    throw SourceError(name, "not found; install " + package);
}

}  // namespace

void bakeFonts(Catalogue& catalogue) {
    const fs::path latin = findFont("Dosis-ExtraBold.otf", "fonts-dosis");
    const fs::path chinese = findFont("wqy-microhei.ttc", "fonts-wqy-microhei");
    const auto files = nlohmann::json::array(
        {catalogue.store("fonts/latin.otf", readFile(latin)), catalogue.store("fonts/chinese.ttc", readFile(chinese))});
    // A single entry holds both files, and the Latin one stands as its source if the name clashes.
    catalogue.add("fonts", "copy_hanzi", files, latin);
}

}  // namespace bake
