/*
 * Holds the shared empty signature and the diagnostic text of a signature, in which an empty
 * constructor text reads as "none".
 */
#include "KORVEL2/types/ConstructorSignature.hpp"

namespace KORVEL2::types {

ConstructorSignature::ConstructorSignature(std::string text, Constructor ctor, std::vector<Property> params)
    : constructorText(std::move(text)), constructor(std::move(ctor)), parameters(std::move(params)) {}

const ConstructorSignature& ConstructorSignature::NONE() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const ConstructorSignature none;
    return none;
}

std::string ConstructorSignature::toString() const {
    return (constructorText.empty() ? std::string("none") : constructorText) +
           ", param count: " + std::to_string(parameters.size());
}

}  // namespace KORVEL2::types
