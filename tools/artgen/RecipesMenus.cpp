// The menus' art: the title vista with its castle and waterfall, the game's logo, the maker's
// logo, ornate plaques and medallions, full-screen backdrops, the loader's bar, labelled buttons,
// the mode cards, the credits scroll, key caps and the keyboard toggles.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Recipes.hpp"

namespace artgen {

namespace {

// ---- shared pieces -----------------------------------------------------------------------------

// Font files of Debian's font packages (the same the font baker uses).
std::string fontFile(const std::string& name) {
    // The table is a function-local static, so it is built once, on the first call, and shared by
    // all later lookups. The keys are the short names that the recipes and the "font" parameter of
    // menu-button use.
    static const std::map<std::string, std::string> files = {
        {"display", "/usr/share/fonts/opentype/linux-libertine/LinLibertine_DR.otf"},
        {"serif", "/usr/share/fonts/opentype/linux-libertine/LinLibertine_R.otf"},
        {"serif-bold", "/usr/share/fonts/opentype/linux-libertine/LinLibertine_RB.otf"},
        {"serif-italic", "/usr/share/fonts/opentype/linux-libertine/LinLibertine_RI.otf"},
        {"smallcaps", "/usr/share/fonts/opentype/linux-libertine/LinLibertine_RZ.otf"},
        {"sans-bold", "/usr/share/fonts/opentype/linux-libertine/LinBiolinum_RB.otf"},
        {"sans", "/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf"},
        {"heavy", "/usr/share/fonts/truetype/open-sans/OpenSans-ExtraBold.ttf"},
    };
    auto it = files.find(name);
    // An unknown name yields the "serif" file instead of an error. The "serif" entry must
    // therefore stay in the table: files.at would throw std::out_of_range without it.
    return it != files.end() ? it->second : files.at("serif");
}

// Loads the face through fontFaceOf and, when that gives null, falls back to cairo's generic bold
// serif, so a machine without these font files still gets lettering. The fallback is made once and
// kept for the life of the program; callers hand the face to cairo_set_font_face, which takes its
// own reference, and must not destroy it.
cairo_font_face_t* fontFace(const std::string& name) {
    if (cairo_font_face_t* face = fontFaceOf(fontFile(name))) return face;
    static cairo_font_face_t* const fallback =
        cairo_toy_font_face_create("serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    return fallback;
}

// Adds the text as a path, centred on cx with its baseline at y; letter spacing in pixels. The
// text's advance width is returned.
double textPath(cairo_t* cr, const std::string& font, double size, const std::string& text, double cx, double y,
                double spacing = 0) {
    // Font face and size stay set on the context after the call. The path is only appended to, so
    // a caller that wants the letters alone has to clear the path first, as caption and
    // goldLettering do.
    cairo_set_font_face(cr, fontFace(font));
    cairo_set_font_size(cr, size);
    // Measure glyph by glyph so that letter spacing works on UTF-8 text.
    std::vector<std::string> letters;
    // Splits the text by the UTF-8 lead byte: 0xC3 gives n = 2, so "é" (C3 A9) stays one letter. A
    // sequence cut off at the end of the string is harmless, because substr clamps the length and
    // i then passes size(), which ends the loop.
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0) n = 4; else if (c >= 0xE0) n = 3; else if (c >= 0xC0) n = 2;
        letters.push_back(text.substr(i, n));
        i += n;
    }
    double total = 0;
    std::vector<double> advances;
    for (const auto& l : letters) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, l.c_str(), &e);
        advances.push_back(e.x_advance);
        total += e.x_advance;
    }
    // Spacing goes between letters, not after the last one, and an empty text adds none. With
    // advances 10, 12 and 8 and spacing 3, total is 30 + 6 = 36; the letters start at cx - 18, cx
    // - 5 and cx + 10, and the last one ends at cx + 18.
    total += spacing * (letters.empty() ? 0 : static_cast<double>(letters.size() - 1));
    double x = cx - total / 2;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // Each letter gets its own start point, since cairo would otherwise continue at the end of
        // the previous glyph and the spacing would be lost.
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, letters[i].c_str());
        x += advances[i] + spacing;
    }
    return total;
}

// Measures the string in a single call and knows nothing of letter spacing, so a caller that
// spaces its letters adds the gaps itself, as widthAt in titleLogo does. Like textPath, it leaves
// the font set on the context.
double textWidth(cairo_t* cr, const std::string& font, double size, const std::string& text) {
    cairo_set_font_face(cr, fontFace(font));
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
}

// A caption in one colour with a soft dark shadow under it.
void caption(cairo_t* cr, int w, int h, const std::string& font, double size, const std::string& text, double cx,
             double y, const Rgba& color, double shadow = 0.5, double spacing = 0) {
    // The shadow parameter is the alpha of the shadow's colour, and 0 skips the pass. Offset and
    // softness grow with the font size; the max keeps the whole-number argument at 1 or more, as
    // size * 0.06 truncates to 0 for sizes below 17.
    if (shadow > 0) {
        softShadow(cr, w, h, 0, size * 0.05, std::max(1, static_cast<int>(size * 0.06)), Rgba(0.1, 0.05, 0, shadow),
                   [&](cairo_t* c) { textPath(c, font, size, text, cx, y, spacing); });
    }
    // Drops whatever path is still on the context, so that the fill below colours the letters and
    // nothing else.
    cairo_new_path(cr);
    textPath(cr, font, size, text, cx, y, spacing);
    setColor(cr, color);
    cairo_fill(cr);
}

// Gold lettering: a dark outline, the gold body and a fine light edge.
void goldLettering(cairo_t* cr, int w, int h, const std::string& font, double size, const std::string& text, double cx,
                   double y, double spacing = 0, double glow = 0) {
    // The glow is painted first so that the dark shadow, the outline and the gold all lie on top
    // of it. It is centred on the letters, while the dark shadow after it is pushed down by 6% of
    // the size.
    if (glow > 0) {
        softShadow(cr, w, h, 0, 0, static_cast<int>(size * 0.12), Rgba(1, 0.85, 0.45, glow),
                   [&](cairo_t* c) { textPath(c, font, size, text, cx, y, spacing); });
    }
    softShadow(cr, w, h, 0, size * 0.06, std::max(2, static_cast<int>(size * 0.05)), Rgba(0.12, 0.04, 0.02, 0.8),
               [&](cairo_t* c) { textPath(c, font, size, text, cx, y, spacing); });
    cairo_new_path(cr);
    textPath(cr, font, size, text, cx, y, spacing);
    // Round joins keep the wide outline from growing long spikes at the sharp corners of letters
    // such as M or W.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, Rgba::hex("#3a1606"));
    cairo_set_line_width(cr, size * 0.075);
    // The outline is stroked before the gold goes on, so the fill hides its inner half. At size
    // 176 the line is 13.2 wide, of which about 6.6 stays visible around each letter. The path is
    // preserved because the fill and the light edge use it again.
    cairo_stroke_preserve(cr);
    // The gold ramp is tied to the baseline, from 0.72 of the size above y to 0.08 below it, so
    // that it looks the same at each font size. The final true keeps the path for the thin light
    // edge stroked next.
    fillGold(cr, y - size * 0.72, y + size * 0.08, 0, true);
    setColor(cr, Rgba(1, 0.98, 0.85, 0.6));
    cairo_set_line_width(cr, std::max(1.0, size * 0.012));
    cairo_stroke(cr);
}

// Layers a gem from back to front: a gold hexagon of 1.2 r as the setting, the coloured hexagon of
// radius r, thin facet lines and a gloss spot. The real extent is thus 1.2 r, which callers must
// allow for when placing it. The colour gradient starts up and to the left of the centre, which
// makes the light seem to come from there.
void hexGem(cairo_t* cr, double cx, double cy, double r, const Rgba& c) {
    hexagon(cr, cx, cy, r * 1.2, true);
    fillGold(cr, cy - r * 1.2, cy + r * 1.2);
    hexagon(cr, cx, cy, r, true);
    fillRadial(cr, cx - r * 0.3, cy - r * 0.4, 0, cx, cy, r * 1.1,
               {{0, c.lighter(0.75)}, {0.45, c}, {1, c.darker(0.55)}});
    // Facets: lines from the centre to the corners.
    for (int i = 0; i < 6; ++i) {
        double a = M_PI / 6 + i * M_PI / 3 - M_PI / 2;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    setColor(cr, Rgba(1, 1, 1, 0.22));
    cairo_set_line_width(cr, std::max(1.0, r * 0.05));
    cairo_stroke(cr);
    // The squashed circle becomes an ellipse because the path is built under the scaled matrix.
    // Restoring before the fill is fine, since cairo has already stored the transformed points.
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.3, cy - r * 0.45);
    cairo_scale(cr, 1, 0.55);
    cairo_arc(cr, 0, 0, r * 0.35, 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, Rgba(1, 1, 1, 0.65));
    cairo_fill(cr);
}

// Darkens towards the corners and leaves the middle untouched. For 1920 x 1200 the clear radius is
// 420 and full strength would be reached at about 1313; the corners lie about 1132 from the
// centre, so they get roughly 80% of the strength.
void vignette(cairo_t* cr, int w, int h, double strength) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillRadial(cr, w / 2.0, h / 2.0, std::min(w, h) * 0.35, w / 2.0, h / 2.0, std::hypot(w, h) * 0.58,
               {{0, Rgba(0, 0, 0, 0)}, {1, Rgba(0.02, 0.01, 0.05, strength)}});
}

