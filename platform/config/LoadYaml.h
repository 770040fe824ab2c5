#pragma once
// Parsing YAML from outside the program (scenes, templates, scripts, the
// settings and project files) with a bound on what aliases repeat.
//
// yaml-cpp shares the node an alias names rather than copying it, so a few
// hundred bytes of aliases of aliases (a: &a [x, x], b: &b [*a, *a], ...)
// parse quickly into a document that reads as billions of nodes: every
// walk over it, every conversion of it to values, runs out of memory or
// time. An alias inside the node it names makes a loop that no walk ends.
#include <yaml-cpp/yaml.h>

#include <cstddef>
#include <string>

namespace platform {

// The most nodes that the aliases of one document may stand for, counted
// as the nodes they repeat. Written-out nodes do not count: the size limit
// of each file bounds those.
inline constexpr std::size_t max_alias_nodes = 100'000;

// The first document of `text`, as YAML::Load gives it. Throws
// YAML::ParserException (with the mark of the alias) when its aliases stand
// for more than max_alias_nodes nodes, or when an alias names a node that
// holds it; and whatever YAML::Load throws for text that is not YAML.
YAML::Node load_yaml(const std::string& text);

}  // namespace platform
