#pragma once
// Gold work shared by the recipe families: the gold gradient, gold frames around rounded
// rectangles and round set gems.

#include <optional>

#include "Canvas.hpp"

namespace artgen {

// A gold trim gradient running top to bottom over [y0, y1]; shade (0..1) darkens it.
cairo_pattern_t* goldGradient(double y0, double y1, double shade = 0);
// Fills the current path with that gold; keeps the path with preserve.
void fillGold(cairo_t* cr, double y0, double y1, double shade = 0, bool preserve = false);

// A gold ring between the rounded rectangle (x, y, w, h, r) and the one inset by width, with a
// fine dark line along its outer and inner edges (innerEdge defaults to edge) and a light line just
// inside the outer edge.
void goldFrame(cairo_t* cr, double x, double y, double w, double h, double r, double width, double shade = 0,
               const Rgba& edge = Rgba(0.3, 0.16, 0.02, 0.9), const std::optional<Rgba>& innerEdge = std::nullopt);

// A round cabochon gem of colour c with a dark rim line and a white highlight; rimWidth 0 draws
// the rim in proportion to the gem (r * 0.15, at least one pixel).
void roundGem(cairo_t* cr, double cx, double cy, double r, const Rgba& c, double rimWidth = 0);

}  // namespace artgen
