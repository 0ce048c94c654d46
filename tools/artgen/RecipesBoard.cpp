// Board pieces: the jewel-like scales with their emblems, the bevelled cells and the window icon.
#include <algorithm>
#include <cmath>

#include "Recipes.hpp"

namespace artgen {

// Paints the board's pieces with cairo: hexagonal jewels, their emblems alone, bevelled cells and
// the window icon. addBoardRecipes puts the four recipes in the table; each reads its Params,
// draws on a new surface and passes that to pictureOf. drawScale serves both the scale and icon
// recipes, facets gives scales and cells the same bevel, and drawEmblem fills and outlines the
// path that emblemPath builds. The kind string picks both the colour here and the shape there, so
// a new kind needs a branch in both; an unknown one becomes grey with a round emblem.
Rgba scaleColor(const std::string& kind) {
    if (kind == "leaf") return Rgba::hex("#2fae3c");   // green, middle lightness
    if (kind == "drop") return Rgba::hex("#1f63d8");   // blue, darker
    if (kind == "flame") return Rgba::hex("#e2361e");  // red
    if (kind == "star") return Rgba::hex("#f6c31a");   // yellow, light
    if (kind == "moon") return Rgba::hex("#6a2fb0");   // violet, darkest
    if (kind == "gem") return Rgba::hex("#9fe8f0");    // pale diamond cyan, lightest
    return Rgba::hex("#a0a0a0");
}

// Only builds the path and paints nothing, so the caller can fill it, stroke it or do both. Points
// are given in halves of the size, with y down: for s = 100 the drop runs from cy - 50 to cy + 50.
void emblemPath(cairo_t* cr, const std::string& kind, double cx, double cy, double s) {
    // s is the emblem's size (its bounding height).
    double h = s / 2;
    // Drops the current point, so that the arcs of the moon and the fallback circle don't start
    // with a line from wherever the last path ended.
    cairo_new_sub_path(cr);
    if (kind == "leaf") {
        cairo_move_to(cr, cx - h * 0.1, cy + h);
        cairo_curve_to(cr, cx - h * 1.05, cy + h * 0.35, cx - h * 0.75, cy - h * 0.75, cx + h * 0.55, cy - h);
        cairo_curve_to(cr, cx + h * 0.95, cy - h * 0.2, cx + h * 0.6, cy + h * 0.75, cx - h * 0.1, cy + h);
        cairo_close_path(cr);
    } else if (kind == "drop") {
        cairo_move_to(cr, cx, cy - h);
        cairo_curve_to(cr, cx + h * 0.25, cy - h * 0.45, cx + h * 0.72, cy - h * 0.05, cx + h * 0.72, cy + h * 0.32);
        cairo_curve_to(cr, cx + h * 0.72, cy + h * 0.75, cx + h * 0.38, cy + h, cx, cy + h);
        cairo_curve_to(cr, cx - h * 0.38, cy + h, cx - h * 0.72, cy + h * 0.75, cx - h * 0.72, cy + h * 0.32);
        cairo_curve_to(cr, cx - h * 0.72, cy - h * 0.05, cx - h * 0.25, cy - h * 0.45, cx, cy - h);
        cairo_close_path(cr);
    } else if (kind == "flame") {
        cairo_move_to(cr, cx, cy - h);
        cairo_curve_to(cr, cx + h * 0.2, cy - h * 0.55, cx + h * 0.8, cy - h * 0.25, cx + h * 0.7, cy + h * 0.35);
        cairo_curve_to(cr, cx + h * 0.65, cy + h * 0.8, cx + h * 0.3, cy + h, cx, cy + h);
        cairo_curve_to(cr, cx - h * 0.35, cy + h, cx - h * 0.7, cy + h * 0.75, cx - h * 0.68, cy + h * 0.3);
        cairo_curve_to(cr, cx - h * 0.66, cy - h * 0.05, cx - h * 0.45, cy - h * 0.2, cx - h * 0.38, cy - h * 0.45);
        // The left side has climbed to a small second tip at 0.45h above the centre; this curve
        // dips into the notch between the two tongues before the next one rises to the main tip.
        cairo_curve_to(cr, cx - h * 0.25, cy - h * 0.15, cx - h * 0.15, cy - h * 0.1, cx - h * 0.1, cy - h * 0.2);
        cairo_curve_to(cr, cx - h * 0.15, cy - h * 0.55, cx - h * 0.05, cy - h * 0.8, cx, cy - h);
        cairo_close_path(cr);
    } else if (kind == "star") {
        star(cr, cx, cy + h * 0.08, h * 1.02, h * 0.45, 5, 0);
    } else if (kind == "moon") {
        // The crescent is a large arc round the left side and a smaller one run backwards, its
        // centre moved right and up. Cairo joins them with a short line, from about (0.54h,
        // -0.74h) to (0.47h, -0.84h), and closing the path joins the lower ends.
        cairo_arc(cr, cx, cy, h * 0.92, M_PI * 0.3, M_PI * 1.7);
        cairo_arc_negative(cr, cx + h * 0.42, cy - h * 0.12, h * 0.72, M_PI * 1.52, M_PI * 0.58);
        cairo_close_path(cr);
    } else if (kind == "gem") {
        cairo_move_to(cr, cx - h * 0.45, cy - h * 0.7);
        cairo_line_to(cr, cx + h * 0.45, cy - h * 0.7);
        cairo_line_to(cr, cx + h * 0.9, cy - h * 0.2);
        cairo_line_to(cr, cx, cy + h * 0.95);
        cairo_line_to(cr, cx - h * 0.9, cy - h * 0.2);
        cairo_close_path(cr);
    } else {
        cairo_arc(cr, cx, cy, h * 0.8, 0, 2 * M_PI);
    }
}

namespace {

// Lines drawn inside an emblem (leaf veins, gem facets) for detail.
void emblemDetail(cairo_t* cr, const std::string& kind, double cx, double cy, double s, const Rgba& ink) {
    // The coordinates repeat the proportions of emblemPath, so a change to an outline there needs
    // the same change here. Drop, star and moon have no detail and fall through.
    double h = s / 2;
    setColor(cr, ink);
    // Below s = 20 the five per cent would be thinner than one unit, so the width stops there and
    // the lines stay visible.
    cairo_set_line_width(cr, std::max(1.0, s * 0.05));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (kind == "leaf") {
        cairo_move_to(cr, cx - h * 0.1, cy + h * 0.95);
        cairo_curve_to(cr, cx - h * 0.05, cy + h * 0.2, cx + h * 0.15, cy - h * 0.4, cx + h * 0.5, cy - h * 0.9);
        cairo_stroke(cr);
    } else if (kind == "gem") {
        cairo_move_to(cr, cx - h * 0.9, cy - h * 0.2);
        cairo_line_to(cr, cx + h * 0.9, cy - h * 0.2);
        cairo_move_to(cr, cx - h * 0.45, cy - h * 0.7);
        cairo_line_to(cr, cx - h * 0.2, cy - h * 0.2);
        cairo_line_to(cr, cx, cy + h * 0.9);
        cairo_line_to(cr, cx + h * 0.2, cy - h * 0.2);
        cairo_line_to(cr, cx + h * 0.45, cy - h * 0.7);
        cairo_stroke(cr);
    } else if (kind == "flame") {
        // The flame's detail is a filled inner tongue and not a line; it uses the same ink.
        cairo_new_sub_path(cr);
        cairo_move_to(cr, cx, cy + h * 0.9);
        cairo_curve_to(cr, cx - h * 0.35, cy + h * 0.8, cx - h * 0.35, cy + h * 0.3, cx - h * 0.05, cy - h * 0.05);
        cairo_curve_to(cr, cx + h * 0.05, cy + h * 0.3, cx + h * 0.35, cy + h * 0.4, cx + h * 0.3, cy + h * 0.6);
        cairo_curve_to(cr, cx + h * 0.25, cy + h * 0.85, cx + h * 0.1, cy + h * 0.9, cx, cy + h * 0.9);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

// Draws one emblem centred on cx, cy. The save and restore keep the line width, cap, join and
// colour set here and in emblemDetail from reaching the caller's later strokes.
void drawEmblem(cairo_t* cr, const std::string& kind, double cx, double cy, double s, const Rgba& fill, const Rgba& edge) {
    // Engraved look: dark offset below, light fill, thin edge.
    cairo_save(cr);
    emblemPath(cr, kind, cx, cy + s * 0.045, s);
    setColor(cr, edge.withAlpha(0.55));
    cairo_fill(cr);
    emblemPath(cr, kind, cx, cy, s);
    // The fill keeps the path, so the stroke below outlines the same shape without building it
    // again.
    fillLinear(cr, 0, cy - s / 2, 0, cy + s / 2, {{0, fill.lighter(0.4)}, {1, fill}}, true);
    setColor(cr, edge);
    cairo_set_line_width(cr, std::max(1.0, s * 0.05));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    emblemDetail(cr, kind, cx, cy, s, edge.withAlpha(0.7));
    cairo_restore(cr);
}

// Six bevel facets between the outer hexagon and an inner one; light comes from the top left.
void facets(cairo_t* cr, double cx, double cy, double outer, double inner, bool pointy, const Rgba& base, double strength) {
    // Points towards the light and has length 1 (0.36 + 0.64), so d below is the cosine of the
    // angle between a facet's outward direction and the light.
    double lx = -0.6, ly = -0.8;
    for (int i = 0; i < 6; ++i) {
        // A pointy hexagon starts at its top corner, a flat one at its right corner, and the
        // angles then run clockwise on screen.
        double a0 = (pointy ? -M_PI / 2 : 0) + i * M_PI / 3, a1 = a0 + M_PI / 3;
        double am = (a0 + a1) / 2;
        double d = std::cos(am) * lx + std::sin(am) * ly;  // -1 .. 1
        // For a pointy hexagon the upper left facet (i = 5) has d of about 0.99 and is lightened
        // by 0.55 at strength 1, while the lower right one (i = 2) has -0.99 and is darkened by
        // 0.5.
        Rgba c = d > 0 ? base.lighter(d * 0.55 * strength) : base.darker(-d * 0.5 * strength);
        cairo_move_to(cr, cx + outer * std::cos(a0), cy + outer * std::sin(a0));
        cairo_line_to(cr, cx + outer * std::cos(a1), cy + outer * std::sin(a1));
        cairo_line_to(cr, cx + inner * std::cos(a1), cy + inner * std::sin(a1));
        cairo_line_to(cr, cx + inner * std::cos(a0), cy + inner * std::sin(a0));
        cairo_close_path(cr);
        setColor(cr, c);
        cairo_fill(cr);
    }
}

// Paints one jewel in layers from the back to the front, so the order of the steps is the order of
// the layers. The shorter side sets the size: 200 x 100 gives s = 100 and R = 44, centred in the
// wider picture.
void drawScale(cairo_t* cr, int w, int h, const std::string& kind, const Rgba& col, bool pointy, bool withShadow, bool withEmblem) {
    double s = std::min(w, h);
    // The jewel sits slightly above the middle to leave room for the shadow below it. At 128 a
    // pointy one ends near y = 118 and its shadow, moved down by 6.4, near 124.
    double cx = w / 2.0, cy = h / 2.0 - s * 0.02;
    double R = s * 0.44;
    if (withShadow) {
        // The cast cuts 3.84 to 3 at s = 128 and would give 0 for s below 34, hence the minimum of
        // 1.
        softShadow(cr, w, h, s * 0.015, s * 0.05, std::max(1, static_cast<int>(s * 0.03)), Rgba(0, 0, 0, 0.55),
                   [&](cairo_t* c) { hexagon(c, cx, cy, R, pointy); });
    }
    // Dark outer edge.
    hexagon(cr, cx, cy, R, pointy);
    setColor(cr, col.darker(0.6));
    cairo_fill(cr);
    // Stopping at 0.97 R leaves a thin line of the dark hexagon as the edge; the inner 0.74 R must
    // match the table's radius below, or a gap or overlap shows.
    facets(cr, cx, cy, R * 0.97, R * 0.74, pointy, col, 1.0);
    // Table: radial gradient, centre towards the light.
    hexagon(cr, cx, cy, R * 0.74, pointy);
    fillRadial(cr, cx - R * 0.25, cy - R * 0.3, R * 0.05, cx, cy, R * 0.85,
               {{0, col.lighter(0.55)}, {0.45, col}, {1, col.darker(0.42)}});
    // Inner glow towards the bottom (light passing through the stone).
    cairo_save(cr);
    // cairo_paint fills the whole clip, so without this clip the glow would spill over the facets.
    // The restore lifts it again.
    hexagon(cr, cx, cy, R * 0.74, pointy);
    cairo_clip(cr);
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx + R * 0.1, cy + R * 0.55, 0, cx + R * 0.1, cy + R * 0.55, R * 0.7);
    addStop(glow, 0, col.lighter(0.45).withAlpha(0.55));
    addStop(glow, 1, col.withAlpha(0));
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    // The context holds its own reference to the source pattern, so this gives up only the local
    // one.
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
    // Rim light along the upper-left edges.
    hexagon(cr, cx, cy, R * 0.955, pointy);
    cairo_pattern_t* rim = cairo_pattern_create_linear(cx - R, cy - R, cx + R, cy + R);
    addStop(rim, 0, Rgba(1, 1, 1, 0.85));
    addStop(rim, 0.45, Rgba(1, 1, 1, 0.1));
    addStop(rim, 1, Rgba(1, 1, 1, 0));
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, std::max(1.0, s * 0.018));
    cairo_stroke(cr);
    // Inner edge line.
    hexagon(cr, cx, cy, R * 0.74, pointy);
    setColor(cr, col.darker(0.5).withAlpha(0.6));
    cairo_set_line_width(cr, std::max(0.8, s * 0.008));
    cairo_stroke(cr);
    if (withEmblem) {
        // Perceived brightness decides the contrast: light stones get a dark emblem, the others a
        // pale one. Of the built-in colours star (about 0.75) and gem (about 0.83) pass 0.6; leaf
        // comes next at about 0.48.
        double lum = 0.3 * col.r + 0.59 * col.g + 0.11 * col.b;
        Rgba fill = lum > 0.6 ? col.darker(0.55) : col.lighter(0.8);
        Rgba edge = lum > 0.6 ? col.darker(0.8) : col.darker(0.65);
        if (lum > 0.6) fill = col.darker(0.45).mix(Rgba::hex("#ffffff"), 0.1);
        // At 0.8 R high the emblem reaches 0.4 R from its centre, well inside the table, whose
        // flat sides lie about 0.64 R out.
        drawEmblem(cr, kind, cx, cy + s * 0.01, R * 0.8, fill, edge);
    }
    // Specular highlight.
    cairo_save(cr);
    // The circle is both built and filled under the squashed, turned axes, so its gradient becomes
    // the same ellipse. It comes after the emblem, so the gloss lies over it.
    cairo_translate(cr, cx - R * 0.3, cy - R * 0.42);
    cairo_rotate(cr, -0.5);
    cairo_scale(cr, 1.0, 0.5);
    cairo_arc(cr, 0, 0, R * 0.32, 0, 2 * M_PI);
    fillRadial(cr, 0, 0, R * 0.32, {{0, Rgba(1, 1, 1, 0.95)}, {0.4, Rgba(1, 1, 1, 0.55)}, {1, Rgba(1, 1, 1, 0)}});
    cairo_restore(cr);
    // A small sparkle on the lower right facet.
    cairo_save(cr);
    double sx = cx + R * 0.48, sy = cy + R * 0.35;
    cairo_arc(cr, sx, sy, R * 0.12, 0, 2 * M_PI);
    fillRadial(cr, sx, sy, R * 0.12, {{0, Rgba(1, 1, 1, 0.7)}, {1, Rgba(1, 1, 1, 0)}});
    cairo_restore(cr);
}

// scale: size kind(leaf|drop|flame|star|moon|gem) color pointy(0/1) shadow(0/1) emblem(0/1)
Picture scale(const Params& p) {
    int s = p.integer("size", 128);
    // w and h default to size and can be set separately; drawScale then fits the jewel to the
    // shorter one.
    int w = p.integer("w", s), h = p.integer("h", s);
    std::string kind = p.str("kind", "leaf");
    cairo_surface_t* surf = newSurface(w, h);
    cairo_t* cr = cairo_create(surf);
    Rgba col = p.color("color", scaleColor(kind));
    drawScale(cr, w, h, kind, col, p.flag("pointy", true), p.flag("shadow", true), p.flag("emblem", true));
    // The context goes first, so it no longer holds a reference to the surface when pictureOf
    // receives it.
    cairo_destroy(cr);
    return pictureOf(surf);
}

// emblem: size kind color — the emblem alone (for legends and buttons).
Picture emblem(const Params& p) {
    int s = p.integer("size", 64);
    std::string kind = p.str("kind", "leaf");
    cairo_surface_t* surf = newSurface(s, s);
    cairo_t* cr = cairo_create(surf);
    Rgba col = p.color("color", scaleColor(kind));
    // The 0.82 leaves a margin for the outline and the dark offset: at size 64 the emblem is about
    // 52 high, with nearly 6 free above and below.
    drawEmblem(cr, kind, s / 2.0, s / 2.0, s * 0.82, col.lighter(0.2), col.darker(0.6));
    cairo_destroy(cr);
    return pictureOf(surf);
}

// cell: size state(free|goal|covered|disabled|highlight) tone(stone|wood) pointy
Picture cell(const Params& p) {
    int s = p.integer("size", 128);
    std::string state = p.str("state", "free");
    std::string tone = p.str("tone", "stone");
    bool pointy = p.flag("pointy", true);
    // An explicit color replaces the tone's colour, but tone still sets the strength of the grain.
    Rgba base = p.color("color", tone == "wood" ? Rgba::hex("#8a6444") : Rgba::hex("#8c8578"));
    // The state changes the base before anything is drawn, so lip, bevel and floor all take the
    // tint.
    if (state == "disabled") base = base.darker(0.55).desaturate(0.6);
    if (state == "goal") base = base.mix(Rgba::hex("#d8a838"), 0.45);
    cairo_surface_t* surf = newSurface(s, s);
    cairo_t* cr = cairo_create(surf);
    double cx = s / 2.0, cy = s / 2.0, R = s * 0.49;
    // Outer lip, bevel, recessed floor.
    hexagon(cr, cx, cy, R, pointy);
    setColor(cr, base.darker(0.55));
    cairo_fill(cr);
    facets(cr, cx, cy, R * 0.97, R * 0.8, pointy, base, state == "disabled" ? 0.4 : 0.9);
    hexagon(cr, cx, cy, R * 0.8, pointy);
    fillRadial(cr, cx, cy + R * 0.1, R * 0.1, cx, cy, R * 0.85, {{0, base.lighter(0.06)}, {1, base.darker(0.28)}});
    // grain works on the surface itself, so the context is closed before it and a fresh one opened
    // after, with default settings. Coming before the inner shadow and the state marks, the grain
    // leaves those smooth.
    cairo_destroy(cr);
    grain(surf, tone == "wood" ? 0.12 : 0.09, s * 0.09, p.integer("seed", 3));
    cr = cairo_create(surf);
    // Inner shadow at the top of the floor (it sits lower than the lip).
    cairo_save(cr);
    hexagon(cr, cx, cy, R * 0.8, pointy);
    cairo_clip(cr);
    // The shade fades out at 0.4 R above the centre; past its last stop a cairo gradient keeps
    // that stop's colour, here clear, so the rest of the floor is untouched.
    cairo_pattern_t* ish = cairo_pattern_create_linear(0, cy - R * 0.8, 0, cy - R * 0.4);
    addStop(ish, 0, Rgba(0, 0, 0, 0.35));
    addStop(ish, 1, Rgba(0, 0, 0, 0));
    cairo_set_source(cr, ish);
    cairo_paint(cr);
    cairo_pattern_destroy(ish);
    cairo_restore(cr);
    // Each state adds its own mark on top of the common cell; free, or an unknown state, adds
    // nothing.
    if (state == "goal") {
        hexagon(cr, cx, cy, R * 0.62, pointy);
        setColor(cr, Rgba::hex("#ffe27a").withAlpha(0.85));
        cairo_set_line_width(cr, s * 0.035);
        cairo_stroke(cr);
        star(cr, cx, cy, R * 0.22, R * 0.1, 4, 0);
        setColor(cr, Rgba::hex("#fff4c0").withAlpha(0.8));
        cairo_fill(cr);
    } else if (state == "covered") {
        // A frosted slab lies on the cell.
        hexagon(cr, cx, cy, R * 0.86, pointy);
        // The slab is wider than the floor (0.86 R against 0.8 R) and so overlaps the bevel, while
        // its partial alpha lets the cell show through.
        fillLinear(cr, cx - R, cy - R, cx + R, cy + R,
                   {{0, Rgba::hex("#e8f6ff").withAlpha(0.92)}, {0.5, Rgba::hex("#a8cfe8").withAlpha(0.85)},
                    {1, Rgba::hex("#6d9ec4").withAlpha(0.9)}}, true);
        setColor(cr, Rgba::hex("#ffffff").withAlpha(0.8));
        cairo_set_line_width(cr, s * 0.02);
        cairo_stroke(cr);
        setColor(cr, Rgba::hex("#ffffff").withAlpha(0.6));
        cairo_set_line_width(cr, s * 0.015);
        // The crack and its branch form one path with a single stroke, so the translucent white
        // doesn't build up where they meet.
        cairo_move_to(cr, cx - R * 0.4, cy - R * 0.3);
        cairo_line_to(cr, cx - R * 0.05, cy + R * 0.05);
        cairo_line_to(cr, cx + R * 0.1, cy - R * 0.15);
        cairo_move_to(cr, cx - R * 0.05, cy + R * 0.05);
        cairo_line_to(cr, cx + R * 0.05, cy + R * 0.45);
        cairo_stroke(cr);
    } else if (state == "highlight") {
        cairo_save(cr);
        hexagon(cr, cx, cy, R * 0.8, pointy);
        cairo_clip(cr);
        // Nearly clear in the middle and strongest outwards, so the light seems to come from the
        // rim.
        cairo_pattern_t* hg = cairo_pattern_create_radial(cx, cy, R * 0.2, cx, cy, R * 0.9);
        addStop(hg, 0, Rgba(1, 1, 0.85, 0.15));
        addStop(hg, 1, Rgba(1, 0.95, 0.6, 0.75));
        cairo_set_source(cr, hg);
        cairo_paint(cr);
        cairo_pattern_destroy(hg);
        cairo_restore(cr);
        // This outline lies on the bevel, outside the floor's clip, so it has to follow the
        // restore.
        hexagon(cr, cx, cy, R * 0.93, pointy);
        setColor(cr, Rgba::hex("#fff6b0"));
        cairo_set_line_width(cr, s * 0.035);
        cairo_stroke(cr);
    } else if (state == "disabled") {
        hexagon(cr, cx, cy, R, pointy);
        setColor(cr, Rgba(0, 0, 0, 0.25));
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    return pictureOf(surf);
}

// icon: size kind background — the game's window icon: a star scale on a violet tile with a gold rim.
Picture icon(const Params& p) {
    int s = p.integer("size", 128);
    std::string kind = p.str("kind", "star");
    cairo_surface_t* surf = newSurface(s, s);
    cairo_t* cr = cairo_create(surf);
    // Below 32 pixels the margin, gold rim and shadow are left out and the jewel is enlarged, so
    // that the few pixels go to the shape itself. At 128 the margin is about 5.
    double m = s >= 32 ? s * 0.04 : 0, r = s * 0.22;
    Rgba bg = p.color("background", Rgba::hex("#3a1d6e"));
    roundedRect(cr, m, m, s - 2 * m, s - 2 * m, r);
    fillRadial(cr, s * 0.5, s * 0.4, 0, s * 0.5, s * 0.5, s * 0.7, {{0, bg.lighter(0.35)}, {1, bg.darker(0.45)}});
    if (s >= 32) {
        // With the even-odd rule the two nested rectangles fill only the band between them. The
        // rule stays set on the context, so it is put back afterwards for the later shapes.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        double t = std::max(1.5, s * 0.045);
        roundedRect(cr, m, m, s - 2 * m, s - 2 * m, r);
        roundedRect(cr, m + t, m + t, s - 2 * m - 2 * t, s - 2 * m - 2 * t, r - t);
        fillGold(cr, m, s - m);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    }
    // Sparkles behind the scale.
    if (s >= 64) {
        // The fixed seed gives the same sparkles each time; changing the order or number of the
        // draws moves them.
        Rng rng(11);
        for (int i = 0; i < 7; ++i) {
            double x = rng.range(0.14, 0.86) * s, y = rng.range(0.14, 0.86) * s, rr = rng.range(0.015, 0.035) * s;
            star(cr, x, y, rr * 2, rr * 0.5, 4, 0);
            setColor(cr, Rgba(1, 1, 0.9, 0.7));
            cairo_fill(cr);
        }
    }
    cairo_save(cr);
    double inner = s >= 32 ? 0.86 : 1.05;
    // Keeps the scaled jewel centred. At 128 the factor 0.86 shifts it by about 9; at 16 the
    // factor 1.05 shifts it by -0.4, and the hexagon still fits, as its radius is only 0.46 of the
    // side.
    double off = s * (1 - inner) / 2;
    cairo_translate(cr, off, off);
    cairo_scale(cr, inner, inner);
    drawScale(cr, s, s, kind, scaleColor(kind), true, s >= 32, true);
    cairo_restore(cr);
    cairo_destroy(cr);
    return pictureOf(surf);
}

}  // namespace

// The recipes are local to this file and are reached through the table. Assigning by name replaces
// an entry already stored under that name.
void addBoardRecipes(RecipeTable& t) {
    t["scale"] = scale;
    t["emblem"] = emblem;
    t["cell"] = cell;
    t["icon"] = icon;
}

}  // namespace artgen