// Fades from the full colour at the centre through 45% of its alpha at 60% of the radius to
// nothing at the rim, so no edge shows and overlapping discs blend. The arc is added to the
// current path, so the caller must have finished its own path before.
void softDisc(cairo_t* cr, double x, double y, double r, const Rgba& c) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    fillRadial(cr, x, y, r, {{0, c}, {0.6, c.withAlpha(c.a * 0.45)}, {1, c.withAlpha(0)}});
}

// Draws another recipe's picture at (x, y).
void paste(cairo_t* cr, const std::string& recipe, const Params& params, double x, double y) {
    // The recipe is looked up by name when the drawing happens, which lets recipes build on one
    // another. The returned surface belongs to this function; cairo holds its own reference while
    // the surface is the source, so it can be released right after painting.
    Picture pic = recipes().at(recipe)(params);
    cairo_set_source_surface(cr, pic.surface, x, y);
    cairo_paint(cr);
    cairo_surface_destroy(pic.surface);
}

// Builds the settings for a nested recipe. What is not listed stays absent, and the recipe that
// reads it with a default then uses that default.
Params with(std::initializer_list<std::pair<const std::string, std::string>> values) {
    Params p;
    p.values = values;
    return p;
}

// Parameters travel as text, so sizes are rounded to whole pixels on the way: a radius of 82 *
// 0.32 = 26.24 becomes "26".
std::string num(double v) { return std::to_string(static_cast<int>(std::lround(v))); }

// ---- the title vista ---------------------------------------------------------------------------

double ridge(double x, double scale, unsigned seed, double sharp) {
    double n = fbm(x / scale, 0.37, 5, seed);
    // Folds the noise around its middle: a value of 0.5 gives 1, while 0 and 1 both give 0. This
    // turns smooth noise into creased crests. The caller's sharp blends the two kinds: at 0.55 the
    // result is 45% rolling noise and 55% crests.
    double s = 1 - std::fabs(valueNoise(x / scale * 1.6, 2.1, seed + 3) * 2 - 1);
    return n * (1 - sharp) + s * sharp;
}

void mountains(cairo_t* cr, int w, double base, double height, double scale, unsigned seed, double sharp,
               const Rgba& top, const Rgba& bottom) {
    // The outline starts and ends 400 below the base, so the filled body reaches far under the
    // ridge line. Whatever is painted later, such as a nearer range or the lake, is expected to
    // cover the lower part.
    cairo_move_to(cr, 0, base + 400);
    // The height is subtracted because y grows downwards in cairo. One sample per 4 pixels is
    // enough for slopes of this scale.
    for (int x = 0; x <= w; x += 4) cairo_line_to(cr, x, base - height * ridge(x, scale, seed, sharp));
    cairo_line_to(cr, w, base + 400);
    cairo_close_path(cr);
    fillLinear(cr, 0, base - height, 0, base + 60, {{0, top}, {1, bottom}});
}

// Draws one tower standing on base and centred on x, with its roof, an optional flag on the tip
// and randomly lit windows. The roof's half-width is 0.62 w against 0.5 w for the wall, so a tower
// 78 wide gets eaves of about 9 on either side.
void tower(cairo_t* cr, double x, double base, double w, double h, double roof, const Rgba& wall, const Rgba& roofC,
           bool flag, Rng& rng) {
    cairo_rectangle(cr, x - w / 2, base - h, w, h);
    fillLinear(cr, x - w / 2, 0, x + w / 2, 0, {{0, wall.lighter(0.12)}, {0.6, wall}, {1, wall.darker(0.35)}});
    // Roof: a cone over a little overhang.
    cairo_move_to(cr, x - w * 0.62, base - h);
    cairo_line_to(cr, x, base - h - roof);
    cairo_line_to(cr, x + w * 0.62, base - h);
    cairo_close_path(cr);
    fillLinear(cr, x - w * 0.62, 0, x + w * 0.62, 0, {{0, roofC.lighter(0.2)}, {0.55, roofC}, {1, roofC.darker(0.4)}});
    if (flag) {
        double fx = x, fy = base - h - roof;
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, fx, fy - roof * 0.35);
        setColor(cr, wall.darker(0.5));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_move_to(cr, fx, fy - roof * 0.35);
        cairo_curve_to(cr, fx + roof * 0.15, fy - roof * 0.38, fx + roof * 0.22, fy - roof * 0.25, fx + roof * 0.32,
                       fy - roof * 0.3);
        cairo_line_to(cr, fx, fy - roof * 0.2);
        cairo_close_path(cr);
        setColor(cr, Rgba::hex("#e0b040"));
        cairo_fill(cr);
    }
    // Lit windows.
    int rows = std::max(1, static_cast<int>(h / (w * 1.1)));
    // The number of rows depends on the ratio of height to width: 320 / (78 * 1.1) is 3.7, so 3
    // rows. The scale cancels out there, which keeps the window pattern of a seed the same for a
    // small castle and a large one. Each row takes one draw from rng, whether its window is lit or
    // not.
    for (int i = 0; i < rows; ++i) {
        if (rng.next() < 0.35) continue;
        // The half step centres each window in its band: for h = 320 and 3 rows the windows sit
        // about 53, 160 and 267 below the wall's top.
        double wy = base - h + (i + 0.5) * h / rows;
        double ww = w * 0.16, wh = w * 0.28;
        roundedRect(cr, x - ww / 2, wy - wh / 2, ww, wh, ww / 2);
        setColor(cr, Rgba::hex("#ffd27a"));
        cairo_fill(cr);
        softDisc(cr, x, wy, w * 0.35, Rgba(1, 0.8, 0.4, 0.25));
    }
}

// Draws the curtain wall, the gate and then the five towers over them. Measures are in the
// castle's own units and multiplied by s, with cx as the middle and base as the ground line; the
// wall is 300 units wide. The seed decides nothing but which windows are lit.
void castle(cairo_t* cr, double cx, double base, double s, unsigned seed) {
    Rng rng(seed);
    Rgba wall = Rgba::hex("#c9bfd8"), roof = Rgba::hex("#7a3d8a");
    // Curtain wall with battlements.
    double ww = 300 * s, wh = 70 * s;
    cairo_rectangle(cr, cx - ww / 2, base - wh, ww, wh);
    fillLinear(cr, 0, base - wh, 0, base, {{0, wall}, {1, wall.darker(0.3)}});
    // Battlements 10 wide stand 18 apart, leaving gaps of 8. At s = 1 that makes 17 of them, the
    // last from 288 to 298 within the wall's 300. The - 1 in the condition keeps rounding from
    // adding one that starts right at the wall's end.
    for (double x = cx - ww / 2; x < cx + ww / 2 - 1; x += 18 * s) {
        cairo_rectangle(cr, x, base - wh - 10 * s, 10 * s, 10 * s);
    }
    setColor(cr, wall.darker(0.08));
    cairo_fill(cr);
    // Gate.
    cairo_move_to(cr, cx - 22 * s, base);
    cairo_line_to(cr, cx - 22 * s, base - 38 * s);
    // Going from pi to 2 pi runs over the top, since y points down. The arc begins exactly where
    // the left post ends and finishes above the right one, so the outline closes without extra
    // segments.
    cairo_arc(cr, cx, base - 38 * s, 22 * s, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + 22 * s, base);
    cairo_close_path(cr);
    setColor(cr, Rgba::hex("#3a2030"));
    cairo_fill(cr);
    softDisc(cr, cx, base - 20 * s, 40 * s, Rgba(1, 0.75, 0.35, 0.3));
    // Offsets from the castle's middle and sizes, in unscaled units; the loop below multiplies
    // them by s.
    struct T {
        double dx, w, h, roof;
        bool flag;
    };
    // The towers draw their windows from one shared generator in this order, so inserting or
    // moving an entry also changes the lit windows of those after it.
    const T towers[] = {{-150, 46, 150, 70, false}, {150, 46, 150, 70, false}, {-85, 56, 230, 95, true},
                        {85, 52, 200, 85, false},  {0, 78, 320, 140, true}};
    for (const T& t : towers)
        tower(cr, cx + t.dx * s, base - wh * 0.3, t.w * s, t.h * s, t.roof * s, wall, roof, t.flag, rng);
}

