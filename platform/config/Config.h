#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// A configuration error: the message names the file, the line and what was expected.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game's settings (ad SDK key, ad-unit identifiers, store identifiers,
// probe address, data folder) from content/config/settings.yaml. Nested maps
// are flattened to dotted keys ("ads.sdk_key"). A value is looked up, first
// match wins, in: overrides set from the command line (`set_override`), the
// environment (NIGHTSHIFT_ + the key in upper case with dots as underscores,
// NIGHTSHIFT_ADS_SDK_KEY), then the file.
class Config {
public:
    using EnvLookup = std::function<std::optional<std::string>(const std::string&)>;

    Config();  // empty; reads the process environment
    explicit Config(EnvLookup env);

    // Parses a YAML file; throws ConfigError ("file:line: expected ...").
    static Config load_file(const std::string& path, EnvLookup env = {});
    // Parses YAML text; `origin` names it in error messages.
    static Config load_text(const std::string& text, const std::string& origin, EnvLookup env = {});

    // The settings file of a content folder.
    static std::string default_path(const std::filesystem::path& content_root);

    // Command-line override of one key (also for keys that the file lacks).
    void set_override(const std::string& key, const std::string& value);

    std::optional<std::string> get(const std::string& key) const;
    std::string get_or(const std::string& key, const std::string& fallback) const;
    // Throws ConfigError naming the key and where it was expected.
    std::string require(const std::string& key) const;
    // A number; throws ConfigError when the value is present but not a number.
    double get_number(const std::string& key, double fallback) const;
    bool get_bool(const std::string& key, bool fallback) const;
    // A duration in seconds: a finite number above 0 and at most a day;
    // throws ConfigError otherwise (nan, -5, "soon").
    double get_seconds(const std::string& key, double fallback) const;

    // Why `value` cannot override `key` ("" when it can): the key must be one
    // the settings file defines, and a "*_seconds" key takes a duration as
    // get_seconds does.
    std::string check_override(const std::string& key, const std::string& value) const;
    // A YAML sequence of scalars; an override or environment value is split at commas.
    std::vector<std::string> get_list(const std::string& key) const;

    // The environment variable that overrides `key`.
    static std::string env_name(const std::string& key);

    // Every key the file defines, sorted.
    std::vector<std::string> keys() const;

private:
    struct Entry {
        std::string value;
        std::vector<std::string> list;
        bool is_list = false;
        int line = 0;
    };
    std::string where(const std::string& key) const;

    EnvLookup env_;
    std::string origin_;
    std::map<std::string, Entry> file_;
    std::map<std::string, std::string> overrides_;
};

}  // namespace platform
