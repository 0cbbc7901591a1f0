#pragma once

#include "engine/render/MeshBuilder.h"

class Table;

/// Carves a figure that faces -z from a list of parts, which docs/shop.md describes. A part that names no colour takes
/// `paint`.
MeshBuilder CarveFigure(const Table& parts, Color paint = Color::Hex(0x2a2140));
