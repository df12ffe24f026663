// The board's sounds: a move blip (one of several, drawn at random), the single and chain undo,
// reaching a destination, a star, the win, and the teleport. Sounds play through the bridge on the
// effects group and overlap freely, with two exceptions: a single undo is silent while the chain
// undo sounds (so the tiles a chain empties stay quiet), and a teleport sounds at most once in
// 0.2 s (so the entry and exit of one teleport sound once).
//
// One per board scene; the static calls act on the scene's instance and do nothing without one.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

class AudioController : public platform::Component {
  public:
    std::vector<std::string> moveClips{"Move0", "Move1", "Move2", "Move3", "Move4"};
    std::vector<std::string> singleUndoClips{"Undo0", "Undo1", "Undo2"};
    std::string chainUndoClip = "ChainUndo";
    std::string destinationClip = "Destination";
    std::string starClip = "Star";
    std::string winClip = "Win";
    std::string teleportClip = "Teleport";
    bool teleportAudioSourceLocked = false;

    static void PlayMoveSound();
    static void PlaySingleUndoSound();
    static void PlayChainUndoSound();
    static void PlayDestinationSound();
    static void PlayStarSound();
    static void PlayWinSound();
    static void PlayTeleportSound();
    void UnlockTeleportAudioSource() { teleportAudioSourceLocked = false; }

  protected:
    void Awake() override { instance = this; }
    void OnDestroy() override;

  private:
    static AudioController* instance;
    static void Play(const std::string& clip);
    static const std::string& Draw(const std::vector<std::string>& clips);

    // Game time at which the chain-undo sound ends.
    double chainUndoEndsAt = 0;
};
