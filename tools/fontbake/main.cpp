// glimmer-fontbake: bakes a BMFont text font (.fnt and one page PNG) from a TrueType/OpenType face.
//   glimmer-fontbake <font file> <pixel size> <name> <output folder> [--smallcaps] [--padding N]
// Glyphs are white with coverage in alpha, so the game can tint them. The character set is
// printable ASCII, Latin-1, Latin Extended-A and the usual typographic punctuation.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STBIW_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace fs = std::filesystem;

namespace {

// One baked character: metrics in pixels, w * h bytes of coverage row by row with the padding
// included, and x, y, the place on the page that shelfPack fills in. A character without ink, such
// as the space, has no coverage but keeps its advance and still gets a char line.
struct Glyph {
    unsigned code = 0;
    int w = 0, h = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
    std::vector<unsigned char> coverage;
    int x = 0, y = 0;
};

// Codes come out ascending and without duplicates: 95 of ASCII, 224 from 160 to 383 and 14 more,
// 333 in all. The char lines of the .fnt keep this order.
std::vector<unsigned> characterSet() {
    std::vector<unsigned> codes;
    for (unsigned c = 32; c <= 126; ++c) codes.push_back(c);
    for (unsigned c = 160; c <= 383; ++c) codes.push_back(c);
    for (unsigned c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Au, 0x201Cu, 0x201Du, 0x201Eu, 0x2022u, 0x2026u,
                       0x2039u, 0x203Au, 0x20ACu, 0x2122u})
        codes.push_back(c);
    return codes;
}

// Capital of a lower-case letter of the baked set; the letter itself when it has none.
unsigned upperOf(unsigned c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    // Latin-1 letters lie 32 above their capitals. 0xF7 is the division sign and would otherwise
    // turn into the multiplication sign.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    // Has to come before the pair rule below, which would turn the dotless i into 0x130, the
    // capital with a dot.
    if (c == 0x131) return 'I';
    if (c == 0x17F) return 'S';
    // In these ranges capitals are even and the small letter follows: 0x101 gives 0x100. In the
    // next two ranges capitals are odd: 0x13A gives 0x139.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? c - 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    return c;
}

// Drops double quotes, because the result is written between quotes in the .fnt and one inside
// would end the value early.
std::string escape(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != '"') out += c;
    return out;
}

// Draws at whatever pixel size the face has at the moment, so a caller wanting another size sets
// it first and restores it afterwards. Returns false when FreeType reports an error, which it does
// with a non-zero code.
bool render(FT_Face face, FT_UInt index, Glyph& g, int padding) {
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT)) return false;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return false;
    const FT_Bitmap& bm = face->glyph->bitmap;
    // Only a bitmap with ink is padded: 10 pixels wide with padding 1 becomes 12, while an empty
    // one stays 0 and is skipped by the packer.
    g.w = static_cast<int>(bm.width) + (bm.width ? 2 * padding : 0);
    g.h = static_cast<int>(bm.rows) + (bm.rows ? 2 * padding : 0);
    g.coverage.assign(static_cast<std::size_t>(g.w) * g.h, 0);
    // Source rows are pitch bytes apart, which can be more than the width, while the target rows
    // are exactly g.w apart.
    for (unsigned y = 0; y < bm.rows; ++y)
        for (unsigned x = 0; x < bm.width; ++x)
            g.coverage[(y + padding) * g.w + x + padding] = bm.buffer[y * bm.pitch + x];
    // The offsets move back by the padding, so the ink lands where it would without any.
    g.xoffset = face->glyph->bitmap_left - (bm.width ? padding : 0);
    g.yoffset = -face->glyph->bitmap_top - (bm.rows ? padding : 0);  // base added later
    // FreeType gives advances in 1/64 pixel: 650 / 64 is 10.16 and rounds to 10.
    g.xadvance = static_cast<int>(std::lround(face->glyph->advance.x / 64.0));
    return true;
}

