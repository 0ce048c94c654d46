#pragma once

#include <memory>
#include <string>

#include "tarvox/extra/SimpleCallback.hpp"

namespace tarvox::extra {

// Placeholder for a named hook that nobody installed yet: running it logs, under the owner's
// name, the hook's name followed by " not set!".
class SimpleCallbackUnset final : public SimpleCallback {
public:
    SimpleCallbackUnset(std::string className, std::string callbackName)
        : className_(std::move(className)), callbackName_(std::move(callbackName)) {}

    void run(const std::any& data) override;

    const std::string& getClassName() const { return className_; }
    const std::string& getCallbackName() const { return callbackName_; }

    static std::shared_ptr<SimpleCallback> make(std::string className, std::string callbackName) {
        return std::make_shared<SimpleCallbackUnset>(std::move(className), std::move(callbackName));
    }

private:
    std::string className_;
    std::string callbackName_;
};

}  // namespace tarvox::extra
