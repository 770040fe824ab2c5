#pragma once
// Checks loaded content beyond what each file can check alone: the names
// that behaviours look up at run time exist in the scenes that hold them.
#include <string>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {

class Content;

struct ValidationOptions {
  // Scenes whose keep-alive objects are present in every later scene
  // (the first scene's ad front, for instance).
  std::vector<std::string> keep_alive_from;
};

std::vector<ContentError> validate_content(const Content& content, const ValidationOptions& options = {});

}  // namespace engine
