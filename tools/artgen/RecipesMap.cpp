// The realm map and the level presentation card: the parchment world map with the road through
// the ten realms, the realm plaques, number medallions, seals, the level window and its board
// stones and battle shields, the card's page and the realms' cartouches.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Recipes.hpp"

namespace artgen {

namespace {

// Paints the world map, the buttons and marks on it, the level window, the bars and the
// presentation card with cairo. A recipe reads its sizes and options from Params, draws on a
// Canvas back to front and returns f.done(). The helpers share the context's current path: shape
// helpers add to it, and fills or strokes consume it unless told to keep it. The realm number
// leads through realmLook to the landscape, tint and icon, so map, plaque and cartouche agree.
// landscape, seal and levelstone also draw other recipes by name, so recipes() must already hold
// "background" and "glyph" when they run.
constexpr const char* NUMBER_FONT = "/usr/share/fonts/opentype/linux-libertine/LinLibertine_DR.otf";
constexpr const char* EMBLEM_FONT = "/usr/share/fonts/opentype/linux-libertine/LinLibertine_RB.otf";

// Turns "size=40 kind=lock color=#e8e0d0" into three named values. Whitespace separates the words,
// so a value can't contain a space. A word without '=' is skipped, and a repeated key keeps its
// last value.
Params params(const std::string& text) {
    Params p;
    std::istringstream words(text);
    for (std::string w; words >> w;) {
        // Splits at the first '=', so further ones stay in the value.
        auto eq = w.find('=');
        if (eq != std::string::npos) p.values[w.substr(0, eq)] = w.substr(eq + 1);
    }
    return p;
}

// Another recipe's picture (the caller destroys the surface).
cairo_surface_t* drawRecipe(const std::string& name, const std::string& args) {
    // Only the surface is taken from the returned picture, which is why releasing it falls to
    // whoever called.
    return recipes().at(name)(params(args)).surface;
}

// Puts the surface's top left corner at (x, y). The save and restore pair keeps the shift, the
// scale and the borrowed source from leaking into the caller's drawing.
void paint(cairo_t* cr, cairo_surface_t* s, double x, double y, double scale = 1, double alpha = 1) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, 0, 0);
    // The filter belongs to the pattern that cairo_set_source_surface has just made, so it has to
    // be set after that call and again for each new source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// ---- text ----

// Adds the text's outline, centred on (cx, cy), to the current path.
void textPath(cairo_t* cr, const char* file, double size, const std::string& text, double cx, double cy) {
    cairo_font_face_t* face = fontFaceOf(file);
    // Without a face the path stays as it was, and the caller's fill and stroke simply find no
    // text to draw.
    if (!face) return;
    cairo_save(cr);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Centres the inked box rather than the advance width, so the bearings are taken off too. With
    // cx 100, width 20 and x_bearing 2 the pen starts at 88 and the ink runs from 90 to 110.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
    // Restoring brings back the font and size but leaves the path alone, because cairo doesn't
    // save the path with the graphics state. The outline is therefore still there for the caller.
    cairo_restore(cr);
}

// Gold lettering with a dark edge and a soft drop shadow.
void goldText(cairo_t* cr, int w, int h, const char* file, double size, const std::string& text, double cx, double cy,
              double shade = 0) {
    // The shadow draws the outline on a context of its own, so the path has to be built again on
    // cr below. The integer size is held at 1 or more, because size * 0.06 truncates to 0 for
    // lettering under about 17 pixels.
    softShadow(cr, w, h, 0, size * 0.05, std::max(1, static_cast<int>(size * 0.06)), Rgba(0.1, 0.04, 0, 0.7),
               [&](cairo_t* c) { textPath(c, file, size, text, cx, cy); });
    textPath(cr, file, size, text, cx, cy);
    // The final true keeps the path after the fill, so the dark edge can be stroked along the same
    // outline.
    fillGold(cr, cy - size * 0.45, cy + size * 0.45, shade, true);
    setColor(cr, Rgba(0.3, 0.15, 0.02, 0.95));
    cairo_set_line_width(cr, std::max(1.0, size * 0.035));
    cairo_stroke(cr);
}

// ---- shared shapes ----

// The map's gold frames have a slightly browner edge line than the menus'.
const Rgba MAP_GOLD_EDGE(0.32, 0.18, 0.02, 0.9);

// A disc with a radial body, a gold rim and a gloss, centred in a size x size square.
void disc(cairo_t* cr, double cx, double cy, double r, const Rgba& body, double rim) {
    // Gold fills the whole disc first and the body then covers all but the outer rim pixels.
    // Swapping the two would bury the body under gold.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillGold(cr, cy - r, cy + r);
    cairo_arc(cr, cx, cy, r - rim, 0, 2 * M_PI);
    // The gradient starts in a small circle up and to the left and ends in the full disc, which
    // sets the highlight off centre. It ends at r, not r - rim, so the body stops a little short
    // of its darkest tone.
    fillRadial(cr, cx - r * 0.3, cy - r * 0.35, r * 0.05, cx, cy, r,
               {{0, body.lighter(0.45)}, {0.6, body}, {1, body.darker(0.45)}});
    cairo_arc(cr, cx, cy, r - rim, 0, 2 * M_PI);
    setColor(cr, Rgba(0.25, 0.12, 0, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Gloss.
    cairo_save(cr);
    // Clipping one pixel inside the rim line keeps the gloss off the gold.
    cairo_arc(cr, cx, cy, r - rim - 1, 0, 2 * M_PI);
    cairo_clip(cr);
    // With y pointing down, the arc from pi to 2 pi is the upper half of the circle. Closing it
    // gives a flat lower edge at cy - 0.45 r, where the white has faded from 0.45 to about 0.2.
    cairo_arc(cr, cx, cy - r * 0.45, r * 0.7, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillLinear(cr, 0, cy - r, 0, cy, {{0, Rgba(1, 1, 1, 0.45)}, {1, Rgba(1, 1, 1, 0)}});
    cairo_restore(cr);
}

// ---- the ten realms ----

struct RealmLook {
    const char* landscape;  // the background recipe's realm
    const char* tint;       // the realm's colour on the map
    const char* icon;       // what the map draws beside its plaque
    // Passed to the background recipe, so a realm asks for the same scenery on its plaque and in
    // its cartouche.
    int seed;
};

// Realms count from 1 and the rows below are in that order. Numbers out of range are clamped, so 0
// gives the first realm and 12 the tenth, and the index can't leave the table.
const RealmLook& realmLook(int number) {
    static const RealmLook looks[10] = {
        {"forest", "#5f9a4a", "grove", 11},   // Cave of Initiates
        {"moon", "#5e7fd0", "islands", 12},   // Sky Islands
        {"storm", "#8a7a9a", "ruins", 13},    // Downfall Land
        {"sea", "#2f7fb8", "waves", 14},      // The Oblivion Sea
        {"fire", "#d2502a", "volcano", 15},   // Soul of Lava
        {"swamp", "#9a8a50", "bones", 16},    // The Tomb of Dragons
        {"ice", "#8ec4ea", "peaks", 17},      // Winter of Sorrow
        {"desert", "#e0b050", "dunes", 18},   // Desert of Doom
        {"shadow", "#6a4a6a", "graves", 19},  // Road of the Damned
        {"void", "#3a2050", "spires", 20},    // Dark Mountain
    };
    return looks[std::clamp(number, 1, 10) - 1];
}

// The realm's landscape filling the rectangle: the lower part of the realm's background (from
// bandTop of its height down to its front band), drawn as wide as the rectangle needs.
void landscape(cairo_t* cr, int number, double x, double y, double w, double h, double bandTop = 0.33) {
    const RealmLook& look = realmLook(number);
    const int bh = 600;
    // The height of the part that will be seen: with bandTop 0.33, the lower 402 of 600 rows.
    // bandTop has to stay below 1 and h above 0, since both end up in a division.
    const double srcH = bh * (1 - bandTop);
    // Picks the width that gives the visible part the rectangle's proportions, so one scale serves
    // both directions. A plaque's 474 x 123 opening needs ceil(402 * 474 / 123) = 1550 columns,
    // drawn at a scale of about 0.306.
    const int bw = static_cast<int>(std::ceil(srcH * w / h));
    cairo_surface_t* bg =
        drawRecipe("background", "w=" + std::to_string(bw) + " h=" + std::to_string(bh) + " realm=" + look.landscape +
                                     " seed=" + std::to_string(look.seed));
    const double scale = w / bw;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // Lifts the image so that row bandTop * bh lands on y. The clip above cuts off the sky that
    // now lies over the rectangle.
    cairo_translate(cr, x, y - bh * bandTop * scale);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, bg, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(bg);
}

// ---- small ink pictures for the map ----

void inkStroke(cairo_t* cr, const Rgba& c, double width) {
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    // Cap and join stay set on the context after the call, so later strokes made directly with
    // cairo inherit them unless a save and restore surrounds this one.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void fillStroke(cairo_t* cr, const Rgba& fill, const Rgba& ink, double width) {
    setColor(cr, fill);
    // The fill keeps the path for the outline. The stroke comes second because half its width lies
    // inside the shape and the fill would hide that half.
    cairo_fill_preserve(cr);
    inkStroke(cr, ink, width);
}

// x is the middle of the foot and base its image row; the peak rises hgt rows above, slightly left
// of the middle. The shaded flank and the snow reuse the ridge's points, so moving the peak means
// changing all three outlines together.
void mountain(cairo_t* cr, double x, double base, double w, double hgt, const Rgba& col, const Rgba& ink, bool snow) {
    cairo_move_to(cr, x - w / 2, base);
    cairo_line_to(cr, x - w * 0.08, base - hgt);
    cairo_line_to(cr, x + w * 0.05, base - hgt * 0.9);
    cairo_line_to(cr, x + w / 2, base);
    cairo_close_path(cr);
    fillStroke(cr, col, ink, 2.2);
    // Shaded flank.
    cairo_move_to(cr, x - w * 0.08, base - hgt);
    cairo_line_to(cr, x + w * 0.05, base - hgt * 0.9);
    cairo_line_to(cr, x + w / 2, base);
    cairo_line_to(cr, x + w * 0.05, base);
    cairo_close_path(cr);
    setColor(cr, col.darker(0.3).withAlpha(0.8));
    cairo_fill(cr);
    if (snow) {
        cairo_move_to(cr, x - w * 0.08, base - hgt);
        // The jagged lower edge swings between 0.68 and 0.78 of the height, so the cap covers
        // roughly the top third.
        cairo_line_to(cr, x - w * 0.2, base - hgt * 0.7);
        cairo_line_to(cr, x - w * 0.1, base - hgt * 0.75);
        cairo_line_to(cr, x - w * 0.02, base - hgt * 0.68);
        cairo_line_to(cr, x + w * 0.1, base - hgt * 0.78);
        cairo_line_to(cr, x + w * 0.05, base - hgt * 0.9);
        cairo_close_path(cr);
        setColor(cr, Rgba(1, 1, 1, 0.95));
        cairo_fill(cr);
    }
}

void tree(cairo_t* cr, double x, double base, double s, const Rgba& col, const Rgba& ink) {
    cairo_rectangle(cr, x - s * 0.06, base - s * 0.3, s * 0.12, s * 0.3);
    fillStroke(cr, Rgba::hex("#6a4a2a"), ink, 1.5);
    cairo_arc(cr, x, base - s * 0.55, s * 0.32, 0, 2 * M_PI);
    fillStroke(cr, col, ink, 2);
    cairo_arc(cr, x - s * 0.1, base - s * 0.62, s * 0.12, 0, 2 * M_PI);
    setColor(cr, col.lighter(0.35).withAlpha(0.8));
    cairo_fill(cr);
}

// Collects the trunk and three branches as separate pieces of one path, so a single stroke inks
// them without darker patches where they meet.
void deadTree(cairo_t* cr, double x, double base, double s, const Rgba& ink) {
    cairo_move_to(cr, x, base);
    cairo_line_to(cr, x, base - s * 0.6);
    cairo_move_to(cr, x, base - s * 0.35);
    cairo_line_to(cr, x - s * 0.25, base - s * 0.6);
    cairo_move_to(cr, x, base - s * 0.45);
    cairo_line_to(cr, x + s * 0.22, base - s * 0.75);
    cairo_move_to(cr, x - s * 0.15, base - s * 0.5);
    cairo_line_to(cr, x - s * 0.3, base - s * 0.52);
    inkStroke(cr, ink, s * 0.07);
}

void grave(cairo_t* cr, double x, double base, double s, const Rgba& ink) {
    cairo_move_to(cr, x - s * 0.2, base);
    cairo_line_to(cr, x - s * 0.2, base - s * 0.35);
    // Runs over the top from left to right. cairo joins the arc to the current point, which is
    // already its left end, so the side flows into the curve without a kink.
    cairo_arc(cr, x, base - s * 0.35, s * 0.2, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + s * 0.2, base);
    cairo_close_path(cr);
    fillStroke(cr, Rgba::hex("#9a9aa0"), ink, 1.8);
    cairo_move_to(cr, x, base - s * 0.45);
    cairo_line_to(cr, x, base - s * 0.15);
    cairo_move_to(cr, x - s * 0.09, base - s * 0.35);
    cairo_line_to(cr, x + s * 0.09, base - s * 0.35);
    inkStroke(cr, ink.withAlpha(0.8), 1.6);
}

// Here x is the left end, not the middle. Three equal pieces of w / 3 each rise into a crest, dip
// into a shallower trough and come back to y, so they join into one line.
void wave(cairo_t* cr, double x, double y, double w, const Rgba& ink) {
    cairo_move_to(cr, x, y);
    for (int i = 0; i < 3; ++i) {
        double x0 = x + i * w / 3;
        cairo_curve_to(cr, x0 + w / 12, y - w / 10, x0 + w / 6, y - w / 10, x0 + w / 4, y);
        cairo_curve_to(cr, x0 + w * 0.28, y + w / 30, x0 + w * 0.31, y + w / 30, x0 + w / 3, y);
    }
    inkStroke(cr, ink, 2.2);
}

// y is the level of the grass, not a ground line: the rock hangs 0.6 s below it and the clouds
// reach down to y + 0.88 s.
void island(cairo_t* cr, double x, double y, double s, const Rgba& ink) {
    // A floating rock with grass on top and a cloud beneath.
    cairo_move_to(cr, x - s * 0.5, y);
    cairo_curve_to(cr, x - s * 0.3, y + s * 0.2, x - s * 0.1, y + s * 0.55, x, y + s * 0.6);
    cairo_curve_to(cr, x + s * 0.15, y + s * 0.45, x + s * 0.35, y + s * 0.2, x + s * 0.5, y);
    cairo_close_path(cr);
    fillStroke(cr, Rgba::hex("#a08a6a"), ink, 2);
    // The grass starts one pixel lower and is slightly wider than the rock, which hides the rock's
    // inked top edge.
    cairo_move_to(cr, x - s * 0.52, y + 1);
    cairo_curve_to(cr, x - s * 0.3, y - s * 0.12, x + s * 0.3, y - s * 0.12, x + s * 0.52, y + 1);
    cairo_close_path(cr);
    fillStroke(cr, Rgba::hex("#6ab04a"), ink, 2);
    tree(cr, x + s * 0.15, y - s * 0.05, s * 0.45, Rgba::hex("#4a9a3a"), ink);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, x - s * 0.25 + i * s * 0.25, y + s * 0.72, s * 0.16, 0, 2 * M_PI);
        setColor(cr, Rgba(1, 1, 1, 0.85));
        cairo_fill(cr);
    }
}

void ruin(cairo_t* cr, double x, double base, double s, const Rgba& ink) {
    Rgba stone = Rgba::hex("#b8b0a8");
    cairo_rectangle(cr, x - s * 0.45, base - s * 0.12, s * 0.9, s * 0.12);
    fillStroke(cr, stone, ink, 1.8);
    // Column heights as fractions of s. The columns stand at -0.33, -0.11, 0.11 and 0.33 s, evenly
    // about x, and their uneven tops dip by 0.06 and rise by 0.03 to look broken.
    const double hs[4] = {0.8, 0.55, 0.95, 0.35};
    for (int i = 0; i < 4; ++i) {
        double cx = x - s * 0.33 + i * s * 0.22;
        cairo_move_to(cr, cx - s * 0.06, base - s * 0.12);
        cairo_line_to(cr, cx - s * 0.06, base - s * hs[i]);
        cairo_line_to(cr, cx + s * 0.02, base - s * (hs[i] - 0.06));
        cairo_line_to(cr, cx + s * 0.06, base - s * (hs[i] + 0.03));
        cairo_line_to(cr, cx + s * 0.06, base - s * 0.12);
        cairo_close_path(cr);
        fillStroke(cr, stone, ink, 1.8);
    }
}

void volcano(cairo_t* cr, double x, double base, double s, const Rgba& ink) {
    cairo_move_to(cr, x - s * 0.55, base);
    cairo_line_to(cr, x - s * 0.12, base - s * 0.6);
    cairo_line_to(cr, x + s * 0.12, base - s * 0.6);
    cairo_line_to(cr, x + s * 0.55, base);
    cairo_close_path(cr);
    fillStroke(cr, Rgba::hex("#6a3a30"), ink, 2.2);
    // Lava down the flank.
    cairo_move_to(cr, x - s * 0.05, base - s * 0.6);
    cairo_curve_to(cr, x - s * 0.1, base - s * 0.4, x + s * 0.05, base - s * 0.3, x - s * 0.02, base);
    cairo_line_to(cr, x + s * 0.08, base);
    cairo_curve_to(cr, x + s * 0.12, base - s * 0.3, x + s * 0.02, base - s * 0.4, x + s * 0.06, base - s * 0.6);
    cairo_close_path(cr);
    setColor(cr, Rgba::hex("#ff7a1a"));
    cairo_fill(cr);
    // Smoke.
    for (int i = 0; i < 3; ++i) {
        // Each puff is higher, wider and further right than the last. The third reaches 1.16 s
        // above base, so the picture is taller than the s it is given.
        cairo_arc(cr, x + i * s * 0.1, base - s * (0.72 + i * 0.14), s * (0.1 + i * 0.03), 0, 2 * M_PI);
        setColor(cr, Rgba(0.35, 0.3, 0.3, 0.55));
        cairo_fill(cr);
    }
}

void bones(cairo_t* cr, double x, double base, double s, const Rgba& ink) {
    // A dragon's skull with a horn, and ribs.
    Rgba bone = Rgba::hex("#efe4c8");
    for (int i = 0; i < 4; ++i) {
        double rx = x + s * 0.1 + i * s * 0.12;
        cairo_move_to(cr, rx, base);
        cairo_curve_to(cr, rx - s * 0.05, base - s * 0.25, rx + s * 0.08, base - s * 0.35, rx + s * 0.12, base - s * 0.3);
        // A rib is stroked twice along the same curve, in ink at 0.08 s and then in bone at 0.045
        // s, which leaves 0.0175 s of ink on each side. The curve is repeated because the first
        // stroke uses it up.
        inkStroke(cr, ink, s * 0.08);
        cairo_move_to(cr, rx, base);
        cairo_curve_to(cr, rx - s * 0.05, base - s * 0.25, rx + s * 0.08, base - s * 0.35, rx + s * 0.12, base - s * 0.3);
        inkStroke(cr, bone, s * 0.045);
    }
    cairo_move_to(cr, x - s * 0.5, base);
    cairo_curve_to(cr, x - s * 0.5, base - s * 0.3, x - s * 0.2, base - s * 0.42, x, base - s * 0.25);
    cairo_line_to(cr, x + s * 0.02, base);
    cairo_close_path(cr);
    fillStroke(cr, bone, ink, 2);
    cairo_move_to(cr, x - s * 0.25, base - s * 0.36);
    cairo_curve_to(cr, x - s * 0.2, base - s * 0.6, x - s * 0.05, base - s * 0.62, x + s * 0.05, base - s * 0.65);
    cairo_curve_to(cr, x - s * 0.05, base - s * 0.55, x - s * 0.1, base - s * 0.45, x - s * 0.12, base - s * 0.36);
    cairo_close_path(cr);
    fillStroke(cr, bone, ink, 1.8);
    cairo_arc(cr, x - s * 0.2, base - s * 0.18, s * 0.06, 0, 2 * M_PI);
    setColor(cr, ink);
    cairo_fill(cr);
}

void dune(cairo_t* cr, double x, double base, double s, const Rgba& ink) {
    cairo_move_to(cr, x - s * 0.6, base);
    cairo_curve_to(cr, x - s * 0.3, base - s * 0.35, x + s * 0.1, base - s * 0.38, x + s * 0.6, base);
    cairo_close_path(cr);
    fillStroke(cr, Rgba::hex("#f0c870"), ink, 2);
    // A pyramid behind.
    cairo_move_to(cr, x + s * 0.05, base - s * 0.22);
    cairo_line_to(cr, x + s * 0.3, base - s * 0.62);
    cairo_line_to(cr, x + s * 0.55, base - s * 0.12);
    // The triangle is left open: filling closes it by itself, but stroking doesn't, so no ink line
    // runs along the side that meets the sand.
    fillStroke(cr, Rgba::hex("#d8a850"), ink, 2);
    // A cactus.
    cairo_move_to(cr, x - s * 0.3, base - s * 0.1);
    cairo_line_to(cr, x - s * 0.3, base - s * 0.55);
    cairo_move_to(cr, x - s * 0.3, base - s * 0.3);
    cairo_line_to(cr, x - s * 0.42, base - s * 0.34);
    cairo_line_to(cr, x - s * 0.42, base - s * 0.45);
    cairo_move_to(cr, x - s * 0.3, base - s * 0.38);
    cairo_line_to(cr, x - s * 0.18, base - s * 0.42);
    cairo_line_to(cr, x - s * 0.18, base - s * 0.52);
    // One wide ink stroke makes the trunk and both arms. The narrower green stroke that follows
    // covers the trunk alone, so the arms stay in ink.
    inkStroke(cr, ink, s * 0.09);
    cairo_move_to(cr, x - s * 0.3, base - s * 0.1);
    cairo_line_to(cr, x - s * 0.3, base - s * 0.55);
    inkStroke(cr, Rgba::hex("#5a9a4a"), s * 0.05);
}

void castle(cairo_t* cr, double x, double base, double s, const Rgba& body, const Rgba& ink, const Rgba& flag) {
    // A wall of width w and height h under a roof of 1.1 w, with the pole ending 1.6 w above the
    // wall. The middle tower therefore reaches 0.75 s + 1.6 * 0.22 s, about 1.1 s, which is 165
    // rows for a castle of 150.
    auto tower = [&](double cx, double w, double h) {
        cairo_rectangle(cr, cx - w / 2, base - h, w, h);
        fillStroke(cr, body, ink, 2);
        cairo_move_to(cr, cx - w * 0.65, base - h);
        cairo_line_to(cr, cx, base - h - w * 1.1);
        cairo_line_to(cr, cx + w * 0.65, base - h);
        cairo_close_path(cr);
        fillStroke(cr, body.darker(0.35), ink, 2);
        cairo_move_to(cr, cx, base - h - w * 1.1);
        cairo_line_to(cr, cx, base - h - w * 1.6);
        inkStroke(cr, ink, 1.6);
        cairo_move_to(cr, cx, base - h - w * 1.6);
        cairo_line_to(cr, cx + w * 0.5, base - h - w * 1.45);
        cairo_line_to(cr, cx, base - h - w * 1.3);
        cairo_close_path(cr);
        setColor(cr, flag);
        cairo_fill(cr);
    };
    cairo_rectangle(cr, x - s * 0.4, base - s * 0.35, s * 0.8, s * 0.35);
    fillStroke(cr, body, ink, 2);
    for (int i = 0; i < 5; ++i) {
        // Five battlements 0.08 s wide at steps of 0.18 s run from -0.4 s to exactly +0.4 s, the
        // width of the wall. They overlap its top by 0.01 s so no gap shows.
        cairo_rectangle(cr, x - s * 0.4 + i * s * 0.18, base - s * 0.41, s * 0.08, s * 0.07);
        fillStroke(cr, body, ink, 1.5);
    }
    tower(x - s * 0.4, s * 0.18, s * 0.55);
    tower(x + s * 0.4, s * 0.18, s * 0.55);
    // Drawn after the side towers, and the gate after it, because the gate lies across this
    // tower's foot.
    tower(x, s * 0.22, s * 0.75);
    cairo_move_to(cr, x - s * 0.08, base);
    cairo_line_to(cr, x - s * 0.08, base - s * 0.15);
    cairo_arc(cr, x, base - s * 0.15, s * 0.08, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + s * 0.08, base);
    cairo_close_path(cr);
    setColor(cr, ink.withAlpha(0.85));
    cairo_fill(cr);
}

void tent(cairo_t* cr, double x, double base, double s, const Rgba& ink) {
    cairo_move_to(cr, x - s * 0.45, base);
    cairo_line_to(cr, x, base - s * 0.6);
    cairo_line_to(cr, x + s * 0.45, base);
    cairo_close_path(cr);
    fillStroke(cr, Rgba::hex("#c84a3a"), ink, 2);
    // The dark opening shares the tent's top point and is painted over the finished body, then the
    // pole continues upwards from that same point.
    cairo_move_to(cr, x, base - s * 0.6);
    cairo_line_to(cr, x - s * 0.1, base);
    cairo_line_to(cr, x + s * 0.1, base);
    cairo_close_path(cr);
    setColor(cr, ink.withAlpha(0.8));
    cairo_fill(cr);
    cairo_move_to(cr, x, base - s * 0.6);
    cairo_line_to(cr, x, base - s * 0.85);
    inkStroke(cr, ink, 1.8);
    cairo_move_to(cr, x, base - s * 0.85);
    cairo_line_to(cr, x + s * 0.25, base - s * 0.78);
    cairo_line_to(cr, x, base - s * 0.7);
    cairo_close_path(cr);
    setColor(cr, Rgba::hex("#f0c030"));
    cairo_fill(cr);
}

// The names must match the icon column in realmLook; an unknown one draws nothing. tint colours
// the trees of "grove" and is mixed into the ink of "waves", while the other pictures have fixed
// colours.
void realmIcon(cairo_t* cr, const std::string& icon, double x, double base, double s, const Rgba& tint, const Rgba& ink) {
    if (icon == "grove") {
        mountain(cr, x + s * 0.25, base, s * 0.7, s * 0.45, Rgba::hex("#8a7a60"), ink, false);
        // A cave mouth in the hill.
        cairo_arc(cr, x + s * 0.3, base, s * 0.1, M_PI, 2 * M_PI);
        setColor(cr, ink);
        cairo_fill(cr);
        tree(cr, x - s * 0.3, base, s * 0.6, tint, ink);
        tree(cr, x - s * 0.05, base + s * 0.05, s * 0.5, tint.lighter(0.1), ink);
    } else if (icon == "islands") {
        // Islands hang below the y they are given. With s = 110 the clouds of the smaller one end
        // about 23 rows under base.
        island(cr, x - s * 0.15, base - s * 0.35, s * 0.55, ink);
        island(cr, x + s * 0.3, base - s * 0.1, s * 0.35, ink);
    } else if (icon == "ruins") {
        ruin(cr, x, base, s * 0.8, ink);
    } else if (icon == "waves") {
        // Bottom row first, each next one 0.22 s higher, with the middle one pushed right so the
        // crests don't line up.
        for (int i = 0; i < 3; ++i) wave(cr, x - s * 0.5 + (i % 2) * s * 0.15, base - i * s * 0.22, s * 0.85, ink.mix(tint, 0.4));
        // A small sail.
        cairo_move_to(cr, x - s * 0.05, base - s * 0.62);
        cairo_line_to(cr, x - s * 0.05, base - s * 0.95);
        cairo_line_to(cr, x + s * 0.2, base - s * 0.65);
        cairo_close_path(cr);
        fillStroke(cr, Rgba(1, 0.97, 0.9), ink, 1.8);
        cairo_move_to(cr, x - s * 0.25, base - s * 0.62);
        cairo_line_to(cr, x + s * 0.22, base - s * 0.62);
        cairo_line_to(cr, x + s * 0.12, base - s * 0.52);
        cairo_line_to(cr, x - s * 0.17, base - s * 0.52);
        cairo_close_path(cr);
        fillStroke(cr, Rgba::hex("#8a5a32"), ink, 1.8);
    } else if (icon == "volcano") {
        volcano(cr, x, base, s, ink);
    } else if (icon == "bones") {
        bones(cr, x, base, s * 0.9, ink);
    } else if (icon == "peaks") {
        mountain(cr, x - s * 0.2, base, s * 0.6, s * 0.7, Rgba::hex("#a8c8e0"), ink, true);
        mountain(cr, x + s * 0.25, base, s * 0.5, s * 0.5, Rgba::hex("#c0d8ea"), ink, true);
    } else if (icon == "dunes") {
        dune(cr, x, base, s, ink);
    } else if (icon == "graves") {
        deadTree(cr, x - s * 0.3, base, s * 0.8, ink);
        grave(cr, x + s * 0.05, base, s * 0.55, ink);
        grave(cr, x + s * 0.35, base + s * 0.02, s * 0.45, ink);
    } else if (icon == "spires") {
        mountain(cr, x - s * 0.25, base, s * 0.45, s * 0.8, Rgba::hex("#4a3a5a"), ink, false);
        mountain(cr, x + s * 0.2, base, s * 0.55, s * 1.0, Rgba::hex("#3a2a4a"), ink, false);
        cairo_arc(cr, x + s * 0.22, base - s * 1.0, s * 0.05, 0, 2 * M_PI);
        setColor(cr, Rgba::hex("#c060ff"));
        cairo_fill(cr);
    }
}

// ---- the road ----

struct Pt {
    double x, y;
};

// A smooth path through the points (Catmull-Rom as cubic Béziers).
void smoothPath(cairo_t* cr, const std::vector<Pt>& p) {
    // A single point gives no curve, so the path is left untouched.
    if (p.size() < 2) return;
    cairo_move_to(cr, p[0].x, p[0].y);
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        // At either end the missing neighbour is replaced by the end point itself, which keeps the
        // indices inside the vector and flattens the curve's pull there.
        const Pt& a = p[i == 0 ? 0 : i - 1];
        const Pt& b = p[i];
        const Pt& c = p[i + 1];
        const Pt& d = p[i + 2 < p.size() ? i + 2 : i + 1];
        // The control points lie a sixth of the neighbours' distance from b and c. With x values
        // 0, 10, 20, 30 the piece from 10 to 20 gets controls at 13.33 and 16.67. Neighbouring
        // pieces share their direction at a point, so the line passes through all points without
        // corners.
        cairo_curve_to(cr, b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6, c.y - (d.y - b.y) / 6,
                       c.x, c.y);
    }
}

// The map's plaques, as the scene places them (scene units, origin bottom left).
constexpr double PLAQUE_W = 486, PLAQUE_H = 135;
// i runs from 0 to 9, five plaques to a column, and the whole-number division picks the column. i
// = 7 gives x = 1170 and y = 530, the lower left corner in scene units. These two functions have
// to change along with the scene, or the map and its buttons drift apart.
double plaqueX(int i) { return 270 + 900 * (i / 5); }
double plaqueY(int i) { return 870 - 170 * (i % 5); }

// worldmap: w h seed — parchment, realm territories, the road from the camp to the dark fortress.
Picture worldmap(const Params& p) {
    // The positions below are fixed scene units for a 1920 x 1200 map. Another size moves the
    // parchment's edges and the vignette but doesn't scale the road, icons or territories, which
    // stay anchored to the bottom left corner.
    const int w = p.integer("w", 1920), h = p.integer("h", 1200);
    const unsigned seed = static_cast<unsigned>(p.integer("seed", 5));
    Canvas f(w, h);
    cairo_t* cr = f.cr;
    // With h = 1200 the camp's scene height 1040 becomes row 160. Shape helpers take image rows,
    // so scene heights go through here first.
    auto Y = [h](double y) { return h - y; };  // scene units (y up) to image rows
    const Rgba ink = Rgba::hex("#4a3018");

    // Parchment.
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2.0, h / 2.0, 0, w / 2.0, h / 2.0, std::hypot(w, h) * 0.55);
    // The gradient's radius is 0.55 of the diagonal and the corners lie at 0.5, so even they stop
    // at 0.91 of the way and don't quite reach the darkest brown.
    addStop(g, 0, Rgba::hex("#f6e7c4"));
    addStop(g, 0.65, Rgba::hex("#e8d2a0"));
    addStop(g, 1, Rgba::hex("#b88a50"));
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);

    // Realm territories: soft washes of each realm's colour around its plaque.
    for (int i = 0; i < 10; ++i) {
        const RealmLook& look = realmLook(i + 1);
        double cx = plaqueX(i) + PLAQUE_W / 2, cy = Y(plaqueY(i) + PLAQUE_H / 2);
        double side = i < 5 ? -1 : 1;
        cairo_save(cr);
        cairo_translate(cr, cx + side * 40, cy);
        // Flattens the circle of 400 to 152 rows up and down. Plaques are 170 apart, so
        // neighbouring washes run into each other instead of leaving bare stripes.
        cairo_scale(cr, 1, 0.38);
        cairo_pattern_t* t = cairo_pattern_create_radial(0, 0, 0, 0, 0, 400);
        Rgba tint = Rgba::hex(look.tint);
        addStop(t, 0, tint.withAlpha(0.55));
        addStop(t, 0.6, tint.withAlpha(0.3));
        addStop(t, 1, tint.withAlpha(0));
        cairo_arc(cr, 0, 0, 400, 0, 2 * M_PI);
        cairo_set_source(cr, t);
        cairo_fill(cr);
        cairo_pattern_destroy(t);
        cairo_restore(cr);
    }
    // grain works on the surface itself, so the context is closed first and a new one opened after
    // it. Both f.cr and cr have to be replaced, since either would otherwise point at a destroyed
    // context. What is drawn from here on lies over the grain and isn't roughened by it.
    cairo_destroy(cr);
    grain(f.s, 0.07, 14, seed);
    grain(f.s, 0.04, 3, seed + 1);
    cr = f.cr = cairo_create(f.s);

    // Stains and foxing.
    {
        // Stains and scenery have generators of their own, with different offsets from seed.
        // Adding a stain therefore doesn't move a mountain.
        Rng rng(seed + 9);
        for (int i = 0; i < 26; ++i) {
            double x = rng.next() * w, y = rng.next() * h, r = rng.range(20, 90);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            const Rgba stain(0.55, 0.35, 0.1, rng.range(0.05, 0.12));
            // Leaves the middle clear and puts the colour in a ring: for r = 50 nothing shows
            // within 30, the stain is strongest at 47 and it is gone at 50.
            fillRadial(cr, x, y, r * 0.6, x, y, r, {{0, stain.withAlpha(0)}, {0.85, stain}, {1, stain.withAlpha(0)}});
        }
    }

    // Dotted borders between neighbouring realms of a column.
    cairo_save(cr);
    // The round caps set by inkStroke add 1.1 at both ends of a dash, so these come out as dots
    // about 4 long with gaps of about 7.
    const double dash[] = {2, 9};
    cairo_set_dash(cr, dash, 2, 0);
    for (int col = 0; col < 2; ++col) {
        for (int row = 0; row < 4; ++row) {
            int i = col * 5 + row;
            // A plaque is 135 high and the rows are 170 apart, so 17.5 below its lower edge is the
            // middle of the 35 wide gap. The fifth row has nothing below it, hence four borders to
            // a column.
            double y = Y(plaqueY(i) - 17.5);
            double x0 = col == 0 ? 30 : 1080, x1 = col == 0 ? 840 : 1890;
            cairo_move_to(cr, x0, y);
            // Adding row to the angle shifts the wobble, so the borders of a column don't run in
            // step.
            for (double x = x0; x <= x1; x += 40) cairo_line_to(cr, x, y + 6 * std::sin(x * 0.03 + row));
            inkStroke(cr, ink.withAlpha(0.45), 2.2);
        }
    }
    // Also ends the dashes, which would otherwise break up the strokes that follow.
    cairo_restore(cr);

    // The road: from the camp (top left) through every realm in order to the fortress.
    std::vector<Pt> road;
    auto at = [&](double x, double y) { road.push_back({x, Y(y)}); };
    // The scene heights of the plaques' middles: plaqueY plus 67.5, as in 870 + 67.5 = 937.5. They
    // must follow any change to plaqueY or PLAQUE_H.
    const double mid[5] = {937.5, 767.5, 597.5, 427.5, 257.5};
    at(150, 1040);
    at(230, 990);
    for (int col = 0; col < 2; ++col) {
        double left = col == 0 ? 270 : 1170, right = left + PLAQUE_W;
        for (int row = 0; row < 5; ++row) {
            // The road snakes: rows 0, 2 and 4 run left to right, rows 1 and 3 back again.
            bool rightwards = row % 2 == 0;
            double y = mid[row];
            at(rightwards ? left + 40 : right - 40, y);
            at(rightwards ? right - 40 : left + 40, y);
            if (row < 4) {
                double bulge = rightwards ? right + 70 : left - 75;
                // Swings out beyond the plaque's end, 85 down, which is halfway to the next row.
                // Without this point the curve would turn sharply behind the plaque.
                at(bulge, y - 85);
            }
        }
        // The fifth row ends on the right, next to the gap between the columns, so the road can
        // climb there from 245 up to 1010 and come down onto the first plaque of the right column.
        if (col == 0) {
            // Up through the highlands to the right column.
            at(860, 245);
            at(960, 330);
            at(965, 470);
            at(905, 600);
            at(930, 730);
            at(1010, 820);
            at(985, 940);
            at(1080, 1010);
            at(1180, 965);
        }
    }
    at(1740, 230);
    at(1790, 175);

    // Keeps scenery off the road.
    auto clearOfRoad = [&](double px, double py, double margin) {
        for (std::size_t i = 0; i + 1 < road.size(); ++i) {
            const Pt& a = road[i];
            const Pt& b = road[i + 1];
            const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
            // Finds the nearest place on the piece, held between its ends. For a piece from (0, 0)
            // to (10, 0) and the point (13, 4), t is cut from 1.3 to 1 and the distance is 5. Two
            // equal points would divide by zero, so they count as one spot.
            const double t = len2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0, 1.0) : 0;
            if (std::hypot(px - (a.x + t * dx), py - (a.y + t * dy)) < margin) return false;
        }
        return true;
    };

    // The central highlands the road climbs through.
    {
        Rng rng(seed + 3);
        // Holds the feet of mountains and trees alike, in image rows, so the trees also keep clear
        // of the mountains placed before them.
        std::vector<Pt> taken;
        auto clearOfScenery = [&](double px, double py, double margin) {
            for (const Pt& t : taken)
                if (std::hypot(px - t.x, py - t.y) < margin) return false;
            return true;
        };
        // Mountains from the top down, so nearer (lower) ones overlap farther ones.
        std::vector<std::array<double, 4>> peaks;
        // Random spots are tried until ten fit. The limit of 600 ends the search when the space
        // runs out, and the map then has fewer peaks.
        for (int tries = 0; tries < 600 && peaks.size() < 10; ++tries) {
            const double x = rng.range(830, 1090), y = rng.range(230, 1010);
            const double mw = rng.range(70, 105), mh = rng.range(50, 80);
            // The road test uses a point 0.4 of the height above the foot, nearer the mountain's
            // bulk. For a width of 100 the margin is 69, against a road that reaches 15 to either
            // side of its line.
            if (!clearOfRoad(x, Y(y) - mh * 0.4, mw * 0.55 + 14) || !clearOfScenery(x, Y(y), 95)) continue;
            // Kept as an image row, whereas peaks keeps the scene height. The sort and the snow
            // limit below rely on larger meaning higher up the map.
            taken.push_back({x, Y(y)});
            peaks.push_back({x, y, mw, mh});
        }
        std::sort(peaks.begin(), peaks.end(), [](const auto& a, const auto& b) { return a[1] > b[1]; });
        for (const auto& pk : peaks)
            mountain(cr, pk[0], Y(pk[1]), pk[2], pk[3], Rgba::hex("#b8a27a"), ink.withAlpha(0.8), pk[1] > 700);
        int placed = 0;
        for (int tries = 0; tries < 600 && placed < 14; ++tries) {
            const double x = rng.range(830, 1090), y = rng.range(200, 1010), ts = rng.range(26, 36);
            // Trees need less room than peaks: 50 from other scenery instead of 95. An accepted
            // tree is drawn at once, over the mountains that are already there.
            if (!clearOfRoad(x, Y(y) - ts * 0.5, ts * 0.5 + 14) || !clearOfScenery(x, Y(y), 50)) continue;
            taken.push_back({x, Y(y)});
            tree(cr, x, Y(y), ts, Rgba::hex("#6a9a4a"), ink.withAlpha(0.8));
            ++placed;
        }
    }

    // Realm pictures beside the plaques: left of the left column, right of the right column.
    for (int i = 0; i < 10; ++i) {
        const RealmLook& look = realmLook(i + 1);
        double x = i < 5 ? 110 : 1810;
        // The picture stands 10 above the plaque's lower edge: for the first realm at scene height
        // 880, which is row 320.
        double base = Y(plaqueY(i) + 10);
        realmIcon(cr, look.icon, x, base, 110, Rgba::hex(look.tint), ink);
    }

    // The road is three strokes on one curve: a faint dark one of 30, a sandy one of 20 that
    // leaves 5 showing on each side, and red dashes. The curve is rebuilt each time because
    // stroking consumes it, and the restore takes the dashes off again.
    cairo_save(cr);
    smoothPath(cr, road);
    inkStroke(cr, Rgba(0.3, 0.16, 0.05, 0.25), 30);
    smoothPath(cr, road);
    inkStroke(cr, Rgba::hex("#e9cf96"), 20);
    // Round caps on a line of 6 lengthen the dashes to 22 and shrink the gaps to 6.
    const double roadDash[] = {16, 12};
    cairo_set_dash(cr, roadDash, 2, 0);
    smoothPath(cr, road);
    inkStroke(cr, Rgba::hex("#a0301e"), 6);
    cairo_restore(cr);

    // The camp where the journey starts, and the dark fortress at its end.
    tent(cr, 95, Y(1010), 90, ink);
    castle(cr, 1810, Y(95), 150, Rgba::hex("#4a3a5a"), ink, Rgba::hex("#b02040"));

    // A compass rose in the lower left.
    {
        double cx = 130, cy = Y(115), r = 75;
        cairo_arc(cr, cx, cy, r * 0.75, 0, 2 * M_PI);
        inkStroke(cr, ink.withAlpha(0.7), 2);
        cairo_arc(cr, cx, cy, r * 0.68, 0, 2 * M_PI);
        inkStroke(cr, ink.withAlpha(0.5), 1.2);
        for (int k = 0; k < 8; ++k) {
            // Taking off a quarter turn makes k = 0 point up, since angles start at the right and
            // y points down. Even k are the four long points, odd k the short ones between them.
            double a = k * M_PI / 4 - M_PI / 2, len = k % 2 == 0 ? r : r * 0.55, wd = k % 2 == 0 ? 12 : 8;
            double tx = cx + std::cos(a) * len, ty = cy + std::sin(a) * len;
            // A step sideways from the point's direction. Adding it gives one half of the point
            // and subtracting it the other, in a lighter and a darker colour, so the point looks
            // folded.
            double px = std::cos(a + M_PI / 2) * wd, py = std::sin(a + M_PI / 2) * wd;
            cairo_move_to(cr, cx + px, cy + py);
            cairo_line_to(cr, tx, ty);
            cairo_line_to(cr, cx, cy);
            cairo_close_path(cr);
            fillStroke(cr, k == 0 ? Rgba::hex("#a0301e") : Rgba::hex("#d8b070"), ink, 1.5);
            cairo_move_to(cr, cx - px, cy - py);
            cairo_line_to(cr, tx, ty);
            cairo_line_to(cr, cx, cy);
            cairo_close_path(cr);
            fillStroke(cr, k == 0 ? Rgba::hex("#701810") : Rgba::hex("#8a6a3a"), ink, 1.5);
        }
        // textPath only adds the outline, so the colour and the fill below are needed for the
        // letter to appear.
        textPath(cr, NUMBER_FONT, 30, "N", cx, cy - r - 16);
        setColor(cr, ink);
        cairo_fill(cr);
    }

    // Burnt edges.
    cairo_pattern_t* v = cairo_pattern_create_radial(w / 2.0, h / 2.0, std::min(w, h) * 0.45, w / 2.0, h / 2.0,
                                                     std::hypot(w, h) * 0.56);
    // Painted last, so it darkens scenery and road along with the paper. On a 1920 x 1200 map it
    // starts 540 from the middle, and the corners fall at 0.81 of its range, where the alpha is
    // about 0.38.
    addStop(v, 0, Rgba(0.3, 0.15, 0.02, 0));
    addStop(v, 0.8, Rgba(0.35, 0.18, 0.04, 0.35));
    addStop(v, 1, Rgba(0.2, 0.08, 0.0, 0.85));
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    return f.done();
}

