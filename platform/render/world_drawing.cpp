#include "platform/render/world_drawing.h"

#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_manager.h"

namespace platform {

void AppendWorldQuads(const SceneManager& scenes, const OrthographicCamera& camera,
                      std::vector<Quad>& out) {
    for (Component* component : scenes.components()) {
        if (!component || !component->isActiveAndEnabled()) {
            continue;
        }
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(component)) {
            sprite->AppendQuads(camera, out);
        } else if (auto* particles = dynamic_cast<ParticleSystem*>(component)) {
            particles->AppendQuads(camera, out);
        }
    }
}

}  // namespace platform
