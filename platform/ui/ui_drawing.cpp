/*
 * Runs the shared interface walk and appends each visited graphic's quads to one list, cutting
 * those under a mask to the mask's rectangle before the next graphic adds its own.
 */
#include "platform/ui/ui_drawing.h"

#include "platform/ui/rect_mask.h"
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
        std::vector<Quad>& out = d->out;
        const std::size_t first = out.size();
        v.graphic.AppendQuads(draw, out);
        if (v.clip) {
            // Only the quads from `first` on came from this graphic, so its clip never touches
            // earlier ones. Those ClipQuad returns nothing for drop out; the rest keep their
            // drawing order.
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