// realmplaque: w h realm(1-10) state(up|over) — the realm's landscape in a gold frame, darkened
// through the middle so the name on it reads.
Picture realmplaque(const Params& p) {
    const int w = p.integer("w", 486), h = p.integer("h", 135);
    const int realm = p.integer("realm", 1);
    const bool over = p.str("state", "up") == "over";
    Canvas f(w, h);
    cairo_t* cr = f.cr;
    const double m = 6, r = 22, trim = 6;
    // The plaque sits above the middle: 3.6 rows are free over it and 8.4 below, which leaves room
    // for the shadow that falls downwards.
    const double x = m, y = m * 0.6, bw = w - 2 * m, bh = h - 2 * m;
    if (over) {
        // The halo comes before the shadow and the plaque and is 2 pixels larger all round, so
        // just its rim glows out from behind them.
        softShadow(cr, w, h, 0, 0, 6, Rgba(1, 0.85, 0.4, 0.95), [&](cairo_t* c) { roundedRect(c, x - 2, y - 2, bw + 4, bh + 4, r + 2); });
    }
    softShadow(cr, w, h, 0, 4, 4, Rgba(0.1, 0.05, 0, 0.6), [&](cairo_t* c) { roundedRect(c, x, y, bw, bh, r); });
    cairo_save(cr);
    // The clip runs half the trim inside the outline, so the picture ends underneath the gold
    // instead of showing a gap or a fringe at its edge.
    roundedRect(cr, x + trim * 0.5, y + trim * 0.5, bw - trim, bh - trim, r - trim * 0.5);
    cairo_clip(cr);
    landscape(cr, realm, x, y, bw, bh);
    // A dark band behind the name.
    cairo_pattern_t* band = cairo_pattern_create_linear(0, y, 0, y + bh);
    addStop(band, 0, Rgba(0, 0, 0, 0.05));
    // Hovering thins the band from 0.42 to 0.28, so the landscape shows brighter, and a faint warm
    // wash is added below.
    addStop(band, 0.3, Rgba(0.05, 0.02, 0.0, over ? 0.28 : 0.42));
    addStop(band, 0.7, Rgba(0.05, 0.02, 0.0, over ? 0.28 : 0.42));
    addStop(band, 1, Rgba(0, 0, 0, 0.15));
    cairo_set_source(cr, band);
    cairo_paint(cr);
    cairo_pattern_destroy(band);
    if (over) {
        cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.12);
        cairo_paint(cr);
    }
    // The clip has to go before the frame is drawn, or the frame's outer half would be cut away.
    cairo_restore(cr);
    goldFrame(cr, x, y, bw, bh, r, trim, over ? -0.1 : 0, MAP_GOLD_EDGE);
    roundGem(cr, x + bw / 2, y + 2, 6, Rgba::hex(realmLook(realm).tint));
    roundGem(cr, x + bw / 2, y + bh - 2, 6, Rgba::hex(realmLook(realm).tint));
    return f.done();
}

