/*
 * Holds settings as a flat map from dotted key to text and converts the text to a type only when
 * asked. Loading walks the YAML tree once and fills the map; the environment is not copied then
 * but asked at each read, after the overrides and before the map. The number, duration and boolean
 * getters share one pattern: blank text gives the fallback, and text that does not parse throws
 * ConfigError naming the source that supplied it.
 */
#include "platform/config/Config.h"
#include "platform/config/LoadYaml.h"
#include "platform/fs/AtomicFile.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace platform {

namespace {

// A variable that is set but empty comes back as an empty string, not as absent, so it still hides
// the file's value.
Config::EnvLookup process_env() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* v = std::getenv(name.c_str());
        if (!v) return std::nullopt;
        return std::string(v);
    };
}

std::string at(const std::string& origin, const YAML::Mark& mark) {
    return origin + ":" + std::to_string(mark.line + 1);
}

// The cast to unsigned char matters because isspace is undefined for negative char values. Text of
// spaces only is emptied by the first erase, and the second then has nothing to remove.
std::string trim(std::string s) {
    auto not_space = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), not_space));
    s.erase(std::find_if(s.rbegin(), s.rend(), not_space).base(), s.end());
    return s;
}

}  // namespace

Config::Config() : env_(process_env()) {}
// An empty lookup, the default of both load functions, is replaced here because calling an empty
// std::function throws.
Config::Config(EnvLookup env) : env_(env ? std::move(env) : process_env()) {}

std::string Config::default_path(const std::filesystem::path& content_root) { return (content_root / "config" / "settings.yaml").string(); }

Config Config::load_file(const std::string& path, EnvLookup env) {
    // A regular file of a sane size: a pipe, a device or a folder in its
    // place is refused at once rather than waited on or read without end.
    ReadResult file = read_file(path, max_document_bytes);
    if (!file.ok()) throw ConfigError(path + ": cannot read the settings file: " + file.reason);
    return load_text(file.text, path, std::move(env));
}

Config Config::load_text(const std::string& text, const std::string& origin, EnvLookup env) {
    Config config(std::move(env));
    config.origin_ = origin;
    YAML::Node root;
    try {
        root = load_yaml(text);
    } catch (const YAML::Exception& e) {
        // Rethrown as ConfigError so that callers have one type to catch; this also covers the
        // alias limits that load_yaml enforces.
        throw ConfigError(at(origin, e.mark) + ": expected valid YAML: " + e.msg);
    }
    if (root.IsNull()) return config;  // an empty file defines nothing
    if (!root.IsMap()) throw ConfigError(at(origin, root.Mark()) + ": expected a map of settings at the top");

    // A std::function rather than auto, since the lambda calls itself by name for nested maps.
    std::function<void(const YAML::Node&, const std::string&)> walk = [&](const YAML::Node& map,
                                                                          const std::string& prefix) {
        for (const auto& item : map) {
            if (!item.first.IsScalar())
                throw ConfigError(at(origin, item.first.Mark()) + ": expected a plain key");
            const std::string name = item.first.as<std::string>();
            // A dot inside a name would make it ambiguous: a top-level "a.b" would flatten to the
            // same key as "b" inside "a".
            if (name.empty() || name.find('.') != std::string::npos)
                throw ConfigError(at(origin, item.first.Mark()) + ": expected a key without dots, got \"" + name + "\"");
            const std::string key = prefix.empty() ? name : prefix + "." + name;
            const YAML::Node& value = item.second;
            Entry entry;
            entry.line = value.Mark().line + 1;
            if (value.IsMap()) {
                // A map gets no entry of its own, only its leaves do, so "ads" is not a key when
                // "ads.sdk_key" is.
                walk(value, key);
                continue;
            }
            if (value.IsNull()) {
                entry.value.clear();
            } else if (value.IsScalar()) {
                // The raw text is kept, so a value written as yes stays "yes" until a getter
                // interprets it.
                entry.value = value.Scalar();
            } else if (value.IsSequence()) {
                entry.is_list = true;
                for (const auto& element : value) {
                    if (!element.IsScalar())
                        throw ConfigError(at(origin, element.Mark()) + ": expected a plain value in the list \"" + key + "\"");
                    entry.list.push_back(element.Scalar());
                }
            }
            // Without this check the assignment below would silently replace the earlier value.
            if (config.file_.count(key))
                throw ConfigError(at(origin, item.first.Mark()) + ": expected each setting once, \"" + key + "\" is repeated");
            config.file_[key] = std::move(entry);
        }
    };
    walk(root, "");
    return config;
}

void Config::set_override(const std::string& key, const std::string& value) { overrides_[key] = value; }

