// Plays a play record back in the board scene, visibly and at the record's own pace: each
// operation waits for its frame (counted from the board's first playable frame) and for the
// board to rest, then goes through the same input a player gives: a step drags the tip to the
// next cell, an undo drags it back the way it came, a cut taps the tile, a hint switch raises the
// bridge's hint callbacks. When the rules refuse an operation the replay stops there and says so.
//
// One per board scene, added when the run replays (`varn --replay`); the record is set before
// the scene loads and stays for the run. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "core/play_record.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

class GameplayController;

class ReplayDriver : public platform::Component {
  public:
    // The record this run plays back; none in an ordinary run.
    static inline std::optional<PlayRecord> record;

    // Operations played so far, and whether the replay has ended (all played, or refused).
    std::size_t played() const { return played_; }
    bool finished() const { return finished_; }

  protected:
    void Start() override;

  private:
    platform::Routine Play();
    platform::Routine Drag(platform::Vector2 from, platform::Vector2 to);
    platform::Routine Tap(platform::Vector2 at);
    // Where the cell's centre is drawn now, in pixels.
    platform::Vector2 CellCentre(VarnFramework::Utils::Math::Point2D cell) const;
    bool Idle() const;

    GameplayController* board_ = nullptr;
    std::size_t played_ = 0;
    bool finished_ = false;
};
