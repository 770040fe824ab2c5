/*
 * Passes each stage of a run on to the game libraries that were built in: registering types,
 * installing into an engine, ending a script run and adding script commands. Libraries left out of
 * the build drop out of every stage, so callers need no checks of their own.
 */
#include "app/GameModules.h"

#include "app/fixtures/register_fixtures.h"

#if defined(HAVE_NIGHTSHIFT_CHAPTER) && __has_include("chapter/register_chapter.h")
#include "chapter/register_chapter.h"
// Set only when the build asks for the library and its header is found; the code below tests this
// macro, never the build's flag alone.
#define NS_CHAPTER 1
#endif
#if defined(HAVE_NIGHTSHIFT_STORY) && __has_include("story/register_story.h")
#include "story/register_story.h"
#define NS_STORY 1
#endif
#if defined(HAVE_NIGHTSHIFT_SERVICES) && __has_include("services/register_services.h")
#include "services/platform/PlatformHub.h"
#include "services/register_services.h"
#include "engine/core/Engine.h"
#define NS_SERVICES 1
#endif

namespace app {

void register_game_modules(engine::Registry& registry) {
#ifdef NS_SERVICES
  services::register_services(registry);
#endif
#ifdef NS_STORY
  story::register_story(registry);
#endif
#ifdef NS_CHAPTER
  chapter::register_chapter(registry);
#endif
  // Fixtures are registered in every build, whichever libraries are present.
  register_fixtures(registry);
}

void install_game_modules(engine::Engine& engine, engine::ScriptContext* script, const SettingOverrides& overrides) {
#ifdef NS_SERVICES
  services::install_services(engine, script, overrides);
#else
  (void)overrides;
#endif
#ifdef NS_CHAPTER
  chapter::install_chapter(engine, script);
#endif
  (void)engine;
  (void)script;
}

void end_game_modules(engine::Engine& engine, engine::ScriptContext& script) {
#ifdef NS_SERVICES
  services::keep_storage(engine, script);
#endif
  (void)engine;
  (void)script;
}

void add_game_script_commands(engine::ScriptCommands& commands) {
#ifdef NS_SERVICES
  services::add_services_script_commands(commands);
#endif
  (void)commands;
}

}  // namespace app