// medallion: size text color — a gold-rimmed disc with a numeral.
Picture medallion(const Params& p) {
    const int s = p.integer("size", 80);
    Canvas f(s, s);
    // 0.44 rather than 0.5 leaves a border for the shadow: 4.8 pixels on a disc of 80.
    const double c = s / 2.0, r = s * 0.44;
    softShadow(f.cr, s, s, 0, s * 0.04, std::max(1, s / 20), Rgba(0.1, 0.05, 0, 0.6),
               [&](cairo_t* cc) { cairo_arc(cc, c, c, r, 0, 2 * M_PI); });
    disc(f.cr, c, c, r, p.color("color", Rgba::hex("#7a1f2a")), s * 0.07);
    const std::string text = p.str("text", "1");
    // Two or more characters get smaller lettering so they fit inside the rim: at size 80, 36.8
    // instead of 44.8. The length is counted in bytes, which suits plain digits.
    goldText(f.cr, s, s, NUMBER_FONT, s * (text.size() > 1 ? 0.46 : 0.56), text, c, c + s * 0.01);
    return f.done();
}

// seal: size kind(check|lock) — the realm's "cleared" and "locked" marks.
Picture seal(const Params& p) {
    const int s = p.integer("size", 76);
    const std::string kind = p.str("kind", "check");
    Canvas f(s, s);
    const double c = s / 2.0, r = s * 0.44;
    softShadow(f.cr, s, s, 0, s * 0.04, std::max(1, s / 20), Rgba(0.1, 0.05, 0, 0.6),
               [&](cairo_t* cc) { cairo_arc(cc, c, c, r, 0, 2 * M_PI); });
    // Anything but "check" gets the grey disc and a golden sign, and kind itself goes on to the
    // glyph recipe, which has to know it.
    disc(f.cr, c, c, r, kind == "check" ? Rgba::hex("#2f8a3a") : Rgba::hex("#3a3a48"), s * 0.07);
    const int gs = static_cast<int>(s * 0.62);
    cairo_surface_t* glyph = drawRecipe("glyph", "size=" + std::to_string(gs) + " kind=" + kind +
                                                     (kind == "check" ? " color=#ffffff" : " color=#f0c040"));
    // Centres the sign: at size 76 it is 47 wide and starts at 38 - 23.5 = 14.5.
    paint(f.cr, glyph, c - gs / 2.0, c - gs / 2.0);
    cairo_surface_destroy(glyph);
    return f.done();
}

