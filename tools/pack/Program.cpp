// Builds a content package from a folder: pack <input-folder> <output.zip> [--name NAME] [--depends a,b]
// The package name defaults to the output file's name without extension.
#include "platform/bundles/PackageWriter.h"

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Options {
    std::filesystem::path input;
    std::filesystem::path output;
    std::string name;
    std::vector<std::string> depends;
};

bool Parse(int argc, char** argv, Options& options) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if ((argument == "--name" || argument == "--depends") && i + 1 < argc) {
            std::string value = argv[++i];
            if (argument == "--name") {
                options.name = value;
                continue;
            }
            std::stringstream list(value);
            for (std::string item; std::getline(list, item, ',');)
                if (!item.empty())
                    options.depends.push_back(item);
        } else if (argument.starts_with("--")) {
            return false;
        } else {
            positional.push_back(argument);
        }
    }
    if (positional.size() != 2)
        return false;
    options.input = positional[0];
    options.output = positional[1];
    if (options.name.empty())
        options.name = options.output.stem().string();
    return !options.name.empty();
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::cerr << "usage: pack <input-folder> <output.zip> [--name NAME] [--depends a,b]\n";
        return 2;
    }
    Engine::PackageWriter writer(options.name);
    for (const std::string& package : options.depends)
        writer.AddDependency(package);
    std::string error;
    if (!writer.AddFolder(options.input, error) || !writer.Write(options.output, error)) {
        std::cerr << "pack: " << error << '\n';
        return 1;
    }
    std::cout << "pack: " << options.output.string() << ": package '" << options.name << "', "
              << writer.index().assets.size() << " assets, " << writer.index().scenes.size() << " scenes\n";
    return 0;
}
