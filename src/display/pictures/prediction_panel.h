#pragma once
// The seven-day prediction chart: Jupiter's bar, the day rows and labels, one
// trace segment per moon and forecast hour, then the blinking now line.
#include "app/session_state.h"
#include "display/screen_services.h"

void drawPredictionPanel(SessionState& s, ScreenServices& screen);
void drawTraceSegment(SessionState& s, ScreenServices& screen, int moon);
void drawNowLine(SessionState& s, ScreenServices& screen);
void rememberTraceY(SessionState& s);