// levelstone: w h state(open|openOver|cleared|clearedOver|locked) — a board's button.
Picture levelstone(const Params& p) {
    const int w = p.integer("w", 104), h = p.integer("h", 105);
    const std::string state = p.str("state", "open");
    Canvas f(w, h);
    cairo_t* cr = f.cr;
    const double c = w / 2.0, cy = h / 2.0, r = std::min(w, h) * 0.43;
    const bool over = state == "openOver" || state == "clearedOver";
    const bool locked = state == "locked";
    const bool cleared = state == "cleared" || state == "clearedOver";
    // "open", "openOver" and "clearedOver" glow; a cleared board at rest and a locked one don't.
    // Hovering also brightens the body below.
    if (over || state == "open") {
        Rgba halo = cleared ? Rgba(0.6, 1, 0.6, 0.8) : Rgba(1, 0.85, 0.35, over ? 1.0 : 0.75);
        softShadow(cr, w, h, 0, 0, 6, halo, [&](cairo_t* cc) { hexagon(cc, c, cy, r + 2, true); });
    }
    softShadow(cr, w, h, 0, 3, 3, Rgba(0.1, 0.05, 0, 0.6), [&](cairo_t* cc) { hexagon(cc, c, cy, r, true); });
    Rgba body = locked ? Rgba::hex("#7a746c") : cleared ? Rgba::hex("#2e8a4e") : Rgba::hex("#c0561a");
    if (over) body = body.lighter(0.15);
    hexagon(cr, c, cy, r, true);
    // A locked stone has no gradient, and the null pointer leads to the flat grey rim instead.
    cairo_pattern_t* rimG = locked ? nullptr : goldGradient(cy - r, cy + r);
    if (rimG) {
        cairo_set_source(cr, rimG);
        // The context holds its own reference to the source, so the gradient can be released
        // before the fill that uses it.
        cairo_pattern_destroy(rimG);
    } else {
        setColor(cr, Rgba::hex("#5a5650"));
    }
    cairo_fill(cr);
    // The face covers 0.84 of the radius, which leaves about 7 pixels of rim on a stone of the
    // default size.
    hexagon(cr, c, cy, r * 0.84, true);
    fillRadial(cr, c - r * 0.3, cy - r * 0.35, r * 0.05, c, cy, r,
               {{0, body.lighter(0.45)}, {0.6, body}, {1, body.darker(0.45)}});
    // Facet gloss.
    cairo_save(cr);
    hexagon(cr, c, cy, r * 0.84, true);
    cairo_clip(cr);
    cairo_move_to(cr, c - r, cy - r);
    cairo_line_to(cr, c + r, cy - r);
    cairo_line_to(cr, c + r, cy - r * 0.1);
    // The gloss ends in a curve that rises towards the middle, and the clip trims its square upper
    // corners to the hexagon.
    cairo_curve_to(cr, c + r * 0.3, cy - r * 0.3, c - r * 0.3, cy - r * 0.3, c - r, cy - r * 0.1);
    cairo_close_path(cr);
    setColor(cr, Rgba(1, 1, 1, locked ? 0.12 : 0.3));
    cairo_fill(cr);
    cairo_restore(cr);
    if (locked) {
        // Cracks, and a small padlock above the number.
        cairo_move_to(cr, c - r * 0.5, cy - r * 0.3);
        cairo_line_to(cr, c - r * 0.25, cy - r * 0.1);
        cairo_line_to(cr, c - r * 0.35, cy + r * 0.15);
        inkStroke(cr, Rgba(0.2, 0.18, 0.16, 0.5), 1.5);
        int gs = static_cast<int>(r * 0.46);
        cairo_surface_t* lock = drawRecipe("glyph", "size=" + std::to_string(gs) + " kind=lock color=#e8e0d0");
        paint(cr, lock, c - gs / 2.0, cy - r * 0.8, 1, 0.95);
        cairo_surface_destroy(lock);
    } else if (cleared) {
        // Three small stars over the number.
        for (int k = -1; k <= 1; ++k) {
            // std::abs(k) lowers the outer two stars by 0.06 r, so the three form a slight arch.
            star(cr, c + k * r * 0.32, cy - r * 0.55 + std::abs(k) * r * 0.06, r * 0.13, r * 0.06, 5, -M_PI / 2);
            fillGold(cr, cy - r * 0.7, cy - r * 0.4, 0, true);
            setColor(cr, Rgba(0.35, 0.2, 0.02, 0.9));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
    return f.done();
}

// bossshield: w h kind(mini|boss|final) state(up|over) — a battle's button.
Picture bossshield(const Params& p) {
    const int w = p.integer("w", 110), h = p.integer("h", 125);
    const std::string kind = p.str("kind", "boss");
    const bool over = p.str("state", "up") == "over";
    Canvas f(w, h);
    cairo_t* cr = f.cr;
    const double c = w / 2.0, top = h * 0.08, bottom = h * 0.95, half = w * 0.42;
    // Builds the outline, drawn in from its edge by inset: 0 for the full shield, 0.06 w for the
    // face inside the gold, and -2 to grow it for the halo. The shadow, rim, face and gloss share
    // it and so keep the same shape.
    auto shield = [&](cairo_t* cc, double inset) {
        cairo_move_to(cc, c - half + inset, top + inset);
        cairo_curve_to(cc, c - half * 0.4, top + inset + h * 0.04, c + half * 0.4, top + inset + h * 0.04, c + half - inset,
                       top + inset);
        cairo_curve_to(cc, c + half - inset, top + h * 0.55, c + half * 0.5, bottom - h * 0.12, c, bottom - inset);
        cairo_curve_to(cc, c - half * 0.5, bottom - h * 0.12, c - half + inset, top + h * 0.55, c - half + inset, top + inset);
        cairo_close_path(cc);
    };
    Rgba body = kind == "mini" ? Rgba::hex("#2a5a9a") : kind == "final" ? Rgba::hex("#3a1450") : Rgba::hex("#9a1e24");
    if (over) {
        softShadow(cr, w, h, 0, 0, 6, kind == "final" ? Rgba(0.8, 0.4, 1, 1) : Rgba(1, 0.85, 0.35, 1),
                   [&](cairo_t* cc) { shield(cc, -2); });
        body = body.lighter(0.15);
    }
    softShadow(cr, w, h, 0, 3, 3, Rgba(0.1, 0.05, 0, 0.6), [&](cairo_t* cc) { shield(cc, 0); });
    shield(cr, 0);
    fillGold(cr, top, bottom);
    shield(cr, w * 0.06);
    fillRadial(cr, c - half * 0.3, top + h * 0.25, 2, c, top + h * 0.4, h * 0.7,
               {{0, body.lighter(0.4)}, {0.6, body}, {1, body.darker(0.5)}});
    const Rgba goldInk(0.35, 0.2, 0.02, 0.95);
    if (kind == "mini") {
        // Crossed swords: the mini-boss button carries no number.
        for (int s = -1; s <= 1; s += 2) {
            cairo_save(cr);
            cairo_translate(cr, c, h * 0.5);
            cairo_rotate(cr, s * 0.7);
            cairo_rectangle(cr, -w * 0.035, -h * 0.3, w * 0.07, h * 0.42);
            fillLinear(cr, -w * 0.035, 0, w * 0.035, 0, {{0, Rgba::hex("#f4f6fa")}, {1, Rgba::hex("#8a94a8")}}, true);
            setColor(cr, Rgba(0.15, 0.15, 0.2, 0.9));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            cairo_rectangle(cr, -w * 0.13, h * 0.12, w * 0.26, h * 0.05);
            fillGold(cr, h * 0.12, h * 0.17, 0, true);
            setColor(cr, goldInk);
            cairo_stroke(cr);
            cairo_rectangle(cr, -w * 0.03, h * 0.17, w * 0.06, h * 0.12);
            setColor(cr, Rgba::hex("#5a3a1a"));
            cairo_fill(cr);
            cairo_restore(cr);
        }
    } else {
        // A crown (boss) or horns and flame (final boss) above the number.
        cairo_save(cr);
        // Either branch just builds a path; the gold fill and the edge after them are shared. A
        // kind other than "mini" and "boss" takes the horns, while the purple body and the gem
        // need "final".
        if (kind == "boss") {
            double by = top + h * 0.28, bw = w * 0.46;
            cairo_move_to(cr, c - bw / 2, by);
            cairo_line_to(cr, c - bw / 2, by - h * 0.1);
            cairo_line_to(cr, c - bw / 4, by - h * 0.04);
            cairo_line_to(cr, c, by - h * 0.14);
            cairo_line_to(cr, c + bw / 4, by - h * 0.04);
            cairo_line_to(cr, c + bw / 2, by - h * 0.1);
            cairo_line_to(cr, c + bw / 2, by);
            cairo_close_path(cr);
        } else {
            double by = top + h * 0.27;
            // s mirrors the horn about the middle line. Both horns are closed pieces of one path,
            // so they are filled and outlined together.
            for (int s = -1; s <= 1; s += 2) {
                cairo_move_to(cr, c + s * w * 0.08, by);
                cairo_curve_to(cr, c + s * w * 0.22, by - h * 0.02, c + s * w * 0.3, by - h * 0.1, c + s * w * 0.26, by - h * 0.2);
                cairo_curve_to(cr, c + s * w * 0.2, by - h * 0.1, c + s * w * 0.14, by - h * 0.07, c + s * w * 0.05, by - h * 0.06);
                cairo_close_path(cr);
            }
        }
        fillGold(cr, top + h * 0.1, top + h * 0.3, 0, true);
        setColor(cr, goldInk);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_restore(cr);
        if (kind == "final") roundGem(cr, c, top + h * 0.22, w * 0.05, Rgba::hex("#d040ff"));
    }
    // Gloss.
    cairo_save(cr);
    shield(cr, w * 0.06);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, w, top + h * 0.22);
    setColor(cr, Rgba(1, 1, 1, 0.14));
    cairo_fill(cr);
    cairo_restore(cr);
    return f.done();
}

// levelwindow: w h — the level window: parchment in a gold frame, a crest at the top, a ribbon
// for the realm's name centred titleY rows below the top, and a recessed field for the boards.
Picture levelwindow(const Params& p) {
    const int w = p.integer("w", 927), h = p.integer("h", 964);
    // The crest and the ribbon are placed from titleY, so they move together when the scene's
    // title moves.
    const double titleY = p.num("titleY", 180);
    Canvas f(w, h);
    cairo_t* cr = f.cr;
    const double m = 18, r = 34, trim = 10;
    const double x = m, y = m, bw = w - 2 * m, bh = h - 2 * m;
    softShadow(cr, w, h, 0, 8, 10, Rgba(0.05, 0.02, 0, 0.7), [&](cairo_t* c) { roundedRect(c, x, y, bw, bh, r); });
    cairo_save(cr);
    roundedRect(cr, x + trim / 2, y + trim / 2, bw - trim, bh - trim, r - trim / 2);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2.0, h * 0.55, 0, w / 2.0, h * 0.55, h * 0.7);
    addStop(g, 0, Rgba::hex("#fbefd0"));
    addStop(g, 0.7, Rgba::hex("#efdcae"));
    addStop(g, 1, Rgba::hex("#c8a066"));
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // The same change of context around grain as on the world map. The old clip goes with the old
    // context, which is why the inner outline is clipped again below.
    cairo_destroy(cr);
    grain(f.s, 0.05, 10, 71);
    cr = f.cr = cairo_create(f.s);
    cairo_save(cr);
    roundedRect(cr, x + trim / 2, y + trim / 2, bw - trim, bh - trim, r - trim / 2);
    cairo_clip(cr);
    // The boards' field: a recessed, slightly darker panel (the grid's rows 280 to 800 from the top).
    roundedRect(cr, 140, 292, w - 280, 520, 24);
    setColor(cr, Rgba(0.55, 0.38, 0.16, 0.12));
    cairo_fill_preserve(cr);
    inkStroke(cr, Rgba(0.5, 0.32, 0.1, 0.35), 2);
    // Eight outlines, each a pixel further in and fainter, from 0.08 down to 0.017, overlap into a
    // soft shadow along the frame. The corner radius shrinks with them and is kept from going
    // negative.
    for (int i = 0; i < 8; ++i) {
        roundedRect(cr, x + trim / 2 + i, y + trim / 2 + i, bw - trim - 2 * i, bh - trim - 2 * i,
                    std::max(0.0, r - trim / 2 - i));
        setColor(cr, Rgba(0.3, 0.15, 0, 0.08 - i * 0.009));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    goldFrame(cr, x, y, bw, bh, r, trim, 0, MAP_GOLD_EDGE);
    for (double gx : {x + 26.0, x + bw - 26.0})
        for (double gy : {y + 26.0, y + bh - 26.0}) roundGem(cr, gx, gy, 9, Rgba::hex("#c0283c"));

    // The crest above the ribbon: gold scrolls either side of a large gem.
    const double cx = w / 2.0, cy = titleY - 100;
    for (int sd = -1; sd <= 1; sd += 2) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Mirrors the scroll for the left side, so its points are written once, as offsets to the
        // right of the gem.
        cairo_scale(cr, sd, 1);
        cairo_move_to(cr, 30, -8);
        cairo_curve_to(cr, 90, -40, 170, -30, 210, 10);
        cairo_curve_to(cr, 180, -5, 150, 0, 140, 18);
        cairo_curve_to(cr, 110, -2, 70, 4, 30, 14);
        cairo_close_path(cr);
        fillGold(cr, -40, 20, 0, true);
        inkStroke(cr, Rgba(0.35, 0.2, 0.02, 0.95), 2);
        cairo_arc(cr, 200, 16, 9, 0, 2 * M_PI);
        inkStroke(cr, Rgba(0.35, 0.2, 0.02, 0.9), 2.5);
        cairo_restore(cr);
    }
    // The gem goes over the inner ends of the scrolls, which start 30 from the middle, inside its
    // radius of 34.
    softShadow(cr, w, h, 0, 3, 4, Rgba(0.1, 0.05, 0, 0.6), [&](cairo_t* c) { cairo_arc(c, cx, cy, 34, 0, 2 * M_PI); });
    disc(cr, cx, cy, 34, Rgba::hex("#1e4f9a"), 6);
    star(cr, cx, cy, 18, 8, 5, -M_PI / 2);
    fillGold(cr, cy - 18, cy + 18);

    // The title ribbon: wine red with folded tails.
    const double rw = w * 0.8, rh = 96, rx = (w - rw) / 2, ry = titleY - rh / 2;
    for (int sd = -1; sd <= 1; sd += 2) {
        // ex is the tail's outer end, 40 beyond the ribbon, and ix its inner end, 30 behind it.
        // The tails are drawn first so the ribbon covers the inner ends and they look folded back.
        double ex = sd < 0 ? rx - 40 : rx + rw + 40, ix = sd < 0 ? rx + 30 : rx + rw - 30;
        cairo_move_to(cr, ix, ry + 22);
        cairo_line_to(cr, ex, ry + 22);
        // Pulls the middle of the outer edge 22 back towards the ribbon, which cuts the
        // swallowtail notch on either side.
        cairo_line_to(cr, ex + sd * -22, ry + 22 + rh * 0.5);
        cairo_line_to(cr, ex, ry + 22 + rh);
        cairo_line_to(cr, ix, ry + 22 + rh);
        cairo_close_path(cr);
        setColor(cr, Rgba::hex("#5a1418"));
        cairo_fill_preserve(cr);
        inkStroke(cr, Rgba(0.25, 0.05, 0.05, 0.9), 2);
    }
    softShadow(cr, w, h, 0, 5, 6, Rgba(0.1, 0.02, 0, 0.6), [&](cairo_t* c) { roundedRect(c, rx, ry, rw, rh, 12); });
    roundedRect(cr, rx, ry, rw, rh, 12);
    fillLinear(cr, 0, ry, 0, ry + rh,
               {{0, Rgba::hex("#b8343a")}, {0.5, Rgba::hex("#8a1c24")}, {1, Rgba::hex("#5e1016")}});
    goldFrame(cr, rx, ry, rw, rh, 12, 5, 0, MAP_GOLD_EDGE);
    return f.done();
}

