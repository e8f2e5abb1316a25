// The JSON content files the engine has parsed, kept by path with the text each was parsed from.

#include "engine/core/parsed_files.h"

namespace velmora {

const nlohmann::json& ParsedFiles::parse(const std::filesystem::path& file, std::string text) {
    auto& kept = files_[file];
    if (kept && kept->text == text)
        return kept->document;
    auto parsed = std::make_unique<Parsed>();
    try {
        parsed->document = nlohmann::json::parse(text);
    } catch (...) {
        if (!kept)
            files_.erase(file);
        throw;
    }
    parsed->text = std::move(text);
    kept = std::move(parsed);
    return kept->document;
}

}  // namespace velmora
