#pragma once
// The view from above Jupiter's south pole: orbits, Sun and Earth arrows,
// motion arc, shadow and eclipse zone lines, Jupiter, one box per moon.
#include "app/session_state.h"
#include "display/screen_services.h"

void drawTopViewBase(SessionState& s, ScreenServices& screen);
void drawOrbits(SessionState& s, ScreenServices& screen);
void updateTopViewBox(SessionState& s, ScreenServices& screen, int moon);
