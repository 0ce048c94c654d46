#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/types/Property.hpp"

namespace gdx {
class Actor;
}

namespace KORVEL2::types {

// Which property values a widget class's constructor takes, in argument order (the skin-based
// kinds: Skin, then Style). NONE() has no constructor and no parameters.
class ConstructorSignature {
public:
    // Builds a widget from values of the parameters' types, in parameter order.
    using Constructor = std::function<std::shared_ptr<gdx::Actor>(const std::vector<PropertyValue>& arguments)>;

    ConstructorSignature() = default;
    ConstructorSignature(std::string constructorText, Constructor constructor, std::vector<Property> parameters);

    static const ConstructorSignature& NONE();

    bool hasConstructor() const { return static_cast<bool>(constructor); }
    const Constructor& getConstructor() const { return constructor; }
    const std::vector<Property>& getParameters() const { return parameters; }
    // The constructor's text, ", param count: " and the number of parameters (diagnostics only).
    std::string toString() const;

private:
    std::string constructorText;
    Constructor constructor;
    std::vector<Property> parameters;
};

}  // namespace KORVEL2::types
