/*
 * Loads YAML after bounding how far its aliases expand. Text with a '*' is parsed twice: first
 * through an event handler that only counts and builds no nodes, then by YAML::Load for the
 * result. Too much expansion or a self-containing alias throws a ParserException from the first
 * pass, before the tree is built.
 */
#include "platform/config/LoadYaml.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/parser.h>

#include <sstream>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

// Counts, through the parser's events, the nodes each anchored node holds
// (aliases inside it counted as what they repeat), and what the aliases of
// the document add up to.
class AliasCounter : public YAML::EventHandler {
 public:
  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark&, YAML::anchor_t anchor) override { leaf(anchor); }
  void OnScalar(const YAML::Mark&, const std::string&, YAML::anchor_t anchor, const std::string&) override {
    leaf(anchor);
  }
  // With a: &a [x, y], the list counts 3: itself and two scalars. In b: &b [*a, *a] each alias
  // adds 3 to the total, making 6, and b's own size becomes 7, so a later *b adds 7 more.
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    auto it = sizes_.find(anchor);
    // A size is stored only when its node closes, so an alias to a node still open finds none.
    if (it == sizes_.end())
      throw YAML::ParserException(mark, "an alias inside the node it names would repeat it without end");
    aliased_ += it->second;
    if (aliased_ > max_alias_nodes)
      throw YAML::ParserException(mark, "its aliases stand for more than " + std::to_string(max_alias_nodes) +
                                            " nodes (aliases of aliases multiply)");
    add(it->second);
  }
  // Starts at 1 to count the collection itself.
  void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t anchor, YAML::EmitterStyle::value) override {
    open_.push_back({anchor, 1});
  }
  void OnSequenceEnd() override { close(); }
  void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t anchor, YAML::EmitterStyle::value) override {
    open_.push_back({anchor, 1});
  }
  void OnMapEnd() override { close(); }

 private:
  // A collection still being read; the last one on the stack is the innermost.
  struct Open {
    YAML::anchor_t anchor;
    std::size_t nodes;
  };
  void leaf(YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) sizes_[anchor] = 1;
    add(1);
  }
  void close() {
    const Open done = open_.back();
    open_.pop_back();
    if (done.anchor != YAML::NullAnchor) sizes_[done.anchor] = done.nodes;
    // The finished collection counts towards its parent, which is on top of the stack after the
    // pop.
    add(done.nodes);
  }
  void add(std::size_t nodes) {
    // The root node has no parent to add to.
    if (!open_.empty()) open_.back().nodes += nodes;
  }

  std::vector<Open> open_;
  std::unordered_map<YAML::anchor_t, std::size_t> sizes_;  // finished anchored nodes
  std::size_t aliased_ = 0;
};

}  // namespace

YAML::Node load_yaml(const std::string& text) {
  // Without a '*' there is no alias, and nothing to count.
  if (text.find('*') != std::string::npos) {
    std::istringstream in(text);
    YAML::Parser parser(in);
    AliasCounter counter;
    // A '*' in ordinary text merely costs this extra pass.
    parser.HandleNextDocument(counter);
  }
  return YAML::Load(text);
}

}  // namespace platform
