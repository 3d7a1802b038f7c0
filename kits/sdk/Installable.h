#pragma once
// The process-wide slot an SDK lives in, the way a mobile SDK is a process-wide singleton:
// the application installs the implementation at start (the offline one here, a native
// bridge on Android) and clients ask for the current one. An empty slot means "no SDK":
// clients skip their calls.
//
// install() returns a guard; while it lives, its SDK is installed, and when it goes, the slot
// holds again what it held before. Installs nest: a test that puts its own SDK over the
// application's gets the application's back at its end, in whatever order the guards go.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace bm::sdk {

class [[nodiscard]] InstallGuard {
public:
    InstallGuard() = default;
    InstallGuard(void (*uninstall)(uint64_t), uint64_t id) : uninstall_(uninstall), id_(id) {}
    InstallGuard(InstallGuard&& other) noexcept
        : uninstall_(std::exchange(other.uninstall_, nullptr)), id_(other.id_) {}
    InstallGuard& operator=(InstallGuard&& other) noexcept {
        if (this != &other) {
            release();
            uninstall_ = std::exchange(other.uninstall_, nullptr);
            id_ = other.id_;
        }
        return *this;
    }
    InstallGuard(const InstallGuard&) = delete;
    InstallGuard& operator=(const InstallGuard&) = delete;
    ~InstallGuard() { release(); }

    // Takes the install out now (the guard's end does the same).
    void release() {
        if (auto uninstall = std::exchange(uninstall_, nullptr)) uninstall(id_);
    }

private:
    void (*uninstall_)(uint64_t) = nullptr;
    uint64_t id_ = 0;
};

template <class Service>
class Installable {
public:
    // Installs `service` (null: no SDK) over whatever is installed, until the guard goes.
    static InstallGuard install(std::shared_ptr<Service> service) {
        std::lock_guard lock(slot().mutex);
        const uint64_t id = ++slot().lastId;
        slot().installs.push_back({id, std::move(service)});
        return InstallGuard(&uninstall, id);
    }
    static std::shared_ptr<Service> current() {
        std::lock_guard lock(slot().mutex);
        return slot().installs.empty() ? nullptr : slot().installs.back().service;
    }

private:
    struct Install {
        uint64_t id;
        std::shared_ptr<Service> service;
    };
    struct Slot {
        std::mutex mutex;
        std::vector<Install> installs;  // the current one last
        uint64_t lastId = 0;
    };
    static Slot& slot() {
        static Slot s;
        return s;
    }
    static void uninstall(uint64_t id) {
        std::shared_ptr<Service> leaving;  // released outside the lock: its destructor may ask
        {
            std::lock_guard lock(slot().mutex);
            auto& list = slot().installs;
            const auto it =
                std::find_if(list.begin(), list.end(), [id](const Install& i) { return i.id == id; });
            if (it == list.end()) return;
            leaving = std::move(it->service);
            list.erase(it);
        }
    }
};

}  // namespace bm::sdk
