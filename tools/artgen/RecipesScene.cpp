// Scenery and people: layered realm backgrounds and stylised character busts.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Recipes.hpp"

namespace artgen {

namespace {

// One realm's look, as plain data that background() reads while painting. realmOf() fills it by
// position from a braced list, so the field order is part of the contract: swapping two of the
// adjacent Rgba fields still compiles but gives every realm the wrong colours.
struct Realm {
    Rgba skyTop, skyHorizon;
    Rgba farLand, nearLand, haze;
    Rgba ground;          // the front band (grass, water, lava, snow, sand, mire)
    // The three style names are matched as strings, and a misspelt one raises no error. An unknown
    // ridge is drawn as hills, an unknown flora draws nothing, and an unknown front becomes the
    // uneven solid ground used for grass.
    std::string ridge;    // hills | peaks | dunes | spires
    std::string flora;    // round | pine | dead | crystal | none
    std::string front;    // grass | water | lava | snow | sand | mire | void
    // Swaps the sun for stars and a spotted moon, and also darkens the clouds and vignette and
    // weakens the light at the top of each ridge.
    bool night = false;
    Rgba light;           // sun or moon colour
    // Fractions of the canvas width and height, so 0.75 on a 1920-wide picture puts the light at x
    // = 1440. Y runs downwards, so a small lightY is high in the sky.
    double lightX = 0.75, lightY = 0.22;
    // Amount of cloud: a larger value lowers the noise threshold in background(), and 0 skips the
    // cloud pass altogether.
    double clouds = 0.5;
};

// Looks up the palette and style names for a realm. A name that matches no branch ends in the
// forest entry, so a typo gives a forest and not a failure.
Realm realmOf(const std::string& name) {
    Realm r;
    auto H = Rgba::hex;
    if (name == "moon") {
        r = {H("#141a4a"), H("#5a4a9a"), H("#3a3a7a"), H("#1e2050"), H("#8a7ac0"), H("#24285a"), "hills", "pine", "water", true, H("#fff6d8"), 0.72, 0.2, 0.3};
    } else if (name == "sea") {
        r = {H("#4aa8ea"), H("#dff4ff"), H("#6fb8c8"), H("#3f8f6a"), H("#cfeef8"), H("#1f78b8"), "hills", "round", "water", false, H("#fffbe0"), 0.2, 0.18, 0.6};
    } else if (name == "fire") {
        r = {H("#2a0a12"), H("#ff8a3a"), H("#6a2a2a"), H("#2a1214"), H("#d0603a"), H("#ff6a1a"), "peaks", "dead", "lava", false, H("#ffd070"), 0.62, 0.45, 0.2};
    } else if (name == "ice") {
        r = {H("#7cc4f4"), H("#f2fbff"), H("#a8d4f0"), H("#d8eefa"), H("#eaf8ff"), H("#f4fbff"), "peaks", "crystal", "snow", false, H("#ffffff"), 0.3, 0.2, 0.5};
    } else if (name == "desert") {
        r = {H("#f0a850"), H("#fff0c0"), H("#e0a870"), H("#d89048"), H("#ffe6b0"), H("#eab66a"), "dunes", "none", "sand", false, H("#fff8e0"), 0.5, 0.25, 0.15};
    } else if (name == "swamp") {
        r = {H("#3a4a3a"), H("#a8b878"), H("#4a5a40"), H("#2a3a28"), H("#90a070"), H("#3a4a30"), "hills", "dead", "mire", false, H("#e8f0b0"), 0.35, 0.3, 0.6};
    } else if (name == "storm") {
        r = {H("#2a3040"), H("#7a8898"), H("#4a5468"), H("#282e3c"), H("#8090a0"), H("#303848"), "peaks", "pine", "water", false, H("#d0e0ff"), 0.8, 0.15, 0.9};
    } else if (name == "shadow") {
        r = {H("#120a1e"), H("#5a2a4a"), H("#3a1a3a"), H("#1a0e1e"), H("#6a3a5a"), H("#1e1024"), "spires", "dead", "mire", true, H("#ff8aa0"), 0.5, 0.3, 0.4};
    } else if (name == "void") {
        r = {H("#05040e"), H("#3a1a6a"), H("#24144a"), H("#0e0820"), H("#5a3a9a"), H("#140a28"), "spires", "crystal", "void", true, H("#c8a0ff"), 0.5, 0.28, 0.2};
    } else {  // forest
        r = {H("#5ab4f0"), H("#fdf6d0"), H("#7ab890"), H("#3f8a3a"), H("#d8f0e0"), H("#4a9a38"), "hills", "round", "grass", false, H("#fff8d8"), 0.78, 0.2, 0.5};
    }
    return r;
}

// Relative height of a ridge at x, where a larger result means higher ground; callers subtract it
// from 1 because y grows downwards. The same arguments must give the same height, since
// background() calls this again to clip snow and to plant trees on a ridge it has already drawn.
double ridgeHeight(const std::string& kind, double x, double scale, unsigned seed) {
    double u = x / scale;
    if (kind == "peaks") {
        double n = fbm(u, 0.5, 5, seed);
        // Folds the noise around 0.5 to make pointed crests: a noise value of 0.5 gives 1, while
        // 0.1 and 0.9 both give 0.2. The fold has a crease at its top, which smooth noise lacks.
        double sharp = 1 - std::fabs(valueNoise(u * 1.3, 3.3, seed + 9) * 2 - 1);
        return n * 0.55 + sharp * 0.45;
    }
    if (kind == "dunes") {
        return 0.5 + 0.35 * std::sin(u * 2.1 + fbm(u, 1.0, 3, seed) * 3) * (0.6 + 0.4 * fbm(u * 0.5, 2.0, 2, seed + 3));
    }
    if (kind == "spires") {
        double n = fbm(u, 0.5, 4, seed);
        // The sixth power flattens all but the highest noise, leaving thin isolated towers: 0.9
        // becomes about 0.53 but 0.5 only about 0.016. The weights below add up to 1.5, so with
        // strong noise the result can pass 1 and the ridge then rises above the caller's top line.
        double sp = std::pow(valueNoise(u * 3.0, 1.7, seed + 5), 6.0);
        return n * 0.6 + sp * 0.9;
    }
    return fbm(u, 0.5, 4, seed);
}

// Draws one plant with its foot at (x, base), growing up to roughly size pixels. The generator
// belongs to the caller and is advanced by a different amount per flora: a round tree makes 15
// range() calls, a dead one 30, a pine or crystal none. Changing those counts moves all plants
// placed afterwards.
void drawTree(cairo_t* cr, const std::string& flora, double x, double base, double size, const Rgba& col, Rng& rng) {
    if (flora == "pine") {
        cairo_rectangle(cr, x - size * 0.04, base - size * 0.2, size * 0.08, size * 0.2);
        setColor(cr, col.darker(0.5));
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {
            // Tiers go from bottom to top, each narrower and painted over the one below. The
            // lowest starts at 0.15 of size while the trunk reaches 0.2, so they overlap without a
            // gap; the top tier's tip lands at 0.15 + 0.5 + 0.42 = 1.07 of size.
            double y0 = base - size * (0.15 + i * 0.25), w = size * (0.34 - i * 0.08);
            cairo_move_to(cr, x - w, y0);
            cairo_line_to(cr, x, y0 - size * 0.42);
            cairo_line_to(cr, x + w, y0);
            cairo_close_path(cr);
            setColor(cr, col.lighter(i * 0.05));
            cairo_fill(cr);
        }
    } else if (flora == "round") {
        cairo_rectangle(cr, x - size * 0.05, base - size * 0.45, size * 0.1, size * 0.45);
        setColor(cr, Rgba::hex("#5a3a20").mix(col, 0.2));
        cairo_fill(cr);
        for (int i = 0; i < 5; ++i) {
            double bx = x + rng.range(-0.22, 0.22) * size, by = base - size * rng.range(0.55, 0.85), br = size * rng.range(0.18, 0.28);
            cairo_arc(cr, bx, by, br, 0, 2 * M_PI);
            fillRadial(cr, bx - br * 0.3, by - br * 0.4, 0, bx, by, br, {{0, col.lighter(0.3)}, {1, col.darker(0.15)}});
        }
    } else if (flora == "dead") {
        setColor(cr, col.darker(0.4));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // A std::function is used because the lambda has to call itself by name. Each call strokes
        // one limb and then splits in two until depth reaches 0, so a start depth of 4 gives 1 + 2
        // + 4 + 8 + 16 = 31 strokes. One more level would about double the work.
        std::function<void(double, double, double, double, int)> branch = [&](double bx, double by, double ang, double len, int depth) {
            double ex = bx + std::cos(ang) * len, ey = by + std::sin(ang) * len;
            // Limbs thin out with their length, but never below one pixel, so the smallest twigs
            // stay visible.
            cairo_set_line_width(cr, std::max(1.0, len * 0.12));
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, ex, ey);
            cairo_stroke(cr);
            if (depth > 0) {
                branch(ex, ey, ang - rng.range(0.3, 0.7), len * 0.7, depth - 1);
                branch(ex, ey, ang + rng.range(0.3, 0.7), len * 0.65, depth - 1);
            }
        };
        // An angle of -90 degrees points up because y grows downwards. Following the longer child
        // each time, the limbs add up to about 0.97 of size.
        branch(x, base, -M_PI / 2, size * 0.35, 4);
    } else if (flora == "crystal") {
        for (int i = 0; i < 3; ++i) {
            double cxp = x + (i - 1) * size * 0.12, hgt = size * (i == 1 ? 0.8 : 0.5), wd = size * 0.09;
            // The left shard leans left, the right one right, and the taller middle one has a lean
            // of 0 and stands upright.
            double lean = (i - 1) * 0.25;
            cairo_move_to(cr, cxp - wd, base);
            cairo_line_to(cr, cxp - wd + lean * hgt * 0.3, base - hgt * 0.8);
            cairo_line_to(cr, cxp + lean * hgt * 0.4, base - hgt);
            cairo_line_to(cr, cxp + wd + lean * hgt * 0.3, base - hgt * 0.8);
            cairo_line_to(cr, cxp + wd, base);
            cairo_close_path(cr);
            fillLinear(cr, cxp - wd, 0, cxp + wd, 0, {{0, col.lighter(0.5)}, {0.5, col}, {1, col.darker(0.3)}});
        }
    }
}

// background: w h realm seed — sky, light, far-to-near ridges, flora, front band, vignette.
Picture background(const Params& p) {
    int w = p.integer("w", 1920), h = p.integer("h", 1200);
    std::string realmName = p.str("realm", "forest");
    Realm rl = realmOf(realmName);
    if (p.has("sky")) rl.skyTop = p.color("sky", rl.skyTop);
    if (p.has("horizon")) rl.skyHorizon = p.color("horizon", rl.skyHorizon);
    // Each feature adds its own offset to this seed, so the same parameters repeat the same
    // picture and drawing more stars does not move the trees.
    unsigned seed = static_cast<unsigned>(p.integer("seed", 1));
    double horizon = p.num("horizon", 0.58) * h;
    cairo_surface_t* s = newSurface(w, h);
    cairo_t* cr = cairo_create(s);
    // Sky.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, horizon);
    addStop(sky, 0, rl.skyTop);
    // The gradient ends at the horizon, and cairo extends its last colour below that, so the paint
    // call fills the whole canvas.
    addStop(sky, 1, rl.skyHorizon);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    // Sun or moon glow.
    double lx = rl.lightX * w, ly = rl.lightY * h;
    cairo_pattern_t* glow = cairo_pattern_create_radial(lx, ly, 0, lx, ly, h * 0.6);
    addStop(glow, 0, rl.light.withAlpha(0.75));
    addStop(glow, 0.15, rl.light.withAlpha(0.35));
    addStop(glow, 1, rl.light.withAlpha(0));
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    if (rl.night) {
        Rng rng(seed + 77);
        for (int i = 0; i < 260; ++i) {
            // Stars stop at 90% of the way down to the horizon. They are drawn before the moon so
            // that its disc hides the ones behind it.
            double x = rng.next() * w, y = rng.next() * horizon * 0.9, r = rng.range(0.6, 2.2);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            setColor(cr, Rgba(1, 1, 0.95, rng.range(0.3, 0.9)));
            cairo_fill(cr);
        }
        cairo_arc(cr, lx, ly, h * 0.07, 0, 2 * M_PI);
        setColor(cr, rl.light);
        cairo_fill(cr);
        cairo_arc(cr, lx - h * 0.015, ly - h * 0.01, h * 0.012, 0, 2 * M_PI);
        // Cairo joins this arc to the previous one with a straight line, but the fill closes the
        // path back along that same line, so no extra area is filled between the two spots.
        cairo_arc(cr, lx + h * 0.025, ly + h * 0.02, h * 0.009, 0, 2 * M_PI);
        setColor(cr, rl.light.darker(0.12));
        cairo_fill(cr);
    } else {
        cairo_arc(cr, lx, ly, h * 0.05, 0, 2 * M_PI);
        setColor(cr, rl.light.withAlpha(0.9));
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    // Clouds: soft fractal noise above the horizon.
    if (rl.clouds > 0) {
        // The clouds are blended straight into the pixel memory, so cairo must first finish any
        // pending drawing. The matching mark_dirty call after the loop tells cairo that the pixels
        // changed behind its back; both are needed around direct access.
        cairo_surface_flush(s);
        unsigned char* d = cairo_image_surface_get_data(s);
        int stride = cairo_image_surface_get_stride(s);
        Rgba cc = rl.night ? rl.haze.darker(0.3) : rl.skyHorizon.lighter(0.6);
        for (int y = 0; y < static_cast<int>(horizon); ++y) {
            double fade = 1 - y / horizon;
            for (int x = 0; x < w; ++x) {
                // The noise is sampled three times more finely down than across, which stretches
                // the clouds into wide, flat banks.
                double n = fbm(x / 420.0, y / 140.0, 5, seed + 3);
                // Noise above a threshold becomes opacity, weaker towards the horizon and at most
                // 0.8. With clouds at 0.5 the threshold is 0.545, so noise of 0.645 gives 0.3,
                // which at the very top of the sky becomes 0.3 * 1 * 0.8 = 0.24.
                double a = std::clamp((n - (0.62 - rl.clouds * 0.15)) * 3.0, 0.0, 1.0) * (0.35 + 0.65 * fade) * 0.8;
                if (a <= 0) continue;
                // Four bytes per pixel, written in blue, green, red order. The fourth byte is left
                // alone, so the alpha from the sky paint stays as it was. Rows are stepped by
                // stride and not by w * 4, because cairo may pad them.
                unsigned char* px = d + static_cast<std::size_t>(y) * stride + x * 4;
                px[0] = static_cast<unsigned char>(px[0] * (1 - a) + cc.b * 255 * a);
                px[1] = static_cast<unsigned char>(px[1] * (1 - a) + cc.g * 255 * a);
                px[2] = static_cast<unsigned char>(px[2] * (1 - a) + cc.r * 255 * a);
            }
        }
        cairo_surface_mark_dirty(s);
    }
    cr = cairo_create(s);
    // Ridges from far to near.
    const int layers = 4;
    // One generator serves both planted layers in turn, so changing the number or kind of trees on
    // layer 2 also moves those on layer 3.
    Rng rng(seed + 5);
    for (int L = 0; L < layers; ++L) {
        double t = L / double(layers - 1);  // 0 far .. 1 near
        // Far layers are tinted by the haze, and the second mix moves the colour towards nearLand
        // as t goes 0, 1/3, 2/3, 1.
        Rgba col = rl.haze.mix(rl.farLand, 0.45 + 0.2 * t).mix(rl.nearLand, t);
        // Nearer layers start lower, vary less in height and have narrower features. For hills at
        // the default size, layer 0 has top 456, amp 192 and scale 672, and layer 3 has 636, 102
        // and 384. Peaks and spires are lifted and stretched by about half as much again.
        double top = horizon - h * (0.2 - 0.05 * L) * (rl.ridge == "peaks" || rl.ridge == "spires" ? 1.5 : 1.0);
        double amp = h * (0.16 - 0.025 * L) * (rl.ridge == "peaks" || rl.ridge == "spires" ? 1.6 : 1.0);
        double scale = w * (0.35 - 0.05 * L);
        cairo_move_to(cr, 0, h);
        for (int x = 0; x <= w; x += 4) {
            // The shift of 1000 per layer and the changed seed make each ridge sample a different
            // piece of noise, so the outlines do not echo each other. This expression is repeated
            // for the snow clip and the tree feet; all three must change together or snow and
            // trees will come off the ridge.
            double y = top + (L * h * 0.06) + amp * (1 - ridgeHeight(rl.ridge, x + L * 1000.0, scale, seed + L * 17));
            cairo_line_to(cr, x, y);
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        fillLinear(cr, 0, top, 0, horizon + h * 0.2, {{0, col.lighter(rl.night ? 0.05 : 0.1)}, {1, col.darker(0.15)}});
        // Snow caps on the far peaks of the icy and stormy realms.
        if ((rl.ridge == "peaks") && L < 2 && (realmName == "ice" || realmName == "storm")) {
            // A cairo clip can only be narrowed, so save and restore are what remove it before the
            // next layer is drawn.
            cairo_save(cr);
            cairo_move_to(cr, 0, h);
            for (int x = 0; x <= w; x += 4) {
                double y = top + (L * h * 0.06) + amp * (1 - ridgeHeight(rl.ridge, x + L * 1000.0, scale, seed + L * 17));
                cairo_line_to(cr, x, y);
            }
            cairo_line_to(cr, w, h);
            cairo_close_path(cr);
            cairo_clip(cr);
            // Snow is a flat white band cut to the ridge outline. On layer 0 it reaches ground
            // whose height value is above 0.65; layer 1 is drawn h * 0.06 lower while the band is
            // not, so at the default size only heights above about 0.93 get snow.
            cairo_rectangle(cr, 0, 0, w, top + amp * 0.35);
            setColor(cr, Rgba(1, 1, 1, 0.6));
            cairo_fill(cr);
            cairo_restore(cr);
        }
        // Flora on the two nearest ridges.
        if (rl.flora != "none" && L >= 2) {
            int count = L == 2 ? 26 : 14;
            double size = h * (L == 2 ? 0.09 : 0.16);
            Rgba fc = rl.flora == "crystal" ? (realmName == "void" ? Rgba::hex("#9a5aff") : Rgba::hex("#bfe8ff"))
                                            : col.darker(0.25).mix(rl.nearLand, 0.3);
            for (int i = 0; i < count; ++i) {
                double x = rng.next() * w;
                // The added tenth of size sinks the foot below the ridge line, so that on a slope
                // the trunk does not seem to hover.
                double y = top + (L * h * 0.06) + amp * (1 - ridgeHeight(rl.ridge, x + L * 1000.0, scale, seed + L * 17)) + size * 0.1;
                drawTree(cr, rl.flora, x, y, size * rng.range(0.7, 1.2), fc, rng);
            }
        }
    }
    // Front band.
    double fy = h * 0.86;
    if (rl.front == "water" || rl.front == "lava" || rl.front == "void") {
        cairo_rectangle(cr, 0, fy, w, h - fy);
        fillLinear(cr, 0, fy, 0, h,
                   {{0, rl.ground.lighter(rl.front == "lava" ? 0.2 : 0.15)}, {1, rl.ground.darker(0.35)}});
        Rng wr(seed + 21);
        for (int i = 0; i < 140; ++i) {
            // The power pulls the streaks towards the far edge: a draw of 0.5 lands about 0.33 of
            // the way down. The length factor runs from 0.5 there to 1.5 at the bottom of the
            // picture, which gives the flat surface its perspective.
            double y = fy + std::pow(wr.next(), 1.6) * (h - fy), x = wr.next() * w, len = wr.range(20, 120) * (0.5 + (y - fy) / (h - fy));
            setColor(cr, rl.front == "lava" ? Rgba::hex("#ffe070").withAlpha(wr.range(0.3, 0.8)) : Rgba(1, 1, 1, wr.range(0.15, 0.45)));
            cairo_set_line_width(cr, wr.range(1.5, 3.5));
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + len, y);
            cairo_stroke(cr);
        }
    } else {
        cairo_move_to(cr, 0, h);
        // Grass, snow, sand and mire all share this gently uneven edge and differ only in the
        // ground colour.
        for (int x = 0; x <= w; x += 8) cairo_line_to(cr, x, fy + h * 0.03 * (fbm(x / 300.0, 9.0, 3, seed + 40) - 0.5));
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        fillLinear(cr, 0, fy, 0, h, {{0, rl.ground.lighter(0.1)}, {1, rl.ground.darker(0.3)}});
    }
    // Vignette.
    cairo_pattern_t* v = cairo_pattern_create_radial(w / 2.0, h * 0.45, h * 0.35, w / 2.0, h * 0.5, h * 1.05);
    // Clear out to a radius of 420 pixels at the default height, then darkening up to 1260. The
    // corners of the default canvas are about 1132 from the outer circle's centre, so they stop
    // short of the full darkness.
    addStop(v, 0, Rgba(0, 0, 0, 0));
    addStop(v, 1, Rgba(0, 0, 0, rl.night ? 0.5 : 0.32));
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    cairo_destroy(cr);
    return pictureOf(s);
}

// bust: w h skin hair hairStyle(short|long|bun|wild|bald) outfit accent eyes
//       headwear(none|crown|hood|horns|hat|helmet) ears(round|pointed) beard(0/1) mood(smile|stern|smug)
Picture bust(const Params& p) {
    int w = p.integer("w", 400), h = p.integer("h", 480);
    Rgba skin = p.color("skin", Rgba::hex("#f2c9a0"));
    Rgba hair = p.color("hair", Rgba::hex("#6a3a1a"));
    Rgba outfit = p.color("outfit", Rgba::hex("#2a5aa8"));
    Rgba accent = p.color("accent", Rgba::hex("#e8c048"));
    Rgba eyes = p.color("eyes", Rgba::hex("#3a7a3a"));
    std::string hairStyle = p.str("hairStyle", "short"), headwear = p.str("headwear", "none");
    std::string ears = p.str("ears", "round"), mood = p.str("mood", "smile");
    bool beard = p.flag("beard", false);
    cairo_surface_t* s = newSurface(w, h);
    cairo_t* cr = cairo_create(s);
    // All coordinates below are in a 400 by 480 design space, scaled evenly to fit. Spare width is
    // split between the sides and spare height is left above, so the shoulders always meet the
    // bottom edge: an 800 by 480 canvas gives u = 1 and a shift of (200, 0), and 400 by 960 gives
    // (0, 480).
    double u = std::min(w / 400.0, h / 480.0);
    cairo_translate(cr, (w - 400 * u) / 2, h - 480 * u);
    cairo_scale(cr, u, u);
    const double line = 4;
    // Strokes the path that is still current and, like any cairo stroke, uses it up. It must
    // therefore follow a fill that keeps the path; after a plain cairo_fill it would draw nothing.
    auto outline = [&](const Rgba& fill) {
        setColor(cr, fill.darker(0.65));
        cairo_set_line_width(cr, line);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    };
    // The final true keeps the path so that outline() can follow. The gradient points are absolute
    // design coordinates, not relative to the shape, so they have to be moved along with it.
    auto fillShaded = [&](const Rgba& c, double x0, double y0, double x1, double y1) {
        fillLinear(cr, x0, y0, x1, y1, {{0, c.lighter(0.25)}, {1, c.darker(0.25)}}, true);
    };
    const double hx = 200, hy = 200;  // head centre
    // Long hair falls behind the shoulders.
    if (hairStyle == "long") {
        cairo_move_to(cr, hx - 115, hy - 20);
        cairo_curve_to(cr, hx - 150, hy + 120, hx - 140, hy + 220, hx - 100, hy + 250);
        cairo_line_to(cr, hx + 100, hy + 250);
        cairo_curve_to(cr, hx + 140, hy + 220, hx + 150, hy + 120, hx + 115, hy - 20);
        cairo_close_path(cr);
        fillShaded(hair, 0, hy - 100, 0, hy + 250);
        outline(hair);
    }
    // Shoulders and robe.
    cairo_move_to(cr, 20, 480);
    cairo_curve_to(cr, 20, 380, 70, 335, 150, 320);
    cairo_line_to(cr, 250, 320);
    cairo_curve_to(cr, 330, 335, 380, 380, 380, 480);
    cairo_close_path(cr);
    fillShaded(outfit, 0, 320, 0, 480);
    outline(outfit);
    // Collar and trim.
    cairo_move_to(cr, 150, 322);
    cairo_line_to(cr, 200, 400);
    cairo_line_to(cr, 250, 322);
    cairo_set_line_width(cr, 14);
    setColor(cr, accent);
    cairo_stroke(cr);
    cairo_arc(cr, 200, 405, 14, 0, 2 * M_PI);
    fillShaded(accent, 0, 390, 0, 420);
    outline(accent);
    // Neck.
    cairo_rectangle(cr, hx - 28, hy + 80, 56, 60);
    fillShaded(skin.darker(0.12), 0, hy + 80, 0, hy + 140);
    // The neck gets no outline, so the path that fillShaded kept is dropped here; otherwise it
    // would be filled and stroked again with the first ear.
    cairo_new_path(cr);
    // Ears.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_sub_path(cr);
        if (ears == "pointed") {
            cairo_move_to(cr, hx + side * 88, hy - 5);
            cairo_line_to(cr, hx + side * 150, hy - 55);
            cairo_line_to(cr, hx + side * 95, hy + 35);
            cairo_close_path(cr);
        } else {
            cairo_save(cr);
            cairo_translate(cr, hx + side * 92, hy + 10);
            cairo_scale(cr, 0.6, 1);
            cairo_arc(cr, 0, 0, 28, 0, 2 * M_PI);
            // Restoring before the stroke keeps the squashed ellipse in the path but returns the
            // pen to an even width. The head, eyes and hat brim use the same trick.
            cairo_restore(cr);
        }
        fillShaded(skin, 0, hy - 50, 0, hy + 40);
        outline(skin);
    }
    // Head.
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_scale(cr, 0.92, 1.05);
    cairo_arc(cr, 0, 0, 100, 0, 2 * M_PI);
    cairo_restore(cr);
    fillRadial(cr, hx - 30, hy - 40, 10, hx, hy, 120, {{0, skin.lighter(0.2)}, {1, skin.darker(0.18)}}, true);
    outline(skin);
    // Cheeks.
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, hx + side * 55, hy + 40, 24, 0, 2 * M_PI);
        fillRadial(cr, hx + side * 55, hy + 40, 24,
                   {{0, Rgba::hex("#ff7a7a").withAlpha(0.45)}, {1, Rgba::hex("#ff7a7a").withAlpha(0)}});
    }
    // Eyes.
    for (int side = -1; side <= 1; side += 2) {
        double ex = hx + side * 38, ey = hy + 5;
        cairo_save(cr);
        cairo_translate(cr, ex, ey);
        cairo_scale(cr, 1, 1.25);
        cairo_arc(cr, 0, 0, 19, 0, 2 * M_PI);
        cairo_restore(cr);
        setColor(cr, Rgba(1, 1, 1));
        // The path is preserved because outline() strokes it next.
        cairo_fill_preserve(cr);
        outline(skin);
        cairo_arc(cr, ex + side * 2, ey + 3, 13, 0, 2 * M_PI);
        fillRadial(cr, ex, ey, 2, ex, ey + 3, 13, {{0, eyes.lighter(0.4)}, {1, eyes.darker(0.3)}});
        cairo_arc(cr, ex + side * 2, ey + 4, 6, 0, 2 * M_PI);
        setColor(cr, Rgba(0.05, 0.03, 0.05));
        cairo_fill(cr);
        // The glint sits up and to the left in both eyes, unlike the iris, which shifts with side,
        // so both seem lit from the same direction.
        cairo_arc(cr, ex - 4, ey - 4, 4.5, 0, 2 * M_PI);
        setColor(cr, Rgba(1, 1, 1, 0.95));
        cairo_fill(cr);
        // Brows.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        double tilt = mood == "stern" ? 10 : (mood == "smug" ? -4 : -2);
        cairo_move_to(cr, ex - side * 20, ey - 30 + (side < 0 ? tilt : 0) * 0 - tilt * 0.5);
        cairo_line_to(cr, ex + side * 18, ey - 32 + tilt * 0.5 * (mood == "stern" ? 1 : -1));
        setColor(cr, hair.darker(0.3));
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    }
    // Nose and mouth.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, hx - 4, hy + 30);
    cairo_curve_to(cr, hx + 2, hy + 40, hx + 6, hy + 42, hx, hy + 45);
    setColor(cr, skin.darker(0.4));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    if (mood == "stern") {
        cairo_move_to(cr, hx - 20, hy + 68);
        // Y grows downwards, so control points above the ends, 63 against 68, turn the corners of
        // the mouth down. The smile has them below, 78 against 60, and smug raises only the right
        // end.
        cairo_curve_to(cr, hx - 5, hy + 63, hx + 5, hy + 63, hx + 20, hy + 68);
    } else if (mood == "smug") {
        cairo_move_to(cr, hx - 20, hy + 64);
        cairo_curve_to(cr, hx - 5, hy + 72, hx + 10, hy + 70, hx + 24, hy + 58);
    } else {
        cairo_move_to(cr, hx - 24, hy + 60);
        cairo_curve_to(cr, hx - 10, hy + 78, hx + 10, hy + 78, hx + 24, hy + 60);
    }
    setColor(cr, Rgba::hex("#8a2a2a"));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    if (beard) {
        cairo_move_to(cr, hx - 85, hy + 20);
        cairo_curve_to(cr, hx - 80, hy + 120, hx - 30, hy + 170, hx, hy + 175);
        cairo_curve_to(cr, hx + 30, hy + 170, hx + 80, hy + 120, hx + 85, hy + 20);
        // The beard's upper edge dips to hy + 85 in the middle, below the lowest point of the
        // smile at about hy + 74, so the mouth painted earlier stays visible.
        cairo_curve_to(cr, hx + 60, hy + 60, hx + 30, hy + 85, hx, hy + 85);
        cairo_curve_to(cr, hx - 30, hy + 85, hx - 60, hy + 60, hx - 85, hy + 20);
        cairo_close_path(cr);
        fillShaded(hair, 0, hy + 20, 0, hy + 175);
        outline(hair);
    }
    // Hair on top.
    if (hairStyle != "bald" && headwear != "hood" && headwear != "helmet") {
        cairo_move_to(cr, hx - 100, hy + 10);
        if (hairStyle == "wild") {
            for (int i = 0; i <= 8; ++i) {
                // Nine points sweep from left to right over the top of the head. The odd ones
                // reach out to 142 and the even ones to 112, making four spikes between the two
                // ends.
                double a = M_PI + i * M_PI / 8;
                double r1 = 112 + (i % 2 ? 30 : 0);
                cairo_line_to(cr, hx + r1 * std::cos(a), hy - 15 + r1 * std::sin(a));
            }
        } else {
            cairo_curve_to(cr, hx - 115, hy - 120, hx + 115, hy - 120, hx + 100, hy + 10);
        }
        // Both styles end at the right temple; these two curves return along the fringe to the
        // starting point and leave the forehead bare.
        cairo_curve_to(cr, hx + 70, hy - 45, hx + 20, hy - 65, hx - 10, hy - 55);
        cairo_curve_to(cr, hx - 40, hy - 45, hx - 80, hy - 40, hx - 100, hy + 10);
        cairo_close_path(cr);
        fillShaded(hair, 0, hy - 120, 0, hy);
        outline(hair);
        if (hairStyle == "bun") {
            // The top hair peaks at about hy - 88, which is where the lower edge of this circle
            // lies, so the bun rests on it.
            cairo_arc(cr, hx, hy - 120, 32, 0, 2 * M_PI);
            fillShaded(hair, 0, hy - 150, 0, hy - 90);
            outline(hair);
        }
        // Shine.
        cairo_move_to(cr, hx - 60, hy - 70);
        cairo_curve_to(cr, hx - 30, hy - 95, hx + 10, hy - 98, hx + 40, hy - 85);
        setColor(cr, Rgba(1, 1, 1, 0.3));
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    }
    // Headwear.
    if (headwear == "crown") {
        cairo_move_to(cr, hx - 70, hy - 80);
        cairo_line_to(cr, hx - 78, hy - 140);
        cairo_line_to(cr, hx - 40, hy - 105);
        cairo_line_to(cr, hx, hy - 155);
        cairo_line_to(cr, hx + 40, hy - 105);
        cairo_line_to(cr, hx + 78, hy - 140);
        cairo_line_to(cr, hx + 70, hy - 80);
        cairo_close_path(cr);
        fillGold(cr, hy - 155, hy - 80, 0, true);
        outline(Rgba::hex("#c09030"));
        cairo_arc(cr, hx, hy - 100, 9, 0, 2 * M_PI);
        setColor(cr, Rgba::hex("#d0203a"));
        cairo_fill(cr);
    } else if (headwear == "hood" || headwear == "helmet") {
        Rgba hc = headwear == "hood" ? outfit.darker(0.15) : Rgba::hex("#9aa4b4");
        cairo_new_path(cr);
        cairo_move_to(cr, hx - 120, hy + 110);
        cairo_curve_to(cr, hx - 150, hy - 60, hx - 80, hy - 150, hx, hy - 150);
        cairo_curve_to(cr, hx + 80, hy - 150, hx + 150, hy - 60, hx + 120, hy + 110);
        // The outline turns back here along an inner edge, making an open arch and not a solid
        // shape. The face is already painted, so a solid fill would cover it.
        cairo_line_to(cr, hx + 95, hy + 60);
        cairo_curve_to(cr, hx + 110, hy - 60, hx + 60, hy - 95, hx, hy - 95);
        cairo_curve_to(cr, hx - 60, hy - 95, hx - 110, hy - 60, hx - 95, hy + 60);
        cairo_close_path(cr);
        fillShaded(hc, 0, hy - 150, 0, hy + 110);
        outline(hc);
    } else if (headwear == "horns") {
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, hx + side * 55, hy - 80);
            cairo_curve_to(cr, hx + side * 90, hy - 150, hx + side * 150, hy - 150, hx + side * 165, hy - 190);
            cairo_curve_to(cr, hx + side * 140, hy - 120, hx + side * 110, hy - 95, hx + side * 85, hy - 60);
            cairo_close_path(cr);
            fillShaded(Rgba::hex("#e8dcc0"), 0, hy - 190, 0, hy - 60);
            outline(Rgba::hex("#a89070"));
        }
    } else if (headwear == "hat") {
        cairo_save(cr);
        cairo_translate(cr, hx, hy - 75);
        cairo_scale(cr, 1, 0.28);
        cairo_arc(cr, 0, 0, 150, 0, 2 * M_PI);
        cairo_restore(cr);
        fillShaded(outfit, 0, hy - 120, 0, hy - 40);
        outline(outfit);
        cairo_move_to(cr, hx - 80, hy - 85);
        cairo_curve_to(cr, hx - 40, hy - 170, hx + 10, hy - 250, hx + 90, hy - 260);
        cairo_curve_to(cr, hx + 40, hy - 210, hx + 60, hy - 150, hx + 80, hy - 85);
        cairo_close_path(cr);
        fillShaded(outfit, 0, hy - 260, 0, hy - 85);
        outline(outfit);
        // The brim goes down first, then the cone, and this band hides the seam where they meet.
        cairo_rectangle(cr, hx - 78, hy - 100, 156, 16);
        setColor(cr, accent);
        cairo_fill(cr);
        star(cr, hx + 30, hy - 160, 16, 7, 5, 0.2);
        setColor(cr, accent);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    // Rim light down the left side of the silhouette.
    return pictureOf(s);
}

}  // namespace

// The recipes have internal linkage, so this table is the way other code reaches them. The keys
// are the names callers look up, and an entry already stored under either name is replaced.
void addSceneRecipes(RecipeTable& t) {
    t["background"] = background;
    t["bust"] = bust;
}

}  // namespace artgen
