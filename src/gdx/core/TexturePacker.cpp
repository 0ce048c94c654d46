/*
 * Packs images onto as few and as small pages as its trials find, then writes the pages as PNG
 * files with a text atlas naming each region. Images enter through add, either directly or from
 * addFile and the folder walk, which cut off nine-patch borders first. layout decides positions
 * without touching pixels, and pack draws and writes from that plan. The plan points at the images
 * held in images_, so they must stay unchanged while it is in use. Failures return false and put a
 * message in the optional error string.
 */
#include "gdx/core/TexturePacker.hpp"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include <stb_image.h>
#include <stb_image_write.h>

namespace fs = std::filesystem;

namespace gdx {

namespace {

void setError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Changes ASCII letters only, so the result does not depend on the locale and other bytes pass
// through.
std::string lower(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

// Free-rectangle bin (maximal rectangles, best short side fit).
class MaxRects {
public:
    // The edges x + w and y + h are exclusive: rectangles that only touch do not overlap.
    struct Rect {
        int x, y, w, h;
    };

    MaxRects(int w, int h) { free_.push_back({0, 0, w, h}); }

    // Picks the free rectangle whose shorter leftover side is smallest, then the one with the
    // smaller longer leftover. A 10x10 item leaves 2 and 20 in a 12x30 space but 5 and 1 in a
    // 15x11 space, so the second wins with 1 against 2. outX and outY are written only on success.
    bool insert(int w, int h, int& outX, int& outY) {
        int bestShort = std::numeric_limits<int>::max();
        int bestLong = std::numeric_limits<int>::max();
        int bestIndex = -1;
        for (std::size_t i = 0; i < free_.size(); ++i) {
            const Rect& f = free_[i];
            if (f.w >= w && f.h >= h) {
                int dw = f.w - w, dh = f.h - h;
                int s = std::min(dw, dh), l = std::max(dw, dh);
                // Prefer positions near the top-left corner so the used area stays compact.
                int corner = f.x + f.y;
                // For the first candidate bestIndex is still -1, but s < bestShort already holds
                // and keeps free_[bestIndex] from being read.
                if (s < bestShort || (s == bestShort && (l < bestLong || (l == bestLong && corner < free_[bestIndex].x + free_[bestIndex].y)))) {
                    bestShort = s;
                    bestLong = l;
                    bestIndex = static_cast<int>(i);
                }
            }
        }
        if (bestIndex < 0) return false;
        Rect placed{free_[bestIndex].x, free_[bestIndex].y, w, h};
        split(placed);
        outX = placed.x;
        outY = placed.y;
        return true;
    }

private:
    // Replaces each free rectangle that the used one cuts by up to four strips, each spanning its
    // full height or width. Placing 4x3 in the corner of a free 10x10 leaves {4, 0, 6, 10} and {0,
    // 3, 10, 7}. The strips overlap on purpose of the method: each is as large as possible, so
    // later items see the largest spaces.
    void split(const Rect& used) {
        std::vector<Rect> next;
        next.reserve(free_.size() * 2);
        for (const Rect& f : free_) {
            if (used.x >= f.x + f.w || used.x + used.w <= f.x || used.y >= f.y + f.h || used.y + used.h <= f.y) {
                next.push_back(f);
                continue;
            }
            if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
            if (used.x + used.w < f.x + f.w) next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
            if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
            if (used.y + used.h < f.y + f.h) next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
        }
        // Drop rectangles contained in another one.
        std::vector<Rect> pruned;
        pruned.reserve(next.size());
        for (std::size_t i = 0; i < next.size(); ++i) {
            bool contained = false;
            for (std::size_t j = 0; j < next.size() && !contained; ++j) {
                if (i == j) continue;
                const Rect& a = next[i];
                const Rect& b = next[j];
                if (a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h) {
                    // Of two equal rectangles keep the first.
                    bool equal = a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
                    // Without the index test two equal rectangles would each remove the other, and
                    // their space would be lost for later items.
                    contained = !equal || j < i;
                }
            }
            if (!contained) pruned.push_back(next[i]);
        }
        free_ = std::move(pruned);
    }

    // Entries may overlap one another; together they cover the unused area, and every placement
    // must go through split to keep used space out of them.
    std::vector<Rect> free_;
};

// Gives 1 for v of 1 or less and leaves a power of two as it is: 64 stays 64, 100 becomes 128.
int nextPowerOfTwo(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

// Spreads the colour of visible pixels into fully transparent ones (alpha stays 0).
void bleedImage(std::vector<std::uint8_t>& rgba, int w, int h) {
    // Each pass carries colour one pixel further, so it reaches at most 8 pixels from the visible
    // ones. Texture filtering blends neighbouring pixels, so the colour of transparent ones can
    // show along an edge.
    const int passes = 8;
    std::vector<std::uint8_t> known(static_cast<std::size_t>(w) * h);
    bool anyUnknown = false;
    for (int i = 0; i < w * h; ++i) {
        known[i] = rgba[i * 4 + 3] > 0 ? 1 : 0;
        anyUnknown |= known[i] == 0;
    }
    if (!anyUnknown) return;
    std::vector<int> frontier;
    for (int pass = 0; pass < passes; ++pass) {
        frontier.clear();
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int i = y * w + x;
                if (known[i]) continue;
                // The new colour is the plain average of the known pixels among the eight
                // neighbours, whatever their alpha.
                int r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    int yy = y + dy;
                    if (yy < 0 || yy >= h) continue;
                    for (int dx = -1; dx <= 1; ++dx) {
                        int xx = x + dx;
                        if (xx < 0 || xx >= w || (dx == 0 && dy == 0)) continue;
                        int j = yy * w + xx;
                        if (!known[j]) continue;
                        r += rgba[j * 4];
                        g += rgba[j * 4 + 1];
                        b += rgba[j * 4 + 2];
                        ++n;
                    }
                }
                if (n > 0) {
                    rgba[i * 4] = static_cast<std::uint8_t>(r / n);
                    rgba[i * 4 + 1] = static_cast<std::uint8_t>(g / n);
                    rgba[i * 4 + 2] = static_cast<std::uint8_t>(b / n);
                    frontier.push_back(i);
                }
            }
        }
        // Nothing was filled in this pass, either because no pixel is left or because the image
        // has no visible pixel to start from.
        if (frontier.empty()) break;
        // Pixels become known only after the whole pass. Marking them at once would let them feed
        // later pixels of the same scan and smear colour to the right and down.
        for (int i : frontier) known[i] = 1;
    }
}

// The thresholds accept dark, mostly opaque pixels, so a marker need not be exact black.
bool isMarker(const std::uint8_t* p) {
    return p[3] >= 128 && p[0] < 128 && p[1] < 128 && p[2] < 128;
}

// First and last marked index along one border line; false when nothing is marked.
bool markedSpan(const TexturePacker::Image& im, bool horizontal, int line, int& first, int& last) {
    first = -1;
    last = -1;
    // The two corner pixels are left out, and indexes count from the inner image: pixel 1 of the
    // border is index 0. Gaps between marks do not matter, as only the outermost marks are kept.
    int count = horizontal ? im.width - 2 : im.height - 2;
    for (int i = 0; i < count; ++i) {
        int x = horizontal ? i + 1 : line;
        int y = horizontal ? line : i + 1;
        const std::uint8_t* p = &im.rgba[(static_cast<std::size_t>(y) * im.width + x) * 4];
        if (isMarker(p)) {
            if (first < 0) first = i;
            last = i;
        }
    }
    return first >= 0;
}

}  // namespace

