// Writes the per-cycle trace of the moment drawn and the moons' positions.
#include "app/cycle_trace.h"

#include <cstdio>

namespace {

void addFloat(std::string& line, float v) {
  char text[32];
  std::snprintf(text, sizeof text, "\t%.9g", double(v));
  line += text;
}

}  // namespace

std::string traceHeader() {
  std::string h = "cycle\tstatus\tmonth\tday\tyear\thour\tminute\tdaysSince1900";
  for (const char* name : {"u", "x", "stripY", "topY"})
    for (int moon = 1; moon <= moonCount; ++moon) h += "\t" + std::string(name) + std::to_string(moon);
  return h;
}

std::string traceLine(const SessionState& s, const UtDateTime& drawn) {
  char cycle[32];
  std::snprintf(cycle, sizeof cycle, "%.9g", double(s.stepCount));
  std::string line = cycle;
  line += "\t";
  line += s.fixedDateShown() ? "fixed" : s.statusText;
  for (float v : {drawn.month, drawn.day, drawn.year, drawn.hour, drawn.minute}) addFloat(line, v);
  addFloat(line, s.julian.daysSince1900);
  for (int moon = 1; moon <= moonCount; ++moon) addFloat(line, s.longitudes.moonLongitude[moon]);
  for (int moon = 1; moon <= moonCount; ++moon) addFloat(line, s.track[moon].prevX);
  for (int moon = 1; moon <= moonCount; ++moon) addFloat(line, s.track[moon].prevStripY);
  for (int moon = 1; moon <= moonCount; ++moon) addFloat(line, s.track[moon].prevTopY);
  return line;
}

CycleTrace::~CycleTrace() {
  if (file_) std::fclose(file_);
}

bool CycleTrace::open(const std::string& path) {
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) return false;
  std::fprintf(file_, "%s\n", traceHeader().c_str());
  return true;
}

void CycleTrace::write(const SessionState& s, const UtDateTime& drawn) {
  if (file_) std::fprintf(file_, "%s\n", traceLine(s, drawn).c_str());
}
