// The endings' scenery (recipe "endingbg"): the Dark Mentor's sanctum where the story ends, the
// kingdom at peace in the morning, the festival at the castle, and for the colosseum's ending the
// dragons resting at sunset, the forces of evil sealed in light, and a starry night.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "Recipes.hpp"
#include "RecipesPeople.hpp"

namespace artgen {

namespace {

// Paints full-size scenic backgrounds with cairo from back to front, so the order of the calls
// decides what hides what. The entry function at the end picks a scene by its kind string, creates
// the surface and context, and passes both to a scene function that composes the view from the
// small shape helpers. The scene functions draw through the context and finish by running grain on
// the surface itself, over the whole composition. Positions are mostly fractions of the width and
// height while many sizes are fixed pixels, so another picture size changes the proportions.
// Scattered details come from generators with fixed seeds, and an added or removed draw shifts
// whatever the same generator places afterwards.
void sky(cairo_t* cr, double w, double h, const Stops& stops) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillLinear(cr, 0, 0, 0, h, stops);
}

// Scatters count stars over the rectangle from the origin to (w, h), so a smaller h keeps them in
// the upper part of the picture. Four numbers are drawn per star, in the order x, y, radius,
// opacity.
void starField(cairo_t* cr, double w, double h, int count, unsigned seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Cubing the random number makes small stars common and big ones rare: 0.5 gives a radius
        // of 0.6 + 0.125 * 2.4 = 0.9, while 0.95 gives about 2.66.
        const double x = rng.next() * w, y = rng.next() * h, r = 0.6 + std::pow(rng.next(), 3) * 2.4;
        ellipse(cr, x, y, r, r);
        setColor(cr, Rgba(1, 0.97, 0.92, 0.25 + rng.next() * 0.7));
        cairo_fill(cr);
        // Only stars near the top of the size range get a halo; 2.3 needs a random number above
        // roughly 0.89.
        if (r > 2.3) softGlow(cr, x, y, r * 5, Rgba(0.8, 0.85, 1), 0.25, 0.5);
    }
}

// A puffy cloud of overlapping circles with a lit top and a shaded base.
void cloud(cairo_t* cr, double cx, double cy, double size, const Rgba& lit, const Rgba& shade, unsigned seed) {
    // The puffs are computed first and then put into one path filled once. Separate fills would
    // show darker overlaps, since callers pass translucent colours.
    Rng rng(seed);
    std::vector<std::array<double, 3>> puffs;
    for (int i = 0; i < 7; ++i) {
        // t runs from -1 to 1 across the seven puffs. The middle one (t = 0) is raised by up to
        // 0.42 of size and has the largest radius factor, 1.1; the outer two sit on cy with factor
        // 0.7.
        const double t = (i - 3) / 3.0;
        puffs.push_back({cx + t * size, cy - (1 - t * t) * size * 0.35 * rng.range(0.7, 1.2), size * rng.range(0.28, 0.42) * (1.1 - std::abs(t) * 0.4)});
    }
    cairo_new_path(cr);
    for (const auto& pf : puffs) {
        // Without a new sub-path, cairo_arc would draw a line from the end of the previous circle
        // to the start of this one.
        cairo_new_sub_path(cr);
        cairo_arc(cr, pf[0], pf[1], pf[2], 0, 2 * PI);
    }
    // A flat strip closes the gaps between the puffs along the base. It winds the same way as the
    // arcs, so under cairo's default winding rule the overlaps stay filled.
    cairo_rectangle(cr, cx - size, cy - size * 0.05, size * 2, size * 0.2);
    fillLinear(cr, 0, cy - size * 0.7, 0, cy + size * 0.15, {{0, lit}, {0.7, lit.mix(shade, 0.5)}, {1, shade}});
}

// A ridge of hills: a noisy top line from left to right, filled down to the bottom.
void hills(cairo_t* cr, double w, double h, double base, double amp, double freq, unsigned seed, const Stops& fill) {
    // The outline starts in the bottom left corner, climbs to the ridge, follows it in 10 pixel
    // steps to just past the right edge and returns along the bottom.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    for (double x = 0; x <= w + 10; x += 10) {
        // The seed picks the row of the noise and also shifts the sine below, so ridges with
        // different seeds don't run parallel.
        const double n = fbm(x * freq, seed * 0.37, 4, seed);
        // Noise of 0.3 leaves the line at base before the sine is added, and higher noise lifts
        // it, as y grows downwards. With base 600 and amp 50, noise 0.5 gives 600 - 20 = 580, and
        // the sine moves that by up to 20 either way.
        cairo_line_to(cr, x, base - amp * (n - 0.3) * 2 - amp * 0.4 * std::sin(x * freq * 2.1 + seed));
    }
    cairo_line_to(cr, w + 10, h);
    cairo_close_path(cr);
    fillLinear(cr, 0, base - amp * 2, 0, h, fill);
}

// (x, y) is the foot of the trunk and s the overall scale. The crown is painted after the trunk
// and reaches down to 0.43 s above the foot, covering the trunk's top end at 0.5 s.
void tree(cairo_t* cr, double x, double y, double s, const Rgba& leaf) {
    cairo_rectangle(cr, x - s * 0.08, y - s * 0.5, s * 0.16, s * 0.5);
    setColor(cr, Rgba::hex("#5a3a20"));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        // The comparison counts as 1 for the middle blob only, lifting it to 0.95 s above the foot
        // against 0.75 s for its neighbours.
        ellipse(cr, x + (i - 1) * s * 0.22, y - s * (0.75 + (i == 1) * 0.2), s * 0.34, s * 0.32);
        fillLinear(cr, 0, y - s * 1.2, 0, y - s * 0.4, {{0, leaf.lighter(0.25)}, {1, leaf.darker(0.3)}});
    }
}

