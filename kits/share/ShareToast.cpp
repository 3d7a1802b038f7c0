/*
 * Builds a three-level toast (a canvas root, a shaded box, a text label) and removes it when its
 * time is up. The ShareToast component on the root counts the time, so destroying its object ends
 * the toast.
 */
#include "kits/share/ShareToast.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bm::share {

void ShareToast::update() {
    // Unscaled time, so slow motion or a time scale of zero does not keep the message up.
    shown_ += Time::unscaledDeltaTime();
    if (shown_ >= kSeconds) destroy(gameObject());
}

void showToast(const std::string& message) {
    Scene* scene = &SceneManager::active();
    // Looked up before the new root is created, since both carry the same name and the search
    // could otherwise find the new one.
    if (GameObject* old = GameObject::find("ShareToast")) destroy(*old);
    GameObject& root = scene->createGameObject("ShareToast");
    root.addComponent<Canvas>().sortOrder = 1000;
    root.addComponent<RectTransform>().stretch();
    root.addComponent<ShareToast>();
    GameObject& box = scene->createGameObject("ShareToastBox");
    box.transform().setParent(&root.transform(), false);
    box.addComponent<RectTransform>().place({0.5f, 0.f}, {0.f, 70.f}, {620.f, 64.f});
    Image& shade = box.addComponent<Image>();
    shade.color = {0.05f, 0.06f, 0.08f, 0.88f};
    shade.raycastTarget = false;  // it never takes a tap meant for what lies below
    GameObject& label = scene->createGameObject("ShareToastText");
    label.transform().setParent(&box.transform(), false);
    label.addComponent<RectTransform>().stretch();
    Text& text = label.addComponent<Text>();
    text.text = message;
    text.fontSize = 26;
    text.alignment = TextAnchor::MiddleCenter;
    text.raycastTarget = false;
}

}  // namespace bm::share
