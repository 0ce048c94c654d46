#pragma once

namespace KORVEL2::actors::editors::properties {

// Editor tag of a widget property; only the type is used (no instance is ever made).
class QEVPropertyEditDrawable {
public:
    QEVPropertyEditDrawable() = default;
};

}  // namespace KORVEL2::actors::editors::properties
