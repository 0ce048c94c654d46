#pragma once

namespace tarvox::resources {

// Told when the observed resource has been (re)loaded or removed.
class QEVObserver {
public:
    virtual ~QEVObserver() = default;
    virtual void receive() = 0;
};

}  // namespace tarvox::resources
