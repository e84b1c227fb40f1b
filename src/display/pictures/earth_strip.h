#pragma once
// The Earth-view strip: the moons beside Jupiter's disk as a telescope shows
// them, south up and west to the left, kept up to date incrementally.
#include "app/session_state.h"
#include "display/screen_services.h"

// Jupiter's disk is drawn flattened to this aspect in both Jupiter pictures.
inline constexpr double jupiterAspect = 0.7;

void drawStripBase(SessionState& s, ScreenServices& screen);
void updateStripMarker(SessionState& s, ScreenServices& screen, int moon);
void restoreStripDisk(const SessionState& s, ScreenServices& screen);
void recordMoonTrack(SessionState& s, int moon);
void redrawFrontMarkers(const SessionState& s, ScreenServices& screen);
void redrawStripFrame(const SessionState& s, ScreenServices& screen);
