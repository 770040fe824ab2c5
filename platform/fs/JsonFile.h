#pragma once

#include <charconv>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// The shortest decimal that reads back as the same float, as a double, so
// that 0.4f is stored in JSON as 0.4 and not as 0.4000000059604645.
inline double float_as_decimal(float f) {
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, f);
    double d = f;
    if (ec == std::errc()) std::from_chars(buf, ptr, d);
    return d;
}

// Parses `text` read from `path` as one JSON object. Nothing when it is not
// valid JSON or not an object; `error` then says where and what was expected
// ("prefs.json: line 1, column 17: expected a JSON object of settings: ...").
template <class Json = nlohmann::json>
std::optional<Json> parse_json_object(const std::string& text, const std::filesystem::path& path,
                                      const std::string& what, std::string& error) {
    try {
        Json doc = Json::parse(text);
        if (doc.is_object()) return doc;
        error = path.string() + ": expected " + what + ", found " + doc.type_name();
    } catch (const nlohmann::json::parse_error& e) {
        // nlohmann's message reads "[json.exception.parse_error.101] parse error at line 1, column 17: ..."
        std::string detail = e.what();
        if (auto at = detail.find("parse error"); at != std::string::npos) detail = detail.substr(at);
        error = path.string() + ": expected " + what + ": " + detail;
    }
    return std::nullopt;
}

}  // namespace platform