// With useIndexes on, "walk_03" is stored as name "walk" with index 3. An index that is already
// set is kept, and so is a name whose part after the last underscore is empty or not all digits.
// At most 8 digits are accepted, which keeps std::stoi within the range of int.
void TexturePacker::add(Image image) {
    if (settings_.useIndexes && image.index < 0) {
        auto us = image.name.rfind('_');
        if (us != std::string::npos && us + 1 < image.name.size() &&
            std::all_of(image.name.begin() + static_cast<long>(us) + 1, image.name.end(),
                        [](char c) { return c >= '0' && c <= '9'; }) &&
            image.name.size() - us - 1 < 9) {
            image.index = std::stoi(image.name.substr(us + 1));
            image.name.resize(us);
        }
    }
    images_.push_back(std::move(image));
}

// Reads the marks on the one-pixel border, then shrinks the image to its inside. Row 0 and column
// 0 give split, the last row and last column give pad, both ordered as start and end in x, then
// start and end in y. The values are distances from the inner edges: with an inner width of 10 and
// marks from 3 to 5, split starts with 3 and 10 - 1 - 5 = 4.
bool TexturePacker::decodeNinePatch(Image& im, std::string* error) {
    if (im.width < 3 || im.height < 3) {
        setError(error, "nine-patch image " + im.name + " is smaller than its border");
        return false;
    }
    int innerW = im.width - 2, innerH = im.height - 2;
    int s, e;
    std::array<int, 4> split{0, 0, 0, 0};
    bool hasSplitX = markedSpan(im, true, 0, s, e);
    if (hasSplitX) {
        split[0] = s;
        split[1] = innerW - 1 - e;
    }
    bool hasSplitY = markedSpan(im, false, 0, s, e);
    if (hasSplitY) {
        split[2] = s;
        split[3] = innerH - 1 - e;
    }
    std::array<int, 4> pad{0, 0, 0, 0};
    bool hasPadX = markedSpan(im, true, im.height - 1, s, e);
    if (hasPadX) {
        pad[0] = s;
        pad[1] = innerW - 1 - e;
    }
    bool hasPadY = markedSpan(im, false, im.width - 1, s, e);
    if (hasPadY) {
        pad[2] = s;
        pad[3] = innerH - 1 - e;
    }
    // All four border lines must be measured before this point, because the copy leaves them out
    // and then replaces the pixels.
    std::vector<std::uint8_t> inner(static_cast<std::size_t>(innerW) * innerH * 4);
    for (int y = 0; y < innerH; ++y) {
        std::memcpy(&inner[static_cast<std::size_t>(y) * innerW * 4],
                    &im.rgba[(static_cast<std::size_t>(y + 1) * im.width + 1) * 4],
                    static_cast<std::size_t>(innerW) * 4);
    }
    im.rgba = std::move(inner);
    im.width = innerW;
    im.height = innerH;
    // An axis without marks keeps its zeros when the other one is marked. With no marks on either
    // axis the field is not assigned.
    if (hasSplitX || hasSplitY) im.split = split;
    if (hasPadX || hasPadY) im.pad = pad;
    return true;
}

