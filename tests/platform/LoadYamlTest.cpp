#include <gtest/gtest.h>

#include <string>

#include "platform/config/LoadYaml.h"

using platform::load_yaml;

namespace {
// Nine levels of ten aliases of the level before: a billion values in a few
// hundred bytes, from `level` levels on.
std::string alias_levels(int levels) {
    std::string text = "l0: &l0 [x, x, x, x, x, x, x, x, x, x]\n";
    for (int i = 1; i < levels; ++i) {
        text += "l" + std::to_string(i) + ": &l" + std::to_string(i) + " [";
        for (int k = 0; k < 10; ++k) text += (k ? ", *l" : "*l") + std::to_string(i - 1);
        text += "]\n";
    }
    return text;
}

int line_of_error(const std::string& text) {
    try {
        load_yaml(text);
    } catch (const YAML::ParserException& e) {
        return e.mark.line + 1;
    }
    return 0;
}
}  // namespace

TEST(LoadYaml, AliasesWithinTheBoundReadAsYamlReadsThem) {
    const YAML::Node doc = load_yaml("base: &base {speed: 3, tag: Player}\nplayer:\n  <<: *base\n  speed: 4\nagain: *base\n");
    EXPECT_EQ(doc["again"]["speed"].as<int>(), 3);
    EXPECT_EQ(doc["player"]["speed"].as<int>(), 4);
    // Four levels stand for 11,110 nodes: under the bound.
    EXPECT_EQ(load_yaml(alias_levels(4))["l3"].size(), 10u);
}

TEST(LoadYaml, AliasesThatStandForTooManyNodesOrForThemselvesAreRefusedAtTheirLine) {
    // Five levels stand for 111,110 nodes; the alias that passes the bound is on the fifth line.
    EXPECT_EQ(line_of_error(alias_levels(5)), 5);
    EXPECT_EQ(line_of_error(alias_levels(9)), 5);
    EXPECT_EQ(line_of_error("steps: &s\n  - frames: 1\n  - log: *s\n"), 3);
    EXPECT_EQ(line_of_error("a: &a {b: *a}\n"), 1);
    // What is not YAML is still YAML's own error.
    EXPECT_THROW(load_yaml("a: [1, 2\n"), YAML::ParserException);
}
