/*
 * Draws the states of the board's tiles: empty, filled by a path, and won. Fill and UnFill first
 * end the tweens on the parts they are about to change, then set starting values and tween to the
 * new look; Fill can also apply it at once and silently, as when nothing should be seen moving.
 * AnimateWin plays a pulse on top and reports how long it lasts. The kinds of tile differ in which
 * sprites carry the path's colour, and share the helpers below and StartWin. Colours given to
 * Initialize are kept where UnFill has to return to them.
 */
#include "board/tile_views.h"

#include <algorithm>

#include "board/animation_constants.h"
#include "board/audio_controller.h"
#include "board/connection_view.h"
#include "board/view_tweens.h"

namespace {

using board::Tweens;
using platform::Color;
using platform::Ease;
using platform::Vector3;

// Zero stands for "no animation" throughout: the helpers below then set the end value directly,
// and FillFlash does nothing.
float FillTime(bool animation) {
    return animation ? AnimationConstants::FILL_DURATION : 0;
}

// Tweens when there is time to animate; sets the end value at once otherwise.
void ColorTo(platform::SpriteRenderer& renderer, Color end, float duration, Ease ease) {
    if (duration > 0)
        board::TweenColor(renderer, end, duration).SetEase(ease);
    else
        renderer.color = end;
}

void ScaleTo(platform::Transform& transform, float end, float duration, Ease ease) {
    if (duration > 0)
        Tweens().Scale(transform, end, duration).SetEase(ease);
    else
        transform.SetLocalScale(Vector3::one() * end);
}

void TurnTo(platform::Transform& transform, float degrees, float duration) {
    if (duration > 0)
        Tweens().LocalRotate(transform, degrees, duration).SetEase(Ease::OutBack);
    else
        transform.SetLocalRotation(degrees);
}

// The flash of a fill: only when animated.
void FillFlash(platform::SpriteRenderer& effect, Color color, float fillTime, float from,
               float to) {
    // The flash outlasts the fill: a fill of 0.2 seconds would flash for 0.35.
    if (fillTime > 0)
        board::Flash(effect, color, fillTime * 1.75f, from, to);
}

// How far the whole tile swells in the win pulse, as a scale factor handed to StartWin.
constexpr float WIN_PEAK = 1.45f;
constexpr float SPECIAL_WIN_PEAK = 1.75f;
constexpr float MULTILAYER_WIN_PEAK = 1.35f;
constexpr float SPECIAL_WIN_FLASH = 0.61f;
constexpr float STAR_UNFILL_DURATION = 0.15f;

}  // namespace

// ---- TileView: the standard tile ----

void TileView::Initialize(int tileId, Color foreground) {
    id = tileId;
    foregroundColor = foreground;
    spriteRenderer1->color = foreground;
    // The second sprite carries the path's colour; it stays clear until the first fill.
    spriteRenderer2->color = Color::clear();
}

// The sound is kept apart from FillStandard so that a tile with its own sound can reuse the look
// alone. The result is 0 even when tweens are running, so it does not tell how long the fill
// takes.
float TileView::Fill(Color color, bool animation) {
    FillStandard(color, animation);
    PlayFillSound(animation);
    return 0;
}

void TileView::FillStandard(Color color, bool animation) {
    // A tween left over from an earlier change would go on writing to the same sprites and
    // overwrite the values set below.
    KillAnimations(true);
    const float d = FillTime(animation);
    spriteRenderer2->color = color;
    // Starting from nothing lets the colour grow out of the centre. Without animation ScaleTo sets
    // the scale to 1 straight away, so the zero is not seen.
    spriteTransform2->SetLocalScale(Vector3::one() * 0);
    ScaleTo(*spriteTransform2, 1, d, Ease::OutBack);
    // The base sprite takes a quarter-strength tint of the path's colour; UnFill brings the
    // foreground colour back.
    ColorTo(*spriteRenderer1, color.WithAlpha(0.25f), d, Ease::OutBack);
    FillFlash(*effectRenderer, foregroundColor, d, 0.45f, 1.5f);
}

float TileView::UnFill() {
    KillAnimations(true);
    // Shrinking starts from full size whatever scale an interrupted fill had reached.
    spriteTransform2->SetLocalScale(Vector3::one());
    ScaleTo(*spriteTransform2, 0, AnimationConstants::UNFILL_DURATION, platform::DEFAULT_EASE);
    ColorTo(*spriteRenderer1, foregroundColor, AnimationConstants::UNFILL_DURATION,
            platform::DEFAULT_EASE);
    AudioController::PlaySingleUndoSound();
    return 0;
}