// Paints the scene strictly from back to front: sky, stars, moon, haze, two mountain ranges, the
// castle hill, the cliff and waterfall, the lake, and the foreground with its trees. Much of it
// scales with w and h, but the moon, the cliff and the waterfall use fixed pixel positions, so a
// canvas size far from 1920 x 1200 changes the composition.
Picture menuVista(const Params& p) {
    Canvas c(p.integer("w", 1920), p.integer("h", 1200));
    const int w = c.w, h = c.h;
    const unsigned seed = static_cast<unsigned>(p.integer("seed", 5));
    cairo_t* cr = c.cr;
    // Sky: a deep evening blue over a warm, pale horizon glow (behind the welcome line).
    cairo_rectangle(cr, 0, 0, w, h);
    fillLinear(cr, 0, 0, 0, h * 0.62,
               {{0, Rgba::hex("#1c2466")}, {0.35, Rgba::hex("#4a5cb8")}, {0.68, Rgba::hex("#c7a8d8")},
                {1, Rgba::hex("#ffe8c0")}});
    // One generator serves the stars, clouds, moss, water, trees and fireflies in turn. Adding or
    // removing a draw rearranges what comes later, even with the same seed. The mountains, the
    // hill, the meadow and the castle use seeds of their own, offset from seed, and are not
    // affected.
    Rng rng(seed);
    for (int i = 0; i < 260; ++i) {
        double x = rng.range(0, w), y = rng.range(0, h * 0.38);
        // Stars fade towards the horizon. As y stays above 0.38 h and the divisor is 0.42 h, the
        // factor falls from 1 to about 0.1 and cannot turn negative.
        double a = rng.range(0.25, 0.9) * (1 - y / (h * 0.42));
        softDisc(cr, x, y, rng.range(1.2, 3.2), Rgba(1, 1, 0.95, a));
    }
    // The moon, high on the left.
    softDisc(cr, 330, 150, 150, Rgba(0.85, 0.85, 1, 0.25));
    cairo_arc(cr, 330, 150, 46, 0, 2 * M_PI);
    setColor(cr, Rgba::hex("#fff6e0"));
    cairo_fill(cr);
    cairo_arc(cr, 312, 140, 40, 0, 2 * M_PI);
    setColor(cr, Rgba(0.78, 0.74, 0.9, 0.35));
    cairo_fill(cr);
    // Glow behind the horizon, strongest in the middle.
    softDisc(cr, w * 0.5, h * 0.5, w * 0.42, Rgba(1, 0.93, 0.75, 0.55));
    // Wisps of cloud.
    for (int i = 0; i < 14; ++i) {
        // Each wisp is a row of six very faint discs; where they overlap, the alpha of 0.1 adds up
        // to a denser core.
        double x = rng.range(-100, w + 100), y = rng.range(h * 0.18, h * 0.42);
        for (int k = 0; k < 6; ++k)
            softDisc(cr, x + k * rng.range(30, 60), y + rng.range(-12, 12), rng.range(40, 80),
                     Rgba(1, 0.92, 0.95, 0.1));
    }
    // Mountains: far, lilac; nearer, blue-violet.
    mountains(cr, w, h * 0.6, 260, 420, seed + 1, 0.55, Rgba::hex("#9c8cc8"), Rgba::hex("#d8c8e0"));
    // The nearer range starts lower, at 0.66 h instead of 0.6 h, and is painted second, so it
    // hides the foot of the far one.
    mountains(cr, w, h * 0.66, 190, 300, seed + 2, 0.45, Rgba::hex("#6a5aa8"), Rgba::hex("#a898c8"));
    // The castle on its hill at the right.
    cairo_move_to(cr, w * 0.6, h * 0.8);
    // Traces the hill's outline from 0.6 w to just past the right edge, with t running from 0 to
    // 1. The crest is at t = 0.62, that is x = 0.6 w + 0.62 * 0.41 w, about 0.854 w, where the
    // castle is placed. From 0.6 h there it falls to 0.73 h at the left end and about 0.65 h at
    // the right, less a little noise.
    for (double x = w * 0.6; x <= w * 1.01; x += 6) {
        const double t = (x - w * 0.6) / (w * 0.41);
        const double top = h * 0.6 + h * 0.13 * std::pow(std::fabs(t - 0.62) / 0.62, 1.8) -
                           14 * fbm(x / 90.0, 0.3, 3, seed + 9);
        // The cap keeps the outline from dipping below the hill's flat bottom at 0.8 h, where the
        // shape would fold over itself.
        cairo_line_to(cr, x, std::min(top, h * 0.8));
    }
    cairo_line_to(cr, w * 1.01, h * 0.8);
    cairo_close_path(cr);
    fillLinear(cr, 0, h * 0.58, 0, h * 0.8, {{0, Rgba::hex("#5a5aa8")}, {1, Rgba::hex("#3a3478")}});
    // The base of 0.615 h lies slightly below the crest, 18 pixels at a height of 1200, so the
    // wall sits into the hill instead of balancing on its rim. Moving the crest means moving this
    // x as well.
    castle(cr, w * 0.853, h * 0.615, 0.78, seed + 4);
    // The cliff at the left with its waterfall (the waterfall effects run over it).
    double lip = h * 0.38, fallX = 330, lakeY = h * 0.79;
    // The shape begins at x = -10, outside the canvas, so that no soft edge shows along the left
    // border.
    cairo_move_to(cr, -10, lip - 40);
    cairo_curve_to(cr, 120, lip - 70, 240, lip - 30, fallX - 40, lip);
    cairo_line_to(cr, fallX + 60, lip + 10);
    cairo_curve_to(cr, 470, lip + 120, 520, lakeY - 120, 560, lakeY + 20);
    cairo_line_to(cr, -10, lakeY + 40);
    cairo_close_path(cr);
    fillLinear(cr, 0, lip - 60, 560, lakeY, {{0, Rgba::hex("#5a4a7a")}, {1, Rgba::hex("#2a2248")}});
    // Moss and trees on the cliff top.
    for (int i = 0; i < 9; ++i) {
        // The y follows the cliff top's slope: lip - 40 at the left border, sinking to about lip -
        // 13 next to the fall. Stopping 30 short of fallX keeps the middles of the trees out of
        // the water.
        double x = rng.range(-20, fallX - 30), y = lip - 40 + (x / fallX) * 30;
        softDisc(cr, x, y, rng.range(40, 70), Rgba::hex("#2e6a4a").withAlpha(0.95));
        cairo_arc(cr, x, y, rng.range(26, 44), 0, 2 * M_PI);
        setColor(cr, Rgba::hex("#3a7a52"));
        cairo_fill(cr);
    }
    // The falling water.
    cairo_pattern_t* fall = cairo_pattern_create_linear(fallX - 45, 0, fallX + 45, 0);
    addStop(fall, 0, Rgba(0.75, 0.9, 1, 0.2));
    addStop(fall, 0.5, Rgba(0.92, 0.98, 1, 0.85));
    addStop(fall, 1, Rgba(0.7, 0.85, 1, 0.25));
    // The fall spreads on its way down, from 90 wide at the lip (-40 to +50) to 130 at the lake
    // (-60 to +70).
    cairo_move_to(cr, fallX - 40, lip);
    cairo_curve_to(cr, fallX - 35, lip + 200, fallX - 50, lakeY - 200, fallX - 60, lakeY);
    cairo_line_to(cr, fallX + 70, lakeY);
    cairo_curve_to(cr, fallX + 60, lakeY - 200, fallX + 45, lip + 200, fallX + 50, lip + 10);
    cairo_close_path(cr);
    cairo_set_source(cr, fall);
    cairo_fill(cr);
    // cairo_set_source took a reference of its own; this releases the one from the create call,
    // which would otherwise leak.
    cairo_pattern_destroy(fall);
    // Each streak is stroked separately because alpha and line width are drawn anew for each; a
    // shared path could carry only one of each.
    for (int i = 0; i < 28; ++i) {
        double x = fallX + rng.range(-40, 50);
        cairo_move_to(cr, x, lip + rng.range(0, 60));
        cairo_line_to(cr, x + rng.range(-12, 8), lakeY - rng.range(0, 80));
        setColor(cr, Rgba(1, 1, 1, rng.range(0.12, 0.35)));
        cairo_set_line_width(cr, rng.range(1.5, 4));
        cairo_stroke(cr);
    }
    // The lake: the sky's colours mirrored, with light streaks.
    cairo_rectangle(cr, 0, lakeY - 20, w, h * 0.92 - lakeY + 20);
    fillLinear(cr, 0, lakeY - 30, 0, h * 0.92,
               {{0, Rgba::hex("#c8b8e0")}, {0.4, Rgba::hex("#6a70c0")}, {1, Rgba::hex("#2a2e70")}});
    for (int i = 0; i < 90; ++i) {
        double y = rng.range(lakeY - 10, h * 0.9), x = rng.range(0, w), len = rng.range(30, 160);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len, y);
        // The streaks weaken towards the viewer: at lakeY they have their full alpha, at the
        // lowest position of 0.9 h the factor is 1 - 0.11 / 0.2 = 0.45.
        setColor(cr, Rgba(1, 0.95, 0.85, rng.range(0.05, 0.22) * (1 - (y - lakeY) / (h * 0.2))));
        cairo_set_line_width(cr, rng.range(1, 3));
        cairo_stroke(cr);
    }
    // A pale disc of spray hides the line where the fall meets the lake, so it has to come after
    // both.
    softDisc(cr, fallX + 5, lakeY, 150, Rgba(1, 1, 1, 0.4));
    // Foreground: dark meadow and framing trees at both corners, so the buttons stand out.
    cairo_move_to(cr, 0, h * 0.9);
    for (int x = 0; x <= w; x += 8) cairo_line_to(cr, x, h * 0.88 - 18 * fbm(x / 140.0, 0.2, 3, seed + 7));
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fillLinear(cr, 0, h * 0.86, 0, h, {{0, Rgba::hex("#2c5a48")}, {1, Rgba::hex("#10202a")}});
    // A tree crown made of seven discs on a flattened ring, with a larger disc closing the hole in
    // the middle. It reaches about 1.1 r to the sides, a little more than r suggests.
    auto crown = [&](double x, double y, double r, const Rgba& col) {
        for (int k = 0; k < 7; ++k) {
            double a = k * 2 * M_PI / 7;
            cairo_arc(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.45, r * 0.55, 0, 2 * M_PI);
            setColor(cr, col);
            cairo_fill(cr);
        }
        cairo_arc(cr, x, y, r * 0.7, 0, 2 * M_PI);
        setColor(cr, col);
        cairo_fill(cr);
    };
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 5; ++i) {
            // Trunks stay within 260 pixels of either side, and some stand up to 60 outside the
            // canvas, which leaves the middle free and lets crowns be cut by the border.
            double x = side == 0 ? rng.range(-60, 260) : rng.range(w - 260, w + 60);
            double y = rng.range(h * 0.76, h * 0.95), r = rng.range(90, 150);
            cairo_rectangle(cr, x - 10, y, 20, h - y);
            setColor(cr, Rgba::hex("#1a1420"));
            cairo_fill(cr);
            // The crown comes after its trunk and is centred 0.3 r above the trunk's top, so the
            // top end is hidden among the leaves.
            crown(x, y - r * 0.3, r, Rgba::hex("#17302e").mix(Rgba::hex("#241a3a"), rng.next() * 0.5));
        }
    }
    // Fireflies.
    for (int i = 0; i < 40; ++i)
        softDisc(cr, rng.range(0, w), rng.range(h * 0.75, h * 0.97), rng.range(4, 9), Rgba(1, 0.9, 0.5, 0.55));
    // Vignette and grain go last so that they lie over the whole scene and tie its layers
    // together. The grain works on the surface itself, not through the cairo context.
    vignette(cr, w, h, 0.45);
    grain(c.s, 0.02, 3, seed);
    return c.done();
}

