/*
 * Draws gilded trim and gems from the colour and path helpers of the canvas code. Frames and plain
 * fills take their gold from one gradient, so they shade alike, and it spans the y range given
 * rather than the shape's own bounds.
 */
#include "Ornaments.hpp"

#include <algorithm>

namespace artgen {

// The caller destroys the pattern. The short step from 0.5 to 0.55 brightens again and reads as a
// reflected band.
cairo_pattern_t* goldGradient(double y0, double y1, double shade) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    Rgba hi = Rgba::hex("#fff2b0").darker(shade), mid = Rgba::hex("#e0b040").darker(shade);
    Rgba lo = Rgba::hex("#8a5a12").darker(shade), deep = Rgba::hex("#5e3a08").darker(shade);
    addStop(p, 0.0, hi);
    addStop(p, 0.18, mid);
    addStop(p, 0.5, Rgba::hex("#c08a24").darker(shade));
    addStop(p, 0.55, hi.mix(mid, 0.5));
    addStop(p, 0.8, lo);
    addStop(p, 1.0, deep);
    return p;
}

void fillGold(cairo_t* cr, double y0, double y1, double shade, bool preserve) {
    cairo_pattern_t* g = goldGradient(y0, y1, shade);
    cairo_set_source(cr, g);
    if (preserve) cairo_fill_preserve(cr);
    else cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void goldFrame(cairo_t* cr, double x, double y, double w, double h, double r, double width, double shade,
               const Rgba& edge, const std::optional<Rgba>& innerEdge) {
    cairo_save(cr);
    // Even-odd filling leaves the inner rectangle empty, which makes the ring. The current path
    // must be empty on entry, or it would be filled as well.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    roundedRect(cr, x, y, w, h, r);
    roundedRect(cr, x + width, y + width, w - 2 * width, h - 2 * width, std::max(1.0, r - width));
    fillGold(cr, y, y + h, shade);
    cairo_set_line_width(cr, 1.5);
    // Insetting by half the line width keeps the whole 1.5 pixel stroke inside the outer edge.
    roundedRect(cr, x + 0.75, y + 0.75, w - 1.5, h - 1.5, r);
    setColor(cr, edge);
    cairo_stroke(cr);
    roundedRect(cr, x + width - 0.75, y + width - 0.75, w - 2 * width + 1.5, h - 2 * width + 1.5,
                std::max(1.0, r - width));
    setColor(cr, innerEdge.value_or(edge));
    cairo_stroke(cr);
    roundedRect(cr, x + 2, y + 2, w - 4, h - 4, std::max(1.0, r - 1));
    setColor(cr, Rgba(1, 0.97, 0.8, 0.45));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void roundGem(cairo_t* cr, double cx, double cy, double r, const Rgba& c, double rimWidth) {
    // The gradient starts up and to the left of the centre, on the same side as the white
    // highlight, so both suggest one light.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 0, cx, cy, r);
    addStop(g, 0, c.lighter(0.7));
    addStop(g, 0.5, c);
    addStop(g, 1, c.darker(0.5));
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, Rgba(0.35, 0.2, 0.02, 0.9));
    cairo_set_line_width(cr, rimWidth > 0 ? rimWidth : std::max(1.0, r * 0.15));
    cairo_stroke(cr);
    cairo_arc(cr, cx - r * 0.35, cy - r * 0.35, r * 0.3, 0, 2 * M_PI);
    setColor(cr, Rgba(1, 1, 1, 0.75));
    cairo_fill(cr);
}

}  // namespace artgen
