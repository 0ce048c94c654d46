// Renders atlas regions (or loose PNGs) labelled on a sheet.
//   glimmer-contact-sheet <output.png> <file.atlas | folder>...
//   glimmer-contact-sheet --fonts <output.png> <file.fnt>...
// Nine-patch regions are shown twice: as stored, and stretched to a wider, taller box using their
// splits, so a wrong split shows at a glance.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One picture to show: a rectangle on a page surface that it borrows from Source::pages. For a
// loose PNG the rectangle is the whole image at 0, 0. The split holds the left, right, top and
// bottom widths in that order, as drawNine reads them, and counts only when hasSplit is set.
struct Region {
    std::string name;
    cairo_surface_t* page = nullptr;
    int x = 0, y = 0, w = 0, h = 0;
    bool hasSplit = false;
    int split[4] = {0, 0, 0, 0};
};

// Owns the surfaces in pages. Several regions can point at one page, so main destroys them through
// this list once the sheet is written, not through the regions.
struct Source {
    std::string title;
    std::vector<Region> regions;
    std::vector<cairo_surface_t*> pages;
};

// Turns commas into spaces so that "10, 12,8" and "10 12 8" read alike. On false, out may already
// hold the numbers before the bad one, so use it only after true.
bool readInts(const std::string& v, int* out, int n) {
    std::string t = v;
    std::replace(t.begin(), t.end(), ',', ' ');
    std::istringstream in(t);
    for (int i = 0; i < n; ++i)
        if (!(in >> out[i])) return false;
    return true;
}

// Works as a small state machine: at the start or after a blank line the next line names a page
// image; then an unindented line without a colon opens a region, and lines with a colon fill it
// in. Fails when the file or one of its pages cannot be read.
bool loadAtlas(const fs::path& file, Source& src) {
    std::ifstream in(file);
    if (!in) return false;
    src.title = file.filename().string();
    std::string line;
    cairo_surface_t* page = nullptr;
    Region* current = nullptr;
    bool expectPage = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            expectPage = true;
            current = nullptr;
            continue;
        }
        if (expectPage) {
            page = cairo_image_surface_create_from_png((file.parent_path() / line).string().c_str());
            if (cairo_surface_status(page) != CAIRO_STATUS_SUCCESS) {
                std::fprintf(stderr, "glimmer-contact-sheet: cannot read page %s\n", line.c_str());
                return false;
            }
            src.pages.push_back(page);
            expectPage = false;
            continue;
        }
        auto colon = line.find(':');
        if (line[0] != ' ' && colon == std::string::npos) {
            src.regions.push_back(Region{});
            current = &src.regions.back();
            current->name = line;
            current->page = page;
            continue;
        }
        // Drops the page's own settings, which come before its first region and so find current
        // null. Without this test a page's "size" line would be written through a null pointer.
        if (!current || colon == std::string::npos) continue;
        std::string key = line.substr(0, colon), value = line.substr(colon + 1);
        key.erase(0, key.find_first_not_of(' '));
        int v[4];
        if (key == "xy" && readInts(value, v, 2)) {
            current->x = v[0];
            current->y = v[1];
        } else if (key == "size" && readInts(value, v, 2)) {
            current->w = v[0];
            current->h = v[1];
        } else if (key == "split" && readInts(value, v, 4)) {
            current->hasSplit = true;
            std::copy(v, v + 4, current->split);
        }
    }
    return true;
}

bool loadFolder(const fs::path& dir, Source& src) {
    src.title = dir.filename().string() + "/";
    std::vector<fs::path> files;
    for (auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".png") files.push_back(e.path());
    // Directory iteration has no set order; sorting lets the same folder give the same sheet each
    // time.
    std::sort(files.begin(), files.end());
    for (auto& f : files) {
        cairo_surface_t* s = cairo_image_surface_create_from_png(f.string().c_str());
        // Unlike a missing atlas page, a PNG that cannot be read is left out and the rest of the
        // folder is still shown.
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) continue;
        src.pages.push_back(s);
        Region r;
        r.name = fs::relative(f, dir).string();
        r.page = s;
        r.w = cairo_image_surface_get_width(s);
        r.h = cairo_image_surface_get_height(s);
        src.regions.push_back(r);
    }
    return true;
}

void checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // The clip cuts the last squares at the box's edge: a box 30 wide gets three columns, and the
    // third shows 6 of its 12 pixels.
    cairo_clip(cr);
    for (int j = 0; j * 12 < h; ++j)
        for (int i = 0; i * 12 < w; ++i) {
            double g = ((i + j) % 2) ? 0.36 : 0.44;
            cairo_set_source_rgb(cr, g, g, g + 0.02);
            cairo_rectangle(cr, x + i * 12, y + j * 12, 12, 12);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

// Draws the sub-rectangle (sx, sy, sw, sh) of the region into (dx, dy, dw, dh).
void blit(cairo_t* cr, const Region& r, double sx, double sy, double sw, double sh, double dx, double dy, double dw, double dh) {
    // Empty bands are normal, since a split of 0 gives drawNine a strip with no width or height.
    // Returning here also keeps the divisions below away from zero.
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    cairo_save(cr);
    cairo_rectangle(cr, dx, dy, dw, dh);
    cairo_clip(cr);
    cairo_translate(cr, dx, dy);
    cairo_scale(cr, dw / sw, dh / sh);
    // After the translate and scale one unit is one page pixel and the origin is the target's
    // corner, so moving the page back by the piece's position puts its first pixel there. The
    // filter belongs to the pattern this call makes, so it is set afterwards.
    cairo_set_source_surface(cr, r.page, -(r.x + sx), -(r.y + sy));
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Cuts source and target at matching borders and stretches what lies between, so the corners keep
// their size. A region 60 wide with left 10 and right 20 is cut at 0, 10, 40 and 60; drawn 108
// wide from 0 it lands at 0, 10, 88 and 108, and the middle grows from 30 to 78.
void drawNine(cairo_t* cr, const Region& r, double x, double y, double w, double h) {
    double L = r.split[0], R = r.split[1], T = r.split[2], B = r.split[3];
    double xs[4] = {0, L, r.w - R, static_cast<double>(r.w)};
    double ys[4] = {0, T, r.h - B, static_cast<double>(r.h)};
    double dxs[4] = {x, x + L, x + w - R, x + w};
    double dys[4] = {y, y + T, y + h - B, y + h};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            blit(cr, r, xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j], dxs[i], dys[j], dxs[i + 1] - dxs[i], dys[j + 1] - dys[j]);
}

struct FontChar {
    int x, y, w, h, xo, yo, adv;
};

// Looks for the key with a space before it and = after it, so the tail of a longer key does not
// match. In "char id=65 x=12" the key x is found at 10, and 10 + 1 + 2 is where 12 begins. A
// missing field reads as 0.
int fieldOf(const std::string& line, const std::string& key) {
    auto pos = line.find(" " + key + "=");
    return pos == std::string::npos ? 0 : std::atoi(line.c_str() + pos + key.size() + 2);
}

// The first byte tells how many bytes follow, and those add six bits each: C3 A9 gives 3, then 3 *
// 64 + 41 = 233, which is é. A sequence cut off by the end of the string yields what was read so
// far.
void appendUtf8(std::vector<unsigned>& out, const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        unsigned cp = c;
        int n = 0;
        if (c >= 0xF0) { cp = c & 7; n = 3; }
        else if (c >= 0xE0) { cp = c & 15; n = 2; }
        else if (c >= 0xC0) { cp = c & 31; n = 1; }
        ++i;
        for (int k = 0; k < n && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 63);
        out.push_back(cp);
    }
}

