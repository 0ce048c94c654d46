#pragma once

// --stats FILE: one CSV row per frame.
//   time,scene,frame_ms,cpu_ms,draw_calls,texture_binds,resident_kb

#include <fstream>
#include <string>

#include "GameDriver.hpp"

namespace drive {

class FrameStats {
public:
    static constexpr const char* HEADER = "time,scene,frame_ms,cpu_ms,draw_calls,texture_binds,resident_kb";

    // False when the file cannot be written.
    bool open(const std::string& path);
    void write(const GameDriver::FrameRecord& record);
    void close() { out.close(); }

private:
    std::ofstream out;
};

}  // namespace drive
