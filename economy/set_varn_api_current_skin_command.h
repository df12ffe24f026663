// Hands the board the skin to draw in: "starpack" while a star-pack level is current, the
// player's active skin otherwise. Runs when a level starts loading and when the skin changes;
// the skin id a signal carries is not read, the model's is.
#pragma once

#include "economy/economy_model.h"
#include "framework/varn_command.h"

namespace VarnFramework::Economy {

class SetVarnApiCurrentSkinCommand final : public Context::VarnCommand {
  public:
    void Execute() override;

  private:
    Context::Inject<EconomyModel> economyModel{this};
};

}  // namespace VarnFramework::Economy
