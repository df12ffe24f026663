// Keeps the skin chosen for one board scene: the scheme named by the bridge's current skin, or a
// random one when no name matches. The schemes are the framework's (VarnApi::colorConfigContainer,
// remote values applied) when it has handed them over, else the board content's own.
//
// The choice is made when the provider awakes and holds for the scene: the provider keeps its own
// copy of the chosen scheme, so a remote change while a board is shown reaches the next board and
// never pulls the colours from under the views of this one.
#pragma once

#include "board/color_config.h"
#include "platform/scene/component.h"

class ColorConfigProvider : public platform::Component {
  public:
    // `colorConfigContainer` must outlive the provider; it must hold a scheme.
    explicit ColorConfigProvider(const ColorConfigContainer& colorConfigContainer)
        : colorConfigContainer(&colorConfigContainer) {}

    const ColorConfig& GetColorConfig() const { return chosen; }
    // The provider of the loaded scenes; throws std::logic_error when the scene has none.
    static const ColorConfig& GetColorConfig(const platform::SceneManager& scenes);

    // The schemes the choice was made from.
    const ColorConfigContainer* colorConfigContainer;
    int index = 0;

  protected:
    void Awake() override;

  private:
    ColorConfig chosen;
};