// A castle on a hill: a keep with towers, cone roofs and pennants.
void castle(cairo_t* cr, double cx, double baseY, double s, const Rgba& wall, const Rgba& roof, bool lit) {
    // Offsets and sizes are in units of s, measured from the castle's centre and base line. The
    // middle entry is the keep: 2.8 for the wall, 1.3 * 0.55 = 0.715 for the roof and 0.3 for the
    // pole make it about 3.8 s high, or some 267 pixels at s = 70.
    struct Tower { double dx, w, h; };
    const Tower towers[] = {{-1.3, 0.32, 1.5}, {-0.62, 0.42, 2.1}, {0, 0.55, 2.8}, {0.62, 0.42, 2.0}, {1.3, 0.32, 1.4}};
    // The wall between the towers.
    cairo_rectangle(cr, cx - s * 1.3, baseY - s * 0.9, s * 2.6, s * 0.9);
    fillLinear(cr, cx - s * 1.3, 0, cx + s * 1.3, 0, {{0, wall.lighter(0.15)}, {1, wall.darker(0.25)}});
    // Battlements, 0.11 s wide every 0.2 s. They reach 0.02 s down into the wall so no seam shows,
    // and the last one starts at the wall's right end, where the outer tower is painted over it.
    for (int i = 0; i < 14; ++i) {
        cairo_rectangle(cr, cx - s * 1.3 + i * s * 0.2, baseY - s * 1.0, s * 0.11, s * 0.12);
        setColor(cr, wall);
        cairo_fill(cr);
    }
    for (const Tower& t : towers) {
        const double x = cx + t.dx * s, tw = t.w * s, th = t.h * s;
        cairo_rectangle(cr, x - tw / 2, baseY - th, tw, th);
        fillLinear(cr, x - tw / 2, 0, x + tw / 2, 0, {{0, wall.lighter(0.2)}, {0.6, wall}, {1, wall.darker(0.35)}});
        // The roof's foot is 1.24 times the tower's width, so the eaves stick out on both sides.
        cairo_move_to(cr, x - tw * 0.62, baseY - th);
        cairo_line_to(cr, x, baseY - th - tw * 1.3);
        cairo_line_to(cr, x + tw * 0.62, baseY - th);
        cairo_close_path(cr);
        fillLinear(cr, x - tw, 0, x + tw, 0, {{0, roof.lighter(0.2)}, {1, roof.darker(0.35)}});
        cairo_move_to(cr, x, baseY - th - tw * 1.3);
        cairo_line_to(cr, x, baseY - th - tw * 1.3 - s * 0.3);
        stroke(cr, Rgba::hex("#3a2a20"), std::max(1.5, s * 0.02));
        // The top of the pole, from which the pennant's two curves run out to the right and back.
        const double fy = baseY - th - tw * 1.3 - s * 0.3;
        cairo_move_to(cr, x, fy);
        cairo_curve_to(cr, x + s * 0.12, fy + s * 0.02, x + s * 0.18, fy - s * 0.02, x + s * 0.3, fy + s * 0.05);
        cairo_curve_to(cr, x + s * 0.18, fy + s * 0.09, x + s * 0.12, fy + s * 0.12, x, fy + s * 0.12);
        cairo_close_path(cr);
        setColor(cr, Rgba::hex("#d8304a"));
        cairo_fill(cr);
        // Windows.
        for (int k = 0; k < 2; ++k) {
            // The windows' top edges sit at 45% and 70% of the tower's height, so they follow the
            // towers' different heights.
            const double wy = baseY - th * (0.45 + k * 0.25);
            roundedRect(cr, x - tw * 0.12, wy, tw * 0.24, tw * 0.36, tw * 0.1);
            setColor(cr, lit ? Rgba::hex("#ffd870") : Rgba::hex("#3a3050"));
            cairo_fill(cr);
            if (lit) softGlow(cr, x, wy + tw * 0.18, tw * 0.6, Rgba::hex("#ffc860"), 0.35, 0.5);
        }
    }
    // The gate.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.18, baseY);
    cairo_line_to(cr, cx - s * 0.18, baseY - s * 0.4);
    // With y pointing down, the angles from PI to 2 PI pass over the top, making a round arch that
    // starts exactly where the left side ended.
    cairo_arc(cr, cx, baseY - s * 0.4, s * 0.18, PI, 2 * PI);
    cairo_line_to(cr, cx + s * 0.18, baseY);
    cairo_close_path(cr);
    setColor(cr, Rgba::hex("#4a2a1a"));
    cairo_fill(cr);
}

// x is the middle of the house and baseY the ground line. The roof starts 0.02 s below the top of
// the walls, so no gap opens between them, and overhangs them by 0.12 s on either side.
void cottage(cairo_t* cr, double x, double baseY, double s, const Rgba& wall, const Rgba& roof, bool lit) {
    cairo_rectangle(cr, x - s * 0.5, baseY - s * 0.6, s, s * 0.6);
    fillLinear(cr, x - s * 0.5, 0, x + s * 0.5, 0, {{0, wall.lighter(0.1)}, {1, wall.darker(0.2)}});
    cairo_move_to(cr, x - s * 0.62, baseY - s * 0.58);
    cairo_line_to(cr, x, baseY - s * 1.05);
    cairo_line_to(cr, x + s * 0.62, baseY - s * 0.58);
    cairo_close_path(cr);
    fillLinear(cr, x - s * 0.6, 0, x + s * 0.6, 0, {{0, roof.lighter(0.15)}, {1, roof.darker(0.3)}});
    // Both windows go into one path and are filled together, 0.12 s clear of the middle, which
    // leaves space for the door.
    cairo_rectangle(cr, x - s * 0.3, baseY - s * 0.42, s * 0.18, s * 0.16);
    cairo_rectangle(cr, x + s * 0.12, baseY - s * 0.42, s * 0.18, s * 0.16);
    setColor(cr, lit ? Rgba::hex("#ffd26a") : Rgba::hex("#5a4a40"));
    cairo_fill(cr);
    cairo_rectangle(cr, x - s * 0.08, baseY - s * 0.3, s * 0.16, s * 0.3);
    setColor(cr, Rgba::hex("#5a3420"));
    cairo_fill(cr);
}

