#include "platform/ui/ui_drawing.h"

#include "platform/ui/ui_traversal.h"

namespace platform {

void AppendUiQuads(const SceneManager& scenes, TextureId white, TextCache& texts,
                   std::vector<Quad>& out) {
    struct Drawing {
        TextureId white;
        TextCache& texts;
        std::vector<Quad>& out;
        int order = 0;
    } drawing{white, texts, out};
    // One captured pointer fits std::function's own storage: no allocation per frame.
    VisitGraphics(scenes, [d = &drawing](const UiVisit& v) {
        const GraphicDraw draw{v.frame,    v.alpha,  v.rotation, v.canvasScale,
                               d->order++, d->white, &d->texts};
        v.graphic.AppendQuads(draw, d->out);
    });
}

}  // namespace platform
