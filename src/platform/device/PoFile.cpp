/*
 * Reads translation files into a flat list of terms and texts. ParsePo takes the source line by
 * line and glues quoted pieces onto the field that was opened last; ReadCatalogue does this for
 * each .po file of a language and joins the results.
 */
#include "platform/device/PoFile.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <stdexcept>

#include "base/Files.h"
#include "base/Json.h"

namespace platform {
namespace {

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack its newline, so the step is capped: for "b" it is min(2, 1), which
    // empties the text and ends the caller's loop.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return Trimmed(line);
}

}  // namespace

std::vector<PoEntry> ParsePo(std::string_view source) {
    std::vector<PoEntry> entries;
    std::string* field = nullptr;
    for (int number = 1; !source.empty(); ++number) {
        std::string_view line = TakeLine(source);
        if (line.empty() || line.starts_with('#')) continue;

        if (TakePrefix(line, "msgid ")) {
            // Growing the vector may move its entries, but `field` is set anew in the same
            // statement and so never points at an old place. The space in the prefix keeps
            // "msgid_plural" from matching.
            field = &entries.emplace_back().term;
        } else if (field && TakePrefix(line, "msgstr ")) {
            field = &entries.back().text;
        }
        // Quotes and escapes are written as in JSON.
        const auto piece = base::TryFromJson<std::string>(line);
        if (!field || !piece) throw std::runtime_error("line " + std::to_string(number) + " is not understood");
        *field += *piece;
    }
    // The header is the entry with an empty msgid.
    std::erase_if(entries, [](const PoEntry& entry) { return entry.term.empty(); });
    return entries;
}

std::vector<PoEntry> ReadCatalogue(std::string_view languageCode) {
    namespace fs = std::filesystem;
    std::vector<PoEntry> entries;
    for (const auto& item : fs::directory_iterator(fs::path(base::AssetPath("text")) / languageCode)) {
        const fs::path& file = item.path();
        if (file.extension() != ".po") continue;
        try {
            std::ranges::move(ParsePo(base::ReadFile(file).value_or("")), std::back_inserter(entries));
        } catch (const std::runtime_error& error) {
            // ParsePo knows only the line number, so the file's name is added here.
            throw std::runtime_error(file.string() + ": " + error.what());
        }
    }
    return entries;
}

}  // namespace platform
