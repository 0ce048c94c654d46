// The board screen's own pictures: the realm backdrops (the library's landscape with each realm's
// landmark drawn over it), the dragon heads of the level introduction, the victory title and
// runes, the round icon buttons of the bottom row, the hero-power medallions, the top bar's coin,
// chains, and the sea realm's mermaid and shore line.
#include <algorithm>
#include <cmath>
#include <string>

#include "Recipes.hpp"

namespace artgen {

namespace {

// Fills the current path with a radial gradient whose bright centre sits up and to the left of
// (cx, cy), which makes a flat disc look like a lit ball. The focus is about 0.46 r away from the
// centre, so its small 0.05 r circle stays inside the outer one. The radius belongs to the
// gradient, not to the shape: the caller builds the path first, and it may be something other than
// a circle.
void fillRadial(cairo_t* cr, double cx, double cy, double r, const Rgba& inner, const Rgba& outer) {
    fillPattern(cr, radialPattern(cx - r * 0.3, cy - r * 0.35, r * 0.05, cx, cy, r, {{0, inner}, {1, outer}}), true);
    // Drops the path explicitly, so that the next shape a caller starts is not joined to this one.
    cairo_new_path(cr);
}

// A wobbly rock outline from (x0, base) up to a top near `top` and down to (x1, base).
void rockPath(cairo_t* cr, double x0, double x1, double base, double top, unsigned seed) {
    // Only builds the path, the caller fills it. Both feet land on `base`, because the sine is
    // zero at either end.
    cairo_move_to(cr, x0, base);
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        double t = i / double(steps);
        double x = x0 + (x1 - x0) * t;
        double bump = std::sin(t * M_PI);
        // The power 0.6 makes the flanks steep and the top broad: a quarter of the way along, the
        // sine is 0.71 but the height is already 0.81 of the full rise. The noise scales the
        // height rather than adding to it, so it roughens the summit and leaves the feet in place.
        double y = base - (base - top) * std::pow(bump, 0.6) * (0.75 + 0.25 * fbm(t * 4, 1.3, 3, seed));
        cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// ---- realm landmarks over the library backdrop

void caveArch(cairo_t* cr, int w, int h, unsigned seed) {
    // Rock walls framing the picture, stalactites hanging from the vault, warm torchlight.
    Rgba rock = Rgba::hex("#3a2c28"), edge = Rgba::hex("#6a5040");
    // The outline runs along the top edge to the right corner and then comes back leftwards along
    // the vault, so the filled area is the rock above the arch.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    // Steps of 8 px. If the width is not a multiple of 8 the last point falls short of the left
    // edge, and closing the path bridges the rest with a straight line to the corner.
    for (int x = w; x >= 0; x -= 8) {
        double t = x / double(w);
        // Height of the vault's lower edge: 0.08 h in the middle (t = 0.5), about 0.14 h at t =
        // 0.25 and 0.63 h at the sides. The high power keeps the middle flat and lets the walls
        // drop quickly near the edges.
        double arch = h * (0.08 + 0.55 * std::pow(std::fabs(t - 0.5) * 2, 3.2));
        arch += h * 0.05 * fbm(x / 90.0, 2.0, 4, seed);
        cairo_line_to(cr, x, arch);
    }
    cairo_close_path(cr);
    fillLinear(cr, 0, 0, 0, h * 0.6, {{0, rock.darker(0.4)}, {1, rock}});
    Rng rng(seed + 3);
    for (int i = 0; i < 34; ++i) {
        double x = rng.range(0.05, 0.95) * w, t = x / w;
        // The same curve as the vault above but without its noise, lifted 4 px so that the root
        // overlaps the rock. A change to the arch formula has to be made here too, or the
        // stalactites come away from the ceiling.
        double root = h * (0.08 + 0.55 * std::pow(std::fabs(t - 0.5) * 2, 3.2)) - 4;
        // Longer towards the middle: the factor is 1.2 at the centre and 0.75 at the outermost
        // position, so a drawn length of 100 gives 120 px or 75 px.
        double len = rng.range(30, 110) * (1.2 - std::fabs(t - 0.5));
        double half = rng.range(8, 18);
        cairo_move_to(cr, x - half, root);
        cairo_line_to(cr, x + rng.range(-4, 4), root + len);
        cairo_line_to(cr, x + half, root);
        cairo_close_path(cr);
        fillLinear(cr, 0, root, 0, root + len, {{0, rock}, {1, edge.darker(0.2)}});
    }
    for (int side = 0; side < 2; ++side) {
        double x = side == 0 ? w * 0.12 : w * 0.88, y = h * 0.52;
        cairo_arc(cr, x, y, h * 0.22, 0, 2 * M_PI);
        // The outer colour has zero alpha, so the glow dies away at the rim of the circle and
        // shows no edge.
        fillRadial(cr, x, y, h * 0.22, Rgba::hex("#ffb050").withAlpha(0.35), Rgba::hex("#ff8020").withAlpha(0));
    }
}

// One generator serves the isles in turn, so adding or reordering an isle also moves the trees of
// those that come after it.
void floatingIslands(cairo_t* cr, int w, int h, unsigned seed) {
    Rng rng(seed + 11);
    struct Isle {
        double x, y, r;
    };
    // Positions are fractions of the picture but radii are pixels: a larger picture spreads the
    // isles apart without enlarging them.
    const Isle isles[] = {{0.1, 0.22, 150}, {0.88, 0.16, 120}, {0.74, 0.42, 70}, {0.26, 0.46, 60}, {0.5, 0.08, 90}};
    for (const Isle& is : isles) {
        double cx = is.x * w, cy = is.y * h, r = is.r;
        // Rocky underside tapering to a point.
        cairo_move_to(cr, cx - r, cy);
        cairo_curve_to(cr, cx - r * 0.8, cy + r * 0.6, cx - r * 0.2, cy + r * 1.1, cx + r * 0.05, cy + r * 1.4);
        cairo_curve_to(cr, cx + r * 0.3, cy + r * 1.0, cx + r * 0.85, cy + r * 0.5, cx + r, cy);
        cairo_close_path(cr);
        fillLinear(cr, 0, cy, 0, cy + r * 1.4, {{0, Rgba::hex("#9a7a5a")}, {1, Rgba::hex("#4a3424")}});
        // Grass top.
        cairo_save(cr);
        // An ellipse drawn as a circle in a squashed space. The centre is divided by 0.28 so that
        // the scale brings it back to cy. The scale is undone before the fill, which keeps the
        // gradient below in picture coordinates; cairo keeps the path as it was already
        // transformed.
        cairo_scale(cr, 1, 0.28);
        cairo_arc(cr, cx, cy / 0.28, r * 1.04, 0, 2 * M_PI);
        cairo_restore(cr);
        fillLinear(cr, 0, cy - r * 0.3, 0, cy + r * 0.3, {{0, Rgba::hex("#8ae060")}, {1, Rgba::hex("#3a9a38")}});
        for (int t = 0; t < 3; ++t) {
            // The tree's size follows the isle's radius, so a 60 px isle gets trees with s between
            // 15 and 24. The foot is slightly above the isle's centre line, on the grass ellipse.
            double tx = cx + rng.range(-0.6, 0.6) * r, ty = cy - r * 0.05, s = r * rng.range(0.25, 0.4);
            cairo_rectangle(cr, tx - s * 0.06, ty - s * 0.5, s * 0.12, s * 0.5);
            setColor(cr, Rgba::hex("#6a4a2a"));
            cairo_fill(cr);
            cairo_arc(cr, tx, ty - s * 0.7, s * 0.38, 0, 2 * M_PI);
            fillRadial(cr, tx, ty - s * 0.7, s * 0.38, Rgba::hex("#9af070"), Rgba::hex("#2a8a30"));
        }
        // A thin waterfall from the biggest isles.
        if (r > 100) {
            cairo_rectangle(cr, cx + r * 0.4, cy + r * 0.1, 6, h * 0.35);
            fillLinear(cr, 0, cy, 0, cy + h * 0.35, {{0, Rgba(1, 1, 1, 0.8)}, {1, Rgba(1, 1, 1, 0)}});
        }
    }
}

void waterfallCliffs(cairo_t* cr, int w, int h, unsigned seed) {
    for (int side = 0; side < 2; ++side) {
        // The outer end lies 40 px outside the picture. The rock outline comes down to its base at
        // both ends, and this keeps the outer foot out of sight.
        double x0 = side == 0 ? -40 : w * 0.78, x1 = side == 0 ? w * 0.24 : w + 40;
        rockPath(cr, x0, x1, h, h * 0.18, seed + side);
        fillLinear(cr, 0, h * 0.18, 0, h, {{0, Rgba::hex("#7a8a6a")}, {1, Rgba::hex("#2a3a2a")}});
        // The fall's centre must stay within the cliff's span: 0.17 w against a left cliff ending
        // at 0.24 w, and 0.83 w against a right one starting at 0.78 w.
        double fx = side == 0 ? w * 0.17 : w * 0.83, fw = 70;
        cairo_rectangle(cr, fx - fw / 2, h * 0.24, fw, h * 0.7);
        fillLinear(cr, 0, h * 0.24, 0, h * 0.94,
                   {{0, Rgba::hex("#e8faff").withAlpha(0.9)}, {1, Rgba::hex("#a0d8f0").withAlpha(0.7)}});
        // Each side has its own generator, so changing the number of streaks on the left leaves
        // the right side as it was.
        Rng rng(seed + 30 + side);
        for (int i = 0; i < 18; ++i) {
            double sx = fx + rng.range(-fw / 2, fw / 2);
            cairo_move_to(cr, sx, h * 0.24);
            cairo_line_to(cr, sx, h * (0.5 + rng.next() * 0.4));
            setColor(cr, Rgba(1, 1, 1, rng.range(0.3, 0.7)));
            cairo_set_line_width(cr, rng.range(1.5, 4));
            cairo_stroke(cr);
        }
        // Spray at the foot, centred on the lower end of the water rectangle (0.24 h + 0.7 h =
        // 0.94 h), hides its hard bottom edge.
        cairo_arc(cr, fx, h * 0.94, 90, 0, 2 * M_PI);
        fillRadial(cr, fx, h * 0.94, 90, Rgba(1, 1, 1, 0.8), Rgba(1, 1, 1, 0));
    }
}

void seaRocks(cairo_t* cr, int w, int h, unsigned seed) {
    // The two rocks use different seeds, otherwise the noise would give them the same outline.
    rockPath(cr, w * 0.02, w * 0.2, h * 0.9, h * 0.66, seed);
    fillLinear(cr, 0, h * 0.66, 0, h * 0.9, {{0, Rgba::hex("#6a7a8a")}, {1, Rgba::hex("#2a3a4a")}});
    rockPath(cr, w * 0.84, w * 0.99, h * 0.9, h * 0.7, seed + 4);
    fillLinear(cr, 0, h * 0.7, 0, h * 0.9, {{0, Rgba::hex("#6a7a8a")}, {1, Rgba::hex("#2a3a4a")}});
    // A lighthouse on the right rock.
    double lx = w * 0.915, base = h * 0.72;
    cairo_move_to(cr, lx - 22, base);
    cairo_line_to(cr, lx - 14, base - 170);
    cairo_line_to(cr, lx + 14, base - 170);
    cairo_line_to(cr, lx + 22, base);
    cairo_close_path(cr);
    fillLinear(cr, 0, base - 170, 0, base, {{0, Rgba::hex("#f4f0e8")}, {1, Rgba::hex("#b0a898")}});
    for (int i = 0; i < 3; ++i) {
        // The bands sit 40, 90 and 140 px above the foot and are 40, 37 and 34 px wide, narrowing
        // along with the tapering tower. A change to the tower's height or widths needs new
        // numbers here.
        cairo_rectangle(cr, lx - 20 + i * 1.5, base - 40 - i * 50, 40 - i * 3, 14);
        setColor(cr, Rgba::hex("#c03030"));
        cairo_fill(cr);
    }
    // The lamp's centre is 15 px above the tower's top, and its glow is painted over the tower.
    cairo_arc(cr, lx, base - 185, 60, 0, 2 * M_PI);
    fillRadial(cr, lx, base - 185, 60, Rgba::hex("#fff8c0").withAlpha(0.95), Rgba::hex("#ffe080").withAlpha(0));
}

// The seed is unnamed because nothing here is random: the same size gives the same pair of
// mountains for every seed.
void volcanoes(cairo_t* cr, int w, int h, unsigned) {
    for (int side = 0; side < 2; ++side) {
        double cx = side == 0 ? w * 0.1 : w * 0.9, base = h * 0.86, top = h * 0.3, half = w * 0.16, mouth = 40;
        cairo_move_to(cr, cx - half, base);
        cairo_line_to(cr, cx - mouth, top);
        cairo_line_to(cr, cx + mouth, top);
        cairo_line_to(cr, cx + half, base);
        cairo_close_path(cr);
        fillLinear(cr, 0, top, 0, base, {{0, Rgba::hex("#4a1e1a")}, {1, Rgba::hex("#1a0a0a")}});
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, cx + k * 12, top);
            // Three lava streams fan out from the mouth. The middle one (k = 0) has all its points
            // at cx and runs straight down. The outer ones end 100 px from the axis on the left
            // mountain and 130 px on the right, so the pair is not an exact mirror image.
            cairo_curve_to(cr, cx + k * 40, top + 120, cx + k * 70, top + 220, cx + k * (100 + 30 * side), base - 40);
            setColor(cr, Rgba::hex("#ff7a1a").withAlpha(0.9));
            // 7 px for the middle stream, 5 px for the outer two.
            cairo_set_line_width(cr, 7 - std::abs(k) * 2);
            cairo_stroke(cr);
        }
        // Drawn after the lava, so the glow also covers the places where the streams leave the
        // mouth.
        cairo_arc(cr, cx, top, 120, 0, 2 * M_PI);
        fillRadial(cr, cx, top, 120, Rgba::hex("#ffd060").withAlpha(0.8), Rgba::hex("#ff4010").withAlpha(0));
    }
}

void dragonTomb(cairo_t* cr, int w, int h, unsigned seed) {
    Rng rng(seed + 9);
    Rgba stone = Rgba::hex("#8a84a0");
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 3; ++i) {
            // Index 0 is the outermost column; the next ones step 0.07 w towards the middle on
            // either side.
            double x = side == 0 ? w * (0.03 + i * 0.07) : w * (0.97 - i * 0.07);
            // Inner columns start lower and are thinner (46, 40, 34 px), which makes the rows seem
            // to recede. The random part of at most 0.02 h is smaller than the 0.08 h step, so the
            // tops keep their order.
            double top = h * (0.32 + 0.08 * i + rng.range(-0.02, 0.02)), base = h * 0.9, pw = 46 - i * 6;
            cairo_rectangle(cr, x - pw / 2, top, pw, base - top);
            fillLinear(cr, 0, top, 0, base, {{0, stone.lighter(0.15)}, {1, stone.darker(0.55)}});
            // The capital is 10 px wider than the shaft on each side and reaches 2 px below the
            // shaft's top, so no gap shows between them.
            cairo_rectangle(cr, x - pw / 2 - 10, top - 16, pw + 20, 18);
            fillLinear(cr, 0, top - 16, 0, top + 2, {{0, stone.lighter(0.25)}, {1, stone.darker(0.2)}});
        }
    }
    // A great dragon skull half buried in the middle distance.
    double cx = w * 0.5, cy = h * 0.8;
    cairo_save(cr);
    // From here to the restore, coordinates are pixels relative to the skull's centre, gradients
    // included. The fills therefore have to happen before the restore; the skull keeps its pixel
    // size in any picture.
    cairo_translate(cr, cx, cy);
    cairo_move_to(cr, -170, 40);
    cairo_curve_to(cr, -180, -60, -60, -110, 40, -80);
    cairo_curve_to(cr, 120, -60, 200, -30, 210, 20);
    cairo_line_to(cr, 120, 40);
    cairo_close_path(cr);
    fillLinear(cr, 0, -110, 0, 40, {{0, Rgba::hex("#e8e0cc")}, {1, Rgba::hex("#8a8270")}});
    cairo_arc(cr, -40, -40, 24, 0, 2 * M_PI);
    setColor(cr, Rgba::hex("#2a2030"));
    cairo_fill(cr);
    // The horn is painted after the head, so its root lies over the back of the skull.
    cairo_move_to(cr, -120, -70);
    cairo_curve_to(cr, -200, -160, -260, -150, -300, -120);
    cairo_curve_to(cr, -240, -120, -190, -90, -150, -50);
    cairo_close_path(cr);
    fillLinear(cr, 0, -160, 0, -50, {{0, Rgba::hex("#f0e8d4")}, {1, Rgba::hex("#9a9280")}});
    cairo_restore(cr);
}

