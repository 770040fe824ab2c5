#pragma once
// A registry with the engine's components and the chapter game's classes,
// scenes parsed from text, and a fresh engine run over them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chapter/register_chapter.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/runtime/EngineModules.h"

namespace chapter_test {

class ChapterRun {
 public:
  // `extra` registers test-only classes after the game's own.
  template <class Extra>
  explicit ChapterRun(Extra extra) {
    engine::register_engine_components(registry);
    chapter::register_chapter(registry);
    extra(registry);
    content = std::make_unique<engine::Content>(registry);
  }
  ChapterRun() : ChapterRun([](engine::Registry&) {}) {}

  void add_scene(const std::string& yaml, const std::string& file) {
    ASSERT_TRUE(content->add_scene_text(yaml, file)) << content->errors()[0].what();
  }

  // A new application run: the class-wide records go back to their defaults.
  engine::Engine& new_run() {
    run.reset();
    run = std::make_unique<engine::Engine>(registry, content.get());
    engine::install_engine_systems(*run);
    return *run;
  }

  engine::Registry registry;
  std::unique_ptr<engine::Content> content;
  std::unique_ptr<engine::Engine> run;
};

}  // namespace chapter_test