// Dots and dashes both become underscores, so "a.b", "a-b" and "a_b" all share one variable.
std::string Config::env_name(const std::string& key) {
    std::string name = "NIGHTSHIFT_";
    for (char c : key) {
        if (c == '.' || c == '-') name += '_';
        else name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

// The first source that has the key wins even if its text is empty. A list from the file is joined
// with commas, so [a, b] reads as "a,b".
std::optional<std::string> Config::get(const std::string& key) const {
    if (auto it = overrides_.find(key); it != overrides_.end()) return it->second;
    if (auto v = env_(env_name(key))) return *v;
    if (auto it = file_.find(key); it != file_.end()) {
        if (!it->second.is_list) return it->second.value;
        std::string joined;
        for (std::size_t i = 0; i < it->second.list.size(); ++i) joined += (i ? "," : "") + it->second.list[i];
        return joined;
    }
    return std::nullopt;
}

std::string Config::get_or(const std::string& key, const std::string& fallback) const {
    auto v = get(key);
    return v ? *v : fallback;
}

// Checks the sources in the same order as get, so an error points at the one whose value was used.
// Keep the two in step.
std::string Config::where(const std::string& key) const {
    if (overrides_.count(key)) return "command-line override of \"" + key + "\"";
    if (env_(env_name(key))) return "environment variable " + env_name(key);
    if (auto it = file_.find(key); it != file_.end()) return origin_ + ":" + std::to_string(it->second.line);
    return (origin_.empty() ? std::string("settings") : origin_);
}

// An empty value counts as missing. The text is not trimmed, so one made of spaces passes.
std::string Config::require(const std::string& key) const {
    auto v = get(key);
    if (!v || v->empty())
        throw ConfigError(where(key) + ": expected a value for the setting \"" + key + "\" (or " + env_name(key) + ")");
    return *v;
}

double Config::get_number(const std::string& key, double fallback) const {
    auto v = get(key);
    if (!v || trim(*v).empty()) return fallback;
    const std::string s = trim(*v);
    double out = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The parse must consume the whole text, so "12abc" is refused. from_chars also accepts "inf"
    // and "nan", which the isfinite test turns away.
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(out))
        throw ConfigError(where(key) + ": expected a number for \"" + key + "\", got \"" + *v + "\"");
    return out;
}

namespace {

constexpr double max_seconds = 86400;

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A duration as text; nothing unless it is a finite number in (0, max_seconds].
std::optional<double> parse_seconds(const std::string& text) {
    const std::string s = trim(text);
    double out = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // "1.5" and "86400" pass; "0", "-5", "86401" and "2s" do not.
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(out) || out <= 0 ||
        out > max_seconds)
        return std::nullopt;
    return out;
}

std::string seconds_expected(const std::string& key, const std::string& value) {
    return "expected a number for \"" + key + "\" (seconds above 0, at most " +
           std::to_string(static_cast<int>(max_seconds)) + "), got \"" + value + "\"";
}

}  // namespace

// The fallback is returned as given, without the range check.
double Config::get_seconds(const std::string& key, double fallback) const {
    auto v = get(key);
    if (!v || trim(*v).empty()) return fallback;
    auto s = parse_seconds(*v);
    if (!s) throw ConfigError(where(key) + ": " + seconds_expected(key, *v));
    return *s;
}

// set_override does not call this, so a caller that wants the check must make it first. Only the
// "_seconds" suffix brings a check of the value; other keys take any text here, and a bad number
// shows up when it is read.
std::string Config::check_override(const std::string& key, const std::string& value) const {
    if (!file_.count(key)) {
        std::string known;
        for (const auto& [k, e] : file_) known += (known.empty() ? "" : ", ") + k;
        return "unknown setting \"" + key + "\" (expected one of " + known + ")";
    }
    if (ends_with(key, "_seconds") && !parse_seconds(value)) return seconds_expected(key, value);
    return {};
}

bool Config::get_bool(const std::string& key, bool fallback) const {
    auto v = get(key);
    if (!v || trim(*v).empty()) return fallback;
    std::string s = trim(*v);
    // Lower-casing first lets "True" and "ON" match the words below.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    if (s == "true" || s == "yes" || s == "on" || s == "1") return true;
    if (s == "false" || s == "no" || s == "off" || s == "0") return false;
    throw ConfigError(where(key) + ": expected true or false for \"" + key + "\", got \"" + *v + "\"");
}

// A YAML list is returned as written, so an element may contain a comma or be empty. Text from the
// other sources is split and trimmed, and blank parts are dropped: "a, ,b" gives "a" and "b". An
// empty override therefore yields an empty list and hides the file's.
std::vector<std::string> Config::get_list(const std::string& key) const {
    auto split = [](const std::string& s) {
        std::vector<std::string> out;
        std::string part;
        std::stringstream ss(s);
        while (std::getline(ss, part, ',')) {
            part = trim(part);
            if (!part.empty()) out.push_back(part);
        }
        return out;
    };
    if (auto it = overrides_.find(key); it != overrides_.end()) return split(it->second);
    if (auto v = env_(env_name(key))) return split(*v);
    if (auto it = file_.find(key); it != file_.end()) {
        if (it->second.is_list) return it->second.list;
        return split(it->second.value);
    }
    return {};
}

std::vector<std::string> Config::keys() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : file_) out.push_back(k);
    return out;
}

}  // namespace platform