bool TexturePacker::addFile(const std::string& path, const std::string& regionName, std::string* error) {
    int w = 0, h = 0, n = 0;
    // The last argument asks for four channels whatever the file holds, so the buffer is w * h * 4
    // bytes; n is the file's own channel count and is not used.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) {
        setError(error, "cannot read image " + path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown"));
        return false;
    }
    Image im;
    im.name = regionName;
    im.width = w;
    im.height = h;
    im.rgba.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    // Goes by the path, not by regionName, since the folder walk has already removed ".9" from the
    // name.
    if (endsWith(lower(path), ".9.png")) {
        if (!decodeNinePatch(im, error)) return false;
    }
    add(std::move(im));
    return true;
}

bool TexturePacker::addFolder(const std::string& folder, std::string* error) {
    return addFolderExcept(folder, {}, error);
}

// Entries in skip are paths relative to folder with forward slashes, compared exactly. Loading
// stops at the first file that fails, and images added before it stay in the packer.
bool TexturePacker::addFolderExcept(const std::string& folder, const std::vector<std::string>& skip, std::string* error) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        setError(error, "not a folder: " + folder);
        return false;
    }
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::string ext = lower(it->path().extension().string());
        if (ext != ".png" && ext != ".jpg" && ext != ".jpeg") continue;
        std::string rel = fs::relative(it->path(), folder).generic_string();
        if (std::find(skip.begin(), skip.end(), rel) != skip.end()) continue;
        files.push_back(it->path());
    }
    // A listing error also ends the loop above, so it has to be told apart from a normal end here.
    if (ec) {
        setError(error, "cannot list " + folder + ": " + ec.message());
        return false;
    }
    // Directory iteration has no defined order; sorting makes the same folder give the same
    // sequence of images.
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
        std::string rel = fs::relative(p, folder).generic_string();
        // Subfolders stay part of the region name: "ui/button.9.png" becomes "ui/button.9" and
        // then "ui/button".
        std::string name = rel.substr(0, rel.size() - p.extension().string().size());
        if (endsWith(lower(name), ".9")) name.resize(name.size() - 2);
        if (!addFile(p.string(), name, error)) return false;
    }
    return true;
}