// ---- the game's logo ---------------------------------------------------------------------------

// A wine ribbon with swallow-tailed ends centred on (cx, cy).
void ribbon(cairo_t* cr, int cw, int ch, double cx, double cy, double rw, double rh) {
    // The outline is a function of the context because it is needed twice: softShadow calls it on
    // the context it is given, and then it is traced on the picture itself. The ends stick out 40
    // beyond rw on each side and are notched back to 18, so a ribbon of rw = 560 is 640 wide in
    // all.
    auto path = [&](cairo_t* k) {
        cairo_move_to(k, cx - rw / 2 - 40, cy - rh / 2 + 8);
        cairo_line_to(k, cx - rw / 2, cy - rh / 2);
        // The upper and the lower edge are both bent upwards by the same control offset of 10, so
        // the band arches but keeps its height.
        cairo_curve_to(k, cx - rw / 4, cy - rh / 2 - 10, cx + rw / 4, cy - rh / 2 - 10, cx + rw / 2, cy - rh / 2);
        cairo_line_to(k, cx + rw / 2 + 40, cy - rh / 2 + 8);
        cairo_line_to(k, cx + rw / 2 + 18, cy + 4);
        cairo_line_to(k, cx + rw / 2 + 40, cy + rh / 2 + 4);
        cairo_line_to(k, cx + rw / 2, cy + rh / 2);
        cairo_curve_to(k, cx + rw / 4, cy + rh / 2 - 10, cx - rw / 4, cy + rh / 2 - 10, cx - rw / 2, cy + rh / 2);
        cairo_line_to(k, cx - rw / 2 - 40, cy + rh / 2 + 4);
        cairo_line_to(k, cx - rw / 2 - 18, cy + 4);
        cairo_close_path(k);
    };
    softShadow(cr, cw, ch, 0, 6, 6, Rgba(0.1, 0, 0.05, 0.6), path);
    path(cr);
    // The final true keeps the path, which the gold edge below strokes.
    fillLinear(cr, 0, cy - rh / 2, 0, cy + rh / 2,
               {{0, Rgba::hex("#b0344a")}, {0.5, Rgba::hex("#7a1830")}, {1, Rgba::hex("#4a0c1c")}}, true);
    cairo_pattern_t* edge = goldGradient(cy - rh / 2, cy + rh / 2);
    cairo_set_source(cr, edge);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_pattern_destroy(edge);
}

Picture titleLogo(const Params& p) {
    Canvas c(p.integer("w", 1112), p.integer("h", 329));
    cairo_t* cr = c.cr;
    const double w = c.w;
    const std::string title = p.str("title", "GlimmerFolds");
    const std::string subtitle = p.str("subtitle", "Ashen Lantern");
    // A ribbon behind the subtitle.
    double ry = c.h * 0.78, rh = 62, rw = 560;
    // The ribbon and subtitle are drawn before the title, so that the glow and shadow of the gold
    // letters fall over them if they meet.
    ribbon(cr, c.w, c.h, w / 2, ry, rw, rh);
    caption(cr, c.w, c.h, "smallcaps", 46, subtitle, w / 2, ry + 15, Rgba::hex("#fff2d0"), 0.6, 3);
    // The title in gold, with a hex gem holding the "2".
    // The largest size at which the title and its gem fit the width.
    double size = p.num("size", 176);
    // gemSpace is the width kept free right of the title for the gem. The loop below lowers the
    // size in steps of 2 until title, gem and a total margin of 40 fit: at w = 1112 the title may
    // be 922 wide. It stops at 40, so a very long title can still be wider than that.
    const double gemSpace = 150, spacing = 5;
    auto widthAt = [&](double sz) {
        return textWidth(cr, "display", sz, title) + spacing * static_cast<double>(title.size() - 1);
    };
    while (size > 40 && widthAt(size) + gemSpace > w - 40) size -= 2;
    const double tw = widthAt(size);
    // Shifts the title left by half the gem's space, which centres title and gem as one group
    // instead of the title alone.
    const double tx = w / 2 - gemSpace / 2;
    goldLettering(cr, c.w, c.h, "display", size, title, tx, c.h * 0.56, spacing, 0.35);
    // The gem's centre lies 78 right of the title's last letter. With a gold setting of 54 * 1.2 =
    // 64.8 it ends at most 143 from the title, inside the 150 reserved.
    double gx = tx + tw / 2 + 78, gy = c.h * 0.28;
    // The shadow's hexagon has a radius of 66, just more than the 64.8 of the gem's setting, so it
    // shows all round.
    softShadow(cr, c.w, c.h, 0, 6, 8, Rgba(0.1, 0, 0.1, 0.6), [&](cairo_t* k) { hexagon(k, gx, gy, 66, true); });
    hexGem(cr, gx, gy, 54, Rgba::hex("#2a6ad8"));
    caption(cr, c.w, c.h, "display", 88, "2", gx, gy + 30, Rgba::hex("#fff8e0"), 0.7);
    // Sparkles on the letters.
    Rng rng(11);
    // Sparkles are strewn over the title's actual width, so they follow a changed text or size.
    // The generator's fixed seed keeps them in the same relative places in each run.
    for (int i = 0; i < 7; ++i) {
        double x = rng.range(tx - tw / 2, tx + tw / 2), y = rng.range(c.h * 0.2, c.h * 0.5);
        softDisc(cr, x, y, 16, Rgba(1, 1, 0.9, 0.8));
        star(cr, x, y, 14, 2.5, 4, 0);
        setColor(cr, Rgba(1, 1, 1, 0.95));
        cairo_fill(cr);
    }
    return c.done();
}

// ---- the maker's logo --------------------------------------------------------------------------

Picture makerLogo(const Params& p) {
    Canvas c(p.integer("w", 558), p.integer("h", 422));
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    const double cx = w / 2, base = h * 0.68, archW = 250, archH = 250;
    // The stone arch.
    auto arch = [&](cairo_t* k, double inset) {
        // Draws two pillars joined by a half circle. The inset moves the sides and the curve
        // inwards but leaves the foot at base: called with 0 it gives the outer stone, with 34 the
        // opening, and what lies between is a band 34 wide. The 34 reappears in the joints below
        // and has to change with it.
        cairo_move_to(k, cx - archW / 2 + inset, base);
        cairo_line_to(k, cx - archW / 2 + inset, base - archH * 0.55);
        cairo_arc(k, cx, base - archH * 0.55, archW / 2 - inset, M_PI, 2 * M_PI);
        cairo_line_to(k, cx + archW / 2 - inset, base);
        cairo_close_path(k);
    };
    softShadow(cr, c.w, c.h, 0, 6, 10, Rgba(0, 0, 0, 0.35), [&](cairo_t* k) { arch(k, 0); });
    arch(cr, 0);
    fillLinear(cr, cx - archW / 2, 0, cx + archW / 2, 0,
               {{0, Rgba::hex("#8a8a90")}, {0.5, Rgba::hex("#b8b4b0")}, {1, Rgba::hex("#6a6a74")}});
    // The gate's opening, with a warm light beyond.
    arch(cr, 34);
    fillRadial(cr, cx, base - 60, 10, cx, base - 60, 200,
               {{0, Rgba::hex("#fff6c8")}, {0.5, Rgba::hex("#f2c060")}, {1, Rgba::hex("#b06a20")}});
    // Joints of the voussoirs.
    for (int i = 0; i <= 8; ++i) {
        double a = M_PI + i * M_PI / 8;
        double r1 = archW / 2 - 34, r2 = archW / 2;
        cairo_move_to(cr, cx + r1 * std::cos(a), base - archH * 0.55 + r1 * std::sin(a));
        cairo_line_to(cr, cx + r2 * std::cos(a), base - archH * 0.55 + r2 * std::sin(a));
    }
    // The pillars' joints continue below the point where the curve begins, 137.5 above base: at
    // 107.5, 77.5, 47.5 and 17.5, four on each side.
    for (double y = base - archH * 0.55 + 30; y < base; y += 30) {
        cairo_move_to(cr, cx - archW / 2, y);
        cairo_line_to(cr, cx - archW / 2 + 34, y);
        cairo_move_to(cr, cx + archW / 2 - 34, y);
        cairo_line_to(cr, cx + archW / 2, y);
    }
    setColor(cr, Rgba(0.25, 0.25, 0.3, 0.6));
    cairo_set_line_width(cr, 2);
    // The joints are gathered in one path and stroked together, so the half-transparent colour
    // does not darken where lines touch.
    cairo_stroke(cr);
    // Moss and leaves over the arch.
    Rng rng(23);
    for (int i = 0; i < 70; ++i) {
        // A leaf first gets a place on the curved part, within the outer 30 of the 34 wide band,
        // so that the opening stays mostly clear. About 35% are then moved to one of the two
        // pillars, at a random height up to the start of the curve.
        double a = M_PI + rng.next() * M_PI;
        double r = archW / 2 - rng.range(0, 30);
        double x = cx + r * std::cos(a), y = base - archH * 0.55 + r * std::sin(a);
        if (rng.next() < 0.35) {
            x = cx + (rng.next() < 0.5 ? -1 : 1) * (archW / 2 - rng.range(0, 30));
            y = base - rng.range(0, archH * 0.55);
        }
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.range(0, 2 * M_PI));
        cairo_scale(cr, 1, 0.55);
        cairo_arc(cr, 0, 0, rng.range(6, 13), 0, 2 * M_PI);
        // The rotation and the flattening apply while the arc is built, giving a tilted oval leaf;
        // the colour is then filled under the normal matrix.
        cairo_restore(cr);
        setColor(cr, Rgba::hex("#3c8a3a").mix(Rgba::hex("#8ac850"), rng.next()));
        cairo_fill(cr);
    }
    // The name.
    caption(cr, c.w, c.h, "smallcaps", 72, "Mossgate", cx, h * 0.9, Rgba::hex("#2c4a2a"), 0.25, 4);
    return c.done();
}