// Shelf packing into a page of the given width; returns the height used, or -1 when too tall.
int shelfPack(std::vector<Glyph*>& order, int pageW, int maxH, int spacing) {
    // x, y is the next free spot and rowH the tallest glyph of the current shelf. The spacing is
    // kept at the page edges as well as between glyphs.
    int x = spacing, y = spacing, rowH = 0;
    for (Glyph* g : order) {
        if (g->w == 0 || g->h == 0) {
            g->x = 0;
            g->y = 0;
            continue;
        }
        // With a page of 128, spacing 2 and glyphs 40 wide, x goes 2, 44, 86; the third just fits,
        // as 86 + 40 + 2 is 128, and the fourth opens a new shelf.
        if (x + g->w + spacing > pageW) {
            x = spacing;
            y += rowH + spacing;
            rowH = 0;
        }
        g->x = x;
        g->y = y;
        x += g->w + spacing;
        rowH = std::max(rowH, g->h);
        if (y + rowH + spacing > maxH) return -1;
    }
    return y + rowH + spacing;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <font file> <pixel size> <name> <output folder> [--smallcaps] [--padding N]\n", argv[0]);
        return 2;
    }
    std::string fontFile = argv[1], name = argv[3], outDir = argv[4];
    int size = std::atoi(argv[2]);
    bool smallCaps = false;
    int padding = 1;
    for (int i = 5; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--smallcaps") smallCaps = true;
        else if (a == "--padding" && i + 1 < argc) padding = std::max(0, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "glimmer-fontbake: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    // atoi gives 0 for text that is not a number, so such a size is refused here too.
    if (size < 4 || size > 256) {
        std::fprintf(stderr, "glimmer-fontbake: size %d out of range\n", size);
        return 2;
    }
    FT_Library lib;
    FT_Face face;
    if (FT_Init_FreeType(&lib) || FT_New_Face(lib, fontFile.c_str(), 0, &face)) {
        std::fprintf(stderr, "glimmer-fontbake: cannot open %s\n", fontFile.c_str());
        return 1;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
    int base = static_cast<int>(std::lround(face->size->metrics.ascender / 64.0));
    int lineHeight = static_cast<int>(std::lround(face->size->metrics.height / 64.0));

    std::vector<Glyph> glyphs;
    std::vector<unsigned> missing;
    for (unsigned code : characterSet()) {
        FT_UInt index = FT_Get_Char_Index(face, code);
        if (index == 0) {
            missing.push_back(code);
            continue;
        }
        Glyph g;
        g.code = code;
        bool done = false;
        // The small capital is stored under the lower-case code, so the game's text needs no
        // change.
        if (smallCaps && upperOf(code) != code) {
            unsigned upper = upperOf(code);
            // The face's own small-cap glyph ("a.sc") when it has one, else a shrunken capital.
            char glyphName[128] = {0};
            if (FT_HAS_GLYPH_NAMES(face) && !FT_Get_Glyph_Name(face, index, glyphName, sizeof glyphName)) {
                std::string sc = std::string(glyphName) + ".sc";
                FT_UInt scIndex = FT_Get_Name_Index(face, const_cast<char*>(sc.c_str()));
                if (scIndex) done = render(face, scIndex, g, padding);
            }
            FT_UInt upperIndex = FT_Get_Char_Index(face, upper);
            if (!done && upperIndex) {
                // Size 32 gives 24.96, so the capital is drawn at 25 pixels. The full size has to
                // be set again afterwards, or every later glyph would come out small.
                FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::lround(size * 0.78)));
                done = render(face, upperIndex, g, padding);
                FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
            }
        }
        // Reached with done still false when small caps are off, the letter has no other capital,
        // or both small-cap attempts failed.
        if (!done && !render(face, index, g, padding)) {
            missing.push_back(code);
            continue;
        }
        // Turns the offset from the baseline into one from the top of the line: base 30, bitmap
        // top 20 and padding 1 give 30 - 20 - 1 = 9.
        g.yoffset += base;
        glyphs.push_back(std::move(g));
    }

    // Pointers are sorted rather than glyphs, so the list stays in code order. They hold only
    // because glyphs no longer grows from here on.
    std::vector<Glyph*> order;
    for (Glyph& g : glyphs) order.push_back(&g);
    // Tallest first keeps the heights on one shelf close together and wastes less of the page.
    std::stable_sort(order.begin(), order.end(), [](const Glyph* a, const Glyph* b) { return a->h > b->h; });
    int pageW = 128, pageH = -1;
    const int spacing = 2;
    // Tries square pages from 128 to 2048 and takes the first that fits, then cuts the height to
    // the smallest power of two from 16 up that holds what was used: 200 rows on a 256 page need
    // 256, 100 rows need 128.
    for (; pageW <= 2048; pageW *= 2) {
        int used = shelfPack(order, pageW, pageW, spacing);
        if (used > 0) {
            pageH = 16;
            while (pageH < used) pageH *= 2;
            break;
        }
    }
    if (pageH < 0) {
        std::fprintf(stderr, "glimmer-fontbake: %s at %d px does not fit on a 2048 x 2048 page\n", name.c_str(), size);
        return 1;
    }

    std::vector<unsigned char> rgba(static_cast<std::size_t>(pageW) * pageH * 4, 0);
    // Uncovered pixels are white with alpha 0, not black, so texture filtering at a glyph's edge
    // mixes in no dark colour.
    for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
    for (const Glyph& g : glyphs)
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x)
                rgba[((static_cast<std::size_t>(g.y) + y) * pageW + g.x + x) * 4 + 3] = g.coverage[y * g.w + x];

    std::error_code ec;
    // The error code is not looked at; a folder that could not be made shows up when the page is
    // written just below.
    fs::create_directories(outDir, ec);
    std::string pageName = name + ".png";
    if (!stbi_write_png((fs::path(outDir) / pageName).string().c_str(), pageW, pageH, 4, rgba.data(), pageW * 4)) {
        std::fprintf(stderr, "glimmer-fontbake: cannot write the page of %s\n", name.c_str());
        return 1;
    }

    // Kerning pairs from the face's kerning table, among the characters baked.
    std::vector<std::string> kernings;
    if (FT_HAS_KERNING(face)) {
        for (const Glyph& a : glyphs) {
            // Leaves out the punctuation from 0x2013 on, which keeps this pairwise loop and the
            // table smaller.
            if (a.code > 0x24F) continue;
            for (const Glyph& b : glyphs) {
                if (b.code > 0x24F) continue;
                FT_Vector k;
                if (FT_Get_Kerning(face, FT_Get_Char_Index(face, a.code), FT_Get_Char_Index(face, b.code), FT_KERNING_DEFAULT, &k)) continue;
                int amount = static_cast<int>(std::lround(k.x / 64.0));
                // Pairs that round to zero pixels would move nothing and are not written.
                if (amount != 0)
                    kernings.push_back("kerning first=" + std::to_string(a.code) + " second=" + std::to_string(b.code) +
                                       " amount=" + std::to_string(amount));
            }
        }
    }

    std::string family = escape(face->family_name ? face->family_name : name);
    std::ofstream out(fs::path(outDir) / (name + ".fnt"), std::ios::trunc);
    out << "info face=\"" << family << "\" size=" << size << " bold=" << ((face->style_flags & FT_STYLE_FLAG_BOLD) ? 1 : 0)
        << " italic=" << ((face->style_flags & FT_STYLE_FLAG_ITALIC) ? 1 : 0)
        << " charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=" << spacing << "," << spacing << "\n";
    out << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << pageW << " scaleH=" << pageH
        << " pages=1 packed=0\n";
    out << "page id=0 file=\"" << pageName << "\"\n";
    out << "chars count=" << glyphs.size() << "\n";
    for (const Glyph& g : glyphs) {
        out << "char id=" << g.code << " x=" << g.x << " y=" << g.y << " width=" << g.w << " height=" << g.h
            << " xoffset=" << g.xoffset << " yoffset=" << g.yoffset << " xadvance=" << g.xadvance << " page=0 chnl=15\n";
    }
    out << "kernings count=" << kernings.size() << "\n";
    for (const std::string& k : kernings) out << k << "\n";
    out.close();
    // Tested after close, because buffered text may only fail when it is flushed.
    if (!out) {
        std::fprintf(stderr, "glimmer-fontbake: cannot write %s.fnt\n", name.c_str());
        return 1;
    }
    // Characters the face lacks are reported but do not fail the run; the exit code stays 0.
    if (!missing.empty()) {
        std::fprintf(stderr, "glimmer-fontbake: %s: %zu characters are not in %s\n", name.c_str(), missing.size(), fontFile.c_str());
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return 0;
}