float TileView::AnimateWin(Point2D direction) {
    StartWin(direction, WIN_PEAK, Ease::InCubic);
    board::WinPulseColor(*spriteRenderer1, foregroundColor, Ease::InCubic);
    board::WinPulseColor(*spriteRenderer2, foregroundColor, Ease::InCubic);
    return AnimationConstants::TILE_WIN_REPORTED_DURATION;
}

// Covers the sprites and transforms the standard tile animates. A kind of tile that tweens further
// parts has to end those itself.
void TileView::KillAnimations(bool complete) {
    board::KillTweens(*spriteRenderer1, complete);
    board::KillTweens(*spriteRenderer2, complete);
    board::KillTweens(*spriteTransform2, complete);
    board::KillTweens(*effectRenderer, complete);
    board::KillTweens(*effectTransform, complete);
}

// Disabled connections are passed over even when their direction matches; null when no enabled one
// leads that way.
ConnectionView* TileView::GetConnection(Point2D direction) const {
    for (ConnectionView* connection : connectionViews) {
        if (connection->IsEnabled() && connection->direction == direction)
            return connection;
    }
    return nullptr;
}

void TileView::RemoveConnection(ConnectionView* connection) {
    // Only takes the pointer off the list; the view itself is not destroyed here. A connection
    // that is not listed changes nothing.
    std::erase(connectionViews, connection);
}

void TileView::StartWin(Point2D direction, float peak, Ease rise) {
    // A tile may have no connection in this direction, and then only the tile itself pulses.
    if (ConnectionView* connection = GetConnection(direction))
        connection->AnimateWin();
    board::WinPulseScale(*allGraphicsTransform, peak, rise);
}

void TileView::PlayFillSound(bool animation) const {
    if (animation)
        AudioController::PlayMoveSound();
}

// ---- SpecialTileView ----

void SpecialTileView::Initialize(int tileId, Color dedicated, Color foreground, bool destination) {
    id = tileId;
    foregroundColor = foreground;
    isDestination = destination;
    // The mark has its final colour from the start, so Fill and UnFill show their state by
    // rotation alone.
    spriteRenderer2->color = dedicated;
}

// The mark already has the path's colour: filling turns it a quarter and flashes; the background
// is left alone.
float SpecialTileView::Fill(Color, bool animation) {
    KillAnimations(true);
    const float turn = animation ? AnimationConstants::SPECIAL_FILL_DURATION : 0;
    // The angle is absolute, not added: filling a tile that is already filled leaves it at 90
    // degrees. OutBack swings a little past the end before settling.
    TurnTo(*spriteTransform2, 90, turn);
    FillFlash(*effectRenderer, foregroundColor, turn, 0.75f, 3.5f);
    if (animation) {
        if (isDestination)
            AudioController::PlayDestinationSound();
        else
            AudioController::PlayMoveSound();
    }
    return 0;
}

float SpecialTileView::UnFill() {
    KillAnimations(true);
    // Turning back to 0 is the whole of the undo, since Fill changed no colour.
    TurnTo(*spriteTransform2, 0, AnimationConstants::SPECIAL_UNFILL_DURATION);
    AudioController::PlaySingleUndoSound();
    return 0;
}

float SpecialTileView::AnimateWin(Point2D direction) {
    StartWin(direction, SPECIAL_WIN_PEAK, Ease::OutSine);
    board::WinPulseColor(*spriteRenderer2, foregroundColor, Ease::OutSine);
    board::Flash(*effectRenderer, foregroundColor, SPECIAL_WIN_FLASH, 0.45f, 2.5f);
    return AnimationConstants::TILE_WIN_REPORTED_DURATION;
}

// ---- StarTileView ----

void StarTileView::Initialize(int tileId, Color foreground) {
    id = tileId;
    foregroundColor = foreground;
    // The second sprite is the star shown while the tile is empty. The first holds the path's
    // colour and the third a faint tint of it, both set by Fill.
    spriteRenderer2->color = foreground;
}

float StarTileView::Fill(Color color, bool animation) {
    KillAnimations(true);
    const float d = FillTime(animation);
    // The star only loses its alpha here and keeps its colour and scale; UnFill makes it visible
    // again.
    if (d > 0)
        board::TweenAlpha(*spriteRenderer2, 0, d);
    else
        spriteRenderer2->color = spriteRenderer2->color.WithAlpha(0);
    // Assigning the whole colour also restores the alpha, which an earlier UnFill faded to 0; the
    // scale alone would leave the sprite invisible.
    spriteRenderer1->color = color;
    spriteTransform1->SetLocalScale(Vector3::one() * 0);
    ScaleTo(*spriteTransform1, 1, d, Ease::OutBack);
    FillFlash(*effectRenderer, foregroundColor, d, 1, 2);
    ColorTo(*spriteRenderer3, color.WithAlpha(0.25f), d, platform::DEFAULT_EASE);
    if (animation)
        AudioController::PlayStarSound();
    return 0;
}

