// Builds the content packages of a content folder and their manifest:
//   pack <content-folder> <packages-config.asset.json> <output-folder> [--version V]... [--reports FOLDER]
//        [--tables FOLDER] [--offers FOLDER]
// The bundles and "files.manifest" go to the output folder, the asset reports to FOLDER (default
// "<output-folder>/reports"). With --tables the configuration tables are imported from the CSV sheets of FOLDER
// ("<SheetKind>.csv") and packed as the asset "MetagameData" of the content package "default"; a sheet that fails
// to import fails the pack. With --offers the offer, offer items and product tables are imported the same way from
// the sheets of FOLDER ("<Table>.csv") and packed as the assets "Offers/<Table>". See
// services/bundles/ContentPackagesBuilder.h for how content is cut.
#include "data/tables/Registration.h"
#include "data/import/MetagameDataImport.h"
#include "metagame/offers/OffersSheetsImport.h"
#include "metagame/offers/Registration.h"
#include "services/bundles/ContentPackagesBuilder.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Options {
    std::filesystem::path content;
    std::filesystem::path config;
    std::filesystem::path output;
    std::filesystem::path reports;
    std::filesystem::path tables;
    std::filesystem::path offers;
    std::vector<std::string> versions;
};

bool Parse(int argc, char** argv, Options& options) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if ((argument == "--version" || argument == "--reports" || argument == "--tables" || argument == "--offers") &&
            i + 1 < argc) {
            if (argument == "--version")
                options.versions.emplace_back(argv[++i]);
            else if (argument == "--reports")
                options.reports = argv[++i];
            else if (argument == "--offers")
                options.offers = argv[++i];
            else
                options.tables = argv[++i];
        } else if (argument.starts_with("--")) {
            return false;
        } else {
            positional.push_back(argument);
        }
    }
    if (positional.size() != 3)
        return false;
    options.content = positional[0];
    options.config = positional[1];
    options.output = positional[2];
    if (options.reports.empty())
        options.reports = options.output / "reports";
    return true;
}

} // namespace

int main(int argc, char** argv) {
    using namespace Halvo::ContentPackages;
    Options options;
    if (!Parse(argc, argv, options)) {
        std::cerr << "usage: pack <content-folder> <packages-config.asset.json> <output-folder> [--version V]... "
                     "[--reports FOLDER] [--tables FOLDER] [--offers FOLDER]\n";
        return 2;
    }
    Metagame::MetagameTablesData::RegisterTypes();
    Metagame::Offers::RegisterTypes();
    ContentPackagesConfig config;
    LogContentPackagesProgress progress;
    ContentPackagesBuilder builder(config, progress);
    if (!options.tables.empty()) {
        using Metagame::MetagameTablesData::Import::MetagameDataImport;
        auto imported = MetagameDataImport::Import(options.tables);
        if (!imported.Ok()) {
            std::cerr << "pack: " << imported.message() << '\n';
            return 1;
        }
        const auto& report = imported.value().report;
        builder.AddGeneratedFile(std::string(MetagameDataImport::AssetName) + ".asset.json",
                                 MetagameDataImport::AssetText(*imported.value().data));
        std::cout << "pack: " << MetagameDataImport::AssetName << " from " << options.tables.string() << ", "
                  << report.missingSheets.size() << " sheets missing, " << report.unknownColumns.size()
                  << " unknown columns\n";
    }
    if (!options.offers.empty()) {
        using Metagame::Offers::OffersSheetsImport;
        auto imported = OffersSheetsImport::Import(options.offers);
        if (!imported.Ok()) {
            std::cerr << "pack: " << imported.message() << '\n';
            return 1;
        }
        for (auto& [path, text] : OffersSheetsImport::AssetFiles(imported.value()))
            builder.AddGeneratedFile(path, std::move(text));
        std::cout << "pack: offer tables from " << options.offers.string() << ", "
                  << imported.value().report.unknownColumns.size() << " unknown columns\n";
    }
    std::string error;
    if (!config.LoadFile(options.config, error) || !builder.SetAssetBundles(options.content, error) ||
        !builder.Write(options.output, options.reports, options.versions, error)) {
        std::cerr << "pack: " << error << '\n';
        return 1;
    }
    const auto& manifest = builder.manifest();
    std::cout << "pack: " << (options.output / ContentPackagesBuilder::ManifestName).string() << ": "
              << manifest.files().size() << " bundles, " << manifest.scenes().size() << " with scenes\n";
    return 0;
}