// Builds one page per round: it tries page sizes with several sort orders, keeps the best trial
// and hands the images that did not fit to the next round. pages is emptied first, even if the
// call then fails.
bool TexturePacker::layout(std::vector<PageLayout>& pages, std::string* error) const {
    pages.clear();
    const int padX = settings_.paddingX, padY = settings_.paddingY;
    for (const Image& im : images_) {
        if (im.width <= 0 || im.height <= 0) {
            setError(error, "image " + im.name + " is empty");
            return false;
        }
        // Padding counts towards the size, so with padding 2 a 1024 page takes images up to 1022
        // wide. Checking every image first means each one fits alone on a full page, so a round
        // can always place something.
        if (im.width + padX > settings_.maxWidth || im.height + padY > settings_.maxHeight) {
            setError(error, "image " + im.name + " (" + std::to_string(im.width) + "x" + std::to_string(im.height) +
                                ") does not fit on a " + std::to_string(settings_.maxWidth) + "x" +
                                std::to_string(settings_.maxHeight) + " page");
            return false;
        }
    }

    using Order = std::function<bool(const Image*, const Image*)>;
    // Largest first by area, longer side, height or width. Which order packs tightest depends on
    // the images, so each is tried; the name settles ties to keep results repeatable.
    std::vector<Order> orders = {
        [](const Image* a, const Image* b) {
            long aa = static_cast<long>(a->width) * a->height, bb = static_cast<long>(b->width) * b->height;
            return aa != bb ? aa > bb : a->name < b->name;
        },
        [](const Image* a, const Image* b) {
            int am = std::max(a->width, a->height), bm = std::max(b->width, b->height);
            return am != bm ? am > bm : a->name < b->name;
        },
        [](const Image* a, const Image* b) { return a->height != b->height ? a->height > b->height : a->name < b->name; },
        [](const Image* a, const Image* b) { return a->width != b->width ? a->width > b->width : a->name < b->name; },
    };
    if (settings_.fast) orders.resize(1);

    std::vector<const Image*> remaining;
    for (const Image& im : images_) remaining.push_back(&im);

    // Page sizes to try, smallest area first: the first size that takes every remaining image
    // wins; when none does, a full-size page is filled as well as possible and the rest moves on.
    std::vector<std::pair<int, int>> sizes;
    if (settings_.powerOfTwo) {
        // Running to below twice the maximum lets the clamp produce a maximum that is no power of
        // two: for 1000 the last step is 1024, cut to 1000.
        for (int w = 16; w < settings_.maxWidth * 2; w *= 2) {
            for (int h = 16; h < settings_.maxHeight * 2; h *= 2) {
                int cw = std::min(w, settings_.maxWidth), ch = std::min(h, settings_.maxHeight);
                // Skips shapes longer than 2:1, judged before clamping.
                if (h > w * 2 || w > h * 2) continue;
                sizes.emplace_back(cw, ch);
            }
        }
    }
    // Added explicitly because the shape limit may have skipped it, and without powerOfTwo it is
    // the only size. As no size exceeds it, it sorts last.
    sizes.emplace_back(settings_.maxWidth, settings_.maxHeight);
    std::stable_sort(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) {
        long aa = static_cast<long>(a.first) * a.second, bb = static_cast<long>(b.first) * b.second;
        return aa != bb ? aa < bb : a.first > b.first;
    });
    // Clamping can yield the same size twice. Equal area and equal width mean equal sizes, so
    // duplicates are neighbours after the sort.
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());

    while (!remaining.empty()) {
        long remainingArea = 0;
        for (const Image* im : remaining) remainingArea += static_cast<long>(im->width + padX) * (im->height + padY);
        PageLayout best;
        std::vector<const Image*> bestLeft;
        long bestPlacedArea = -1;
        long bestBounds = 0;
        for (const auto& [binW, binH] : sizes) {
            bool last = binW == settings_.maxWidth && binH == settings_.maxHeight;
            // A page with less area than the padded images need cannot take them all. The full
            // size is tried regardless, since it may have to be filled only in part.
            if (!last && static_cast<long>(binW) * binH < remainingArea) continue;
            for (const Order& order : orders) {
                std::vector<const Image*> sorted = remaining;
                std::stable_sort(sorted.begin(), sorted.end(), order);
                MaxRects bin(binW, binH);
                PageLayout page;
                std::vector<const Image*> left;
                long placedArea = 0;
                int usedW = 0, usedH = 0;
                for (const Image* im : sorted) {
                    int x, y;
                    if (bin.insert(im->width + padX, im->height + padY, x, y)) {
                        // pages.size() is the index this page gets once it is appended. An odd
                        // padding puts the smaller half first: 3 gives 1 pixel before the image
                        // and 2 after it.
                        page.regions.push_back({im, static_cast<int>(pages.size()), x + padX / 2, y + padY / 2});
                        placedArea += static_cast<long>(im->width) * im->height;
                        usedW = std::max(usedW, x + im->width + padX);
                        usedH = std::max(usedH, y + im->height + padY);
                    } else {
                        left.push_back(im);
                    }
                }
                long bounds = static_cast<long>(usedW) * usedH;
                // More image area wins; on a tie the smaller used rectangle does. Padding is not
                // part of placedArea.
                if (placedArea > bestPlacedArea || (placedArea == bestPlacedArea && bounds < bestBounds)) {
                    bestPlacedArea = placedArea;
                    bestBounds = bounds;
                    page.width = usedW;
                    page.height = usedH;
                    best = std::move(page);
                    bestLeft = std::move(left);
                }
            }
            // Sizes grow in area, so the first one that leaves nothing over ends the search.
            if (bestLeft.empty() && !best.regions.empty()) break;
        }
        if (best.regions.empty()) {
            setError(error, "packing made no progress");
            return false;
        }
        if (settings_.powerOfTwo) {
            // Rounds up the space actually used, not the size tried, so a page may end up smaller
            // than its trial: 100x40 becomes 128x64. The cap still holds all regions, because the
            // used space never exceeds the maximum.
            best.width = std::min(nextPowerOfTwo(best.width), std::max(settings_.maxWidth, 1));
            best.height = std::min(nextPowerOfTwo(best.height), std::max(settings_.maxHeight, 1));
        }
        // Makes the order in the atlas independent of the sort order that won, and keeps frames of
        // one name in index order.
        std::sort(best.regions.begin(), best.regions.end(), [](const Placed& a, const Placed& b) {
            return a.image->name != b.image->name ? a.image->name < b.image->name : a.image->index < b.image->index;
        });
        pages.push_back(std::move(best));
        remaining = std::move(bestLeft);
    }
    return true;
}

