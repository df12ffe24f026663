// The durations of the board's effects, in seconds of game time. Where a step's animation and the
// sequencer's wait differ (a tip move in a teleport, the victory wave), both are named here.
#pragma once

struct AnimationConstants {
    AnimationConstants() = delete;

    static constexpr float FILL_DURATION = 0.2f;
    // The quarter turn of a source or destination tile when filled, and back when emptied.
    static constexpr float SPECIAL_FILL_DURATION = 0.325f;
    static constexpr float UNFILL_DURATION = 0.1f;
    static constexpr float SPECIAL_UNFILL_DURATION = 0.25f;
    // One half-cycle of a tip's idle pulse.
    static constexpr float TIP_CTA_DURATION = 0.625f;
    // The tip following the finger, returning to its tile, entering a teleport tile.
    static constexpr float TIP_MOVEMENT_DURATION = 0.075f;
    static constexpr float TELEPORT_CTA_DURATION = 2.0f;
    static constexpr float TIP_TELEPORT_DURATION = 0.3f;
    // Each tip step of a chain undo.
    static constexpr float CHAIN_SINGLE_DURATION = 0.1f;
    static constexpr float TIP_WIN_DURATION = 0.8f;
    static constexpr float TILE_WIN_DURATION_ENERGIZE = 0.16f;
    static constexpr float TILE_WIN_DURATION_DEENERGIZE = 0.45f;
    // What each tile's victory step reports: the cadence of the victory wave.
    static constexpr float TILE_WIN_REPORTED_DURATION = 0.035f;
    // Growth and emptying rate of the hint arrow (per second): each phase lasts 0.5 s.
    static constexpr float HINT_FORWARD_SPEED = 2.0f;
    static constexpr float HINT_POINT_DURATION = 0.65f;
};