// The rays are drawn between a wide faint glow and a small bright core, so the core covers the
// empty centre from which they spring.
void firework(cairo_t* cr, double cx, double cy, double r, const Rgba& c, unsigned seed) {
    Rng rng(seed);
    softGlow(cr, cx, cy, r * 1.3, c, 0.25, 0.5);
    const int rays = 28;
    for (int i = 0; i < rays; ++i) {
        // 28 rays are about 12.9 degrees apart, and the jitter of 0.05 radians, about 2.9 degrees,
        // is too small for neighbours to change places.
        const double a = i * 2 * PI / rays + rng.range(-0.05, 0.05), len = r * rng.range(0.75, 1.05);
        cairo_move_to(cr, cx + std::cos(a) * len * 0.25, cy + std::sin(a) * len * 0.25);
        // The later points are lowered by 0.05 r and then 0.12 r, which bends the rays downwards
        // as if the sparks were falling. The spark dot below uses the same 0.12 r and must keep
        // matching it.
        cairo_curve_to(cr, cx + std::cos(a) * len * 0.6, cy + std::sin(a) * len * 0.6, cx + std::cos(a) * len * 0.85,
                       cy + std::sin(a) * len * 0.85 + r * 0.05, cx + std::cos(a) * len, cy + std::sin(a) * len + r * 0.12);
        stroke(cr, c.withAlpha(0.75), std::max(1.5, r * 0.018));
        ellipse(cr, cx + std::cos(a) * len, cy + std::sin(a) * len + r * 0.12, r * 0.025, r * 0.025);
        setColor(cr, c.lighter(0.6));
        cairo_fill(cr);
    }
    softGlow(cr, cx, cy, r * 0.3, Rgba(1, 1, 0.9), 0.7, 0.5);
}

// A string of lanterns hanging in an arc between two points.
void lanterns(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int count, unsigned seed) {
    // Point on the string for t from 0 to 1: a straight line plus a parabola. 4 * t * (1 - t) is 0
    // at the ends and 1 at t = 0.5, so sag is the drop in pixels at the middle.
    auto at = [&](double t, double& x, double& y) {
        x = x0 + (x1 - x0) * t;
        y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
    };
    cairo_new_path(cr);
    for (int i = 0; i <= 40; ++i) {
        double x, y;
        at(i / 40.0, x, y);
        cairo_line_to(cr, x, y);
    }
    stroke(cr, Rgba::hex("#2a1a14"), 2);
    const Rgba colours[] = {Rgba::hex("#ff5a4a"), Rgba::hex("#ffc040"), Rgba::hex("#ff8ac8"), Rgba::hex("#6ad0ff"), Rgba::hex("#9aff6a")};
    Rng rng(seed);
    // Both end points are skipped, so count is the number of gaps: 12 gives 11 lanterns. Strings
    // that share an end point therefore don't hang two lanterns there.
    for (int i = 1; i < count; ++i) {
        double x, y;
        at(static_cast<double>(i) / count, x, y);
        // The remainder keeps the index inside the five colours even if the product reached 5.
        const Rgba c = colours[static_cast<int>(rng.next() * 5) % 5];
        softGlow(cr, x, y + 16, 40, c, 0.45, 0.5);
        ellipse(cr, x, y + 16, 11, 15);
        fillLinear(cr, 0, y, 0, y + 32, {{0, c.lighter(0.5)}, {1, c.darker(0.2)}});
        cairo_rectangle(cr, x - 5, y, 10, 4);
        setColor(cr, Rgba::hex("#3a2a1a"));
        cairo_fill(cr);
    }
}

// A crowd's heads and raised arms as a dark band along the bottom.
void crowd(cairo_t* cr, double w, double h, double top, const Rgba& c, unsigned seed) {
    // The whole crowd is one outline: shoulder, head and sometimes an arm, from left to right,
    // then closed along the bottom. It begins and ends outside the picture so the sides show no
    // edge.
    Rng rng(seed);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    double x = -10;
    while (x < w + 20) {
        const double r = rng.range(16, 26), y = top + rng.range(0, 26);
        cairo_line_to(cr, x, y + r * 2.2);
        // Half a circle over the top of the head, which therefore touches y. cairo_arc itself adds
        // the line from the shoulder point up to the arc's start.
        cairo_arc(cr, x + r, y + r, r, PI, 2 * PI);
        // x moves on before the arm is drawn, so the arm rises at the right of this head, in or
        // near the gap before the next. The step is at least 34 pixels, which guarantees that the
        // loop ends.
        x += r * 2 + rng.range(2, 10);
        if (rng.next() < 0.25) {
            // A raised arm.
            cairo_line_to(cr, x - r * 0.6, y - r * 1.6);
            cairo_line_to(cr, x - r * 0.2, y - r * 1.7);
            cairo_line_to(cr, x, y + r * 1.2);
        }
    }
    cairo_line_to(cr, w + 20, h);
    cairo_close_path(cr);
    setColor(cr, c);
    cairo_fill(cr);
}