// ---- plaques, medallions and labelled buttons --------------------------------------------------

// menu-plaque: w h state(up|over) color — a leather capsule with a double gold rim and hex gems at
// its ends, for the main menu's buttons (the label is the button's own).
Picture plaque(const Params& p) {
    Canvas c(p.integer("w", 536), p.integer("h", 124));
    cairo_t* cr = c.cr;
    const bool over = p.str("state", "up") == "over";
    // The body sits a little high: 4.8 is left above it and 11.2 below, where the shadow drops. A
    // radius of half the height makes the ends full half circles. None of these measures depends
    // on the state, so the up and over pictures line up when the button swaps them.
    const double m = 8, x = m, y = m * 0.6, w = c.w - 2 * m, h = c.h - 2 * m, r = h / 2;
    Rgba body = p.color("color", Rgba::hex("#7a1c34"));
    if (over) body = body.lighter(0.16);
    // The golden halo of the over state goes under the dark shadow and the body, so only what
    // extends past the capsule is seen.
    if (over) softShadow(cr, c.w, c.h, 0, 0, 7, Rgba(1, 0.85, 0.4, 0.9), [&](cairo_t* k) { roundedRect(k, x, y, w, h, r); });
    softShadow(cr, c.w, c.h, 0, 4, 5, Rgba(0.05, 0, 0.05, 0.6), [&](cairo_t* k) { roundedRect(k, x, y, w, h, r); });
    roundedRect(cr, x, y, w, h, r);
    fillLinear(cr, 0, y, 0, y + h, {{0, body.lighter(0.35)}, {0.45, body}, {1, body.darker(0.45)}});
    // The grain is applied at this point, not at the end, so that the leather gets its texture
    // while the gloss, the gold rims and the gems stay smooth.
    grain(c.s, 0.05, 4, 9);
    // A glossy band in the upper half.
    cairo_save(cr);
    roundedRect(cr, x + 14, y + 8, w - 28, h * 0.42, h * 0.21);
    fillLinear(cr, 0, y + 8, 0, y + 8 + h * 0.42, {{0, Rgba(1, 1, 1, over ? 0.38 : 0.28)}, {1, Rgba(1, 1, 1, 0.02)}});
    cairo_restore(cr);
    goldFrame(cr, x, y, w, h, r, 7);
    // The inner rim is inset by 13 and its radius is reduced by the same 13, which keeps it
    // parallel to the outer frame around the ends.
    roundedRect(cr, x + 13, y + 13, w - 26, h - 26, r - 13);
    cairo_pattern_t* inner = goldGradient(y + 13, y + h - 13, 0.15);
    cairo_set_source(cr, inner);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_pattern_destroy(inner);
    Rgba gem = over ? Rgba::hex("#3aa0ff") : Rgba::hex("#2a70d0");
    hexGem(cr, x + r * 0.78, y + h / 2, h * 0.16, gem);
    hexGem(cr, x + w - r * 0.78, y + h / 2, h * 0.16, gem);
    return c.done();
}

void glyphBubbles(cairo_t* cr, double cx, double cy, double s) {
    // Only adds a bubble and its tail to the path; the caller picks the colour and fills both at
    // once. The tail hangs a quarter of the width from the middle on the chosen side and leans
    // outwards, and its root starts 1 pixel inside the lower edge so that no gap opens.
    auto bubble = [&](double x, double y, double bw, double bh, bool tailLeft) {
        roundedRect(cr, x - bw / 2, y - bh / 2, bw, bh, bh * 0.45);
        double tx = tailLeft ? x - bw * 0.25 : x + bw * 0.25;
        cairo_move_to(cr, tx - s * 0.06, y + bh / 2 - 1);
        cairo_line_to(cr, tx + (tailLeft ? -s * 0.12 : s * 0.12), y + bh / 2 + s * 0.14);
        cairo_line_to(cr, tx + s * 0.08, y + bh / 2 - 1);
        cairo_close_path(cr);
    };
    // The pale bubble comes first and the yellow one overlaps its lower right corner. The three
    // dots added at the end are centred on the pale one, hence the same - 0.1 s offsets.
    bubble(cx - s * 0.1, cy - s * 0.1, s * 0.62, s * 0.42, true);
    setColor(cr, Rgba::hex("#fff6e0"));
    cairo_fill(cr);
    bubble(cx + s * 0.16, cy + s * 0.14, s * 0.5, s * 0.34, false);
    setColor(cr, Rgba::hex("#ffd27a"));
    cairo_fill(cr);
    for (int i = -1; i <= 1; ++i) {
        cairo_arc(cr, cx - s * 0.1 + i * s * 0.13, cy - s * 0.1, s * 0.04, 0, 2 * M_PI);
        setColor(cr, Rgba::hex("#5a3a20"));
        cairo_fill(cr);
    }
}

void glyphScroll(cairo_t* cr, double cx, double cy, double s) {
    double w = s * 0.56, h = s * 0.66;
    roundedRect(cr, cx - w / 2, cy - h / 2, w, h, s * 0.05);
    setColor(cr, Rgba::hex("#fff2d0"));
    cairo_fill(cr);
    // Draws the two rolled ends, one across the top edge and one across the bottom edge, each 0.06
    // s wider than the page on either side.
    for (double y : {cy - h / 2, cy + h / 2}) {
        roundedRect(cr, cx - w / 2 - s * 0.06, y - s * 0.05, w + s * 0.12, s * 0.1, s * 0.05);
        setColor(cr, Rgba::hex("#d8a850"));
        cairo_fill(cr);
    }
    for (int i = 0; i < 4; ++i) {
        // Four lines of writing with a pitch of 0.17 h, from 0.28 h above the middle to 0.23 h
        // below it. The last one ends early, like the end of a paragraph.
        double y = cy - h * 0.28 + i * h * 0.17;
        cairo_move_to(cr, cx - w * 0.32, y);
        cairo_line_to(cr, cx + w * (i == 3 ? 0.1 : 0.32), y);
    }
    setColor(cr, Rgba::hex("#7a5030"));
    cairo_set_line_width(cr, s * 0.035);
    cairo_stroke(cr);
    // A quill across the page.
    cairo_move_to(cr, cx + w * 0.55, cy - h * 0.55);
    // Two curves between the same two ends, bent by different amounts, enclose the slim shape of
    // the feather.
    cairo_curve_to(cr, cx + w * 0.2, cy - h * 0.3, cx, cy, cx - w * 0.1, cy + h * 0.3);
    cairo_curve_to(cr, cx + w * 0.15, cy, cx + w * 0.45, cy - h * 0.2, cx + w * 0.55, cy - h * 0.55);
    setColor(cr, Rgba::hex("#4a8ad8"));
    cairo_fill(cr);
}

// menu-medallion: size state(up|over) glyph(bubbles|scroll|crest) color
Picture medallion(const Params& p) {
    // "size" serves as the default of both sides, so w and h are needed only for a canvas that is
    // not square.
    const int s = p.integer("size", 128);
    Canvas c(p.integer("w", s), p.integer("h", s));
    cairo_t* cr = c.cr;
    const bool over = p.str("state", "up") == "over";
    const double cx = c.w / 2.0, cy = c.h / 2.0, r = std::min(c.w, c.h) * 0.42;
    // The radius of 0.42 leaves room for this halo: on a canvas of 128 the medallion has r = 53.8
    // and the glow 63.4, just inside the 64 from the centre to the edge.
    if (over) softDisc(cr, cx, cy, r * 1.18, Rgba(1, 0.85, 0.4, 0.8));
    softShadow(cr, c.w, c.h, 0, 4, 5, Rgba(0, 0, 0, 0.55), [&](cairo_t* k) { cairo_arc(k, cx, cy, r, 0, 2 * M_PI); });
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillGold(cr, cy - r, cy + r);
    Rgba col = p.color("color", Rgba::hex("#2a4a9a"));
    if (over) col = col.lighter(0.2);
    // The coloured disc covers 80% of the gold one, and the gold that stays visible is the rim.
    // The glyph and the gloss below are sized from ir, so they follow it.
    double ir = r * 0.8;
    cairo_arc(cr, cx, cy, ir, 0, 2 * M_PI);
    fillRadial(cr, cx - ir * 0.3, cy - ir * 0.35, 0, cx, cy, ir,
               {{0, col.lighter(0.45)}, {0.6, col}, {1, col.darker(0.5)}});
    const std::string glyph = p.str("glyph", "bubbles");
    // A glyph name that is not known ends up as the bubbles, the same as the default.
    if (glyph == "scroll") glyphScroll(cr, cx, cy, ir * 1.45);
    else if (glyph == "crest") hexGem(cr, cx, cy, ir * 0.55, Rgba::hex("#c0283c"));
    else glyphBubbles(cr, cx, cy, ir * 1.5);
    // The gloss is an arc over the upper part, from 198 to 342 degrees, and is drawn after the
    // glyph so that it lies on it like glass.
    cairo_arc(cr, cx, cy - ir * 0.4, ir * 0.7, M_PI * 1.1, M_PI * 1.9);
    setColor(cr, Rgba(1, 1, 1, 0.25));
    cairo_set_line_width(cr, ir * 0.08);
    cairo_stroke(cr);
    return c.done();
}

