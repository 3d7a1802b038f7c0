#include "game/core/SavedKeys.h"

#include "engine/prefs/Prefs.h"

using bm::Prefs;

int IntKey::get() const {
    return Prefs::getInt(name, fallback);
}
void IntKey::set(int value) const {
    Prefs::setInt(name, value);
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

std::string IndexedIntKey::name(int index) const {
    return std::string(stem) + std::to_string(index);
}
int IndexedIntKey::get(int index) const {
    return Prefs::getInt(name(index), fallback);
}
void IndexedIntKey::set(int index, int value) const {
    Prefs::setInt(name(index), value);
}