// A ring of runes: two circles, a band of glyph strokes and a star inside.
void magicCircle(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgba& c, unsigned seed) {
    // The seal is drawn as a true circle of radius rx and squashed vertically by the scale, so it
    // looks as if it lay on the floor. rx must not be zero. With rx 691 and ry 108 the factor is
    // about 0.16, and it flattens the drawing inside as well.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, ry / rx);
    softGlow(cr, 0, 0, rx * 1.25, c, 0.35, 0.5);
    // The glyphs from 0.88 to 0.98 fit between the two outer rings, and the star's points at 0.84
    // stay just inside the second.
    for (double k : {1.0, 0.86, 0.56}) {
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, rx * k, 0, 2 * PI);
        stroke(cr, c, rx * 0.012);
    }
    Rng rng(seed);
    for (int i = 0; i < 36; ++i) {
        const double a = i * 2 * PI / 36;
        const double r0 = rx * 0.88, r1 = rx * 0.98;
        // A glyph is drawn on the x axis and turned into place. Saving and restoring per glyph
        // stops the rotations from adding up.
        cairo_save(cr);
        cairo_rotate(cr, a);
        const int kind = static_cast<int>(rng.next() * 3);
        if (kind == 0) {
            cairo_move_to(cr, r0, -rx * 0.02);
            cairo_line_to(cr, r1, rx * 0.02);
        } else if (kind == 1) {
            cairo_move_to(cr, r0, 0);
            cairo_line_to(cr, r1, 0);
            cairo_move_to(cr, (r0 + r1) / 2, -rx * 0.025);
            cairo_line_to(cr, (r0 + r1) / 2, rx * 0.025);
        } else {
            cairo_new_sub_path(cr);
            cairo_arc(cr, (r0 + r1) / 2, 0, rx * 0.022, 0, 2 * PI);
        }
        stroke(cr, c.lighter(0.3), rx * 0.008);
        cairo_restore(cr);
    }
    for (int i = 0; i < 6; ++i) {
        // Each line joins a point to the second next one, 120 degrees on, so the six lines form
        // two interlocking triangles. The first goes from -90 degrees, the top, to 30 degrees.
        const double a0 = i * 2 * PI / 6 - PI / 2, a1 = a0 + 2 * PI / 6 * 2;
        cairo_move_to(cr, std::cos(a0) * rx * 0.84, std::sin(a0) * rx * 0.84);
        cairo_line_to(cr, std::cos(a1) * rx * 0.84, std::sin(a1) * rx * 0.84);
    }
    stroke(cr, c.withAlpha(0.8), rx * 0.009);
    cairo_restore(cr);
}

// The picture of a library character (its look by name), drawn into a picture of its own frame
// size and tinted; returns the surface (caller frees).
cairo_surface_t* characterPicture(const std::string& name, bool dragon, int w, int h) {
    Params p;
    // The name is the only value supplied; withCharacter turns it into the parameters that the
    // painters read.
    p.values["character"] = name;
    const Params look = withCharacter(p);
    cairo_surface_t* s = newSurface(w, h);
    cairo_t* cr = cairo_create(s);
    const double fw = dragon ? DRAGON_W : FIGURE_W, fh = dragon ? DRAGON_H : FIGURE_H;
    // The smaller ratio fits the whole frame in without distorting it. Spare width is split
    // evenly, while spare height is left above, so the frame's bottom edge lies on the picture's
    // bottom edge and callers can place it by its foot.
    const double scale = std::min(w / fw, h / fh);
    cairo_translate(cr, (w - fw * scale) / 2, h - fh * scale);
    cairo_scale(cr, scale, scale);
    if (dragon) paintDragon(cr, look);
    else paintFigure(cr, look);
    cairo_destroy(cr);
    // The drawing context is finished before the rim is added to the surface itself. The divisions
    // are whole-number ones, so a width of 560 gives 3, and the lower limit of 2 keeps the rim
    // from vanishing on small pictures.
    rimLight(s, std::max(2, w / 160), std::max(2, h / 200), Rgba::hex("#fff4d8"), 0.5);
    return s;
}

// (x, y) is where the picture's top left corner lands. The surface stays the context's source
// afterwards, so later drawing has to set its own colour.
void paintSurface(cairo_t* cr, cairo_surface_t* s, double x, double y, double alpha = 1) {
    cairo_set_source_surface(cr, s, x, y);
    cairo_paint_with_alpha(cr, alpha);
}

