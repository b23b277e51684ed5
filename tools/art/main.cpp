/*
 * Builds a command line with four subcommands, of which a run takes exactly one, opens the sheet
 * it names through one shared library, and then writes the output. The subcommands store their
 * arguments in the same local variables, so the code after the parse needs only to ask which of
 * them was given. Exceptions from opening, drawing or saving end as one line on stderr and exit
 * code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "atlas.h"
#include "contact_sheet.h"
#include "library.h"

int main(int argc, char** argv) {
    std::string source, output, depfile, id;
    std::vector<std::string> prefixes;
    std::vector<double> densities{1};
    // Only `picture` changes these options; crop is on from the start and has no flag.
    art::DrawOptions options{.crop = true};

    CLI::App app("Turns Kiro's SVG sheets into textures and pictures.");
    app.require_subcommand(1);
    // CLI11 holds references to the captured variables and fills them during the parse, so they
    // must outlive it. Positional arguments fill in the order they are added: sheet and output
    // come before whatever a subcommand adds to the command returned here.
    auto addCommand = [&](const char* name, const char* description) {
        CLI::App* command = app.add_subcommand(name, description);
        command->add_option("sheet", source, "The SVG file")->required();
        command->add_option("output", output, "The file to write")->required();
        command->add_option("--depfile", depfile, "Where to list the files that were read");
        return command;
    };
    CLI::App* atlas = addCommand("atlas", "Packs a sheet's symbols into a texture atlas");
    atlas->add_option("--densities", densities, "Also makes the atlas at these multiples of its texels");
    CLI::App* contactSheet = addCommand("sheet", "Makes a labelled contact sheet");
    contactSheet->add_option("prefixes", prefixes, "Show only the ids that start like this");
    CLI::App* picture = addCommand("picture", "Draws one symbol as a PNG or JPEG, cropped to cover it");
    picture->add_option("id", id, "The symbol")->required();
    picture->add_option("width", options.width, "In pixels")->required();
    picture->add_option("height", options.height, "In pixels")->required();
    picture->add_flag("--crisp", options.crisp, "No anti-aliasing");
    picture->add_option("--hide", options.hide, "Leave out the elements of these classes");
    picture->add_option("--show", options.show, "Draw the hidden elements of these classes");
    CLI::App* standalone = addCommand("svg", "Writes one symbol as an SVG file of its own");
    standalone->add_option("id", id, "The symbol")->required();
    // Returns from main on bad arguments and on --help, so neither creates a folder.
    CLI11_PARSE(app, argc, argv);

    try {
        art::Library library(ASSET_SOURCES);
        const art::Sheet& sheet = library.Open(source);
        for (const std::string& file : {output, depfile}) {
            // An empty name means that --depfile was not given. A bare name such as "out.png" has
            // an empty parent path; making it absolute first yields the current folder.
            if (!file.empty())
                std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
        }
        if (atlas->parsed()) art::WriteAtlas(library, sheet, output, densities);
        if (contactSheet->parsed()) art::ContactSheet(library, sheet, prefixes).Save(output);
        if (picture->parsed()) library.Draw(sheet, sheet.SymbolNamed(id), options).Save(output);
        if (standalone->parsed()) library.SaveStandalone(sheet, sheet.SymbolNamed(id), output);
        // Comes last, after the work above has had the library read what it needs.
        if (!depfile.empty()) library.WriteDependencies(depfile, output);
    } catch (const std::exception& error) {
        fmt::print(stderr, "kiro-art: {}\n", error.what());
        return 1;
    }
}