float StarTileView::UnFill() {
    KillAnimations(true);
    // Brings back the alpha that Fill took away, then lets the star grow again from nothing.
    spriteRenderer2->color = foregroundColor;
    spriteTransform2->SetLocalScale(Vector3::one() * 0);
    ScaleTo(*spriteTransform2, 1, STAR_UNFILL_DURATION, Ease::OutBack);
    // The path's colour fades where it stands instead of shrinking as on a standard tile, while
    // the tint behind it runs on its own duration.
    board::TweenAlpha(*spriteRenderer1, 0, STAR_UNFILL_DURATION);
    board::TweenAlpha(*spriteRenderer3, 0, AnimationConstants::UNFILL_DURATION);
    AudioController::PlaySingleUndoSound();
    return 0;
}

float StarTileView::AnimateWin(Point2D direction) {
    StartWin(direction, WIN_PEAK, Ease::InCubic);
    board::WinPulseColor(*spriteRenderer1, foregroundColor, Ease::InCubic);
    return AnimationConstants::TILE_WIN_REPORTED_DURATION;
}

// The star also scales its first sprite and tints its third, which the standard list does not
// include; left running, those tweens would disturb the next change.
void StarTileView::KillAnimations(bool complete) {
    TileView::KillAnimations(complete);
    board::KillTweens(*spriteTransform1, complete);
    board::KillTweens(*spriteRenderer3, complete);
}

// ---- TeleportTileView ----

void TeleportTileView::Initialize(int tileId, Color foreground, Color ring) {
    TileView::Initialize(tileId, foreground);
    ringColor = ring;
    // The rings start invisible, and their cycle fades them in.
    effectRenderer2->color = ring.WithAlpha(0);
    effectRenderer3->color = ring.WithAlpha(0);
    StartRingCycle(*effectRenderer3);
    // The second ring starts half a cycle after the first, so one is under way while the other
    // restarts: with a cycle of 2 seconds they would begin at 0 and 1.
    Invoke("StartSecondSequence", AnimationConstants::TELEPORT_CTA_DURATION * 0.5f,
           [this] { StartRingCycle(*effectRenderer2); });
}

// The ring fades in, pulls inwards turning a quarter, and fades out just before it restarts.
void TeleportTileView::StartRingCycle(platform::SpriteRenderer& ring) {
    platform::Transform& transform = ring.transform();
    constexpr float CYCLE = AnimationConstants::TELEPORT_CTA_DURATION;
    // The inserted tweens overlap at fixed times. With a cycle of 2 seconds the fade in runs from
    // 0 to 0.25, the shrinking and turning from 0 to 2, and the fade out from 1.9 to 2. The loop
    // count of -1 repeats this without end, and Restart goes back to the starting values each
    // time.
    Tweens()
        .CreateSequence()
        .Insert(0, board::TweenAlpha(ring, 1, 0.25f))
        .Insert(0, Tweens().Scale(transform, 0, CYCLE))
        .Insert(0, Tweens().LocalRotate(transform, -90, CYCLE))
        .Insert(CYCLE - 0.1f, board::TweenAlpha(ring, 0, 0.1f))
        .SetLoops(-1, platform::LoopType::Restart)
        .SetTarget(ring);
}

float TeleportTileView::Fill(Color color, bool animation) {
    // Uses the standard look without TileView::Fill, which would play the move sound as well as
    // the teleport sound.
    FillStandard(color, animation);
    // The ring cycle keeps running through a fill, so only the hue changes: keeping the current
    // alpha avoids a visible jump in a ring that is halfway through fading.
    for (platform::SpriteRenderer* ring : {effectRenderer2, effectRenderer3})
        ring->color = color.WithAlpha(ring->color.a);
    if (animation)
        AudioController::PlayTeleportSound();
    return 0;
}

float TeleportTileView::UnFill() {
    KillAnimations(true);
    spriteTransform2->SetLocalScale(Vector3::one());
    ScaleTo(*spriteTransform2, 0, AnimationConstants::UNFILL_DURATION, platform::DEFAULT_EASE);
    ColorTo(*spriteRenderer1, foregroundColor, AnimationConstants::UNFILL_DURATION, Ease::OutBack);
    // Back to the rings' own colour, again without touching the alpha the cycle has reached.
    for (platform::SpriteRenderer* ring : {effectRenderer2, effectRenderer3})
        ring->color = ringColor.WithAlpha(ring->color.a);
    AudioController::PlayTeleportSound();
    return 0;
}