void pyramids(cairo_t* cr, int w, int h, unsigned) {
    struct P {
        double x, base, half, height;
    };
    // x and base are fractions of the picture, half-width and height are pixels. The smaller
    // pyramids have a higher base line, which places them farther away.
    const P ps[] = {{0.14, 0.8, 210, 300}, {0.3, 0.76, 110, 160}, {0.86, 0.8, 190, 270}, {0.72, 0.74, 80, 110}};
    for (const P& p : ps) {
        double cx = p.x * w, base = p.base * h;
        // The lit left face. It shares the vertical line through the peak with the dark right face
        // drawn next, and the contrast between the two gives the solid look.
        cairo_move_to(cr, cx - p.half, base);
        cairo_line_to(cr, cx, base - p.height);
        cairo_line_to(cr, cx, base);
        cairo_close_path(cr);
        fillLinear(cr, 0, base - p.height, 0, base, {{0, Rgba::hex("#f6d08a")}, {1, Rgba::hex("#c8904a")}});
        cairo_move_to(cr, cx, base - p.height);
        cairo_line_to(cr, cx + p.half, base);
        cairo_line_to(cr, cx, base);
        cairo_close_path(cr);
        fillLinear(cr, 0, base - p.height, 0, base, {{0, Rgba::hex("#b07838")}, {1, Rgba::hex("#7a4a20")}});
    }
}

