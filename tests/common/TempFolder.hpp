#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

// A fresh temporary folder for one test ("<prefix><pid>-<n>"), removed with all it holds at the end,
// also when a test took away its permissions.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix) {
        static int counter = 0;
        root_ = std::filesystem::temp_directory_path() /
                (prefix + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(root_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string root() const { return root_.string(); }
    std::string path(const std::string& name) const { return (root_ / name).string(); }

    void text(const std::string& name, const std::string& contents) const {
        std::filesystem::create_directories((root_ / name).parent_path());
        std::ofstream(root_ / name, std::ios::binary) << contents;
    }

protected:
    // The text of an atlas with one 32 x 32 page "<name>.png" and 8 x 8 regions side by side.
    static std::string atlasText(const std::string& name, const std::vector<std::string>& regions) {
        std::string t = "\n" + name + ".png\nsize: 32, 32\nformat: RGBA8888\nfilter: Linear, Linear\nrepeat: none\n";
        int x = 0;
        for (const auto& r : regions) {
            t += r + "\n  rotate: false\n  xy: " + std::to_string(x) +
                 ", 0\n  size: 8, 8\n  orig: 8, 8\n  offset: 0, 0\n  index: -1\n";
            x += 8;
        }
        return t;
    }

    // The text of a one-glyph BMFont on the 16 x 16 page "<page>".
    static std::string fontText(const std::string& page) {
        return "info face=\"T\" size=8 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
               "padding=0,0,0,0 spacing=1,1\n"
               "common lineHeight=10 base=8 scaleW=16 scaleH=16 pages=1 packed=0\n"
               "page id=0 file=\"" + page + "\"\n"
               "chars count=1\n"
               "char id=65 x=0 y=0 width=5 height=8 xoffset=0 yoffset=0 xadvance=6 page=0 chnl=0\n";
    }

    std::filesystem::path root_;
};
