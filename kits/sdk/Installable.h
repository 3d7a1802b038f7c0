#pragma once
// The process-wide slot an SDK lives in, the way a mobile SDK is a process-wide singleton:
// the application installs the implementation at start (the offline one here, a native
// bridge on Android) and clients ask for the current one. An empty slot means "no SDK":
// clients skip their calls.
#include <memory>
#include <mutex>

namespace bm::sdk {

template <class Service>
class Installable {
public:
    static void install(std::shared_ptr<Service> service) {
        std::lock_guard lock(slot().mutex);
        slot().service = std::move(service);
    }
    static std::shared_ptr<Service> current() {
        std::lock_guard lock(slot().mutex);
        return slot().service;
    }

private:
    struct Slot {
        std::mutex mutex;
        std::shared_ptr<Service> service;
    };
    static Slot& slot() {
        static Slot s;
        return s;
    }
};

}  // namespace bm::sdk
