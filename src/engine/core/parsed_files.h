// The JSON content files the engine has parsed, kept by path with the text each was parsed from.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace velmora {

// The JSON content files the engine has parsed, kept by path with the text each was parsed from.
// A scene load reads its files again and takes the kept document while the text is unchanged, so
// the ward, loaded again for every night, is parsed once a run; a file edited on disk is parsed anew.
class ParsedFiles {
public:
    // The document of `text`, the contents of `file`. Throws what nlohmann::json::parse throws on
    // malformed text, and keeps nothing then.
    const nlohmann::json& parse(const std::filesystem::path& file, std::string text);

private:
    struct Parsed {
        std::string text;
        nlohmann::json document;
    };
    std::map<std::filesystem::path, std::unique_ptr<Parsed>> files_;
};

}  // namespace velmora
