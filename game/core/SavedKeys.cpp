/*
 * Gives each typed key its access to Prefs. A getter passes the key's own fallback along, and a
 * setter writes straight through. The key objects hold just a name and a default, which is why
 * constants can be written through.
 */
#include "game/core/SavedKeys.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

using bm::Prefs;

int IntKey::get() const {
    return Prefs::getInt(name, fallback);
}
void IntKey::set(int value) const {
    Prefs::setInt(name, value);
}

int IntKey::add(int delta) const {
    // Summed in long long because the int addition could overflow: 2147483647 + 500 is brought
    // back to 2147483647. The result is what was saved, which may differ from the sum asked for.
    const long long sum = static_cast<long long>(get()) + delta;
    const long long kept =
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (kept != sum)
        bm::Log::warning("saved key " + std::string(name) + " is at the end of its range; it stays at " +
                         std::to_string(kept));
    set(static_cast<int>(kept));
    return static_cast<int>(kept);
}

float FloatKey::get() const {
    return Prefs::getFloat(name, fallback);
}
void FloatKey::set(float value) const {
    Prefs::setFloat(name, value);
}

std::string TextKey::get() const {
    return Prefs::getString(name, fallback);
}
void TextKey::set(std::string_view value) const {
    Prefs::setString(name, value);
}

// The index is not checked: -1 would make a name such as costgun-1, separate from the keys of real
// items.
std::string IndexedIntKey::name(int index) const {
    return std::string(stem) + std::to_string(index);
}
int IndexedIntKey::get(int index) const {
    return Prefs::getInt(name(index), fallback);
}
void IndexedIntKey::set(int index, int value) const {
    Prefs::setInt(name(index), value);
}