void deadRoad(cairo_t* cr, int w, int h, unsigned seed) {
    // A road winding to the horizon between gnarled trees and leaning gravestones.
    cairo_move_to(cr, w * 0.42, h);
    cairo_curve_to(cr, w * 0.46, h * 0.8, w * 0.6, h * 0.72, w * 0.52, h * 0.62);
    cairo_line_to(cr, w * 0.535, h * 0.62);
    cairo_curve_to(cr, w * 0.64, h * 0.72, w * 0.56, h * 0.82, w * 0.62, h);
    cairo_close_path(cr);
    fillLinear(cr, 0, h * 0.62, 0, h, {{0, Rgba::hex("#5a5048").withAlpha(0.8)}, {1, Rgba::hex("#8a7a68")}});
    Rng rng(seed + 5);
    for (int side = 0; side < 2; ++side) {
        double x = side == 0 ? w * 0.08 : w * 0.92, base = h * 0.9, size = 320;
        // Set outside any save, so the round cap stays on the context for the trunk and the
        // branches alike.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, Rgba::hex("#1a1418"));
        cairo_set_line_width(cr, 26);
        cairo_move_to(cr, x, base);
        cairo_curve_to(cr, x + 10, base - size * 0.4, x - 20, base - size * 0.7, x + 5, base - size);
        cairo_stroke(cr);
        for (int b = 0; b < 6; ++b) {
            // Branches leave the trunk between 45% and 95% of its height and alternate by index:
            // even ones to the left, odd ones to the right.
            double by = base - size * rng.range(0.45, 0.95), dir = (b % 2 ? 1 : -1);
            cairo_set_line_width(cr, rng.range(5, 10));
            cairo_move_to(cr, x, by);
            cairo_curve_to(cr, x + dir * 50, by - 30, x + dir * 90, by - 10, x + dir * rng.range(110, 170), by - rng.range(30, 80));
            cairo_stroke(cr);
        }
        for (int g = 0; g < 3; ++g) {
            // Stones march from the tree towards the middle of the picture, 120, 200 and 280 px
            // away, each 8 px higher than the last.
            double gx = x + (side == 0 ? 1 : -1) * (120 + g * 80), gy = base + 10 - g * 8;
            cairo_save(cr);
            // Moving the origin to the foot of the stone before rotating makes it lean about its
            // base; the other way round it would swing about the picture's corner.
            cairo_translate(cr, gx, gy);
            cairo_rotate(cr, rng.range(-0.2, 0.2));
            cairo_move_to(cr, -22, 0);
            cairo_line_to(cr, -22, -50);
            // With y pointing down, the arc from pi to 2 pi passes over the top. Its highest point
            // is -50 - 22 = -72, where the gradient starts.
            cairo_arc(cr, 0, -50, 22, M_PI, 2 * M_PI);
            cairo_line_to(cr, 22, 0);
            cairo_close_path(cr);
            fillLinear(cr, 0, -72, 0, 0, {{0, Rgba::hex("#8a8a90")}, {1, Rgba::hex("#3a3a40")}});
            cairo_restore(cr);
        }
    }
}

void darkCastle(cairo_t* cr, int w, int h, unsigned) {
    // A black mountain with a castle on its top, lightning-lit.
    double cx = w * 0.5;
    cairo_move_to(cr, cx - w * 0.42, h * 0.8);
    cairo_line_to(cr, cx - w * 0.08, h * 0.2);
    cairo_line_to(cr, cx + w * 0.06, h * 0.24);
    cairo_line_to(cr, cx + w * 0.44, h * 0.8);
    cairo_close_path(cr);
    fillLinear(cr, 0, h * 0.2, 0, h * 0.8, {{0, Rgba::hex("#2a1a34")}, {1, Rgba::hex("#0a0610")}});
    // Each row is the offset from the centre, the height above the 0.22 h line and the width, in
    // pixels.
    const double towers[][3] = {{-70, 150, 34}, {-20, 210, 42}, {40, 170, 36}, {85, 120, 28}};
    for (const auto& t : towers) {
        double x = cx + t[0], top = h * 0.22 - t[1], tw = t[2];
        // The wall goes 20 px below the 0.22 h line, because the summit slopes from 0.2 h to 0.24
        // h and a tower ending exactly on the line could show a gap beneath it.
        cairo_rectangle(cr, x - tw / 2, top, tw, h * 0.22 - top + 20);
        setColor(cr, Rgba::hex("#120a18"));
        cairo_fill(cr);
        cairo_move_to(cr, x - tw / 2 - 6, top);
        cairo_line_to(cr, x, top - tw * 1.4);
        cairo_line_to(cr, x + tw / 2 + 6, top);
        cairo_close_path(cr);
        // The roof uses the wall's colour, which is still the current source; the window's colour
        // must not be set before this.
        cairo_fill(cr);
        cairo_rectangle(cr, x - 4, top + 20, 8, 12);
        setColor(cr, Rgba::hex("#ff5a8a"));
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, w * 0.8, 0);
    cairo_line_to(cr, w * 0.77, h * 0.12);
    cairo_line_to(cr, w * 0.8, h * 0.14);
    cairo_line_to(cr, w * 0.75, h * 0.3);
    setColor(cr, Rgba::hex("#e8e0ff").withAlpha(0.85));
    cairo_stroke(cr);
}

