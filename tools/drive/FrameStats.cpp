/*
 * Writes the CSV header when the file opens and then one line per frame record; once opening or
 * writing has failed, the stream tests false and further records are dropped.
 */
#include "FrameStats.hpp"

#include <cstdio>

namespace drive {

bool FrameStats::open(const std::string& path) {
    out.open(path, std::ios::trunc);
    if (!out) return false;
    out << HEADER << '\n';
    return static_cast<bool>(out);
}

void FrameStats::write(const GameDriver::FrameRecord& r) {
    if (!out) return;
    char line[256];
    std::snprintf(line, sizeof line, "%.4f,%s,%.3f,%.3f,%lld,%lld,%ld\n", r.time, r.scene.c_str(), r.frameMs, r.cpuMs,
                  static_cast<long long>(r.drawCalls), static_cast<long long>(r.textureBinds), r.residentKb);
    out << line;
}

}  // namespace drive