// Sets sample lines in each baked font (using only the .fnt metrics), dark on parchment.
int fontSheet(const std::string& output, int count, char** files) {
    const char* samples[] = {"The Glimmerfolds await, brave one!  0123456789",
                             "ÀÁÂÃÄÅ Æ Ç ÈÉÊË ÌÍÎÏ Ñ ÒÓÔÕÖ Ø ÙÚÛÜ Ý ß àáâãäå æ ç èéêë ìíîï ñ òóôõö ø ùúûü ÿ",
                             "ĀāĂăĄąĆćČčĎďĘęĚěĞğŁłŃńŇňŐőŒœŘřŚśŠšŤťŮůŰűŸŹźŻżŽž ¡¿ «» “quoted” ‘single’ – — … € ™"};
    struct Font { std::string name; int lineHeight; std::map<unsigned, FontChar> chars; cairo_surface_t* page; };
    std::vector<Font> fonts;
    double height = 20;
    for (int i = 0; i < count; ++i) {
        std::ifstream in(files[i]);
        Font f{fs::path(files[i]).stem().string(), 0, {}, nullptr};
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("common ", 0) == 0) f.lineHeight = fieldOf(line, "lineHeight");
            else if (line.rfind("page ", 0) == 0) {
                auto q = line.find("file=\"");
                std::string file = line.substr(q + 6, line.find('"', q + 6) - q - 6);
                f.page = cairo_image_surface_create_from_png((fs::path(files[i]).parent_path() / file).string().c_str());
            } else if (line.rfind("char ", 0) == 0) {
                f.chars[static_cast<unsigned>(fieldOf(line, "id"))] = {fieldOf(line, "x"), fieldOf(line, "y"), fieldOf(line, "width"),
                    fieldOf(line, "height"), fieldOf(line, "xoffset"), fieldOf(line, "yoffset"), fieldOf(line, "xadvance")};
            }
        }
        if (!f.page || cairo_surface_status(f.page) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "glimmer-contact-sheet: cannot read the page of %s\n", files[i]);
            return 1;
        }
        // Must match what the drawing loop adds per font: 34 for the title, three sample lines and
        // 26 after them. A line height of 50 takes 210 either way; a fourth sample would need this
        // changed too.
        height += 40 + 3 * f.lineHeight + 20;
        fonts.push_back(std::move(f));
    }
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2400, static_cast<int>(height));
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.96, 0.9, 0.76);
    cairo_paint(cr);
    double y = 20;
    int missingTotal = 0;
    for (Font& f : fonts) {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 18);
        cairo_set_source_rgb(cr, 0.5, 0.2, 0.1);
        cairo_move_to(cr, 20, y + 20);
        cairo_show_text(cr, f.name.c_str());
        y += 34;
        for (const char* sample : samples) {
            std::vector<unsigned> cps;
            appendUtf8(cps, sample);
            double x = 20;
            for (unsigned cp : cps) {
                auto it = f.chars.find(cp);
                // A character the font lacks is counted and takes no width; the total is printed
                // but does not change the exit code.
                if (it == f.chars.end()) {
                    ++missingTotal;
                    continue;
                }
                const FontChar& c = it->second;
                if (c.w > 0) {
                    cairo_save(cr);
                    cairo_set_source_rgb(cr, 0.16, 0.1, 0.06);
                    cairo_rectangle(cr, x + c.xo, y + c.yo, c.w, c.h);
                    cairo_clip(cr);
                    // Uses the page's alpha as a stencil for the ink colour. The offset brings the
                    // glyph's place on the page to the pen: at x 20 with xoffset 2 and page x 100
                    // the page is laid at -78, and the clip hides the other glyphs.
                    cairo_mask_surface(cr, f.page, x + c.xo - c.x, y + c.yo - c.y);
                    cairo_restore(cr);
                }
                x += c.adv;
            }
            y += f.lineHeight;
        }
        y += 26;
    }
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(sheet, output.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    if (missingTotal) std::fprintf(stderr, "glimmer-contact-sheet: %d sample characters missing\n", missingTotal);
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::string(argv[1]) == "--fonts") return fontSheet(argv[2], argc - 3, argv + 3);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output.png> <file.atlas | folder>...\n", argv[0]);
        return 2;
    }
    std::vector<Source> sources;
    for (int i = 2; i < argc; ++i) {
        Source s;
        fs::path p = argv[i];
        bool ok = fs::is_directory(p) ? loadFolder(p, s) : loadAtlas(p, s);
        if (!ok) {
            std::fprintf(stderr, "glimmer-contact-sheet: cannot read %s\n", argv[i]);
            return 1;
        }
        sources.push_back(std::move(s));
    }
    const double sheetW = 1800, cellMax = 260, gap = 18, label = 30;
    // Lay out cells in rows.
    struct Cell { const Region* r; double x, y, w, h, boxW; };
    std::vector<Cell> cells;
    std::vector<std::pair<std::string, double>> titles;
    double y = 10;
    for (const Source& s : sources) {
        titles.emplace_back(s.title, y);
        y += 44;
        double x = gap, rowH = 0;
        for (const Region& r : s.regions) {
            // Shrinks to fit 260 but does not enlarge: 520 x 130 becomes 260 x 65, and 100 x 50
            // stays. The minimum of 24 on the next line keeps tiny regions visible, at the cost of
            // their proportions.
            double sc = std::min(1.0, cellMax / std::max(r.w, r.h));
            double w = std::max(24.0, r.w * sc), h = std::max(24.0, r.h * sc);
            double boxW = std::max(w, 150.0);
            // Room for the stretched copy beside the stored one. The factors here, and the 1.5
            // below, must agree with those in the drawing loop. A split region 100 wide takes 150
            // + 180 + 18 = 348.
            if (r.hasSplit) boxW += std::max(w * 1.8, 120.0) + gap;
            if (x + boxW > sheetW - gap) {
                x = gap;
                y += rowH + label + gap;
                rowH = 0;
            }
            double hh = r.hasSplit ? std::max(h, h * 1.5) : h;
            // Keeps a pointer into sources, which must not change from here until the cells are
            // drawn.
            cells.push_back({&r, x, y, w, h, boxW});
            x += boxW + gap;
            rowH = std::max(rowH, hh);
        }
        y += rowH + label + gap * 2;
    }
    int H = static_cast<int>(std::min(32000.0, y + 10));
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(sheetW), H);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.16, 0.16, 0.2);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    for (auto& [t, ty] : titles) {
        cairo_set_font_size(cr, 26);
        cairo_set_source_rgb(cr, 1, 0.85, 0.4);
        cairo_move_to(cr, gap, ty + 30);
        cairo_show_text(cr, t.c_str());
    }
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    for (const Cell& c : cells) {
        const Region& r = *c.r;
        checker(cr, c.x, c.y, c.w, c.h);
        blit(cr, r, 0, 0, r.w, r.h, c.x, c.y, c.w, c.h);
        double lx = c.x;
        if (r.hasSplit) {
            double sx = c.x + c.w + gap, sw = std::max(c.w * 1.8, 120.0), shh = c.h * 1.5;
            checker(cr, sx, c.y, sw, shh);
            // One region pixel takes this many sheet pixels across, as in the stored copy, so the
            // side borders look equally thick in both. At half size a box 468 wide is handed to
            // drawNine as 936 region units and scaled back down.
            double sc = c.w / r.w;
            cairo_save(cr);
            cairo_translate(cr, sx, c.y);
            cairo_scale(cr, sc, sc);
            drawNine(cr, r, 0, 0, std::max(sw / sc, double(r.w)), std::max(shh / sc, double(r.h)));
            cairo_restore(cr);
        }
        double ly = c.y + (r.hasSplit ? c.h * 1.5 : c.h) + 18;
        cairo_set_font_size(cr, 13);
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
        cairo_move_to(cr, lx, ly);
        char buf[256];
        std::snprintf(buf, sizeof buf, "%s  %dx%d%s", r.name.c_str(), r.w, r.h, r.hasSplit ? " 9p" : "");
        cairo_show_text(cr, buf);
    }
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(sheet, argv[1]) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    for (auto& s : sources)
        for (auto* p : s.pages) cairo_surface_destroy(p);
    if (!ok) {
        std::fprintf(stderr, "glimmer-contact-sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
