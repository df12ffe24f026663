// The interface's quads for this frame, in the order the interface walk visits its graphics, over
// everything in the world.
#pragma once

#include <vector>

#include "platform/render/quad.h"

namespace platform {

class SceneManager;
class TextCache;

// `white` is a plain white texture for graphics without one.
void AppendUiQuads(const SceneManager& scenes, TextureId white, TextCache& texts,
                   std::vector<Quad>& out);

}  // namespace platform