// The Dark Mentor's sanctum, his power broken: a violet void, floating rocks, a cracked floor with
// his rune circle fading, green wisps of his magic drifting away.
void sanctum(cairo_t* cr, cairo_surface_t* s, double w, double h) {
    sky(cr, w, h, {{0, Rgba::hex("#0c0618")}, {0.45, Rgba::hex("#2a1040")}, {0.75, Rgba::hex("#4a1a5a")}, {1, Rgba::hex("#1a0a22")}});
    starField(cr, w, h * 0.6, 140, 61);
    softGlow(cr, w * 0.5, h * 0.45, h * 0.55, Rgba::hex("#9a4aff"), 0.35, 0.5);
    // Distant spires of black rock.
    Rng rng(17);
    for (int i = 0; i < 9; ++i) {
        const double x = rng.next() * w, top = h * rng.range(0.25, 0.45), bw = rng.range(50, 120);
        // The spires' feet reach down to 0.72 h, below the floor's edge at 0.68 h. The floor is
        // painted later and hides them.
        cairo_move_to(cr, x - bw, h * 0.72);
        cairo_line_to(cr, x - bw * 0.2, top);
        cairo_line_to(cr, x + bw * 0.15, top + 30);
        cairo_line_to(cr, x + bw, h * 0.72);
        cairo_close_path(cr);
        fillLinear(cr, 0, top, 0, h * 0.72, {{0, Rgba::hex("#2a1a3a")}, {1, Rgba::hex("#120818")}});
    }
    // Floating broken stones.
    for (int i = 0; i < 7; ++i) {
        const double x = rng.next() * w, y = h * rng.range(0.12, 0.45), r = rng.range(24, 60);
        cairo_move_to(cr, x - r, y);
        cairo_line_to(cr, x - r * 0.4, y - r * 0.5);
        cairo_line_to(cr, x + r * 0.6, y - r * 0.4);
        cairo_line_to(cr, x + r, y + r * 0.1);
        cairo_line_to(cr, x + r * 0.1, y + r * 1.2);
        cairo_close_path(cr);
        fillLinear(cr, 0, y - r, 0, y + r * 1.2, {{0, Rgba::hex("#6a4a7a")}, {0.4, Rgba::hex("#3a2448")}, {1, Rgba::hex("#140a1c")}});
        softGlow(cr, x, y + r * 1.3, r * 0.8, Rgba::hex("#6aff9a"), 0.12, 0.5);
    }
    // The floor.
    cairo_rectangle(cr, 0, h * 0.68, w, h * 0.32);
    fillLinear(cr, 0, h * 0.68, 0, h, {{0, Rgba::hex("#3a2a48")}, {1, Rgba::hex("#140c1c")}});
    for (int i = 0; i < 14; ++i) {
        const double x = rng.next() * w, y = h * rng.range(0.72, 0.98);
        cairo_move_to(cr, x, y);
        // A crack is a short random walk of four steps whose vertical range leans downwards, -8 to
        // 14, while the sideways reach is much larger, keeping it flat like the floor.
        for (int k = 0; k < 4; ++k) cairo_rel_line_to(cr, rng.range(-60, 60), rng.range(-8, 14));
        stroke(cr, Rgba(0, 0, 0, 0.35), 2);
    }
    // The circle spans 0.73 h to 0.91 h and so stays within the floor. The reduced opacity makes
    // it look faded.
    magicCircle(cr, w * 0.5, h * 0.82, w * 0.36, h * 0.09, Rgba::hex("#7affa0").withAlpha(0.55), 9);
    // Green wisps rising.
    for (int i = 0; i < 26; ++i) {
        const double x = rng.next() * w, y = h * rng.range(0.3, 0.9), r = rng.range(3, 9);
        softGlow(cr, x, y, r * 4, Rgba::hex("#7affa0"), 0.25, 0.5);
        ellipse(cr, x, y, r * 0.5, r * 0.5);
        setColor(cr, Rgba::hex("#d8ffe0").withAlpha(0.7));
        cairo_fill(cr);
    }
    grain(s, 0.03, 3, 5);
}

// The kingdom at peace: morning over a green valley, the castle on its hill, the village and the
// river, a rainbow.
void kingdom(cairo_t* cr, cairo_surface_t* s, double w, double h) {
    // The sky fills only the top 70%; the ridges below are filled down to the bottom edge and
    // cover the rest.
    sky(cr, w, h * 0.7, {{0, Rgba::hex("#4a9ae8")}, {0.6, Rgba::hex("#a8d8f8")}, {1, Rgba::hex("#fdf0d0")}});
    softGlow(cr, w * 0.78, h * 0.2, h * 0.5, Rgba::hex("#fff4c0"), 0.75, 0.5);
    ellipse(cr, w * 0.78, h * 0.2, 60, 60);
    setColor(cr, Rgba::hex("#fffbe8"));
    cairo_fill(cr);
    // The rainbow.
    const Rgba bands[] = {Rgba::hex("#ff4a4a"), Rgba::hex("#ff9a2a"), Rgba::hex("#ffe040"), Rgba::hex("#5ad04a"),
                          Rgba::hex("#3a9aff"), Rgba::hex("#8a5ad8")};
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        // The radius shrinks by 16 per band, the same as the stroke width, so the translucent
        // bands meet without overlapping. The arc runs from 189 to 351 degrees, and the hills
        // painted later hide its feet.
        cairo_arc(cr, w * 0.34, h * 0.78, h * 0.62 - i * 16, PI * 1.05, PI * 1.95);
        stroke(cr, bands[i].withAlpha(0.32), 16);
    }
    for (int i = 0; i < 6; ++i)
        cloud(cr, w * (0.08 + i * 0.17), h * (0.12 + (i % 3) * 0.07), 110 + (i % 2) * 40, Rgba(1, 1, 1, 0.95),
              Rgba::hex("#c8dcf0").withAlpha(0.95), 11 + i);
    hills(cr, w, h, h * 0.52, 60, 0.0025, 3, {{0, Rgba::hex("#8ab8d8")}, {1, Rgba::hex("#a8c8d0")}});
    hills(cr, w, h, h * 0.6, 50, 0.003, 5, {{0, Rgba::hex("#7ac070")}, {1, Rgba::hex("#4a8a48")}});
    // The castle is painted between the second and third ridge: it stands before the one and
    // behind the other.
    castle(cr, w * 0.7, h * 0.58, 70, Rgba::hex("#e8dcc8"), Rgba::hex("#4a6ac8"), false);
    hills(cr, w, h, h * 0.72, 40, 0.004, 7, {{0, Rgba::hex("#6ab04a")}, {1, Rgba::hex("#3a7a30")}});
    // The river winding to the front.
    cairo_move_to(cr, w * 0.44, h * 0.66);
    cairo_curve_to(cr, w * 0.36, h * 0.75, w * 0.58, h * 0.82, w * 0.42, h);
    cairo_line_to(cr, w * 0.62, h);
    cairo_curve_to(cr, w * 0.7, h * 0.84, w * 0.44, h * 0.76, w * 0.47, h * 0.66);
    cairo_close_path(cr);
    fillLinear(cr, 0, h * 0.66, 0, h, {{0, Rgba::hex("#a8e0f8")}, {1, Rgba::hex("#3a90d0")}});
    Rng rng(23);
    // The villages stand in two groups, from 0.12 w to 0.4 w and from 0.66 w to 0.9 w, leaving the
    // middle to the river. The shift of up to 8 pixels breaks the even spacing, and odd and even
    // houses get different roofs.
    for (int i = 0; i < 9; ++i) cottage(cr, w * (0.12 + i * 0.035) + rng.range(-8, 8), h * (0.74 + rng.range(-0.01, 0.02)), 52,
                                        Rgba::hex("#f4e8d0"), i % 2 ? Rgba::hex("#c8503a") : Rgba::hex("#8a5a3a"), false);
    for (int i = 0; i < 7; ++i) cottage(cr, w * (0.66 + i * 0.04) + rng.range(-8, 8), h * (0.78 + rng.range(-0.01, 0.02)), 56,
                                        Rgba::hex("#f4e8d0"), i % 2 ? Rgba::hex("#c8503a") : Rgba::hex("#6a7a9a"), false);
    for (int i = 0; i < 22; ++i) tree(cr, rng.next() * w, h * rng.range(0.8, 0.98), rng.range(50, 90), Rgba::hex("#3a9a3a"));
    // Birds.
    for (int i = 0; i < 6; ++i) {
        const double x = w * rng.range(0.2, 0.6), y = h * rng.range(0.1, 0.3), s2 = rng.range(8, 14);
        cairo_move_to(cr, x - s2, y);
        // Two arched wings meet in a dip at (x, y), the bird's body.
        cairo_curve_to(cr, x - s2 * 0.5, y - s2 * 0.6, x - s2 * 0.2, y - s2 * 0.4, x, y);
        cairo_curve_to(cr, x + s2 * 0.2, y - s2 * 0.4, x + s2 * 0.5, y - s2 * 0.6, x + s2, y);
        stroke(cr, Rgba::hex("#2a3a4a"), 2);
    }
    grain(s, 0.025, 3, 7);
}

