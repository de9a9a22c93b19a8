/*
 * Decides whether a control may act, and keeps the on/off state of toggles consistent within a
 * group. A toggle and its group refer to each other through handles, so either can go away first;
 * SetGroup and OnDestroy keep the member list in step. Changes by press or code go through
 * Toggle::set, which asks the group's rule, stores the state, then has the group switch the others
 * off.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine::ui {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && !gameObject()->markedForDestroy() &&
           GroupStateOf(gameObject()).interactable;
}

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

// ---------------------------------------------------------------- toggles

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get()) old->remove(this);
    group_ = g;
    if (g) {
        g->add(this);
        // Joining a group that has a toggle on already: this one gives way.
        if (isOn_ && isActiveAndEnabled()) g->turnOthersOff(this, true);
    }
}

bool Toggle::Press() {
    if (!IsInteractable()) return false;
    bool before = isOn_;
    SetIsOn(!isOn_);
    // A group may refuse the change, so the result is read back.
    return isOn_ != before;
}

void Toggle::OnEnable() {
    showGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->remove(this);
}

void Toggle::set(bool value, bool notify) {
    if (isOn_ == value) return;
    ToggleGroup* g = group_.Get();
    bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    if (grouped && !value && !g->allowSwitchOff) {
        // The last toggle that is on may not go off, unless the group allows it; inactive members
        // do not count.
        bool anotherOn = false;
        for (Toggle* t : g->toggles())
            anotherOn = anotherOn || (t != this && t->isOn_);
        if (!anotherOn) return;
    }
    // Stored before any listener runs, so callbacks of the toggles switched off below already see
    // this one on.
    isOn_ = value;
    if (grouped && value) g->turnOthersOff(this, notify);
    showGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::showGraphic() const {
    if (Graphic* gr = graphic.Get()) gr->SetEnabled(isOn_);
}

void ToggleGroup::add(Toggle* t) {
    // Adding a member twice leaves one entry; remove also drops handles whose toggle is gone.
    remove(t);
    members_.emplace_back(t);
}

void ToggleGroup::remove(Toggle* t) {
    std::erase_if(members_, [&](const Handle<Toggle>& h) { return !h || h.Get() == t; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& h : members_)
        if (Toggle* t = h.Get(); t && t->isActiveAndEnabled()) out.push_back(t);
    return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Lifted for the loop, since set would otherwise refuse to turn off the last toggle that is
    // on.
    allowSwitchOff = true;
    for (Toggle* t : toggles())
        t->set(false, notify);
    allowSwitchOff = old;
}

void ToggleGroup::turnOthersOff(Toggle* keep, bool notify) {
    for (Toggle* t : toggles())
        if (t != keep && t->isOn_) {
            // Written directly, without the group check in set, because `keep` is the one staying
            // on.
            t->isOn_ = false;
            t->showGraphic();
            if (notify) t->onValueChanged.Invoke(false);
        }
}

} // namespace engine::ui
