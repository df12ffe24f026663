#include "platform/render/world_drawing.h"

#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/components_of_type.h"

namespace platform {

void AppendWorldQuads(const SceneManager& scenes, const OrthographicCamera& camera,
                      std::vector<Quad>& out) {
    // One list, so that sprites and particles keep their creation order between them.
    for (Component* component : ComponentsOfType<SpriteRenderer, ParticleSystem>(scenes)) {
        if (!component->isActiveAndEnabled()) {
            continue;
        }
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(component)) {
            sprite->AppendQuads(camera, out);
        } else {
            static_cast<ParticleSystem*>(component)->AppendQuads(camera, out);
        }
    }
}

}  // namespace platform