// realmbackdrop: w h realm (the library's landscape) feature(cave|islands|waterfall|sea|volcano|tomb|
//                pyramids|road|castle|none) seed
Picture realmBackdrop(const Params& p) {
    Params base = p;
    // The landscape recipe is looked up by name when the picture is drawn, so "background" has to
    // be in the table by then. It receives the same parameters, and the landmark is painted
    // straight onto the surface it returns.
    Picture out = recipes().at("background")(base);
    // The size comes from the finished surface and not from the parameters, so the landmark fits
    // whatever the landscape recipe produced.
    const int w = cairo_image_surface_get_width(out.surface), h = cairo_image_surface_get_height(out.surface);
    cairo_t* cr = cairo_create(out.surface);
    const std::string feature = p.str("feature", "none");
    const unsigned seed = static_cast<unsigned>(p.integer("seed", 1));
    // Feature names match exactly. "none" or an unknown name draws no landmark, but the shade
    // below is still applied.
    if (feature == "cave") caveArch(cr, w, h, seed);
    if (feature == "islands") floatingIslands(cr, w, h, seed);
    if (feature == "waterfall") waterfallCliffs(cr, w, h, seed);
    if (feature == "sea") seaRocks(cr, w, h, seed);
    if (feature == "volcano") volcanoes(cr, w, h, seed);
    if (feature == "tomb") dragonTomb(cr, w, h, seed);
    if (feature == "pyramids") pyramids(cr, w, h, seed);
    if (feature == "road") deadRoad(cr, w, h, seed);
    if (feature == "castle") darkCastle(cr, w, h, seed);
    // The board stands in the middle: a soft shade behind it keeps the cells apart from the scenery.
    cairo_pattern_t* v = cairo_pattern_create_radial(w / 2.0, h * 0.5, 80, w / 2.0, h * 0.5, h * 0.55);
    addStop(v, 0, Rgba(0, 0, 0, p.num("shade", 0.28)));
    addStop(v, 1, Rgba(0, 0, 0, 0));
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    cairo_destroy(cr);
    return out;
}

// ---- level introduction

