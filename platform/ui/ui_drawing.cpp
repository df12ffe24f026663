#include "platform/ui/ui_drawing.h"

#include "platform/ui/ui_traversal.h"

namespace platform {

void AppendUiQuads(const SceneManager& scenes, TextureId white, TextCache& texts,
                   std::vector<Quad>& out) {
    int order = 0;
    VisitGraphics(scenes, [&](const UiVisit& v) {
        const GraphicDraw draw{v.frame, v.alpha, v.rotation, v.canvasScale, order++, white, &texts};
        v.graphic.AppendQuads(draw, out);
    });
}

}  // namespace platform