// The first page has no number and the second gets 2: "ui.png", "ui2.png", "ui3.png".
std::string TexturePacker::pageFileName(const std::string& packFileName, int page) {
    return page == 0 ? packFileName + ".png" : packFileName + std::to_string(page + 1) + ".png";
}

std::string TexturePacker::atlasText(const std::vector<PageLayout>& pages, const std::string& packFileName) const {
    std::ostringstream out;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const PageLayout& page = pages[p];
        // The name must match the file pack writes, so both take it from pageFileName. The leading
        // line break separates the pages.
        out << "\n" << pageFileName(packFileName, static_cast<int>(p)) << "\n";
        out << "size: " << page.width << "," << page.height << "\n";
        out << "format: RGBA8888\n";
        out << "filter: " << settings_.filterMin << "," << settings_.filterMag << "\n";
        out << "repeat: none\n";
        for (const Placed& r : page.regions) {
            const Image& im = *r.image;
            out << im.name << "\n";
            out << "  rotate: false\n";
            out << "  xy: " << r.x << ", " << r.y << "\n";
            out << "  size: " << im.width << ", " << im.height << "\n";
            if (im.split) {
                const auto& s = *im.split;
                out << "  split: " << s[0] << ", " << s[1] << ", " << s[2] << ", " << s[3] << "\n";
                // pad is nested under split, so it is written only for images that have both.
                if (im.pad) {
                    const auto& d = *im.pad;
                    out << "  pad: " << d[0] << ", " << d[1] << ", " << d[2] << ", " << d[3] << "\n";
                }
            }
            // Nothing is trimmed from the images, so the original size equals the packed size and
            // the offset is zero.
            out << "  orig: " << im.width << ", " << im.height << "\n";
            out << "  offset: 0, 0\n";
            out << "  index: " << im.index << "\n";
        }
    }
    return out.str();
}