// ---- MultilayerTileView ----

void MultilayerTileView::Initialize(int tileId, Color foreground) {
    id = tileId;
    foregroundColor = foreground;
    // Two paths can cross this tile, one on each layer, so both sprites start in the empty colour
    // and are filled and emptied separately.
    spriteRenderer1->color = foreground;
    spriteRenderer2->color = foreground;
}

float MultilayerTileView::Fill(Color color, bool layer2, bool animation) {
    // Ends the tweens of the chosen layer only, so that a fill still running on the other layer is
    // not cut short.
    KillAnimations(layer2, true);
    if (animation)
        AudioController::PlayMoveSound();
    const float d = FillTime(animation);
    ColorTo(Layer(layer2), color, d, platform::DEFAULT_EASE);
    // Both layers share the one flash sprite, so a new fill replaces a flash still running from
    // the other.
    FillFlash(*effectRenderer, foregroundColor, d, 0.75f, 1.85f);
    return 0;
}

float MultilayerTileView::UnFill(bool layer2) {
    KillAnimations(layer2, true);
    ColorTo(Layer(layer2), foregroundColor, AnimationConstants::UNFILL_DURATION,
            platform::DEFAULT_EASE);
    AudioController::PlaySingleUndoSound();
    return 0;
}

float MultilayerTileView::AnimateWin(Point2D direction, bool layer2) {
    // The whole tile swells, but only the winning layer's sprite pulses in colour.
    StartWin(direction, MULTILAYER_WIN_PEAK, Ease::InCubic);
    board::WinPulseColor(Layer(layer2), foregroundColor, Ease::InCubic);
    return AnimationConstants::TILE_WIN_REPORTED_DURATION;
}

void MultilayerTileView::KillAnimations(bool layer2, bool complete) {
    board::KillTweens(*effectRenderer, complete);
    board::KillTweens(*effectTransform, complete);
    board::KillTweens(Layer(layer2), complete);
}

void MultilayerTileView::KillAnimations(bool complete) {
    // The first call ends the shared effect and the first layer; the second layer then needs only
    // its own sprite.
    KillAnimations(false, complete);
    board::KillTweens(Layer(true), complete);
}

// ---- ForcedColorTileView ----

void ForcedColorTileView::Initialize(int tileId, Color dedicated, Color foreground) {
    id = tileId;
    foregroundColor = foreground;
    // The base sprite shows the dedicated colour permanently: neither Fill nor UnFill changes it,
    // which is why this tile does not go through FillStandard, where the base would be tinted.
    spriteRenderer1->color = dedicated;
    spriteRenderer2->color = Color::clear();
}

float ForcedColorTileView::Fill(Color color, bool animation) {
    KillAnimations(true);
    const float d = FillTime(animation);
    spriteRenderer2->color = color;
    spriteTransform2->SetLocalScale(Vector3::one() * 0);
    ScaleTo(*spriteTransform2, 1, d, Ease::OutBack);
    FillFlash(*effectRenderer, foregroundColor, d, 0.45f, 1.5f);
    PlayFillSound(animation);
    return 0;
}

float ForcedColorTileView::UnFill() {
    KillAnimations(true);
    // Only the path's sprite shrinks away, uncovering the dedicated colour beneath.
    spriteTransform2->SetLocalScale(Vector3::one());
    ScaleTo(*spriteTransform2, 0, AnimationConstants::UNFILL_DURATION, platform::DEFAULT_EASE);
    AudioController::PlaySingleUndoSound();
    return 0;
}

// ---- WarpTileView ----

void WarpTileView::Initialize(int tileId, Color foreground, Color portal) {
    TileView::Initialize(tileId, foreground);
    portalColor = portal;
    portalRenderer->color = portal;
}

float WarpTileView::Fill(Color color, bool animation) {
    TileView::Fill(color, animation);
    // The portal is not among the sprites the standard fill deals with, so its tweens are ended
    // here before a new one starts.
    board::KillTweens(*portalRenderer, true);
    ColorTo(*portalRenderer, color, FillTime(animation), platform::DEFAULT_EASE);
    return 0;
}

float WarpTileView::UnFill() {
    // The standard undo handles the tile and plays the sound; what remains is to lead the portal
    // back to the colour kept in Initialize.
    TileView::UnFill();
    board::KillTweens(*portalRenderer, true);
    ColorTo(*portalRenderer, portalColor, AnimationConstants::UNFILL_DURATION,
            platform::DEFAULT_EASE);
    return 0;
}
