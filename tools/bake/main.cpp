/*
 * Offers two commands: one bakes every kind of source into an output folder, the other draws a
 * contact sheet of one manifest. The work runs in callbacks during parsing, so failures in it and
 * in the arguments reach the same handlers.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "catalogue.hpp"
#include "contact_sheet.hpp"
#include "steps.hpp"

namespace {

using namespace bake;

void bakeAll(const fs::path& assets, const fs::path& output, const Cache& cache) {
    // All steps share one catalogue, so a name clash between them is noticed.
    Catalogue catalogue(output);
    bakeArt(assets / "art", cache, catalogue);
    bakeRigs(assets / "rigs", catalogue);
    bakeSounds(assets / "audio", cache, catalogue);
    bakeTables(assets / "tables", catalogue);
    bakeFonts(catalogue);
    // Comes last, so a step that throws leaves no new catalogue behind.
    catalogue.save();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Turns the sources under assets/ into what the game loads.");
    app.require_subcommand(1);
    // Both commands fill the same variables, which works because exactly one command is accepted.
    std::string source, output, cache = Cache::defaultFolder();
    ContactSheetOptions options;

    CLI::App* build = app.add_subcommand("build", "Bake everything");
    build->add_option("assets", source, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    build->add_option("output", output, "The folder to fill")->required();
    build->add_option("--cache", cache, "Where finished work is kept")->capture_default_str();
    // The cache is opened only here, once --cache has been read.
    build->callback([&] { bakeAll(source, output, Cache(cache)); });

    CLI::App* sheet = app.add_subcommand("sheet", "Draw a contact sheet of one manifest");
    sheet->add_option("manifest", source, "The sheet's .toml file")->required();
    sheet->add_option("png", output, "The picture to write")->required();
    sheet->add_option("--zoom", options.zoom, "Pixels a unit")->check(CLI::PositiveNumber)->capture_default_str();
    sheet->add_option("--only", options.only, "Show only the names that hold this text");
    sheet->callback([&] { drawContactSheet(source, output, options); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Requests for help arrive this way too, and exit() prints the text and picks the code.
        // This handler must precede the general one, which would also catch a ParseError.
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "bake: " << error.what() << '\n';
        return 1;
    }
}
