#pragma once

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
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

// Documents we keep are flat: an object of entries, a list or two inside.
// Deeper nesting is damage, refused before parsing so that a file of nested
// brackets costs one pass over its bytes and no memory.
inline constexpr int max_json_depth = 32;

// One pass over the text outside strings: false when brackets nest deeper
// than `max_depth`. A number too large for a double (1e400) would make the
// whole file unreadable; it is rewritten as null in `rewritten` (which is
// left empty when nothing needed rewriting), so that only its own entry is
// lost and the values beside it survive.
inline bool prescan_json(const std::string& text, int max_depth, std::string& rewritten) {
    int depth = 0;
    bool in_string = false;
    std::size_t copied = 0;  // text before this is already in `rewritten`
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\') ++i;
            else if (c == '"') in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '{' || c == '[') {
            if (++depth > max_depth) return false;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t end = i + 1;
            while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' ||
                                         text[end] == 'e' || text[end] == 'E' || text[end] == '+' || text[end] == '-'))
                ++end;
            const std::string token = text.substr(i, end - i);
            char* stop = nullptr;
            const double v = std::strtod(token.c_str(), &stop);
            if (stop == token.c_str() + token.size() && !std::isfinite(v)) {
                rewritten.append(text, copied, i - copied).append("null");
                copied = end;
            }
            i = end - 1;
        }
    }
    if (copied > 0) rewritten.append(text, copied, std::string::npos);
    return true;
}

// Parses `text` read from `path` as one JSON object. Nothing when it is not
// valid JSON (any parser error: bad syntax, invalid UTF-8, a NUL byte,
// nesting past max_json_depth) or not an object; `error` then says
// where and what was expected
// ("prefs.json: line 1, column 17: expected a JSON object of settings: ...").
// A document whose too-large numbers were read as null is returned with
// `error` saying so: it was read only in part and is damaged all the same.
template <class Json = nlohmann::json>
std::optional<Json> parse_json_object(const std::string& text, const std::filesystem::path& path,
                                      const std::string& what, std::string& error) {
    std::string rewritten;
    if (!prescan_json(text, max_json_depth, rewritten)) {
        error = path.string() + ": expected " + what + ", found brackets nested deeper than " +
                std::to_string(max_json_depth);
        return std::nullopt;
    }
    try {
        Json doc = Json::parse(rewritten.empty() ? text : rewritten);
        if (doc.is_object()) {
            if (!rewritten.empty())
                error = path.string() + ": expected numbers that fit a double; those past it read as null";
            return doc;
        }
        error = path.string() + ": expected " + what + ", found " + doc.type_name();
    } catch (const nlohmann::json::exception& e) {
        // nlohmann's message reads "[json.exception.parse_error.101] parse error at line 1, column 17: ...";
        // a number too large for a double is an out_of_range error of the parser.
        std::string detail = e.what();
        if (auto at = detail.find("] "); detail.rfind("[json.exception.", 0) == 0 && at != std::string::npos)
            detail = detail.substr(at + 2);
        error = path.string() + ": expected " + what + ": " + detail;
    }
    return std::nullopt;
}

// A JSON integer that fits [lo, hi]; unsigned values past the signed range
// are refused, not wrapped.
inline bool json_int_in(const nlohmann::json& v, long long lo, long long hi, long long& out) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(hi)) return false;
        out = static_cast<long long>(u);
        return out >= lo;
    }
    if (!v.is_number_integer()) return false;
    out = v.get<long long>();
    return out >= lo && out <= hi;
}

}  // namespace platform
