#pragma once
// The surface as a PNG file: 640 x 350 with the 16 EGA colours, and back.
#include <optional>
#include <string>

#include "display/surface.h"

// Writes a palette PNG; false when the file cannot be written.
bool writePng(const std::string& path, const Surface& surface);
// The same for a rectangle of the surface (the icon, for one).
bool writePngRegion(const std::string& path, const Surface& surface, int left, int top, int width,
                    int height);

// Reads a 640 x 350 PNG whose every pixel is one of the EGA colours and gives
// the colour indices (version 0). Empty for any other file.
std::optional<Surface> readPng(const std::string& path);
