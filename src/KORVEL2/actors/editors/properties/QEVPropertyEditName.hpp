#pragma once

namespace KORVEL2::actors::editors::properties {

// Editor tag of a widget property; only the type is used (no instance is ever made).
class QEVPropertyEditName {
public:
    QEVPropertyEditName() = default;
};

}  // namespace KORVEL2::actors::editors::properties