// The layout is settled before any folder or file is created, so an image that does not fit leaves
// the disk untouched. A later write error can leave pages behind; the atlas is written last.
bool TexturePacker::pack(const std::string& outputDir, const std::string& packFileName, std::string* error) const {
    std::vector<PageLayout> pages;
    if (!layout(pages, error)) return false;
    std::error_code ec;
    fs::create_directories(outputDir, ec);
    if (ec) {
        setError(error, "cannot create " + outputDir + ": " + ec.message());
        return false;
    }
    const int padX = settings_.paddingX, padY = settings_.paddingY;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const PageLayout& page = pages[p];
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(page.width) * page.height * 4, 0);
        for (const Placed& r : page.regions) {
            const Image& im = *r.image;
            // Works on a copy, because bleeding changes pixels while the stored image has to stay
            // as it was added.
            std::vector<std::uint8_t> src = im.rgba;
            if (settings_.bleed) bleedImage(src, im.width, im.height);
            // Draw the image, and with duplicate padding also its edge pixels into the margin.
            int extL = 0, extR = 0, extT = 0, extB = 0;
            if (settings_.duplicatePadding) {
                // The halves match the offsets chosen in layout, so the margins of neighbouring
                // regions meet without overlapping, and the page edge limits them further.
                extL = std::min(padX / 2, r.x);
                extR = std::min(padX - padX / 2, page.width - (r.x + im.width));
                extT = std::min(padY / 2, r.y);
                extB = std::min(padY - padY / 2, page.height - (r.y + im.height));
            }
            for (int y = -extT; y < im.height + extB; ++y) {
                // Clamping repeats the nearest edge pixel for positions in the margin; its corners
                // take the image's corner pixel.
                int sy = std::clamp(y, 0, im.height - 1);
                for (int x = -extL; x < im.width + extR; ++x) {
                    int sx = std::clamp(x, 0, im.width - 1);
                    const std::uint8_t* s = &src[(static_cast<std::size_t>(sy) * im.width + sx) * 4];
                    std::uint8_t* d = &pixels[(static_cast<std::size_t>(r.y + y) * page.width + (r.x + x)) * 4];
                    std::memcpy(d, s, 4);
                }
            }
        }
        std::string file = (fs::path(outputDir) / pageFileName(packFileName, static_cast<int>(p))).string();
        if (!stbi_write_png(file.c_str(), page.width, page.height, 4, pixels.data(), page.width * 4)) {
            setError(error, "cannot write " + file);
            return false;
        }
    }
    std::string atlasFile = (fs::path(outputDir) / (packFileName + ".atlas")).string();
    std::ofstream out(atlasFile, std::ios::binary | std::ios::trunc);
    out << atlasText(pages, packFileName);
    out.close();
    // Closing flushes the buffered text, so testing afterwards also catches a failed write, as
    // well as a file that could not be opened.
    if (!out) {
        setError(error, "cannot write " + atlasFile);
        return false;
    }
    return true;
}

bool TexturePacker::process(const std::string& inputDir, const std::string& outputDir,
                            const std::string& packFileName, const Settings& settings, std::string* error) {
    TexturePacker packer(settings);
    // Packing a folder into itself: the pages of an earlier run are not inputs.
    std::vector<std::string> skip;
    std::error_code ec;
    // The error code form does not throw when the output folder does not exist yet; the result is
    // then false and nothing is skipped.
    if (fs::equivalent(inputDir, outputDir, ec)) {
        skip.push_back(pageFileName(packFileName, 0));
        // Together with the first name this covers 64 pages. The match is by name alone, so an
        // input "ui2.png" is left out when the pack is called "ui".
        for (int i = 1; i < 64; ++i) skip.push_back(pageFileName(packFileName, i));
    }
    if (!packer.addFolderExcept(inputDir, skip, error)) return false;
    return packer.pack(outputDir, packFileName, error);
}

}  // namespace gdx
