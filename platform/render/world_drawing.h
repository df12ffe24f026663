// Everything the world shows through one camera this frame: the quads of every enabled sprite
// renderer and particle system on an active object, in creation order (the renderer then sorts
// them by sorting order).
#pragma once

#include <vector>

#include "platform/render/orthographic_camera.h"
#include "platform/render/quad.h"

namespace platform {

class SceneManager;

void AppendWorldQuads(const SceneManager& scenes, const OrthographicCamera& camera,
                      std::vector<Quad>& out);

}  // namespace platform