// topbar: w h — a dark wooden bar with a gold edge along the bottom.
Picture topbar(const Params& p) {
    const int w = p.integer("w", 1920), h = p.integer("h", 110);
    Canvas f(w, h);
    cairo_t* cr = f.cr;
    // The lower 14 rows hold the 6 of the gold edge and leave 8 for its shadow.
    const double bodyH = h - 14;
    cairo_rectangle(cr, 0, 0, w, bodyH);
    fillLinear(cr, 0, 0, 0, bodyH, {{0, Rgba::hex("#3a2414")}, {0.6, Rgba::hex("#5a3a20")}, {1, Rgba::hex("#2a180c")}});
    Rng rng(41);
    // Wood grain: wavy lines at uneven distances of 4 to 9. The generator has a fixed seed, so the
    // bar doesn't take one as an option.
    for (double yy = 4; yy < bodyH; yy += rng.range(4, 9)) {
        cairo_move_to(cr, 0, yy);
        for (double xx = 0; xx <= w; xx += 24) cairo_line_to(cr, xx, yy + 1.5 * std::sin(xx * 0.013 + yy));
        inkStroke(cr, Rgba(0, 0, 0, rng.range(0.06, 0.16)), rng.range(0.8, 1.8));
    }
    softShadow(cr, w, h, 0, 4, 4, Rgba(0, 0, 0, 0.6), [&](cairo_t* c) { cairo_rectangle(c, 0, bodyH, w, 6); });
    cairo_rectangle(cr, 0, bodyH, w, 6);
    fillGold(cr, bodyH, bodyH + 6);
    // The title plate in the middle.
    const double pw = 640, ph = bodyH - 14, px = (w - pw) / 2, py = 4;
    roundedRect(cr, px, py, pw, ph, 18);
    fillLinear(cr, 0, py, 0, py + ph, {{0, Rgba::hex("#8a1c24")}, {1, Rgba::hex("#4a0e12")}});
    goldFrame(cr, px, py, pw, ph, 18, 5, 0, MAP_GOLD_EDGE);
    roundGem(cr, px - 4, py + ph / 2, 10, Rgba::hex("#2a8ad0"));
    roundGem(cr, px + pw + 4, py + ph / 2, 10, Rgba::hex("#2a8ad0"));
    return f.done();
}

