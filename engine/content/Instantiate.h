#pragma once
// Turns scene and template descriptions into live scene objects.
namespace engine {

class Engine;
class SceneObject;
struct SceneDesc;
struct TemplateDesc;

// Creates every object of the scene; fields (references included) are set
// before any on_create runs, then the roots are activated in file order.
void instantiate_scene(Engine& engine, const SceneDesc& scene);
// Creates a copy of the template. Under `parent` the template's placement
// becomes the copy's local placement; without one, its world placement.
SceneObject* instantiate_template(Engine& engine, const TemplateDesc& tmpl, SceneObject* parent);

}  // namespace engine