// menu-button: w h text color state(up|over) font size textColor icon(keyboard) — a button with its
// words on it (image buttons carry no label of their own); "_" in the text stands for a blank.
Picture labelButton(const Params& p) {
    const int w = p.integer("w", 265), h = p.integer("h", 82);
    Canvas c(w, h);
    cairo_t* cr = c.cr;
    const std::string state = p.str("state", "up");
    // The body of the button comes from the "button" recipe at the same size as this canvas, hence
    // the paste at 0, 0. A state other than "over" is passed on as "up".
    paste(cr, "button",
          with({{"w", num(w)}, {"h", num(h)}, {"radius", num(p.num("radius", h * 0.32))}, {"rim", "4"}, {"shadow", "6"},
                {"color", p.str("color", "#2c6cc9")}, {"state", state == "over" ? "over" : "up"}}),
          0, 0);
    const std::string icon = p.str("icon", "");
    double size = p.num("size", h * 0.42);
    double textX = w / 2.0;
    if (icon == "keyboard") {
        // A small keyboard drawn left of the words.
        double kw = h * 0.62, kh = h * 0.4, kx = h * 0.28, ky = h / 2.0 - kh / 2 - 3;
        roundedRect(cr, kx, ky, kw, kh, 5);
        setColor(cr, Rgba::hex("#fff2d0"));
        cairo_fill(cr);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 6; ++col) {
                double bw = kw / 7.2, bh = kh / 4.4;
                // In the bottom row only the first and the last key are drawn; the gap of columns
                // 1 to 4 is taken by the space bar added after the loops at the same height.
                if (row == 2 && col > 0 && col < 5) continue;
                cairo_rectangle(cr, kx + kw * 0.07 + col * bw * 1.2, ky + kh * 0.12 + row * bh * 1.35, bw, bh);
            }
        cairo_rectangle(cr, kx + kw * 0.28, ky + kh * 0.12 + 2 * (kh / 4.4) * 1.35, kw * 0.44, kh / 4.4);
        setColor(cr, Rgba::hex("#5a3a20"));
        cairo_fill(cr);
        // Centres the words in the space right of the keyboard, nudged left by a tenth of the
        // height. For 265 x 82 the keyboard ends at 73.8, and the text's centre comes to 161.2.
        textX = kx + kw + (w - kx - kw) / 2.0 - h * 0.1;
    }
    std::string text = p.str("text", "OK");
    std::replace(text.begin(), text.end(), '_', ' ');  // manifest values hold no blanks
    const std::string font = p.str("font", "sans-bold");
    // The text is centred on textX, so with an icon the usable width is twice the distance to the
    // right edge, less a margin: 2 * 103.8 - 28.7, about 179, for 265 x 82. Without an icon it is
    // 265 - 41 = 224. The loop below shrinks the font by 1 until the text fits or the size is 10
    // or less, so very long words may still run over.
    const double room = (icon.empty() ? w - h * 0.5 : (w - textX) * 2 - h * 0.35);
    while (size > 10 && textWidth(cr, font, size, text) > room) size -= 1;
    // Text is placed by its baseline, so it is moved down from the middle by about a third of the
    // font size to look centred vertically.
    caption(cr, w, h, font, size, text, textX, h / 2.0 + size * 0.34 - 2,
            p.color("textColor", Rgba::hex("#ffffff")), 0.6, 1);
    return c.done();
}

// menu-window: w h bannerY bannerW bannerH — a parchment window with a ribbon across it, centred
// bannerY units below its top, that carries the window's title.
Picture menuWindow(const Params& p) {
    const int w = p.integer("w", 927), h = p.integer("h", 606);
    Canvas c(w, h);
    paste(c.cr, "panel",
          with({{"w", num(w)}, {"h", num(h)}, {"radius", "36"}, {"trim", "9"}, {"shadow", "14"}, {"style", "parchment"},
                {"seed", p.str("seed", "21")}}),
          0, 0);
    // The ribbon is painted over the parchment. bannerW does not include its tails, which add 40
    // on each side: the default of 300 takes up 380.
    ribbon(c.cr, w, h, w / 2.0, p.num("bannerY", 173), p.num("bannerW", 300), p.num("bannerH", 76));
    return c.done();
}

// ---- backdrops ---------------------------------------------------------------------------------

struct Palette {
    // The first three are the ground's gradient from top to bottom. glow colours the large light,
    // the shafts and the bokeh; mote colours the hexagon lattice and the small specks.
    Rgba top, mid, bottom, glow, mote;
};

// Names that are not listed, "dusk" among them, reach the last return, so a misspelt palette gives
// the dusk colours and no error.
Palette paletteOf(const std::string& name) {
    auto H = Rgba::hex;
    if (name == "night") return {H("#0c1030"), H("#1e2a6a"), H("#08081a"), H("#5a7ae0"), H("#c8d8ff")};
    if (name == "ember") return {H("#2a0c14"), H("#6a2430"), H("#120408"), H("#ff9a4a"), H("#ffd8a0")};
    if (name == "forest") return {H("#0e2a24"), H("#2a6a50"), H("#06140e"), H("#a8e070"), H("#f0ffc8")};
    if (name == "royal") return {H("#1a0e3a"), H("#4a2a8a"), H("#0a0618"), H("#c89aff"), H("#ffe8ff")};
    return {H("#2a1a40"), H("#6a4a8a"), H("#140c20"), H("#ffc878"), H("#fff0d0")};  // dusk
}