// The festival at the castle: dusk, fireworks, lanterns over the courtyard and a cheering crowd.
void festival(cairo_t* cr, cairo_surface_t* s, double w, double h) {
    sky(cr, w, h, {{0, Rgba::hex("#141a4a")}, {0.45, Rgba::hex("#4a2a6a")}, {0.75, Rgba::hex("#e0785a")}, {1, Rgba::hex("#ffc880")}});
    starField(cr, w, h * 0.4, 90, 31);
    const Rgba colours[] = {Rgba::hex("#ff6a8a"), Rgba::hex("#ffd24a"), Rgba::hex("#6ae0ff"), Rgba::hex("#b08aff"), Rgba::hex("#8aff7a")};
    Rng rng(37);
    for (int i = 0; i < 7; ++i)
        firework(cr, w * (0.08 + i * 0.14) + rng.range(-40, 40), h * rng.range(0.1, 0.32), rng.range(80, 140), colours[i % 5], 40 + i);
    // The castle follows the fireworks so that they burst behind it, and the ridge follows the
    // castle so that its foot is set into the ground.
    castle(cr, w * 0.5, h * 0.72, 110, Rgba::hex("#5a4a6a"), Rgba::hex("#3a2a5a"), true);
    hills(cr, w, h, h * 0.74, 24, 0.004, 9, {{0, Rgba::hex("#3a2a3a")}, {1, Rgba::hex("#2a1a24")}});
    // The two rows of houses stop at 0.26 w and start again at 0.74 w, which keeps the view of the
    // castle open.
    for (int i = 0; i < 5; ++i) cottage(cr, w * (0.06 + i * 0.05), h * 0.8, 70, Rgba::hex("#6a4a4a"), Rgba::hex("#3a2424"), true);
    for (int i = 0; i < 5; ++i) cottage(cr, w * (0.74 + i * 0.05), h * 0.8, 70, Rgba::hex("#6a4a4a"), Rgba::hex("#3a2424"), true);
    // The first two strings share the point (w * 0.5, h * 0.5) and read as one garland. The outer
    // ends lie 20 pixels outside the picture, so no loose end shows.
    lanterns(cr, -20, h * 0.42, w * 0.5, h * 0.5, 90, 12, 3);
    lanterns(cr, w * 0.5, h * 0.5, w + 20, h * 0.4, 90, 12, 5);
    lanterns(cr, -20, h * 0.58, w + 20, h * 0.6, 70, 24, 7);
    // Banners on poles.
    for (int i = 0; i < 6; ++i) {
        const double x = w * (0.1 + i * 0.16);
        cairo_move_to(cr, x, h * 0.9);
        cairo_line_to(cr, x, h * 0.6);
        stroke(cr, Rgba::hex("#2a1a14"), 5);
        // The cloth hangs to 0.71 h at its corners and only to 0.68 h in the middle, giving a
        // swallow-tailed banner.
        cairo_move_to(cr, x, h * 0.61);
        cairo_line_to(cr, x + 50, h * 0.61);
        cairo_line_to(cr, x + 50, h * 0.71);
        cairo_line_to(cr, x + 25, h * 0.68);
        cairo_line_to(cr, x, h * 0.71);
        cairo_close_path(cr);
        setColor(cr, colours[i % 5].darker(0.15));
        cairo_fill(cr);
    }
    // The warm glow lies under the crowd, which is painted over it and stays a dark silhouette.
    softGlow(cr, w * 0.5, h * 0.95, w * 0.5, Rgba::hex("#ffb060"), 0.35, 0.5);
    crowd(cr, w, h, h * 0.86, Rgba::hex("#1a0e1a"), 13);
    grain(s, 0.03, 3, 11);
}

