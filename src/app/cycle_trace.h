#pragma once
// The --trace file: one tab-separated line per main cycle, with a header.
// Floats are written with 9 significant digits, so each reads back as the
// same float.
#include <cstdio>
#include <string>

#include "app/session_state.h"

std::string traceHeader();
// The line of a cycle that has just ended; `drawn` is the moment it drew.
std::string traceLine(const SessionState& s, const UtDateTime& drawn);

class CycleTrace {
 public:
  CycleTrace() = default;
  CycleTrace(const CycleTrace&) = delete;
  CycleTrace& operator=(const CycleTrace&) = delete;
  ~CycleTrace();

  // Opens the file and writes the header; false when it cannot be written.
  bool open(const std::string& path);
  void write(const SessionState& s, const UtDateTime& drawn);
  bool isOpen() const { return file_ != nullptr; }

 private:
  std::FILE* file_ = nullptr;
};
