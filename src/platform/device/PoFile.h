#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct PoEntry {
    std::string term;
    std::string text;
};

/// The entries of a gettext catalogue, without its header. Contexts and plural forms are not used here: like anything
/// else that is not understood they throw, naming the line.
std::vector<PoEntry> ParsePo(std::string_view source);

/// The entries of every file in assets/text/<languageCode>/.
std::vector<PoEntry> ReadCatalogue(std::string_view languageCode);

}  // namespace platform