// menu-backdrop: w h palette(night|dusk|ember|forest|royal) seed logo(0/1) — a soft, glowing
// full-screen ground with drifting motes, a faint hexagon lattice and light shafts, for the menus
// behind windows; with logo=1 the game's logo stands in its upper part.
Picture backdrop(const Params& p) {
    Canvas c(p.integer("w", 1920), p.integer("h", 1200));
    cairo_t* cr = c.cr;
    const int w = c.w, h = c.h;
    const Palette pal = paletteOf(p.str("palette", "dusk"));
    Rng rng(static_cast<unsigned>(p.integer("seed", 3)));
    cairo_rectangle(cr, 0, 0, w, h);
    fillLinear(cr, 0, 0, 0, h, {{0, pal.top}, {0.55, pal.mid}, {1, pal.bottom}});
    softDisc(cr, w * 0.5, h * 0.42, w * 0.5, pal.glow.withAlpha(0.35));
    // Light shafts from the upper left.
    for (int i = 0; i < 6; ++i) {
        // A shaft is as wide as spread at the top and twice that at the bottom, while it leans
        // right by 0.55 h. Its ends lie 10 outside the canvas so that they are never seen.
        double x0 = rng.range(-200, w * 0.7), spread = rng.range(60, 180);
        cairo_move_to(cr, x0, -10);
        cairo_line_to(cr, x0 + spread, -10);
        cairo_line_to(cr, x0 + spread + h * 0.55, h + 10);
        cairo_line_to(cr, x0 + h * 0.55 - spread, h + 10);
        cairo_close_path(cr);
        fillLinear(cr, 0, 0, 0, h, {{0, pal.glow.withAlpha(0.12)}, {1, pal.glow.withAlpha(0)}});
    }
    // The hexagon lattice, fading towards the edges.
    const double hr = 64;
    // Lays out a honeycomb of radius 64: rows are 1.5 radii (96) apart, columns the square root of
    // 3 radii (about 111), and odd rows are shifted by half a column. The hexagons are drawn at
    // 0.94 of the radius, which leaves thin gaps between neighbours.
    for (double y = 0; y < h + hr; y += hr * 1.5) {
        int row = static_cast<int>(y / (hr * 1.5));
        for (double x = (row % 2) * hr * 0.866; x < w + hr; x += hr * 1.732) {
            // The distance is measured in fractions of the canvas, so the fade follows its shape.
            // In the centre alpha is 0.09, in the middle of an edge (d = 0.5) 0.018, and near the
            // corners (d about 0.7) it is 0, where the next test skips the cell.
            double d = std::hypot((x - w / 2.0) / w, (y - h / 2.0) / h);
            double a = 0.09 * std::max(0.0, 1 - d * 1.6);
            if (a <= 0.005) continue;
            hexagon(cr, x, y, hr * 0.94, true);
            setColor(cr, pal.mote.withAlpha(a));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
    // Bokeh and motes.
    for (int i = 0; i < 40; ++i)
        softDisc(cr, rng.range(0, w), rng.range(0, h), rng.range(30, 110), pal.glow.withAlpha(rng.range(0.05, 0.14)));
    for (int i = 0; i < 160; ++i)
        softDisc(cr, rng.range(0, w), rng.range(0, h), rng.range(1.5, 4.5), pal.mote.withAlpha(rng.range(0.2, 0.7)));
    vignette(cr, w, h, 0.7);
    grain(c.s, 0.025, 3, 5);
    // The logo comes after the vignette and the grain, so neither dims it.
    if (p.flag("logo", false)) {
        // The game's logo in the upper part (the loader shows it while a scene loads).
        Params logo = with({{"w", "1112"}, {"h", "329"}});
        // The 1112 here must match the width asked for above, or the logo is off centre; on a
        // canvas 1920 wide it starts at x = 404.
        paste(cr, "title-logo", logo, (w - 1112) / 2.0, h * 0.12);
    }
    return c.done();
}

// ---- the loader's bar --------------------------------------------------------------------------

// loader-frame: w h — the bar's frame: a dark groove in a gold setting with gems at the ends.
Picture barFrame(const Params& p) {
    Canvas c(p.integer("w", 740), p.integer("h", 117));
    cairo_t* cr = c.cr;
    const double m = 10, x = m, y = m, w = c.w - 2 * m, h = c.h - 2 * m, r = h / 2;
    softShadow(cr, c.w, c.h, 0, 4, 6, Rgba(0, 0, 0, 0.6), [&](cairo_t* k) { roundedRect(k, x, y, w, h, r); });
    roundedRect(cr, x, y, w, h, r);
    // The groove is darkest at the top and lighter towards the bottom, as if its upper edge cast a
    // shadow into it, which makes it look sunken.
    fillLinear(cr, 0, y, 0, y + h, {{0, Rgba::hex("#05040c")}, {0.5, Rgba::hex("#1a1630")}, {1, Rgba::hex("#2a2440")}});
    goldFrame(cr, x, y, w, h, r, 9);
    hexGem(cr, x + 4, y + h / 2, 18, Rgba::hex("#c0283c"));
    hexGem(cr, x + w - 4, y + h / 2, 18, Rgba::hex("#c0283c"));
    return c.done();
}

// loader-fill: w h color — the bar's glowing fill, cropped by the progress bar from its right.
Picture barFill(const Params& p) {
    Canvas c(p.integer("w", 663), p.integer("h", 63));
    cairo_t* cr = c.cr;
    // The fill keeps 2 pixels clear on each side, and the radius is half of the remaining height,
    // so both ends are round.
    const double w = c.w, h = c.h, r = h / 2 - 2;
    Rgba col = p.color("color", Rgba::hex("#f0a020"));
    roundedRect(cr, 2, 2, w - 4, h - 4, r);
    fillLinear(cr, 0, 0, 0, h, {{0, col.lighter(0.6)}, {0.45, col}, {1, col.darker(0.4)}});
    // Slanted light stripes and a bright top edge.
    cairo_save(cr);
    // The same outline as the fill, now used as a clip, keeps the stripes and the bright band from
    // spilling over the round ends. The restore at the end lifts it.
    roundedRect(cr, 2, 2, w - 4, h - 4, r);
    cairo_clip(cr);
    // Stripes 16 wide repeat every 38 pixels and lean right by 0.6 h on their way up. Starting at
    // -h makes sure that the upper left corner gets its share too.
    for (double x = -h; x < w + h; x += 38) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + 16, h);
        cairo_line_to(cr, x + 16 + h * 0.6, 0);
        cairo_line_to(cr, x + h * 0.6, 0);
        cairo_close_path(cr);
    }
    setColor(cr, Rgba(1, 1, 0.9, 0.16));
    cairo_fill(cr);
    roundedRect(cr, 10, 6, w - 20, h * 0.3, h * 0.15);
    setColor(cr, Rgba(1, 1, 1, 0.35));
    cairo_fill(cr);
    cairo_restore(cr);
    return c.done();
}

// ---- the mode cards ----------------------------------------------------------------------------

void cardCastle(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    fillLinear(cr, 0, y, 0, y + h, {{0, Rgba::hex("#3a4ab0")}, {0.6, Rgba::hex("#f0b8a0")}, {1, Rgba::hex("#ffe6b0")}});
    softDisc(cr, x + w * 0.72, y + h * 0.3, w * 0.2, Rgba(1, 0.95, 0.8, 0.7));
    mountains(cr, static_cast<int>(w), y + h * 0.68, h * 0.25, 90, 13, 0.5, Rgba::hex("#8a78c0"), Rgba::hex("#c8b0d0"));
    cairo_save(cr);
    cairo_translate(cr, x, 0);
    mountains(cr, static_cast<int>(w), y + h * 0.8, h * 0.16, 70, 17, 0.3, Rgba::hex("#3a7a52"), Rgba::hex("#2a5a40"));
    cairo_restore(cr);
    // The castle's scale follows the picture: a width of 256 gives s = 0.4 and a wall 120 wide.
    castle(cr, x + w * 0.5, y + h * 0.7, w / 640.0, 3);
    // The road up to the gate.
    cairo_move_to(cr, x + w * 0.5 - 6, y + h * 0.7);
    // The road widens towards the viewer, from 12 pixels at the gate to a fifth of the picture's
    // width at the lower edge, which gives the depth.
    cairo_curve_to(cr, x + w * 0.4, y + h * 0.82, x + w * 0.7, y + h * 0.9, x + w * 0.45, y + h);
    cairo_line_to(cr, x + w * 0.65, y + h);
    cairo_curve_to(cr, x + w * 0.85, y + h * 0.9, x + w * 0.5, y + h * 0.82, x + w * 0.5 + 6, y + h * 0.7);
    cairo_close_path(cr);
    setColor(cr, Rgba::hex("#e8c890"));
    cairo_fill(cr);
}

void cardBoard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    fillRadial(cr, x + w / 2, y + h / 2, 10, x + w / 2, y + h / 2, h * 0.7,
               {{0, Rgba::hex("#5ac08a")}, {1, Rgba::hex("#1a4a3a")}});
    const std::string kinds[] = {"leaf", "drop", "flame", "star", "moon", "gem"};
    Rng rng(5);
    const double r = w * 0.105;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Honeycomb spacing again, rounded to 1.75 r between columns, 0.87 r shift for odd
            // rows and 1.5 r between rows. r comes from the width, so the four columns fit a
            // picture of any width.
            double cx = x + w * 0.2 + col * r * 1.75 + (row % 2) * r * 0.87;
            double cy = y + h * 0.16 + row * r * 1.5;
            if (cx > x + w - r * 0.8) continue;
            hexagon(cr, cx, cy, r * 0.98, true);
            setColor(cr, Rgba::hex("#8a7a5a"));
            cairo_fill_preserve(cr);
            setColor(cr, Rgba::hex("#5a4a30"));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            // About 70% of the cells get a piece. The generator has a fixed seed, so the board
            // looks the same in each run.
            if (rng.next() < 0.7) {
                // The modulo keeps the index within the six kinds even if the product should reach
                // 6.
                const std::string kind = kinds[static_cast<int>(rng.next() * 6) % 6];
                Params sp = with({{"size", num(r * 1.7)}, {"kind", kind}, {"pointy", "1"}, {"shadow", "0"}});
                // The piece is 1.7 r across, so moving it by 0.85 r up and left puts its middle on
                // the cell's.
                paste(cr, "scale", sp, cx - r * 0.85, cy - r * 0.85);
            }
        }
    }
}

void cardArena(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    fillLinear(cr, 0, y, 0, y + h, {{0, Rgba::hex("#3a0c18")}, {0.6, Rgba::hex("#c04a30")}, {1, Rgba::hex("#ffb060")}});
    // The arena's tiers of arches.
    for (int tier = 0; tier < 3; ++tier) {
        // The three tiers lie directly below each other, from 0.52 h to 0.88 h, each 12% darker
        // than the one above.
        double ty = y + h * (0.52 + tier * 0.12), th = h * 0.12;
        cairo_rectangle(cr, x, ty, w, th);
        setColor(cr, Rgba::hex("#c8a070").darker(tier * 0.12));
        cairo_fill(cr);
        // An arch takes up half of its step (w / 14 of w / 7), so openings and pillars are equally
        // wide.
        for (double ax = x + 8; ax < x + w - 8; ax += w / 7.0) {
            double aw = w / 14.0;
            cairo_move_to(cr, ax, ty + th);
            cairo_line_to(cr, ax, ty + th * 0.45);
            cairo_arc(cr, ax + aw / 2, ty + th * 0.45, aw / 2, M_PI, 2 * M_PI);
            cairo_line_to(cr, ax + aw, ty + th);
            cairo_close_path(cr);
            setColor(cr, Rgba::hex("#3a1a10"));
            cairo_fill(cr);
        }
    }
    // Crossed swords over a shield.
    const double cx = x + w / 2, cy = y + h * 0.34;
    // The two passes with side -1 and 1 draw the same sword turned by 0.7 radians to either side,
    // which makes them cross at cx, cy. The coordinates inside are relative to that point. The
    // shield painted afterwards hides the crossing.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, side * 0.7);
        cairo_rectangle(cr, -5, -h * 0.26, 10, h * 0.4);
        fillLinear(cr, -5, 0, 5, 0, {{0, Rgba::hex("#f0f4ff")}, {1, Rgba::hex("#8890a8")}});
        cairo_rectangle(cr, -22, h * 0.13, 44, 8);
        cairo_rectangle(cr, -5, h * 0.13, 10, 30);
        // Guard and grip are collected in one path, so a single gold ramp runs over both.
        fillGold(cr, h * 0.13, h * 0.13 + 30);
        cairo_restore(cr);
    }
    cairo_move_to(cr, cx - 46, cy - 40);
    cairo_line_to(cr, cx + 46, cy - 40);
    cairo_curve_to(cr, cx + 46, cy + 20, cx + 20, cy + 50, cx, cy + 62);
    cairo_curve_to(cr, cx - 20, cy + 50, cx - 46, cy + 20, cx - 46, cy - 40);
    cairo_close_path(cr);
    // The final true keeps the shield's outline for the gold rim.
    fillLinear(cr, cx - 46, 0, cx + 46, 0, {{0, Rgba::hex("#c0283c")}, {1, Rgba::hex("#6a1020")}}, true);
    cairo_pattern_t* rim = goldGradient(cy - 40, cy + 62);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    hexGem(cr, cx, cy + 4, 16, Rgba::hex("#2a70d0"));
}

