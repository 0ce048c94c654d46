#pragma once

#include <cstdint>

namespace tarvox::app::users {

// One time value in whole seconds (best times, par times).
class TimeRecord {
public:
    std::int64_t time = 0;

    TimeRecord() = default;
    explicit TimeRecord(std::int64_t value) : time(value) {}

    // The shared empty record.
    static const TimeRecord& NONE() {
        static const TimeRecord none;
        return none;
    }
    bool operator==(const TimeRecord& o) const { return time == o.time; }
};

}  // namespace tarvox::app::users