// The dragons couldn't stop you: the four dragons of the campaign resting on the mountain peaks
// at sunset, calm at last.
void dragons(cairo_t* cr, cairo_surface_t* s, double w, double h) {
    sky(cr, w, h, {{0, Rgba::hex("#2a2a6a")}, {0.4, Rgba::hex("#8a4a8a")}, {0.7, Rgba::hex("#f08a5a")}, {1, Rgba::hex("#ffd890")}});
    softGlow(cr, w * 0.5, h * 0.72, h * 0.5, Rgba::hex("#ffd890"), 0.7, 0.5);
    for (int i = 0; i < 5; ++i)
        cloud(cr, w * (0.1 + i * 0.2), h * (0.5 + (i % 2) * 0.06), 120, Rgba::hex("#ffb8a0").withAlpha(0.55),
              Rgba::hex("#a05a7a").withAlpha(0.55), 51 + i);
    hills(cr, w, h, h * 0.78, 110, 0.002, 13, {{0, Rgba::hex("#6a4a7a")}, {1, Rgba::hex("#3a2a4a")}});
    // The dragons, each on a peak of its own.
    struct Place { const char* name; double x, y, size; };
    const Place places[] = {{"siegfried", 0.16, 0.86, 520}, {"ishmmadur", 0.4, 0.8, 560}, {"baltazar", 0.63, 0.82, 560},
                            {"shenmmir", 0.86, 0.87, 520}};
    for (const Place& pl : places) {
        const int pw = static_cast<int>(pl.size * 1.2), ph = static_cast<int>(pl.size);
        // The surface belongs to this loop and is released once painted. The context keeps its own
        // reference while the surface is still its source.
        cairo_surface_t* d = characterPicture(pl.name, true, pw, ph);
        paintSurface(cr, d, w * pl.x - pw / 2.0, h * pl.y - ph);
        cairo_surface_destroy(d);
        // The rock it rests on.
        cairo_move_to(cr, w * pl.x - pl.size * 0.7, h);
        cairo_line_to(cr, w * pl.x - pl.size * 0.42, h * pl.y - 40);
        cairo_line_to(cr, w * pl.x + pl.size * 0.1, h * pl.y - 70);
        cairo_line_to(cr, w * pl.x + pl.size * 0.5, h * pl.y - 30);
        cairo_line_to(cr, w * pl.x + pl.size * 0.75, h);
        cairo_close_path(cr);
        fillLinear(cr, 0, h * pl.y - 70, 0, h, {{0, Rgba::hex("#5a4a5a")}, {0.4, Rgba::hex("#3a2a3a")}, {1, Rgba::hex("#1a121a")}});
    }
    grain(s, 0.025, 3, 13);
}

