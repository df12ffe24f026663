/*
 * Plays the board's sounds through static calls that reach the scene's controller by a shared
 * instance pointer, set in Awake. Each call checks that pointer first, then hands a clip name to
 * the bridge. Undo and teleport calls also consult state left by earlier calls.
 */
#include "board/audio_controller.h"

#include "board/varn_api.h"
#include "generation/random_source.h"
#include "platform/time/game_time.h"

AudioController* AudioController::instance = nullptr;

namespace {

constexpr float TELEPORT_LOCK_SECONDS = 0.2f;

}  // namespace

void AudioController::OnDestroy() {
    // Another controller may have taken over the pointer in its Awake; only the current holder
    // clears it.
    if (instance == this)
        instance = nullptr;
}

void AudioController::Play(const std::string& clip) {
    VarnApi::PlaySfx(clip);
}

const std::string& AudioController::Draw(const std::vector<std::string>& clips) {
    // The list must not be empty; both callers check that first.
    return clips[RandomInt(0, static_cast<int>(clips.size()))];
}

void AudioController::PlayMoveSound() {
    if (instance && !instance->moveClips.empty())
        Play(Draw(instance->moveClips));
}

void AudioController::PlaySingleUndoSound() {
    if (!instance || instance->singleUndoClips.empty())
        return;
    if (instance->time().time() < instance->chainUndoEndsAt)
        return;
    Play(Draw(instance->singleUndoClips));
}

void AudioController::PlayChainUndoSound() {
    if (instance)
        instance->chainUndoEndsAt =
            instance->time().time() + VarnApi::PlaySfx(instance->chainUndoClip);
}

void AudioController::PlayDestinationSound() {
    if (instance)
        Play(instance->destinationClip);
}

void AudioController::PlayStarSound() {
    if (instance)
        Play(instance->starClip);
}

void AudioController::PlayWinSound() {
    if (instance)
        Play(instance->winClip);
}

void AudioController::PlayTeleportSound() {
    if (!instance || instance->teleportAudioSourceLocked)
        return;
    Play(instance->teleportClip);
    instance->teleportAudioSourceLocked = true;
    AudioController* self = instance;
    self->Invoke("UnlockTeleportAudioSource", TELEPORT_LOCK_SECONDS,
                 [self] { self->UnlockTeleportAudioSource(); });
}
