/*
 * Checks how settings are found, in the order override, environment, file, and what the errors
 * say. Each Config gets its environment as a lookup function, so variables set on the machine
 * cannot change a result. Malformed YAML fails while loading, but a value of the wrong kind fails
 * only when a typed getter or require() asks for it.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/config/Config.h"

using namespace platform;

namespace {

Config::EnvLookup fake_env(std::map<std::string, std::string> vars) {
    // Copies the map, because Config keeps using the lookup after fake_env() has returned.
    return [vars](const std::string& name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

}  // namespace

TEST(Config, ShippedSettingsHoldEveryKeyTheGameNeeds) {
    Config c = Config::load_file(Config::default_path(NIGHTSHIFT_CONTENT_DIR), fake_env({}));
    const std::string sdk = c.require("ads.sdk_key");
    EXPECT_EQ(sdk.size(), 86u);
    for (const char* key : {"ads.interstitial_unit", "ads.rewarded_unit", "ads.banner_unit", "ads.mrec_unit",
                            "ads.level_start_unit", "ads.level_win_unit", "ads.level_loss_unit"}) {
        const std::string unit = c.require(key);
        EXPECT_EQ(unit.size(), 16u) << key;
        // Together with the size check this pins a unit to exactly 16 hexadecimal digits, so a
        // stray space or a cut-off value is caught.
        EXPECT_EQ(unit.find_first_not_of("0123456789abcdefABCDEF"), std::string::npos) << key;
    }
    EXPECT_GE(c.get_list("ads.mid_play_units").size(), 2u);
    EXPECT_FALSE(c.require("store.package_id").empty());
    EXPECT_FALSE(c.require("probe.url").empty());
    EXPECT_GT(c.get_number("probe.timeout_seconds", 0), 0);
    EXPECT_EQ(c.get("data.folder"), "");
}

TEST(Config, CommandLineBeatsEnvironmentBeatsFile) {
    const std::string yaml = "ads:\n  sdk_key: from-file\n  mid_play_units: [a, b]\nprobe:\n  url: http://file\n";
    Config c = Config::load_text(yaml, "t.yaml",
                                 fake_env({{"NIGHTSHIFT_ADS_SDK_KEY", "from-env"}, {"NIGHTSHIFT_DATA_FOLDER", "/d"},
                                           {"NIGHTSHIFT_ADS_MID_PLAY_UNITS", "x, y ,z"}}));
    EXPECT_EQ(c.get("ads.sdk_key"), "from-env");
    EXPECT_EQ(c.get("probe.url"), "http://file");
    EXPECT_EQ(c.get("data.folder"), "/d");  // the environment may give keys the file lacks
    // The variable replaces the whole list instead of adding to it. It is split at commas and
    // trimmed, so "x, y ,z" gives three clean items.
    EXPECT_EQ(c.get_list("ads.mid_play_units"), (std::vector<std::string>{"x", "y", "z"}));
    c.set_override("ads.sdk_key", "from-cli");
    EXPECT_EQ(c.get("ads.sdk_key"), "from-cli");
    EXPECT_FALSE(c.get("ads.nothing").has_value());
    // The name is the prefix plus the key in capitals with the dot turned into an underscore.
    EXPECT_EQ(Config::env_name("probe.timeout_seconds"), "NIGHTSHIFT_PROBE_TIMEOUT_SECONDS");
}

TEST(Config, ErrorsNameFileLineAndWhatWasExpected) {
    struct Case {
        const char* yaml;
        const char* expect;  // part of the message
    };
    const Case cases[] = {
        {"ads:\n  sdk_key: [unclosed\n", "bad.yaml:"},
        {"- a\n- b\n", "bad.yaml:1: expected a map"},
        {"ads:\n  sdk_key: a\n  sdk_key: b\n", "repeated"},
        {"ads:\n  units: [[1]]\n", "bad.yaml:2: expected a plain value"},
    };
    for (const Case& c : cases) {
        try {
            Config::load_text(c.yaml, "bad.yaml", fake_env({}));
            // Reached only when loading did not throw, so a row that is wrongly accepted fails the
            // test instead of passing silently.
            ADD_FAILURE() << "no error for: " << c.yaml;
        } catch (const ConfigError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
        }
    }
    Config c = Config::load_text("probe:\n  timeout_seconds: soon\nads:\n  sdk_key: \"\"\n", "t.yaml", fake_env({}));
    try {
        // The fallback of 1 is for a key that is not set. A value that is present but not a number
        // must raise an error and not be hidden by the fallback.
        c.get_number("probe.timeout_seconds", 1);
        ADD_FAILURE() << "no error for a non-number";
    } catch (const ConfigError& e) {
        EXPECT_NE(std::string(e.what()).find("t.yaml:2: expected a number"), std::string::npos) << e.what();
    }
    try {
        c.require("ads.sdk_key");
        ADD_FAILURE() << "an empty key passed require";
    } catch (const ConfigError& e) {
        // The message must name the environment variable that can supply the value.
        EXPECT_NE(std::string(e.what()).find("NIGHTSHIFT_ADS_SDK_KEY"), std::string::npos) << e.what();
    }
    EXPECT_THROW(Config::load_file("/nonexistent/settings.yaml", fake_env({})), ConfigError);
}

TEST(Config, OverridesMustNameAKnownSettingAndDurationsMustBeSane) {
    Config c = Config::load_text("probe:\n  timeout_seconds: 10\n  url: http://x\n", "t.yaml", fake_env({}));
    EXPECT_EQ(c.check_override("probe.url", "anything"), "");
    EXPECT_EQ(c.check_override("probe.timeout_seconds", "2.5"), "");
    EXPECT_NE(c.check_override("probe.urll", "x").find("unknown setting \"probe.urll\" (expected one of probe.timeout_seconds, probe.url)"),
              std::string::npos);
    // "nan", "inf", "-5", "0" and "1e30" can all be parsed as numbers, so parsing alone is not
    // enough: a duration must also be finite, above zero and within a sensible range.
    for (const char* bad : {"nan", "-5", "0", "inf", "1e30", "soon", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_NE(c.check_override("probe.timeout_seconds", bad).find("expected a number for \"probe.timeout_seconds\""),
                  std::string::npos);
        Config env_set = Config::load_text("probe:\n  timeout_seconds: 10\n", "t.yaml",
                                           fake_env({{"NIGHTSHIFT_PROBE_TIMEOUT_SECONDS", bad}}));
        if (*bad) {
            // Loading with the bad variable succeeds; the error comes when the duration is read.
            EXPECT_THROW(env_set.get_seconds("probe.timeout_seconds", 10), ConfigError);
        }
    }
    // Still the 10 from the file: check_override() only judged the 2.5 above and stored nothing,
    // and the fallback of 1 is not used.
    EXPECT_DOUBLE_EQ(c.get_seconds("probe.timeout_seconds", 1), 10);
}
