#pragma once

namespace tarvox::extra {

// One special character as text (a bullet).
class SpecialCharacters {
public:
    static constexpr const char* BULLET = "\u2022";
};

}  // namespace tarvox::extra
