#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// The folder that holds everything the game keeps between runs (settings
// store, save documents, notifications). By default $XDG_DATA_HOME/nightshift,
// or ~/.local/share/nightshift; a setting (the "data.folder" configuration key)
// or a test may point it anywhere else.
class DataFolder {
public:
    using EnvLookup = std::function<std::optional<std::string>(const std::string&)>;

    explicit DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

    // The default location from the environment; `override_path` wins when not
    // empty. Throws std::runtime_error when neither XDG_DATA_HOME nor HOME is set.
    static DataFolder resolve(const std::string& override_path = {}, const EnvLookup& env = {});

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path file(const std::string& name) const { return root_ / name; }

    // Creates the folder when it is missing, with each folder made 0700.
    // False with `error` set when it cannot be made or belongs to another
    // user than the one running the game. A folder of ours that other users
    // can write in is used, with `warning` saying so.
    bool ensure(std::string* error = nullptr, std::string* warning = nullptr) const;

private:
    std::filesystem::path root_;
};

}  // namespace platform
