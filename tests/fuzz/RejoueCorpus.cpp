// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// Runs a fuzzer's checks once on every input of its corpus, without libFuzzer: the corpus becomes a regression test
// that any compiler builds, and an input that once broke an invariant keeps guarding against its return.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    std::vector<std::filesystem::path> entrees;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path chemin = argv[i];
        if (std::filesystem::is_directory(chemin)) {
            for (const auto& fichier : std::filesystem::directory_iterator(chemin))
                if (fichier.is_regular_file())
                    entrees.push_back(fichier.path());
        } else {
            entrees.push_back(chemin);
        }
    }
    if (entrees.empty()) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER_OR_FILE...: no input found\n", argv[0]);
        return 2;
    }
    for (const auto& chemin : entrees) {
        std::ifstream fichier(chemin, std::ios::binary);
        if (!fichier) {
            std::fprintf(stderr, "cannot read %s\n", chemin.c_str());
            return 2;
        }
        const std::string octets { std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>() };
        std::fprintf(stderr, "%s\n", chemin.filename().c_str()); // the culprit, should an invariant abort
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(octets.data()), octets.size());
    }
    std::printf("%zu inputs, every invariant held\n", entrees.size());
    return 0;
}