// Strokes the current path as a gold line with a dark edge.
void goldLine(cairo_t* cr, double width, double y0, double y1) {
    // The first stroke consumes the path, so a copy is kept for the gold one. The copy holds user
    // coordinates, so the transform must not change before it is put back, and it has to be
    // destroyed at the end.
    cairo_path_t* path = cairo_copy_path(cr);
    setColor(cr, Rgba(0.3, 0.16, 0.02, 0.95));
    // Three wider than the gold, which leaves a dark edge of 1.5 on each side.
    cairo_set_line_width(cr, width + 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    cairo_pattern_t* g = goldGradient(y0, y1);
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
    cairo_path_destroy(path);
}

// Adds a spiral that starts at radius r1 and winds to r0, so with r0 the smaller it curls inwards.
// It is made of 80 straight pieces; at 1.35 turns each covers about 6 degrees, fine enough to look
// round. The caller strokes it.
void spiral(cairo_t* cr, double cx, double cy, double r0, double r1, double turns, double start) {
    const int steps = 80;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double a = start + t * turns * 2 * M_PI, r = r1 + (r0 - r1) * t;
        const double px = cx + std::cos(a) * r, py = cy + std::sin(a) * r;
        if (i == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
}

// topdecor: w h flip — a gold scroll ornament with a gem, for the bar's corners.
Picture topdecor(const Params& p) {
    const int w = p.integer("w", 240), h = p.integer("h", 130);
    const bool flip = p.flag("flip", false);
    Canvas f(w, h);
    cairo_t* art = f.cr;
    // The ornament gets a surface of its own, because the shadow is made from its finished shape
    // and has to be painted underneath it.
    cairo_surface_t* layer = newSurface(w, h);
    cairo_t* cr = cairo_create(layer);
    if (flip) {
        // Maps x to w - x, so the drawing below is written for one corner and serves both.
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    // A sweeping arm from the corner scroll out along the bar.
    cairo_move_to(cr, 70, 52);
    cairo_curve_to(cr, 120, 30, 170, 26, 228, 36);
    goldLine(cr, 9, 20, 60);
    cairo_move_to(cr, 120, 36);
    cairo_curve_to(cr, 150, 50, 170, 70, 160, 92);
    goldLine(cr, 6, 36, 96);
    spiral(cr, 160, 80, 3, 13, 1.1, -M_PI * 0.5);
    goldLine(cr, 5, 66, 96);
    // The corner scroll.
    spiral(cr, 62, 62, 6, 44, 1.35, -M_PI * 0.9);
    goldLine(cr, 10, 18, 110);
    // Leaves along the arm.
    for (int i = 0; i < 3; ++i) {
        const double lx = 150 + i * 26, ly = 31 - i * 1.5;
        cairo_move_to(cr, lx, ly);
        cairo_curve_to(cr, lx + 6, ly - 16, lx + 18, ly - 18, lx + 22, ly - 12);
        cairo_curve_to(cr, lx + 14, ly - 6, lx + 8, ly - 2, lx, ly);
        cairo_close_path(cr);
        fillGold(cr, ly - 18, ly, 0, true);
        setColor(cr, Rgba(0.3, 0.16, 0.02, 0.9));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // Covers the middle of the scroll, whose line ends at radius 6, well inside this disc of 20.
    disc(cr, 62, 62, 20, Rgba::hex("#c0283c"), 4);
    cairo_destroy(cr);
    cairo_surface_t* shadow = newSurface(w, h);
    cairo_t* sc = cairo_create(shadow);
    cairo_set_source_rgba(sc, 0, 0, 0, 0.65);
    // Stamps 65% black wherever the layer has ink, shifted 3 across and 4 down. The sideways shift
    // is reversed for the flipped version, so the two corners mirror each other, shadows included.
    cairo_mask_surface(sc, layer, flip ? -3 : 3, 4);
    cairo_destroy(sc);
    boxBlur(shadow, 4);
    // First the blurred shadow, then the ornament over it.
    cairo_set_source_surface(art, shadow, 0, 0);
    cairo_paint(art);
    cairo_surface_destroy(shadow);
    cairo_set_source_surface(art, layer, 0, 0);
    cairo_paint(art);
    cairo_surface_destroy(layer);
    return f.done();
}

// cardpage: w h — the presentation card's page: parchment, a dark banner for the part number and
// an ornamented frame.
Picture cardpage(const Params& p) {
    const int w = p.integer("w", 1920), h = p.integer("h", 1200);
    Canvas f(w, h);
    cairo_t* cr = f.cr;
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2.0, h * 0.55, 0, w / 2.0, h * 0.55, std::hypot(w, h) * 0.55);
    addStop(g, 0, Rgba::hex("#fbf1d8"));
    addStop(g, 0.6, Rgba::hex("#efdcae"));
    addStop(g, 1, Rgba::hex("#b88a50"));
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // The paper is finished before the grain and the sketches come after it, on a new context
    // stored in both variables.
    cairo_destroy(cr);
    grain(f.s, 0.06, 16, 33);
    grain(f.s, 0.035, 3, 34);
    cr = f.cr = cairo_create(f.s);
    // A faint map of the realms under the page.
    {
        Rng rng(35);
        const Rgba ink = Rgba(0.45, 0.3, 0.12, 0.16);
        for (int i = 0; i < 14; ++i) {
            double x = rng.range(80, w - 80), base = rng.range(200, h - 120);
            const double mw = rng.range(80, 140), mh = rng.range(60, 110);
            // Ink sketches: an outline and a few hatching strokes on the shaded flank.
            cairo_move_to(cr, x - mw / 2, base);
            cairo_line_to(cr, x - mw * 0.08, base - mh);
            cairo_line_to(cr, x + mw * 0.05, base - mh * 0.9);
            cairo_line_to(cr, x + mw / 2, base);
            inkStroke(cr, ink, 2.5);
            for (int k = 1; k <= 4; ++k) {
                const double t = k / 5.0;
                // The hatching starts on the right flank's line and runs down to the left. With mw
                // and mh both 100, k = 2 goes from (x + 23, base - 54) to (x + 11, base - 29).
                cairo_move_to(cr, x + mw * 0.05 + (mw * 0.45) * t, base - mh * 0.9 * (1 - t));
                cairo_line_to(cr, x + mw * 0.05 + (mw * 0.45) * t - mw * 0.12, base - mh * 0.9 * (1 - t) + mh * 0.25);
                inkStroke(cr, ink, 1.5);
            }
        }
        const double dash[] = {14, 12};
        cairo_save(cr);
        cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, 60, h * 0.9);
        cairo_curve_to(cr, w * 0.3, h * 0.6, w * 0.6, h * 1.0, w - 60, h * 0.7);
        inkStroke(cr, ink, 5);
        cairo_restore(cr);
    }
    // Frame: a double gold line with corner gems.
    goldFrame(cr, 40, 40, w - 80, h - 80, 30, 8, 0, MAP_GOLD_EDGE);
    roundedRect(cr, 64, 64, w - 128, h - 128, 22);
    inkStroke(cr, Rgba(0.5, 0.32, 0.1, 0.6), 2);
    for (double gx : {70.0, w - 70.0})
        for (double gy : {70.0, h - 70.0}) roundGem(cr, gx, gy, 14, Rgba::hex("#c0283c"));
    // The banner behind "Part N": scene y 850 to 1010 (rows 190 to 350).
    const double bw = 900, bh = 170, bx = (w - bw) / 2, by = h - 1020;
    for (int s = -1; s <= 1; s += 2) {
        double ex = s < 0 ? bx - 90 : bx + bw + 90, ix = s < 0 ? bx + 40 : bx + bw - 40;
        cairo_move_to(cr, ix, by + 30);
        cairo_line_to(cr, ex, by + 30);
        cairo_line_to(cr, ex + s * -40, by + 30 + bh * 0.5);
        cairo_line_to(cr, ex, by + 30 + bh);
        cairo_line_to(cr, ix, by + 30 + bh);
        cairo_close_path(cr);
        setColor(cr, Rgba::hex("#1c1a3e"));
        cairo_fill_preserve(cr);
        inkStroke(cr, Rgba(0.05, 0.04, 0.12, 0.9), 2);
    }
    softShadow(cr, w, h, 0, 8, 10, Rgba(0.1, 0.05, 0, 0.6), [&](cairo_t* c) { roundedRect(c, bx, by, bw, bh, 16); });
    roundedRect(cr, bx, by, bw, bh, 16);
    fillLinear(cr, 0, by, 0, by + bh,
               {{0, Rgba::hex("#3a3a80")}, {0.5, Rgba::hex("#24245a")}, {1, Rgba::hex("#141436")}});
    {
        Rng rng(36);
        cairo_save(cr);
        roundedRect(cr, bx, by, bw, bh, 16);
        // Clips to the banner so that dots near its border don't spill onto the paper.
        cairo_clip(cr);
        for (int i = 0; i < 60; ++i) {
            cairo_arc(cr, bx + rng.next() * bw, by + rng.next() * bh, rng.range(0.8, 2.2), 0, 2 * M_PI);
            setColor(cr, Rgba(1, 1, 0.9, rng.range(0.3, 0.8)));
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    goldFrame(cr, bx, by, bw, bh, 16, 6, 0, MAP_GOLD_EDGE);
    // A thin rule under the realm's name (scene y about 740).
    const double ry = h - 735;
    cairo_move_to(cr, w / 2.0 - 380, ry);
    cairo_line_to(cr, w / 2.0 + 380, ry);
    inkStroke(cr, Rgba(0.55, 0.36, 0.1, 0.8), 2);
    star(cr, w / 2.0, ry, 14, 6, 4, 0);
    fillGold(cr, ry - 14, ry + 14);
    return f.done();
}

// cartouche: w h realm — the realm's picture in an oval gold frame with scrolls either side.
Picture cartouche(const Params& p) {
    const int w = p.integer("w", 760), h = p.integer("h", 300);
    const int realm = p.integer("realm", 1);
    Canvas f(w, h);
    cairo_t* cr = f.cr;
    const double cx = w / 2.0, cy = h / 2.0, rx = w * 0.33, ry = h * 0.44;
    // Adds an ellipse by scaling a unit circle; grow widens both radii by that many pixels. The
    // scale is undone before anything is stroked, so the lines keep an even width all the way
    // round.
    auto oval = [&](cairo_t* c, double grow) {
        cairo_save(c);
        cairo_translate(c, cx, cy);
        cairo_scale(c, rx + grow, ry + grow);
        cairo_arc(c, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(c);
    };
    // Scroll wings.
    for (int s = -1; s <= 1; s += 2) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, s, 1);
        // The wings start at 0.9 rx, inside the oval, and are drawn first, so the gold oval covers
        // where they begin.
        cairo_move_to(cr, rx * 0.9, -ry * 0.35);
        cairo_curve_to(cr, rx * 1.2, -ry * 0.6, rx * 1.35, -ry * 0.1, rx * 1.45, -ry * 0.2);
        cairo_curve_to(cr, rx * 1.52, -ry * 0.05, rx * 1.45, ry * 0.15, rx * 1.35, ry * 0.1);
        cairo_curve_to(cr, rx * 1.25, ry * 0.3, rx * 1.1, ry * 0.2, rx * 0.9, ry * 0.35);
        cairo_close_path(cr);
        fillGold(cr, -ry * 0.6, ry * 0.35, 0, true);
        inkStroke(cr, Rgba(0.35, 0.2, 0.02, 0.95), 2.5);
        cairo_arc(cr, rx * 1.38, -ry * 0.05, ry * 0.08, 0, 2 * M_PI);
        inkStroke(cr, Rgba(0.35, 0.2, 0.02, 0.8), 2.5);
        cairo_restore(cr);
    }
    softShadow(cr, w, h, 0, 6, 8, Rgba(0.1, 0.05, 0, 0.6), [&](cairo_t* c) { oval(c, 12); });
    oval(cr, 12);
    // Fills the whole larger oval with gold. The landscape then covers the inner one and leaves a
    // ring 12 wide.
    fillGold(cr, cy - ry - 12, cy + ry + 12);
    cairo_save(cr);
    oval(cr, 0);
    cairo_clip(cr);
    // 0.15 shows the lower 85% of the background, more sky than the 67% on a plaque, to suit the
    // taller opening.
    landscape(cr, realm, cx - rx, cy - ry, rx * 2, ry * 2, 0.15);
    // Soft vignette inside the frame.
    cairo_pattern_t* v = cairo_pattern_create_radial(cx, cy, ry * 0.5, cx, cy, rx);
    // The shading is circular but the opening is wide, so it is strongest at the left and right
    // ends, 0.45, and reaches just about 0.16 at the top and bottom.
    addStop(v, 0, Rgba(0, 0, 0, 0));
    addStop(v, 1, Rgba(0.1, 0.05, 0, 0.45));
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    cairo_restore(cr);
    oval(cr, 0);
    inkStroke(cr, Rgba(0.3, 0.16, 0.02, 0.9), 2);
    oval(cr, 12);
    inkStroke(cr, Rgba(0.3, 0.16, 0.02, 0.9), 2);
    // Six out from the inner oval is the middle of the gold ring, so the gems sit centred on the
    // frame.
    roundGem(cr, cx, cy - ry - 6, 12, Rgba::hex(realmLook(realm).tint));
    roundGem(cr, cx, cy + ry + 6, 12, Rgba::hex(realmLook(realm).tint));
    return f.done();
}

}  // namespace

// The way into this file from outside, as the rest is in an unnamed namespace. The keys are the
// names that recipes are looked up by, and assigning to a key that is already there replaces its
// recipe.
void addMapRecipes(RecipeTable& t) {
    t["worldmap"] = worldmap;
    t["realmplaque"] = realmplaque;
    t["medallion"] = medallion;
    t["seal"] = seal;
    t["levelstone"] = levelstone;
    t["bossshield"] = bossshield;
    t["levelwindow"] = levelwindow;
    t["topbar"] = topbar;
    t["topdecor"] = topdecor;
    t["cardpage"] = cardpage;
    t["cartouche"] = cartouche;
}

}  // namespace artgen