// dragonhead: w h color mouth(open|closed) — a dragon's head in profile, facing right, its neck
// running off the left edge.
Picture dragonHead(const Params& p) {
    Canvas f(p.integer("w", 420), p.integer("h", 300));
    const double w = f.w, h = f.h;
    Rgba body = p.color("color", Rgba::hex("#c0392b"));
    // Any value other than "open" gives the closed mouth.
    const bool open = p.str("mouth", "open") == "open";
    cairo_t* cr = f.cr;
    // The outline is a lambda because it is needed twice, on the shadow's context and on the
    // picture's own; a null context means the latter. It only builds the path, and both uses get
    // the same shape for the chosen mouth.
    auto headPath = [&](cairo_t* c) {
        c = c ? c : cr;
        cairo_move_to(c, 0, h * 0.35);
        cairo_curve_to(c, w * 0.25, h * 0.2, w * 0.45, h * 0.12, w * 0.6, h * 0.2);
        cairo_curve_to(c, w * 0.78, h * 0.26, w * 0.92, h * 0.3, w * 0.99, h * 0.4);
        // Height of the upper jaw's lower edge. The teeth further down use the same 0.5 / 0.58
        // pair and must change with it.
        cairo_line_to(c, w * 0.96, h * (open ? 0.5 : 0.58));
        cairo_line_to(c, w * 0.62, h * (open ? 0.5 : 0.58));
        if (open) {
            // The lower jaw: the line from the mouth's corner to the tip at 0.9 w leaves a wedge
            // open, which the fire in the throat fills later.
            cairo_line_to(c, w * 0.9, h * 0.74);
            cairo_curve_to(c, w * 0.8, h * 0.84, w * 0.6, h * 0.82, w * 0.48, h * 0.78);
        } else {
            cairo_curve_to(c, w * 0.8, h * 0.7, w * 0.6, h * 0.74, w * 0.48, h * 0.74);
        }
        cairo_curve_to(c, w * 0.3, h * 0.82, w * 0.12, h * 0.9, 0, h * 0.95);
        cairo_close_path(c);
    };
    // The shadow goes first so that everything else lies over it.
    softShadow(cr, f.w, f.h, 4, 8, 8, Rgba(0, 0, 0, 0.5), [&](cairo_t* c) { headPath(c); });
    // Horns swept back.
    for (int k = 0; k < 2; ++k) {
        // The horns are painted before the head, so the head's fill covers their roots. The second
        // one starts 0.1 w further forward.
        double bx = w * (0.42 + k * 0.1), by = h * 0.2;
        cairo_move_to(cr, bx, by);
        cairo_curve_to(cr, bx - w * 0.1, by - h * 0.14, bx - w * 0.22, by - h * 0.16, bx - w * 0.3, by - h * 0.12 + k * 8);
        cairo_curve_to(cr, bx - w * 0.18, by - h * 0.06, bx - w * 0.08, by - h * 0.02, bx + w * 0.05, by + h * 0.02);
        cairo_close_path(cr);
        fillLinear(cr, 0, by - h * 0.16, 0, by, {{0, Rgba::hex("#fff4d8")}, {1, Rgba::hex("#a08860")}});
    }
    headPath(cr);
    // The last argument keeps the path, since the outline stroke below uses it again.
    fillLinear(cr, 0, h * 0.15, 0, h * 0.95, {{0, body.lighter(0.35)}, {0.5, body}, {1, body.darker(0.5)}}, true);
    setColor(cr, body.darker(0.6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Scales along the neck and brow.
    Rng rng(7);
    for (int i = 0; i < 40; ++i) {
        double x = rng.range(0.04, 0.55) * w, y = rng.range(0.38, 0.85) * h;
        // With y pointing down, 0 to pi is the lower half of the circle, which reads as an
        // overlapping scale.
        cairo_arc(cr, x, y, rng.range(5, 10), 0, M_PI);
        setColor(cr, body.darker(0.3).withAlpha(0.5));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // Spines on the back of the neck.
    for (int i = 0; i < 5; ++i) {
        // The spines climb with the neck line: from 0.33 h at 0.05 w to 0.23 h at 0.37 w.
        double x = w * (0.05 + i * 0.08), y = h * (0.33 - i * 0.025);
        cairo_move_to(cr, x - 14, y + 6);
        cairo_line_to(cr, x - 4, y - 26);
        cairo_line_to(cr, x + 10, y + 4);
        cairo_close_path(cr);
        fillLinear(cr, 0, y - 26, 0, y + 6, {{0, Rgba::hex("#ffd060")}, {1, Rgba::hex("#a0601a")}});
    }
    // Teeth.
    for (int i = 0; i < 6; ++i) {
        // Six teeth from 0.66 w to 0.91 w, hanging from the upper jaw's edge. Their size is fixed
        // at 14 by 16 px.
        double x = w * (0.66 + i * 0.05), y = h * (open ? 0.5 : 0.58);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 7, y + 16);
        cairo_line_to(cr, x + 14, y);
        cairo_close_path(cr);
        setColor(cr, Rgba::hex("#fffaf0"));
        cairo_fill(cr);
    }
    if (open) {
        cairo_move_to(cr, w * 0.64, h * 0.53);
        cairo_line_to(cr, w * 0.88, h * 0.72);
        cairo_line_to(cr, w * 0.62, h * 0.7);
        cairo_close_path(cr);
        fillRadial(cr, w * 0.7, h * 0.6, w * 0.2, Rgba::hex("#ffe080"), Rgba::hex("#ff5010"));
    }
    // Eye with a glowing iris, nostril.
    double ex = w * 0.64, ey = h * 0.3;
    cairo_save(cr);
    // The origin is moved first, so the scale stretches the eye about its own centre. It comes out
    // 0.084 h by 0.048 h in half-axes, and the slit pupil of half-height 0.045 h just fits inside.
    cairo_translate(cr, ex, ey);
    cairo_scale(cr, 1.4, 0.8);
    cairo_arc(cr, 0, 0, h * 0.06, 0, 2 * M_PI);
    cairo_restore(cr);
    fillRadial(cr, ex, ey, h * 0.08, Rgba::hex("#fffa90"), Rgba::hex("#f0a010"));
    cairo_rectangle(cr, ex - 3, ey - h * 0.045, 6, h * 0.09);
    setColor(cr, Rgba::hex("#1a0a00"));
    cairo_fill(cr);
    // The brow drops towards the snout, which gives the angry look.
    cairo_move_to(cr, ex - w * 0.08, ey - h * 0.08);
    cairo_line_to(cr, ex + w * 0.08, ey - h * 0.04);
    setColor(cr, body.darker(0.65));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_arc(cr, w * 0.93, h * 0.37, 6, 0, 2 * M_PI);
    setColor(cr, body.darker(0.7));
    cairo_fill(cr);
    // The neck fades out to the left, where it runs on beyond the picture.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, w * 0.35, 0);
    addStop(fade, 0, Rgba(0, 0, 0, 0));
    addStop(fade, 1, Rgba(0, 0, 0, 1));
    // DEST_IN multiplies what is already drawn by the mask's alpha: nothing is left at x = 0, half
    // at 0.175 w, and all of it from 0.35 w on. The mask's colour plays no part. This has to come
    // last, or later strokes would not fade.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source(cr, fade);
    cairo_paint(cr);
    // Puts the normal operator back, so that further drawing on this canvas does not act as a
    // mask.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pattern_destroy(fade);
    return f.done();
}

// ---- victory

// title: w h text size color outline — a golden display word with a dark outline and a glow.
Picture title(const Params& p) {
    Canvas f(p.integer("w", 600), p.integer("h", 220));
    cairo_t* cr = f.cr;
    const std::string text = p.str("text", "Well");
    const double size = p.num("size", 170);
    cairo_select_font_face(cr, p.str("font", "Linux Libertine O").c_str(), CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Centres the visible ink and not the text's advance box. The bearings are the offset from the
    // pen position to the ink, and y_bearing is negative for ink above the baseline. With h = 220,
    // an ink height of 120 and a y_bearing of -115, the baseline is 50 + 115 = 165 and the ink
    // spans 50 to 170.
    const double x = (f.w - ext.width) / 2 - ext.x_bearing, y = (f.h - ext.height) / 2 - ext.y_bearing;
    softShadow(cr, f.w, f.h, 0, 0, 14, p.color("glow", Rgba::hex("#ffcf40").withAlpha(0.85)), [&](cairo_t* c) {
        // The shadow is drawn on a context handed in by softShadow, so the font and size are set
        // again here. They must equal those measured above, or the glow would not line up with the
        // word.
        cairo_select_font_face(c, p.str("font", "Linux Libertine O").c_str(), CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(c, size);
        cairo_move_to(c, x, y);
        cairo_text_path(c, text.c_str());
        // Wider than the 12 px outline, so the glow starts 2 px outside it on every side even
        // before blurring.
        cairo_set_line_width(c, 16);
        cairo_stroke_preserve(c);
    });
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    setColor(cr, p.color("outline", Rgba::hex("#4a1a08")));
    cairo_set_line_width(cr, 12);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline is stroked first and the gold then covers its inner half, so about 6 px of the
    // 12 remain visible and the letters keep their weight.
    cairo_stroke_preserve(cr);
    // The gradient runs over the ink's own height (50 to 170 in the example above), so the whole
    // range of gold shows at any font size.
    fillGold(cr, y + ext.y_bearing, y + ext.y_bearing + ext.height);
    return f.done();
}

// rune: size part(border|centre) color — a ring of glowing runes, or the star at its middle.
Picture rune(const Params& p) {
    const int size = p.integer("size", 512);
    Canvas f(size, size);
    cairo_t* cr = f.cr;
    const double c = size / 2.0;
    Rgba col = p.color("color", Rgba::hex("#ffd870"));
    // Any value other than "border" draws the star.
    if (p.str("part", "border") == "border") {
        // Two rings; the runes sit on the circle midway between them, (0.96 + 0.78) / 2 = 0.87.
        for (double r : {c * 0.96, c * 0.78}) {
            cairo_arc(cr, c, c, r, 0, 2 * M_PI);
            setColor(cr, col.withAlpha(0.9));
            cairo_set_line_width(cr, size * 0.012);
            cairo_stroke(cr);
        }
        // The fixed seed gives the same sequence of signs each time, whatever the size or colour.
        Rng rng(5);
        for (int i = 0; i < 24; ++i) {
            double a = i * 2 * M_PI / 24, rr = c * 0.87;
            cairo_save(cr);
            cairo_translate(cr, c + rr * std::cos(a), c + rr * std::sin(a));
            // The extra quarter turn points the rune's top away from the centre, so the signs
            // stand upright around the ring.
            cairo_rotate(cr, a + M_PI / 2);
            cairo_set_line_width(cr, size * 0.01);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            const double s = size * 0.035;
            cairo_move_to(cr, 0, -s);
            cairo_line_to(cr, 0, s);
            // Cutting the scaled random number down to an integer picks one of four branch shapes.
            // Each is added to the stem above, and the two are stroked together.
            int kind = static_cast<int>(rng.next() * 4);
            if (kind == 0) { cairo_move_to(cr, 0, -s * 0.2); cairo_line_to(cr, s * 0.7, -s); }
            if (kind == 1) { cairo_move_to(cr, -s * 0.6, -s * 0.6); cairo_line_to(cr, s * 0.6, 0); cairo_line_to(cr, -s * 0.6, s * 0.6); }
            if (kind == 2) { cairo_move_to(cr, -s * 0.7, 0); cairo_line_to(cr, s * 0.7, 0); }
            if (kind == 3) { cairo_move_to(cr, 0, s * 0.2); cairo_line_to(cr, -s * 0.7, -s * 0.5); }
            setColor(cr, col);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        // The glow is a blurred copy of the finished ring. A copy is needed because the sharp
        // lines must stay on the canvas.
        cairo_surface_t* copy = newSurface(size, size);
        cairo_t* cc = cairo_create(copy);
        cairo_set_source_surface(cc, f.s, 0, 0);
        cairo_paint(cc);
        cairo_destroy(cc);
        // The radius grows with the picture: 512 / 60 is 8 px in integer division, and below 60 px
        // it becomes 0.
        boxBlur(copy, size / 60);
        // DEST_OVER paints beneath what is there, so the glow fills the gaps and does not dull the
        // lines.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
        cairo_set_source_surface(cr, copy, 0, 0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_surface_destroy(copy);
    } else {
        cairo_arc(cr, c, c, c, 0, 2 * M_PI);
        fillRadial(cr, c, c, c, col.withAlpha(0.55), col.withAlpha(0));
        star(cr, c, c, c * 0.9, c * 0.36, 8, 0);
        setColor(cr, col.withAlpha(0.85));
        cairo_set_line_width(cr, size * 0.02);
        cairo_stroke(cr);
        // Turned by pi / 8, half the 45 degrees between neighbouring points, so the small star's
        // points fall between those of the large one.
        star(cr, c, c, c * 0.55, c * 0.22, 8, M_PI / 8);
        fillRadial(cr, c, c, c * 0.55, Rgba(1, 1, 0.9, 0.95), col.withAlpha(0.6));
    }
    return f.done();
}

// ---- buttons and icons

void iconPath(cairo_t* cr, const std::string& kind, double cx, double cy, double s) {
    // Adds open and closed lines to the path around (cx, cy) and paints nothing; the caller
    // strokes them, so thickness, caps and colour are its choice. s is roughly half the icon's
    // size. An unknown kind ends in the last branch and gets the book.
    if (kind == "exit") {  // an open door with an arrow leaving it
        cairo_rectangle(cr, cx - s * 0.55, cy - s * 0.7, s * 0.7, s * 1.4);
        cairo_move_to(cr, cx - s * 0.1, cy);
        cairo_line_to(cr, cx + s * 0.75, cy);
        cairo_move_to(cr, cx + s * 0.45, cy - s * 0.3);
        cairo_line_to(cr, cx + s * 0.75, cy);
        cairo_line_to(cr, cx + s * 0.45, cy + s * 0.3);
    } else if (kind == "reset") {  // a circular arrow
        // Runs from -63 to 261 degrees, which leaves a gap of 36 degrees near the top. The arrow's
        // tip is computed from the same start angle and radius, so all three places must change
        // together.
        cairo_arc(cr, cx, cy, s * 0.6, -M_PI * 0.35, M_PI * 1.45);
        double ax = cx + s * 0.6 * std::cos(-M_PI * 0.35), ay = cy + s * 0.6 * std::sin(-M_PI * 0.35);
        cairo_move_to(cr, ax - s * 0.35, ay - s * 0.05);
        cairo_line_to(cr, ax, ay);
        cairo_line_to(cr, ax + s * 0.05, ay - s * 0.38);
    } else if (kind == "map") {  // a folded map with a route
        cairo_move_to(cr, cx - s * 0.75, cy - s * 0.5);
        cairo_line_to(cr, cx - s * 0.25, cy - s * 0.7);
        cairo_line_to(cr, cx + s * 0.25, cy - s * 0.5);
        cairo_line_to(cr, cx + s * 0.75, cy - s * 0.7);
        cairo_line_to(cr, cx + s * 0.75, cy + s * 0.5);
        cairo_line_to(cr, cx + s * 0.25, cy + s * 0.7);
        cairo_line_to(cr, cx - s * 0.25, cy + s * 0.5);
        cairo_line_to(cr, cx - s * 0.75, cy + s * 0.7);
        cairo_close_path(cr);
        // The two folds join the corners of the zigzag edges, so their ends repeat the outline's
        // heights.
        cairo_move_to(cr, cx - s * 0.25, cy - s * 0.7);
        cairo_line_to(cr, cx - s * 0.25, cy + s * 0.5);
        cairo_move_to(cr, cx + s * 0.25, cy - s * 0.5);
        cairo_line_to(cr, cx + s * 0.25, cy + s * 0.7);
    } else if (kind == "info") {  // the letter i
        cairo_move_to(cr, cx, cy - s * 0.05);
        cairo_line_to(cr, cx, cy + s * 0.7);
        // The dot is a stroke of only 0.05 s; it is the caller's round caps that swell it into a
        // dot.
        cairo_move_to(cr, cx, cy - s * 0.55);
        cairo_line_to(cr, cx, cy - s * 0.5);
    } else {  // book: an open spell book
        cairo_move_to(cr, cx, cy - s * 0.45);
        cairo_curve_to(cr, cx - s * 0.3, cy - s * 0.65, cx - s * 0.6, cy - s * 0.6, cx - s * 0.8, cy - s * 0.5);
        cairo_line_to(cr, cx - s * 0.8, cy + s * 0.55);
        cairo_curve_to(cr, cx - s * 0.6, cy + s * 0.45, cx - s * 0.3, cy + s * 0.45, cx, cy + s * 0.65);
        cairo_curve_to(cr, cx + s * 0.3, cy + s * 0.45, cx + s * 0.6, cy + s * 0.45, cx + s * 0.8, cy + s * 0.55);
        cairo_line_to(cr, cx + s * 0.8, cy - s * 0.5);
        cairo_curve_to(cr, cx + s * 0.6, cy - s * 0.6, cx + s * 0.3, cy - s * 0.65, cx, cy - s * 0.45);
        cairo_close_path(cr);
        cairo_move_to(cr, cx, cy - s * 0.45);
        cairo_line_to(cr, cx, cy + s * 0.65);
    }
}

// A round gem-like medallion with a gold rim; state up|over|down|disabled.
void medallion(cairo_t* cr, double cx, double cy, double r, Rgba body, const std::string& state) {
    // body was passed by value, so these tints affect this drawing alone. An unknown state is
    // drawn like "up".
    if (state == "over") body = body.lighter(0.2);
    if (state == "down") body = body.darker(0.2);
    if (state == "disabled") body = body.desaturate(0.9).darker(0.2);
    // The shadow layer's size is derived from cx, so the medallion has to be centred horizontally
    // on a square canvas. cy may be shifted, as the round button does.
    const int size = static_cast<int>(cx * 2);
    // A pressed button has a shadow of 2 px in place of 6, which makes it look closer to the
    // surface.
    softShadow(cr, size, size, 0, state == "down" ? 2 : 6, 6, Rgba(0, 0, 0, 0.55),
               [&](cairo_t* c) { cairo_arc(c, cx, cy, r, 0, 2 * M_PI); });
    // The warm halo goes over the dark shadow but under the disc, so only its rim shows.
    if (state == "over") {
        softShadow(cr, size, size, 0, 0, 8, Rgba(1, 0.9, 0.5, 0.9), [&](cairo_t* c) { cairo_arc(c, cx, cy, r + 2, 0, 2 * M_PI); });
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillPattern(cr, radialPattern(cx - r * 0.3, cy - r * 0.4, r * 0.1, cx, cy, r,
                                  {{0, body.lighter(0.45)}, {0.6, body}, {1, body.darker(0.45)}}));
    if (state != "disabled") {
        cairo_save(cr);
        cairo_scale(cr, 1, 0.6);
        // The gloss is a flattened circle. Its centre is divided by 0.6 to cancel the scale, and
        // it reaches from 0.79 r to 0.05 r above the centre, so it stays within the disc.
        cairo_arc(cr, cx, (cy - r * 0.42) / 0.6, r * 0.62, 0, 2 * M_PI);
        cairo_restore(cr);
        fillLinear(cr, 0, cy - r, 0, cy - r * 0.1,
                   {{0, Rgba(1, 1, 1, state == "down" ? 0.15 : 0.38)}, {1, Rgba(1, 1, 1, 0.02)}});
    }
    // The disc's fill used up the first circle, so the rim needs a new one. It comes last to cover
    // the edges of fill and gloss.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_pattern_t* gold = goldGradient(cy - r, cy + r, state == "disabled" ? 0.35 : 0);
    cairo_set_source(cr, gold);
    // Half of the rim lies outside r, so the medallion really reaches 1.06 r; callers need to
    // leave room for that and for the shadow.
    cairo_set_line_width(cr, r * 0.12);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
}

// roundbutton: size icon(exit|reset|map|book|info) color state
Picture roundButton(const Params& p) {
    const int size = p.integer("size", 120);
    Canvas f(size, size);
    // At size 120 this gives r = 50.4, and with the rim about 53.4, leaving a margin for shadow
    // and halo on a canvas whose half is 60.
    const double c = size / 2.0, r = size * 0.42;
    const std::string state = p.str("state", "up");
    // The disc and the icon move down by the same 2 px, so the pressed button shifts as one piece.
    const double dy = state == "down" ? 2 : 0;
    medallion(f.cr, c, c - size * 0.03 + dy, r, p.color("color", Rgba::hex("#2c6cc9")), state);
    // Adds the path only. The medallion must be finished by now, since it builds and uses up paths
    // on the same context.
    iconPath(f.cr, p.str("icon", "exit"), c, c - size * 0.06 + dy, r * 0.55);
    cairo_set_line_cap(f.cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(f.cr, CAIRO_LINE_JOIN_ROUND);
    setColor(f.cr, Rgba(0.1, 0.05, 0, 0.45));
    cairo_set_line_width(f.cr, size * 0.075);
    // Two strokes of one path: a dark one 0.075 of the size wide, then a light one of 0.04. At
    // size 120 that is 9 px and 4.8 px, so a dark border of about 2 px remains on each side. The
    // path has to be preserved for the second.
    cairo_stroke_preserve(f.cr);
    setColor(f.cr, state == "disabled" ? Rgba::hex("#c8c8c8") : Rgba::hex("#fff6dc"));
    cairo_set_line_width(f.cr, size * 0.04);
    cairo_stroke(f.cr);
    return f.done();
}

// Builds the emblem's path around (cx, cy), with s as half its height or width, and leaves the
// painting to the caller. The outlines overlap or nest on purpose: the caller fills with the
// even-odd rule, which turns the doubly covered parts into holes.
void powerEmblem(cairo_t* cr, const std::string& power, double cx, double cy, double s) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (power == "prescience") {  // an eye
        cairo_move_to(cr, cx - s, cy);
        cairo_curve_to(cr, cx - s * 0.5, cy - s * 0.7, cx + s * 0.5, cy - s * 0.7, cx + s, cy);
        cairo_curve_to(cr, cx + s * 0.5, cy + s * 0.7, cx - s * 0.5, cy + s * 0.7, cx - s, cy);
        cairo_close_path(cr);
        // Without a new sub-path, cairo would draw a line from the current point to the start of
        // the circle.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, s * 0.3, 0, 2 * M_PI);
    } else if (power == "ray") {  // a lightning bolt
        cairo_move_to(cr, cx + s * 0.2, cy - s);
        cairo_line_to(cr, cx - s * 0.45, cy + s * 0.1);
        cairo_line_to(cr, cx, cy + s * 0.1);
        cairo_line_to(cr, cx - s * 0.2, cy + s);
        cairo_line_to(cr, cx + s * 0.45, cy - s * 0.15);
        cairo_line_to(cr, cx, cy - s * 0.15);
        cairo_close_path(cr);
    } else if (power == "chains") {  // two linked rings
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, -0.6);
        // The rings become ellipses here, but the restore comes before the caller strokes, so the
        // line keeps an even thickness.
        cairo_scale(cr, 1, 0.55);
        // The centres are 0.76 s apart and each half-axis is 0.55 s, so the rings overlap by 0.34
        // s and look linked.
        cairo_arc(cr, -s * 0.38, 0, s * 0.55, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, s * 0.38, 0, s * 0.55, 0, 2 * M_PI);
        cairo_restore(cr);
    } else if (power == "berserk") {  // a flame
        cairo_move_to(cr, cx, cy - s);
        cairo_curve_to(cr, cx + s * 0.9, cy - s * 0.2, cx + s * 0.7, cy + s, cx, cy + s);
        cairo_curve_to(cr, cx - s * 0.7, cy + s, cx - s * 0.9, cy - s * 0.1, cx - s * 0.2, cy - s * 0.45);
        cairo_curve_to(cr, cx - s * 0.2, cy - s * 0.1, cx - s * 0.05, cy + s * 0.1, cx + s * 0.1, cy + s * 0.1);
        cairo_curve_to(cr, cx + s * 0.1, cy - s * 0.3, cx - s * 0.1, cy - s * 0.6, cx, cy - s);
        cairo_close_path(cr);
    } else {  // furystorm: a whirl with a star
        // Also reached by any unknown power name. The angle of -pi / 2 turns the first point
        // upwards.
        star(cr, cx, cy, s, s * 0.42, 5, -M_PI / 2);
    }
}

// powerbutton: size power(prescience|ray|chains|berserk|furystorm) color state
Picture powerButton(const Params& p) {
    const int size = p.integer("size", 110);
    Canvas f(size, size);
    const double c = size / 2.0, r = size * 0.43;
    const std::string state = p.str("state", "up");
    medallion(f.cr, c, c, r, p.color("color", Rgba::hex("#7a2fc0")), state);
    powerEmblem(f.cr, p.str("power", "prescience"), c, c, r * 0.55);
    setColor(f.cr, Rgba(0.1, 0.02, 0.05, 0.5));
    cairo_set_line_width(f.cr, size * 0.06);
    cairo_stroke_preserve(f.cr);
    // Even-odd leaves the eye's iris and the shared part of the two rings unfilled, so the
    // medallion shows through. It must be set before the fill; with cairo's default winding rule
    // the overlap of the rings would be solid gold.
    cairo_set_fill_rule(f.cr, CAIRO_FILL_RULE_EVEN_ODD);
    // The gradient spans exactly the emblem's height, 0.55 r either way, matching the scale passed
    // to the emblem.
    fillGold(f.cr, c - r * 0.55, c + r * 0.55, state == "disabled" ? 0.4 : 0);
    return f.done();
}

// coin: size — a gold coin with an embossed scale.
Picture coin(const Params& p) {
    const int size = p.integer("size", 48);
    Canvas f(size, size);
    const double c = size / 2.0;
    // All parts are fractions of the half-size: at 48 px the coin has a radius of about 22, the
    // engraved ring 16.8 and the hexagon 9.6.
    cairo_arc(f.cr, c, c, c * 0.92, 0, 2 * M_PI);
    fillGold(f.cr, 0, size);
    cairo_arc(f.cr, c, c, c * 0.7, 0, 2 * M_PI);
    setColor(f.cr, Rgba::hex("#8a5a12"));
    cairo_set_line_width(f.cr, size * 0.05);
    cairo_stroke(f.cr);
    hexagon(f.cr, c, c, c * 0.4, true);
    setColor(f.cr, Rgba::hex("#fff2b0").withAlpha(0.85));
    cairo_fill(f.cr);
    return f.done();
}

// chain: w h color — a row of links (the hero power's chain image).
Picture chain(const Params& p) {
    Canvas f(p.integer("w", 300), p.integer("h", 60));
    // The link's length comes from the picture's height, and so does the loop's step, so h must be
    // greater than zero for the loop to advance.
    const double h = f.h, lw = h * 1.3;
    cairo_t* cr = f.cr;
    // Links are 1.3 h long but only 0.72 of that apart, so neighbours overlap. At 300 by 60 a link
    // is 78 px and the step about 56, which gives five links, the last one running off the right
    // edge.
    for (double x = h * 0.5; x < f.w - h * 0.3; x += lw * 0.72) {
        cairo_save(cr);
        cairo_translate(cr, x + lw / 2, h / 2);
        cairo_scale(cr, 1, 0.5);
        cairo_arc(cr, 0, 0, lw / 2 - 4, 0, 2 * M_PI);
        // The squash is undone before stroking, otherwise the metal would be thinner at the top
        // and bottom of the link than at its ends.
        cairo_restore(cr);
        setColor(cr, Rgba(0.1, 0.1, 0.12, 0.6));
        cairo_set_line_width(cr, h * 0.28);
        // The dark stroke is wider than the metal one (0.28 h against 0.18 h), so 0.05 h of it
        // shows on each side and separates the link from the one it overlaps.
        cairo_stroke_preserve(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
        addStop(g, 0, Rgba::hex("#e8eef8"));
        addStop(g, 0.5, p.color("color", Rgba::hex("#8a94a8")));
        addStop(g, 1, Rgba::hex("#3a4050"));
        cairo_set_source(cr, g);
        cairo_set_line_width(cr, h * 0.18);
        cairo_stroke(cr);
        cairo_pattern_destroy(g);
    }
    return f.done();
}

// ---- the sea realm

// mermaid: w h — a mermaid sitting on a rock, tail curled.
Picture mermaid(const Params& p) {
    Canvas f(p.integer("w", 320), p.integer("h", 380));
    const double w = f.w, h = f.h;
    cairo_t* cr = f.cr;
    // Layers are painted back to front: rock, tail, body, head, and the hair last so that it falls
    // over the head and shoulder. The fixed seed gives the same rock each time.
    rockPath(cr, 0, w, h, h * 0.62, 3);
    fillLinear(cr, 0, h * 0.62, 0, h, {{0, Rgba::hex("#7a8898")}, {1, Rgba::hex("#2a3440")}});
    // Tail.
    cairo_move_to(cr, w * 0.45, h * 0.55);
    cairo_curve_to(cr, w * 0.3, h * 0.72, w * 0.45, h * 0.82, w * 0.75, h * 0.78);
    cairo_curve_to(cr, w * 0.85, h * 0.76, w * 0.9, h * 0.66, w * 0.86, h * 0.6);
    cairo_curve_to(cr, w * 0.8, h * 0.7, w * 0.62, h * 0.7, w * 0.6, h * 0.55);
    cairo_close_path(cr);
    fillLinear(cr, 0, h * 0.55, 0, h * 0.8, {{0, Rgba::hex("#3ad0b0")}, {1, Rgba::hex("#14707a")}});
    // The fin starts at the tail's tip, (0.86 w, 0.6 h), and the point drawn back to 0.92 w makes
    // the notch between its two lobes.
    cairo_move_to(cr, w * 0.86, h * 0.6);
    cairo_line_to(cr, w * 0.98, h * 0.5);
    cairo_line_to(cr, w * 0.92, h * 0.64);
    cairo_line_to(cr, w * 1.0, h * 0.7);
    cairo_close_path(cr);
    setColor(cr, Rgba::hex("#2ab0a0"));
    cairo_fill(cr);
    // Body and arms.
    cairo_move_to(cr, w * 0.42, h * 0.56);
    cairo_curve_to(cr, w * 0.38, h * 0.42, w * 0.44, h * 0.3, w * 0.52, h * 0.28);
    cairo_curve_to(cr, w * 0.6, h * 0.3, w * 0.64, h * 0.42, w * 0.6, h * 0.56);
    cairo_close_path(cr);
    fillLinear(cr, 0, h * 0.28, 0, h * 0.56, {{0, Rgba::hex("#f8d0b0")}, {1, Rgba::hex("#d8a080")}});
    cairo_move_to(cr, w * 0.44, h * 0.36);
    cairo_curve_to(cr, w * 0.36, h * 0.28, w * 0.34, h * 0.18, w * 0.38, h * 0.12);
    setColor(cr, Rgba::hex("#e8b898"));
    cairo_set_line_width(cr, w * 0.04);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Shell top.
    for (double sx : {0.47, 0.56}) {
        cairo_arc(cr, w * sx, h * 0.38, w * 0.045, 0, 2 * M_PI);
        setColor(cr, Rgba::hex("#c86ab8"));
        cairo_fill(cr);
    }
    // Head and flowing hair.
    cairo_arc(cr, w * 0.52, h * 0.22, w * 0.07, 0, 2 * M_PI);
    fillRadial(cr, w * 0.52, h * 0.22, w * 0.07, Rgba::hex("#ffe0c8"), Rgba::hex("#e0a888"));
    cairo_move_to(cr, w * 0.46, h * 0.18);
    cairo_curve_to(cr, w * 0.5, h * 0.1, w * 0.62, h * 0.12, w * 0.6, h * 0.2);
    cairo_curve_to(cr, w * 0.7, h * 0.3, w * 0.7, h * 0.45, w * 0.78, h * 0.5);
    cairo_curve_to(cr, w * 0.64, h * 0.48, w * 0.6, h * 0.36, w * 0.58, h * 0.28);
    cairo_curve_to(cr, w * 0.54, h * 0.2, w * 0.48, h * 0.22, w * 0.46, h * 0.18);
    cairo_close_path(cr);
    fillLinear(cr, 0, h * 0.1, 0, h * 0.5, {{0, Rgba::hex("#ff8a4a")}, {1, Rgba::hex("#c0401a")}});
    return f.done();
}

// shoreline: w h — a band of sea foam and waves (the sea realm's line of water).
Picture shoreline(const Params& p) {
    Canvas f(p.integer("w", 1920), p.integer("h", 140));
    const double w = f.w, h = f.h;
    cairo_t* cr = f.cr;
    for (int layer = 0; layer < 3; ++layer) {
        // Base lines at 0.3 h, 0.52 h and 0.74 h: the far layer is painted first and the nearer
        // ones cover its lower part.
        double base = h * (0.3 + layer * 0.22);
        cairo_move_to(cr, 0, h);
        for (int x = 0; x <= w; x += 6) {
            // The layer number shifts the phase and lengthens the wave, from about 440 px to 565
            // and 691 px, so the crests of the three layers do not line up.
            double y = base + h * 0.08 * std::sin(x / (70.0 + layer * 20) + layer) + h * 0.05 * fbm(x / 120.0, layer, 3, 9);
            cairo_line_to(cr, x, y);
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        Rgba c = Rgba::hex("#3a9ad8").mix(Rgba::hex("#145a9a"), layer / 2.0);
        fillLinear(cr, 0, base, 0, h, {{0, c.lighter(0.2).withAlpha(0.85)}, {1, c.darker(0.2)}});
        cairo_move_to(cr, 0, base);
        // The crest is traced a second time as an open line, because stroking the closed shape
        // would also draw foam along the bottom and sides. The formula has to stay equal to the
        // one above, or the foam leaves the water's edge.
        for (int x = 0; x <= w; x += 6) {
            double y = base + h * 0.08 * std::sin(x / (70.0 + layer * 20) + layer) + h * 0.05 * fbm(x / 120.0, layer, 3, 9);
            cairo_line_to(cr, x, y);
        }
        // Foam weakens layer by layer, with alpha 0.75, 0.55 and 0.35.
        setColor(cr, Rgba(1, 1, 1, 0.75 - layer * 0.2));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    return f.done();
}

}  // namespace

// Puts the recipes into the table under the names by which they are looked up; an entry already
// stored under one of these names is replaced. The backdrop also depends on the "background"
// recipe, which is not added here and has to be registered before a backdrop is drawn, though not
// before this call.
void addBoardSceneRecipes(RecipeTable& t) {
    t["realmbackdrop"] = realmBackdrop;
    t["dragonhead"] = dragonHead;
    t["title"] = title;
    t["rune"] = rune;
    t["roundbutton"] = roundButton;
    t["powerbutton"] = powerButton;
    t["coin"] = coin;
    t["chain"] = chain;
    t["mermaid"] = mermaid;
    t["shoreline"] = shoreline;
}

}  // namespace artgen