// The forces of evil restrained: the sorceress and the Dark Mentor held in two crystals over a
// seal of golden light, bound with chains of light.
void sealed(cairo_t* cr, cairo_surface_t* s, double w, double h) {
    sky(cr, w, h, {{0, Rgba::hex("#080a1e")}, {0.6, Rgba::hex("#1e1440")}, {1, Rgba::hex("#0a0818")}});
    starField(cr, w, h, 160, 71);
    // The seal is painted first and centred on 0.86 h, the height from which the crystals' top is
    // measured, so they stand on it.
    magicCircle(cr, w * 0.5, h * 0.86, w * 0.42, h * 0.1, Rgba::hex("#ffd870"), 21);
    softGlow(cr, w * 0.5, h * 0.6, h * 0.6, Rgba::hex("#ffd870"), 0.2, 0.5);
    struct Prisoner { const char* name; double x; };
    const Prisoner ones[] = {{"lilith", 0.32}, {"kreuss", 0.68}};
    for (const Prisoner& pr : ones) {
        const double cx = w * pr.x, cw = 420, ch = 760, top = h * 0.86 - ch;
        // The outline is rebuilt on every use because filling, clipping and stroking consume the
        // current path. It is 420 wide and runs from 60 above top to 30 below top + ch.
        auto crystal = [&](cairo_t* k) {
            cairo_move_to(k, cx, top - 60);
            cairo_line_to(k, cx + cw / 2, top + 80);
            cairo_line_to(k, cx + cw / 2, top + ch - 40);
            cairo_line_to(k, cx, top + ch + 30);
            cairo_line_to(k, cx - cw / 2, top + ch - 40);
            cairo_line_to(k, cx - cw / 2, top + 80);
            cairo_close_path(k);
        };
        // The crystal behind.
        softGlow(cr, cx, top + ch * 0.45, cw * 0.9, Rgba::hex("#8ad8ff"), 0.18, 0.5);
        crystal(cr);
        fillLinear(cr, cx - cw / 2, 0, cx + cw / 2, 0, {{0, Rgba::hex("#8ad8ff").withAlpha(0.35)}, {0.5, Rgba::hex("#d8f4ff").withAlpha(0.2)},
                                                      {1, Rgba::hex("#4a8ad8").withAlpha(0.35)}});
        // The prisoner, cold and still inside it.
        cairo_surface_t* f = characterPicture(pr.name, false, 560, 700);
        // cairo needs pending drawing flushed before its pixels are touched directly, and
        // mark_dirty afterwards to take notice of the change.
        cairo_surface_flush(f);
        {
            unsigned char* d = cairo_image_surface_get_data(f);
            const int fw = cairo_image_surface_get_width(f), fh = cairo_image_surface_get_height(f);
            const int stride = cairo_image_surface_get_stride(f);
            for (int y = 0; y < fh; ++y)
                for (int x = 0; x < fw; ++x) {
                    unsigned char* px = d + static_cast<std::size_t>(y) * stride + x * 4;
                    const double a = px[3] / 255.0;
                    // Empty pixels are skipped: they have no colour to change, and the next line
                    // divides by a.
                    if (a <= 0) continue;
                    // The colours are stored multiplied by alpha, in the byte order blue, green,
                    // red, alpha. Dividing by a recovers the true brightness, and the lines below
                    // multiply by a again. White at alpha 128 gives brightness 1, then green 0.85
                    // * 128 = 108 and red 0.68 * 128 = 87, with blue left at full strength.
                    const double l = (0.3 * px[2] + 0.59 * px[1] + 0.11 * px[0]) / 255.0 / a;
                    px[0] = static_cast<unsigned char>(std::min(1.0, l * 0.7 + 0.3) * a * 255);
                    px[1] = static_cast<unsigned char>(std::min(1.0, l * 0.7 + 0.15) * a * 255);
                    px[2] = static_cast<unsigned char>(std::min(1.0, l * 0.6 + 0.08) * a * 255);
                }
            cairo_surface_mark_dirty(f);
        }
        // Frozen into the ice: the figure fades out towards the crystal's sides and below, so
        // nothing it holds out to the side, nor the end of the picture, shows as a hard edge.
        cairo_save(cr);
        // The clip cuts off what reaches beyond the crystal: the figure's picture is 560 wide and
        // the crystal 420, so 70 pixels on each side lie outside. The restore further down lifts
        // the clip again.
        crystal(cr);
        cairo_clip(cr);
        // Two fades have to be multiplied, but a mask takes one pattern. The first is applied
        // inside a group, which then becomes the source for the second.
        cairo_push_group(cr);
        cairo_set_source_surface(cr, f, cx - 280, top + 30);
        cairo_pattern_t* sides = cairo_pattern_create_linear(cx - cw / 2, 0, cx + cw / 2, 0);
        cairo_pattern_add_color_stop_rgba(sides, 0, 0, 0, 0, 0);
        // The figure fades in over the outer 20% of the width, 84 pixels, and never exceeds 0.85,
        // so the ice shows through it.
        cairo_pattern_add_color_stop_rgba(sides, 0.2, 0, 0, 0, 0.85);
        cairo_pattern_add_color_stop_rgba(sides, 0.8, 0, 0, 0, 0.85);
        cairo_pattern_add_color_stop_rgba(sides, 1, 0, 0, 0, 0);
        cairo_mask(cr, sides);
        cairo_pattern_destroy(sides);
        cairo_pop_group_to_source(cr);
        // The lower fade ends at top + 730, exactly where the picture placed at top + 30 with a
        // height of 700 ends. Halfway down this fade the figure's middle has 0.85 * 0.5 = 0.425 of
        // its opacity. These numbers must change together with the picture's size.
        cairo_pattern_t* below = cairo_pattern_create_linear(0, top + 520, 0, top + 730);
        cairo_pattern_add_color_stop_rgba(below, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(below, 1, 0, 0, 0, 0);
        cairo_mask(cr, below);
        cairo_pattern_destroy(below);
        cairo_restore(cr);
        cairo_surface_destroy(f);
        crystal(cr);
        stroke(cr, Rgba::hex("#e8fbff").withAlpha(0.8), 3);
        // Facets and sparkles over it.
        cairo_move_to(cr, cx, top - 60);
        cairo_line_to(cr, cx, top + ch + 30);
        cairo_move_to(cr, cx - cw / 2, top + 80);
        cairo_line_to(cr, cx + cw / 2, top + ch - 40);
        stroke(cr, Rgba(1, 1, 1, 0.15), 2);
        cairo_move_to(cr, cx - cw * 0.35, top + 100);
        cairo_line_to(cr, cx - cw * 0.1, top + 20);
        cairo_line_to(cr, cx - cw * 0.05, top + 300);
        cairo_close_path(cr);
        setColor(cr, Rgba(1, 1, 1, 0.14));
        cairo_fill(cr);
        // The chains of light across it: links seen from the side and from above, by turns.
        for (int k = 0; k < 2; ++k) {
            // The chains cross at 38% and 65% of the crystal's height and tilt in opposite
            // directions, with their ends 30 pixels above or below the middle.
            const double y0 = top + ch * (0.38 + k * 0.27), slope = k ? -0.12 : 0.12;
            softGlow(cr, cx, y0, cw * 0.7, Rgba::hex("#ffe070"), 0.12, 0.5);
            const int links = 13;
            for (int l = 0; l < links; ++l) {
                // 13 links cover cw + 80 = 500 pixels, 40 beyond either side, so they are about
                // 41.7 apart. The half widths 22 and 20 add up to 42, so neighbours just meet.
                const double lx = cx - cw / 2 - 40 + l * (cw + 80) / (links - 1.0), ly = y0 + (lx - cx) * slope;
                if (l % 2 == 0) ellipse(cr, lx, ly, 22, 12);
                else ellipse(cr, lx, ly, 20, 4);
                // The last argument keeps the path, so the narrower bright stroke follows the same
                // ellipse and leaves a dark rim 2 pixels wide on both sides of it.
                stroke(cr, Rgba::hex("#6a4a08"), 8, true);
                stroke(cr, Rgba::hex("#fff0a0"), 4);
            }
        }
    }
    grain(s, 0.025, 3, 17);
}

// endingbg: w h kind(sanctum|kingdom|festival|dragons|sealed|night)
Picture endingBackground(const Params& p) {
    const int w = p.integer("w", 1920), h = p.integer("h", 1200);
    // The starry night is both the default and the fallback: a kind that matches none of the names
    // below ends there without an error.
    const std::string kind = p.str("kind", "night");
    cairo_surface_t* s = newSurface(w, h);
    cairo_t* cr = cairo_create(s);
    if (kind == "sanctum") sanctum(cr, s, w, h);
    else if (kind == "kingdom") kingdom(cr, s, w, h);
    else if (kind == "festival") festival(cr, s, w, h);
    else if (kind == "dragons") dragons(cr, s, w, h);
    else if (kind == "sealed") sealed(cr, s, w, h);
    else {
        sky(cr, w, h, {{0, Rgba::hex("#05060f")}, {1, Rgba::hex("#141830")}});
        starField(cr, w, h, 220, 3);
    }
    // The context is released before the finished surface is handed on, so no drawing can follow.
    cairo_destroy(cr);
    return pictureOf(s);
}

}  // namespace

// The one function here visible outside, as the rest sits in an unnamed namespace. The recipe is
// reachable only after this call, and an entry already stored under the same key is replaced.
void addEndingRecipes(RecipeTable& t) { t["endingbg"] = endingBackground; }

}  // namespace artgen
