#include "platform/ui/ui_drawing.h"

#include "platform/ui/rect_mask.h"
#include "platform/ui/ui_traversal.h"

namespace platform {

void AppendUiQuads(const SceneManager& scenes, TextureId white, TextCache& texts,
                   std::vector<Quad>& out) {
    int order = 0;
    VisitGraphics(scenes, [&](const UiVisit& v) {
        const GraphicDraw draw{v.frame, v.alpha, v.rotation, v.canvasScale, order++, white, &texts};
        const std::size_t first = out.size();
        v.graphic.AppendQuads(draw, out);
        if (v.clip) {
            std::vector<Quad> kept;
            for (std::size_t i = first; i < out.size(); ++i) {
                if (std::optional<Quad> cut = ClipQuad(out[i], *v.clip))
                    kept.push_back(*cut);
            }
            out.resize(first);
            out.insert(out.end(), kept.begin(), kept.end());
        }
    });
}

}  // namespace platform
