// The symbol of a path colour on a tip, a source, a destination or a forced-colour tile, for
// players who cannot tell the path colours apart: black or white, whichever stands out more from
// the colour, drawn on the view's own coloured shape or, where the view has none under it, on a
// small badge of the colour. Shown exactly while VarnApi::ColorSymbols() is on, and shown or
// hidden at once when the switch changes, without rebuilding the board.
//
// Made by the view factories with the view it marks and destroyed with it.
#pragma once

#include "core/scoped_connection.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"

class ColorSymbolMark : public platform::Component {
  public:
    platform::SpriteRenderer* symbol = nullptr;
    platform::SpriteRenderer* badge = nullptr;  // null where the view is coloured beneath
    // The renderer the mark sits on, whose alpha it takes (a tip fading out as it bursts); null
    // for a mark that never fades.
    const platform::SpriteRenderer* fadesWith = nullptr;

    // Colours the parts for `pathColor` and shows them if the switch is on; starts following it.
    void Initialize(platform::Color pathColor);
    bool IsShown() const { return symbol->enabled(); }

    // Near-black for light colours, white for dark ones: the ink with the higher contrast ratio
    // under the vision (normal or a dichromacy) that sees the pair worst.
    static platform::Color InkFor(platform::Color pathColor);

  protected:
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void Refresh();

    platform::Color ink;
    ScopedConnection switchListener;
};