// mode-card: w h kind(adventure|practice|colosseum) state(up|over) — a framed card with its
// picture in the upper part and room for its caption at the bottom.
Picture modeCard(const Params& p) {
    Canvas c(p.integer("w", 312), p.integer("h", 429));
    cairo_t* cr = c.cr;
    const bool over = p.str("state", "up") == "over";
    const std::string kind = p.str("kind", "adventure");
    const double m = 10, x = m, y = m, w = c.w - 2 * m, h = c.h - 2 * m, r = 22;
    if (over) softShadow(cr, c.w, c.h, 0, 0, 8, Rgba(1, 0.85, 0.35, 1), [&](cairo_t* k) { roundedRect(k, x, y, w, h, r); });
    softShadow(cr, c.w, c.h, 0, 5, 6, Rgba(0.1, 0.05, 0, 0.6), [&](cairo_t* k) { roundedRect(k, x, y, w, h, r); });
    // The panel is 8 larger on each side than the card's rectangle, the same 8 that it is given
    // for its shadow, and is shifted back by as much. With the default size it is 308 wide and
    // starts at 2, so it still fits the 312 of the canvas.
    paste(cr, "panel",
          with({{"w", num(c.w - 2 * m + 16)}, {"h", num(c.h - 2 * m + 16)}, {"radius", num(r)}, {"trim", "8"},
                {"shadow", "8"}, {"style", "parchment"}, {"gems", "1"}}),
          m - 8, m - 8);
    // The picture.
    const double px = x + 18, py = y + 18, pw = w - 36, ph = h * 0.72;
    // The clip lets the scenes draw beyond the picture, as mountains does with its deep foot, and
    // rounds the corners. It must be lifted before the frame is drawn, since the frame reaches 4
    // pixels outside.
    cairo_save(cr);
    roundedRect(cr, px, py, pw, ph, 12);
    cairo_clip(cr);
    // A kind other than the two tested here, "adventure" included, shows the castle.
    if (kind == "practice") cardBoard(cr, px, py, pw, ph);
    else if (kind == "colosseum") cardArena(cr, px, py, pw, ph);
    else cardCastle(cr, px, py, pw, ph);
    if (over) {
        // A diagonal gleam for the over state: it rises slowly to its brightest at 45% of the way
        // and is gone again at 55%.
        cairo_rectangle(cr, px, py, pw, ph);
        fillLinear(cr, px, py, px + pw, py + ph,
                   {{0, Rgba(1, 1, 1, 0)}, {0.45, Rgba(1, 1, 1, 0.22)}, {0.55, Rgba(1, 1, 1, 0)}});
    }
    cairo_restore(cr);
    goldFrame(cr, px - 4, py - 4, pw + 8, ph + 8, 14, 5);
    // The caption plate (the caption itself is a label).
    double cy = py + ph + 16, chh = h - (cy - y) - 20;
    // The plate takes the height left under the picture, less 16 above and 20 below. On the
    // default card that is about 60 pixels, with round ends from the radius of half its height. A
    // larger share for the picture shrinks it directly.
    roundedRect(cr, px + 8, cy, pw - 16, chh, chh / 2);
    fillLinear(cr, 0, cy, 0, cy + chh,
               {{0, Rgba::hex(over ? "#9a2a44" : "#7a1c34").lighter(0.2)},
                {1, Rgba::hex(over ? "#9a2a44" : "#7a1c34").darker(0.35)}});
    goldFrame(cr, px + 8, cy, pw - 16, chh, chh / 2, 4);
    return c.done();
}

// ---- the credits -------------------------------------------------------------------------------

// credits-page: w h header — the credits window's page: a parchment scroll with the title band left to
// the window and the credits written on it.
Picture credits(const Params& p) {
    const int w = p.integer("w", 716), h = p.integer("h", 1110);
    const double header = p.num("header", 96);
    Canvas c(w, h);
    cairo_t* cr = c.cr;
    // The panel gets the same header value that the text's start is computed from below, so the
    // title band and the first line move together.
    paste(cr, "panel",
          with({{"w", num(w)}, {"h", num(h)}, {"radius", "30"}, {"trim", "8"}, {"shadow", "12"}, {"header", num(header)},
                {"style", "parchment"}, {"seed", "17"}}),
          0, 0);
    struct Line {
        std::string font;
        double size;
        std::string text;
        std::string color;
        // Distance from this line's baseline to that of the next one, so the last entry has 0.
        double gap;
    };
    const std::vector<Line> lines = {
        {"display", 54, "GlimmerFolds 2", "#6a1a2a", 64},
        {"serif-italic", 34, "Ashen Lantern", "#5a3a20", 86},
        {"smallcaps", 32, "A Mossgate game", "#3a2410", 72},
        {"sans-bold", 28, "Game design", "#7a2f2a", 38},
        {"serif", 30, "The Mossgate studio", "#2a1a0a", 56},
        {"sans-bold", 28, "Programming", "#7a2f2a", 38},
        {"serif", 30, "The GlimmerFolds team", "#2a1a0a", 56},
        {"sans-bold", 28, "Art, sound and music", "#7a2f2a", 38},
        {"serif", 30, "Crafted in the GlimmerFolds workshop", "#2a1a0a", 56},
        {"sans-bold", 28, "Fonts", "#7a2f2a", 38},
        {"serif", 30, "Linux Libertine, Linux Biolinum, Open Sans", "#2a1a0a", 56},
        {"sans-bold", 28, "Testing", "#7a2f2a", 38},
        {"serif", 30, "Every brave soul of the colosseum", "#2a1a0a", 76},
        {"serif-italic", 34, "Thank you for playing!", "#6a1a2a", 0},
    };
    // y is the baseline of the first line. With the default header it is 216, and the gaps add up
    // to 712, so the last line stands at 928 of 1110. New lines have to fit in what remains.
    double y = header + 120;
    for (const Line& l : lines) {
        caption(cr, w, h, l.font, l.size, l.text, w / 2.0, y, Rgba::hex(l.color), 0.12);
        y += l.gap;
    }
    // A divider with a gem under the title lines.
    double dy = header + 120 + 64 + 42;
    // The divider's height repeats the first line's gap of 64 and adds 42, about half of the
    // second gap of 86. It therefore lies between the second and the third line, and has to be
    // adjusted when those gaps change.
    cairo_move_to(cr, w * 0.22, dy);
    cairo_line_to(cr, w * 0.78, dy);
    cairo_pattern_t* gg = goldGradient(dy - 2, dy + 2);
    cairo_set_source(cr, gg);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_pattern_destroy(gg);
    hexGem(cr, w / 2.0, dy, 10, Rgba::hex("#c0283c"));
    return c.done();
}

// ---- keys --------------------------------------------------------------------------------------

// menu-key: w h state(up|over) — a key of the on-screen keyboard (its letter is the key's label).
Picture keycap(const Params& p) {
    Canvas c(p.integer("w", 105), p.integer("h", 97));
    cairo_t* cr = c.cr;
    const bool over = p.str("state", "up") == "over";
    // The extra 4 taken off the height makes room for the key's side, which is the same shape
    // drawn 6 lower. By default the face is 83 high and starts at 3, so the side ends at 92 of 97.
    const double m = 5, x = m, y = m * 0.6, w = c.w - 2 * m, h = c.h - 2 * m - 4, r = 14;
    // The key's side, then its face.
    roundedRect(cr, x, y + 6, w, h, r);
    setColor(cr, Rgba::hex("#8a6a3a"));
    cairo_fill(cr);
    roundedRect(cr, x, y, w, h, r);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    Rgba face = over ? Rgba::hex("#fff6d0") : Rgba::hex("#f2e2b8");
    addStop(g, 0, face.lighter(0.3));
    addStop(g, 1, face.darker(0.12));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The frame grows from 3 to 4 in the over state, but the outline stays in place, so the key
    // does not jump.
    goldFrame(cr, x, y, w, h, r, over ? 4 : 3);
    return c.done();
}

}  // namespace

// Enters the recipes into the table under the names by which pictures are requested. The functions
// have internal linkage, so this table is their way out to other code. Names are also used between
// recipes: menu-backdrop pastes "title-logo", so renaming that entry means changing the call too.
void addMenuRecipes(RecipeTable& t) {
    t["menu-vista"] = menuVista;
    t["title-logo"] = titleLogo;
    t["maker-logo"] = makerLogo;
    t["menu-plaque"] = plaque;
    t["menu-medallion"] = medallion;
    t["menu-button"] = labelButton;
    t["menu-backdrop"] = backdrop;
    t["loader-frame"] = barFrame;
    t["loader-fill"] = barFill;
    t["mode-card"] = modeCard;
    t["credits-page"] = credits;
    t["menu-key"] = keycap;
    t["menu-window"] = menuWindow;
}

}  // namespace artgen
